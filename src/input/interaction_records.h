// Records of one value, shared by the soil-interaction and special-analysis block readers.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/run_control.h"
#include "input/line_reader.h"

namespace kavro {

// Reads a free-format record holding one integer; false after an input error.
inline bool Read_Int_Record(InputReader& in, RunControl& rc, std::string_view what,
                            std::int32_t& value) {
  FreeFormatRecord rec = Begin_Record(in, what);
  return Read_Int(rec, rc, value);
}

// Reads a free-format record holding one real; false after an input error.
inline bool Read_Real_Record(InputReader& in, RunControl& rc, std::string_view what,
                             double& value) {
  FreeFormatRecord rec = Begin_Record(in, what);
  return Read_Real(rec, rc, value);
}

} // namespace kavro
