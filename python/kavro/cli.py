"""Command line of the Python package.

    python3 -m kavro plot RUN -o DIR [--format png|svg|pdf]

RUN is a results JSON, a plot output file (.plt) or an input data file (analysed first, nothing
else written). Every figure the run has data for is written to DIR as NAME.FORMAT; with pdf all
of them go into one multi-page file, DIR/STEM.pdf.
"""

import argparse
import sys
from pathlib import Path


def _parser():
    parser = argparse.ArgumentParser(prog="python3 -m kavro",
                                     description="kavro: lateral pile analysis from Python")
    commands = parser.add_subparsers(dest="command", required=True)
    plot = commands.add_parser("plot", help="draw every figure of a run",
                               description="Draws every figure a run has data for.")
    plot.add_argument("run", metavar="RUN",
                      help="results JSON, plot output file (.plt) or input data file")
    plot.add_argument("-o", "--out-dir", required=True, metavar="DIR", help="output folder")
    plot.add_argument("--format", default="png", choices=("png", "svg", "pdf"),
                      help="file format (pdf: one multi-page file)")
    plot.add_argument("--dpi", type=int, default=120, help="resolution of png files")
    return parser


def plot_command(run, out_dir, fmt="png", dpi=120):
    """Writes the figures of `run` to `out_dir`; returns the paths written."""
    import kavro
    from kavro import plot

    source = Path(run)
    result = kavro.load(source)
    figures = plot.figures(result)
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    if fmt == "pdf":
        from matplotlib.backends.backend_pdf import PdfPages

        path = out / f"{source.stem}.pdf"
        with PdfPages(path) as pdf:
            for fig in figures.values():
                pdf.savefig(fig)
        return [path]
    written = []
    for name, fig in figures.items():
        path = out / f"{name}.{fmt}"
        fig.savefig(path, dpi=dpi)
        written.append(path)
    return written


def main(argv=None):
    args = _parser().parse_args(argv)
    import kavro

    try:
        written = plot_command(args.run, args.out_dir, args.format, args.dpi)
    except FileNotFoundError as e:
        print(f"kavro plot: {e}", file=sys.stderr)
        return 1
    except kavro.KavroError as e:
        print(f"kavro plot: the analysis of {args.run} failed: {e}", file=sys.stderr)
        return 2 if isinstance(e, kavro.InputError) else 3
    if not written:
        print(f"kavro plot: {args.run} has no data to draw", file=sys.stderr)
        return 3
    for path in written:
        print(path)
    return 0
