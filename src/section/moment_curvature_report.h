// Report lines, plot records and moment-versus-curvature files of the moment-curvature stage of
// a nonlinear section: the concrete properties, the list of axial thrusts, the definitions of the
// run-message letters, one table per thrust, and the summary of nominal moment capacities with
// their factored values.
#pragma once

#include <cstdint>

#include "engine/run.h"
#include "section/moment_curvature.h"

namespace kavro {

// Strength, modulus, rupture modulus, peak and fracture strains of the concrete, and the
// aggregate size.
void Write_Concrete_Properties(Channel& report, const PileSectionRecord& section,
                               const SectionModel& model);

// The note that thrusts outside the section's axial capacities were left out.
void Write_Valid_Range_Note(Channel& report);

// The count of thrusts with the heading of where they come from, the plot count record for
// section 1, and the table of the thrusts.
void Write_Thrust_List(Run& run, std::int32_t s, const NonlinearSection& ns);

// Definitions of the run-message letters (steel pipes have only Y).
void Write_Run_Message_Definitions(Channel& report, bool pipe);

// Heading of the table of thrust P: the thrust and the column names of the shape's family.
void Write_Thrust_Header(Channel& report, SectionShape shape, std::int32_t IUNITS, double P);

// One line per computed point, then the note of a curve that ran out of points.
void Write_Thrust_Rows(Channel& report, SectionShape shape, const CurvatureSteps& w);

// Plot records of every thrust's curve and one moment-versus-curvature file per thrust, named
// by the run's list of report names. False (run stopped) when a file cannot be opened.
bool Write_Curve_Records(Run& run, std::int32_t s, const NonlinearSection& ns);

// Nominal moment capacities of every thrust and, for concrete sections, their factored values
// with the bending stiffness at the factored moment.
void Write_Capacity_Summary(Run& run, std::int32_t s, const NonlinearSection& ns);

} // namespace kavro
