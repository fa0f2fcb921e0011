// Nothing may escape the library API: an allocation failure or any other exception becomes
// runtime error 83 with its reason, as the engine reports an exception that reaches its entry.
#pragma once

#include <exception>
#include <new>
#include <string>

#include "kavro/analysis.h"

namespace kavro::api {

// The result of a call stopped by an exception: runtime error 83, `why` as its problem line.
AnalysisResult Exception_Result(const std::string& why);

template <class Body>
AnalysisResult Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Exception_Result("Not enough memory for the analysis.");
  } catch (const std::exception& e) {
    return Exception_Result(std::string("Unexpected failure of the analysis: ") + e.what());
  } catch (...) {
    return Exception_Result("Unexpected failure of the analysis.");
  }
}

}  // namespace kavro::api
