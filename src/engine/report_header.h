// The report header: banner, the files of the run, and the date and time of the analysis.
#pragma once

#include <ctime>

#include "engine/run.h"

namespace kavro {

// Rewinds the report, then writes banner, files block and date; `now` is the local time.
void Write_Report_Header(Run& run, const std::tm& now);

// The month/day/year and time line of the report header.
void Write_Date_And_Time(Channel& report, const std::tm& now);

}  // namespace kavro
