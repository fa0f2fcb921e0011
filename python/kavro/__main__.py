"""`python3 -m kavro ...`: the command line of the Python package (see kavro.cli)."""

import sys

from .cli import main

sys.exit(main())
