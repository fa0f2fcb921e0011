// Pile-head and maximum values of every load case, kept for the summary tables.
#pragma once

namespace kavro {

struct ResultsState {};

}  // namespace kavro
