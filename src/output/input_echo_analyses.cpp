// Echo of the control data of the special analyses (pile-head stiffness, pushover, buckling) and
// of the ground slope and pile batter angles.
#include <algorithm>
#include <cstdint>

#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// A value after a label that ended with `$`, then " unit".
void Echo_Value(Channel& report, double value, std::string_view unit) {
  // Writes the number 12 wide on the line that the caller's label left open with `$`, then a blank
  // and the unit; this put has no `$`, so the unit closes the line.
  Write_Real(report, value, 12);
  put(report, R"((" ",A))", unit);
}

// The range form of the pushover echo, used for distribution codes 0 and 1: the point count, the
// method (0 logarithmic, any other code arithmetic), and the smallest and largest pile-head
// deflections, each followed by the unit passed in.
void Echo_Pushover_Range(Channel& report, const PushoverControl& p, std::string_view unit) {
  put(report, R"(("Number of pushover points to generate",T56,"= ",I12))", p.i_NumPushoverPoints);
  if (p.i_PushoverDistribution == 0) {
    put(report, R"(("Pushover point distribution method",T56,"= logarithmic",/))");
  } else {
    put(report, R"(("Pushover point distribution method",T56,"= arithmetic ",/))");
  }
  put(report, R"(("Minimum pushover pile-head deflection",T56,"= ",$))");
  Echo_Value(report, p.PushoverMinDeflection, unit);
  put(report, R"(("Maximum pushover pile-head deflection",T56,"= ",$))");
  Echo_Value(report, p.PushoverMaxDeflection, unit);
}

// The list form, used for distribution code 2. The heading shows the count as entered, but the
// rows stop at kMaxPushoverDeflections, so PushoverDeflections is never indexed past its room. A
// count of zero or less prints the headings with no rows.
void Echo_Pushover_List(Channel& report, const PushoverControl& p, std::string_view unit) {
  put(report, R"((/,"  Number of user-defined pushover displacement values = ",I0,/))",
      p.i_NumPushoverPoints);
  put(report, R"(("     Point          Displacement"))");
  put(report, R"(("      No.",T26,A))", unit);
  put(report, R"(("  ------------      ------------"))");
  const std::int32_t n = std::min(p.i_NumPushoverPoints, kMaxPushoverDeflections);
  for (std::int32_t i = 1; i <= n; ++i) {
    // Row layout: the point number in 9 columns, 11 blanks, then the displacement 12 wide. That
    // ends at column 32, the right edge of the Displacement heading.
    put(report, "(I9,$)", i);
    Write_Blanks(report, 11);
    Write_Real(report, p.PushoverDeflections[i], 12);
    End_Line(report);
  }
}

} // namespace

// Only method 2 echoes the user limits: the displacement in the section length unit and the
// rotation in radians. A method code outside 0..2 prints no method line, and a distribution code
// other than 0 or 1 prints no distribution line.
void Echo_Stiffness_Control(Run& run) {
  Channel& report = run.rc.report;
  const StiffnessMatrixControl& k = run.data.interaction.stiffness;
  put(report, R"((//,80("-"),/,17X,"Control Data for Pile-head Stiffness Computations",/,)"
              R"(80("-"),/))");
  switch (k.i_KmatrixMethod) {
  case 0:
    put(report, R"(("  Computation Method 0 - Use loads from Load Case 1"))");
    break;
  case 1:
    put(report, R"(("  Computation Method 1 - Use maximum displacements computed for Load )"
                R"(Case 1"))");
    break;
  case 2:
    put(report, R"(("  Computation Method 2 - Use user-specified maximum pile-head )"
                R"(displacements"))");
    put(report, R"(("  - Maximum pile-head displacement = ",$))");
    Echo_Value(report, k.KmatrixMaxDisplacement, Echo_Units(run.units).section_length);
    put(report, R"(("  - Maximum pile-head rotation     = ",$))");
    Write_Real(report, k.KmatrixMaxRotation, 12);
    put(report, R"((" radians"))");
    break;
  default:
    break;
  }
  put(report, R"(("  Number of K-matrix points to generate = ",I12))", k.i_NumKmatrixPoints);
  if (k.i_KmatrixDistribution == 0) {
    put(report, R"(("  Point distribution method = logarithmic distribution"))");
  } else if (k.i_KmatrixDistribution == 1) {
    put(report, R"(("  Point distribution method = arithmetic distribution"))");
  }
}

// Fixity codes 0 to 2 print one line each and other codes print none. The distribution code then
// selects the range form (0 or 1) or the list form (2); any other code ends the block after the
// fixity line.
void Echo_Pushover_Control(Run& run) {
  Channel& report = run.rc.report;
  const PushoverControl& p = run.data.interaction.pushover;
  const std::string_view unit = Echo_Units(run.units).section_length;
  put(report, R"((//,80("-"),/,24X,"Control Data for Pushover Analysis",/,80("-"),/))");
  switch (p.i_PushoverFixity) {
  case 0:
    put(report, R"(("Pile-head fixity condition",T56,"= free head"))");
    break;
  case 1:
    put(report, R"(("Pile-head fixity condition",T56,"= fixed head"))");
    break;
  case 2:
    put(report, R"(("Pile-head fixity condition",T56,"= free and fixed head"))");
    break;
  default:
    break;
  }
  if (p.i_PushoverDistribution == 0 || p.i_PushoverDistribution == 1) {
    Echo_Pushover_Range(report, p, unit);
  } else if (p.i_PushoverDistribution == 2) {
    Echo_Pushover_List(report, p, unit);
  }
}

// The fixity code is read twice: once for its text, and again to pick the pile-head value echoed
// after the shear. That value is the moment (0), the slope in radians (1), or the rotational
// stiffness in moment unit per radian (2); other codes echo neither.
void Echo_Buckling_Control(Run& run) {
  Channel& report = run.rc.report;
  const BucklingControl& b = run.data.interaction.buckling;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((//,80("-"),/,22X,"Control Data for Pile Buckling Analysis",/,80("-"),/))");
  switch (b.i_BucklingFixity) {
  case 0:
    put(report, R"(("Pile-head fixity condition for pile buckling analysis  = shear and moment"))");
    break;
  case 1:
    put(report, R"(("Pile-head fixity condition for pile buckling analysis  = shear and slope"))");
    break;
  case 2:
    put(report, R"(("Pile-head fixity condition for pile buckling analysis  = shear and )"
                R"(rotational stiffness"))");
    break;
  default:
    break;
  }
  put(report, R"(("Number of axial loads for buckling analysis            = ",I12))",
      b.i_NumBucklingLoads);
  put(report, R"(("Pile-head shear force for buckling analysis            = ",$))");
  Echo_Value(report, b.BucklingShear, u.force);
  switch (b.i_BucklingFixity) {
  case 0:
    put(report, R"(("Pile-head moment for buckling analysis                 = ",$))");
    Echo_Value(report, b.BucklingMoment, u.moment);
    break;
  case 1:
    put(report, R"(("Pile-head slope for buckling analysis                  = ",$))");
    Write_Real(report, b.BucklingSlope, 12);
    put(report, R"((" radians"))");
    break;
  case 2:
    put(report, R"(("Pile-head rotational stiffness for buckling analysis   = ",$))");
    Write_Real(report, b.BucklingRotStiffness, 12);
    put(report, R"((" ",A,"/radian"))", u.moment);
    break;
  default:
    break;
  }
  put(report, R"(("Maximum compression load for buckling analysis         = ",$))");
  Echo_Value(report, b.BucklingMaxLoad, u.force);
}

// Angles are held in radians. Each is printed in degrees and then, aligned by T56, as stored. For
// example, a ground slope of 0.1 radian prints as 5.730 degrees and 0.100 radians.
void Echo_Slope_And_Batter(Run& run) {
  Channel& report = run.rc.report;
  const InteractionInput& ia = run.data.interaction;
  constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
  put(report, R"((//,80("-"),/,22X,"Ground Slope and Pile Batter Angles",/,80("-"),/))");
  put(report, R"(("Ground Slope Angle",T56,"= ",F12.3," degrees"))",
      ia.GroundSlopeAngle * kDegreesPerRadian);
  put(report, R"((T56,"= ",F12.3," radians",/))", ia.GroundSlopeAngle);
  put(report, R"(("Pile Batter Angle",T56,"= ",F12.3," degrees"))",
      ia.PileBatterAngle * kDegreesPerRadian);
  put(report, R"((T56,"= ",F12.3," radians",//))", ia.PileBatterAngle);
}

} // namespace kavro
