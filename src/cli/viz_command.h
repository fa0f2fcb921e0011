// `kavro viz`: one call of the engine in the current directory, as a front end makes it.
#pragma once

namespace kavro {

// Calls the engine on the NAMES.DAT of the working directory, prints the one-line summary and
// returns the program's exit status.
int Viz_Command();

} // namespace kavro
