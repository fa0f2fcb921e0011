// Echo of the pile geometry and of every pile section, and the checks of the pile property
// profile (no zero diameter, a sensible number of points).
#include <algorithm>
#include <cstdint>

#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// Every outline and elastic section starts with its length, given in the pile length unit, while
// the other dimensions use the section length unit.
void Echo_Length(Channel& report, const PileSectionRecord& s, const EchoUnits& u) {
  Echo_Property(report, R"(("   Section Length  ",T56,"= ",$))", s.SectionLength, u.pile_length);
}

// Outline of the concrete, steel and micropile sections: every line but the type line is a
// dimension in the section length unit.
void Echo_Outline(Channel& report, const PileSectionRecord& s, const EchoUnits& u) {
  const std::string_view in = u.section_length;
  // Labels shared by several cases; each ends in $, so the value and unit written after it stay on
  // the same line.
  constexpr std::string_view kDiameter = R"(("   Section Diameter",T56,"= ",$))";
  constexpr std::string_view kPileDiameter = R"(("   Pile Diameter   ",T56,"= ",$))";
  constexpr std::string_view kPileWidth = R"(("   Pile Width      ",T56,"= ",$))";
  constexpr std::string_view kVoid = R"(("   Void Diameter   ",T56,"= ",$))";
  constexpr std::string_view kChamfer = R"(("   Corner Chamfer  ",T56,"= ",$))";
  // SectionDiameter carries the main dimension for every type: a diameter for shafts and round
  // piles, and a width for square, octagonal and micropile sections.
  switch (s.i_SectionType) {
  // A rectangular concrete section shows only its length; no dimension line follows it.
  case kRectangularConcrete:
    put(report, R"(("   Section Type ",T56,"= Rectangular Concrete Pile"))");
    Echo_Length(report, s, u);
    break;
  case kDrilledShaft:
    put(report, R"L(("   Section Type ",T56,"= Drilled Shaft (Bored Pile)"))L");
    Echo_Length(report, s, u);
    Echo_Property(report, kDiameter, s.SectionDiameter, in);
    break;
  case kCasedShaft:
    put(report, R"(("   Section Type ",T56,"= Drilled Shaft with Permanent Casing  "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kDiameter, s.SectionDiameter, in);
    break;
  // The core flag changes only the type wording; the lines printed are the same as for a cased
  // shaft.
  case kCasedShaftWithCore:
    if (s.b_FillCoreWithConcrete) {
      put(report, R"(("   Section Type ",T56,)"
                  R"("= Drilled Shaft with Casing and Concrete-filled Core   "))");
    } else {
      put(report, R"(("   Section Type ",T56,"= Drilled Shaft with Casing and Void Core   "))");
    }
    Echo_Length(report, s, u);
    Echo_Property(report, kDiameter, s.SectionDiameter, in);
    break;
  case kSteelPipe:
    put(report, R"(("   Section Type    ",T56,"= Steel Pipe Pile            "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileDiameter, s.SectionDiameter, in);
    break;
  case kCircularPrestressed:
    put(report, R"(("   Section Type ",T56,"= Circular Solid Prestressed Pile    "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileDiameter, s.SectionDiameter, in);
    break;
  case kCircularHollowPrestressed:
    // The hollow types add the void diameter after the outer dimension.
    put(report, R"(("   Section Type",T56," = Circular Hollow Prestressed Pile    "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileDiameter, s.SectionDiameter, in);
    Echo_Property(report, kVoid, s.VoidDiameter, in);
    break;
  case kSquarePrestressed:
    put(report, R"(("   Section Type ",T56,"= Square Solid Prestressed Pile     "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileWidth, s.SectionDiameter, in);
    // Square sections also show the corner chamfer, while octagonal ones do not.
    Echo_Property(report, kChamfer, s.CornerChamfer, in);
    break;
  case kSquareHollowPrestressed:
    put(report, R"(("   Section Type ",T56,"= Square Hollow Prestressed Pile     "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileWidth, s.SectionDiameter, in);
    Echo_Property(report, kVoid, s.VoidDiameter, in);
    Echo_Property(report, kChamfer, s.CornerChamfer, in);
    break;
  case kOctagonalPrestressed:
    put(report, R"(("   Section Type ",T56,"= Octagonal Solid Prestressed Pile    "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileWidth, s.SectionDiameter, in);
    break;
  case kOctagonalHollowPrestressed:
    put(report, R"(("   Section Type ",T56,"= Octagonal Hollow Prestressed Pile   "))");
    Echo_Length(report, s, u);
    Echo_Property(report, kPileWidth, s.SectionDiameter, in);
    Echo_Property(report, kVoid, s.VoidDiameter, in);
    break;
  case kMicropile:
    put(report, R"(("   Section Type",T56,"= Micropile"))");
    Echo_Length(report, s, u);
    Echo_Property(report, R"(("   Section Width   ",T56,"= ",$))", s.SectionDiameter, in);
    break;
  // A type not listed prints nothing beyond the section header that Echo_Sections has already
  // written.
  default:
    break;
  }
}

// Units of the elastic properties: " Sq. in", " in^4", " lbs/in^2".
void Echo_Area(Channel& report, std::string_view label, double value, const EchoUnits& u) {
  // The label is a format ending in $, so the value and the unit follow it on the same line.
  put(report, label);
  Write_Real(report, value, 12);
  // With a section length unit of in, this gives " Sq. in".
  put(report, "(1X,2A)", "Sq. ", u.section_length);
}

void Echo_Inertia(Channel& report, std::string_view label, double value, const EchoUnits& u) {
  put(report, label);
  Write_Real(report, value, 12);
  // With a section length unit of in, this gives " in^4".
  put(report, "(1X,2A)", u.section_length, "^4");
}

void Echo_Modulus(Channel& report, double value, const EchoUnits& u) {
  put(report, R"(("   Elastic Modulus",T56,"= ",$))");
  Write_Real(report, value, 12);
  // With a force unit of lbs and a length unit of in, this gives " lbs/in^2".
  put(report, "(1X,4A)", u.force, "/", u.section_length, "^2");
}

// An unknown shape prints nothing here, and Echo_Elastic then prints no dimensions for it either.
void Echo_Shape_Line(Channel& report, std::int32_t shape) {
  switch (shape) {
  case kShapeEmbeddedPole:
    put(report, R"(("   Cross-sectional Shape      ",T56,"= Embedded Circular Pole"))");
    break;
  case kShapeWeakHPile:
    put(report, R"(("   Cross-sectional Shape      ",T56,"=     Weak H-Pile"))");
    break;
  case kShapeStrongHPile:
    put(report, R"(("   Cross-sectional Shape      ",T56,"=   Strong H-Pile"))");
    break;
  case kShapeCircularPipe:
    put(report, R"(("   Cross-sectional Shape",T56,"=   Circular Pipe"))");
    break;
  case kShapeCircular:
    put(report, R"(("   Cross-sectional Shape",T56,"=        Circular"))");
    break;
  case kShapeRectangular:
    put(report, R"(("   Cross-sectional Shape",T56,"=     Rectangular"))");
    break;
  default:
    break;
  }
}

// H-piles use only the top fields: TopWidth as the flange width, TopDepth as the section depth,
// and TopArea and TopInertia for the area and inertia.
void Echo_H_Pile(Channel& report, const PileSectionRecord& s, const EchoUnits& u, bool plastic) {
  const std::string_view in = u.section_length;
  Echo_Length(report, s, u);
  Echo_Property(report, R"(("   Flange Width",T56,"= ",$))", s.TopWidth, in);
  Echo_Property(report, R"(("   Section Depth",T56,"= ",$))", s.TopDepth, in);
  Echo_Property(report, R"(("   Flange Thickness",T56,"= ",$))", s.FlangeThickness, in);
  Echo_Property(report, R"(("   Web Thickness",T56,"= ",$))", s.WebThickness, in);
  Echo_Area(report, R"(("   Section Area",T56,"= ",$))", s.TopArea, u);
  Echo_Inertia(report, R"(("   Moment of Inertia",T56,"= ",$))", s.TopInertia, u);
  Echo_Modulus(report, s.ElasticModulus, u);
  // The moment capacity appears only for the elastic-plastic section type.
  if (plastic) {
    Echo_Property(report, R"(("   Plastic Moment Capacity",T56,"= ",$))", s.TopPlasticMoment,
                  u.moment);
  }
}

// Rectangles, circles, pipes and embedded poles: properties at the top and at the bottom.
void Echo_Tapered_Shape(Channel& report, const PileSectionRecord& s, const EchoUnits& u,
                        bool plastic) {
  const std::string_view in = u.section_length;
  Echo_Length(report, s, u);
  Echo_Property(report, R"(("   Top Width",T56,"= ",$))", s.TopWidth, in);
  Echo_Property(report, R"(("   Bottom Width",T56,"= ",$))", s.BottomWidth, in);
  // TopDepth and BottomDepth carry two meanings: the section depth for rectangles and the wall
  // thickness for pipes; circles and embedded poles show neither.
  if (s.i_ElasticShape == kShapeRectangular) {
    Echo_Property(report, R"(("   Top Section Depth",T56,"= ",$))", s.TopDepth, in);
    Echo_Property(report, R"(("   Bottom Section Depth",T56,"= ",$))", s.BottomDepth, in);
  } else if (s.i_ElasticShape == kShapeCircularPipe) {
    Echo_Property(report, R"(("   Wall Thickness at Top",T56,"= ",$))", s.TopDepth, in);
    Echo_Property(report, R"(("   Wall Thickness at Bottom",T56,"= ",$))", s.BottomDepth, in);
  }
  Echo_Area(report, R"(("   Top Area",T56,"= ",$))", s.TopArea, u);
  Echo_Area(report, R"(("   Bottom Area",T56,"= ",$))", s.BottomArea, u);
  Echo_Inertia(report, R"(("   Moment of Inertia at Top",T56,"= ",$))", s.TopInertia, u);
  Echo_Inertia(report, R"(("   Moment of Inertia at Bottom",T56,"= ",$))", s.BottomInertia, u);
  // The embedded pole reuses SectionDiameter as the diameter of the drilled hole.
  if (s.i_ElasticShape == kShapeEmbeddedPole) {
    Echo_Property(report, R"(("   Drilled Hole Diameter",T56,"= ",$))", s.SectionDiameter, in);
  }
  Echo_Modulus(report, s.ElasticModulus, u);
  if (plastic) {
    Echo_Property(report, R"(("   Top Plastic Moment Capacity",T56,"= ",$))", s.TopPlasticMoment,
                  u.moment);
    Echo_Property(report, R"(("   Bot Plastic Moment Capacity",T56,"= ",$))", s.BottomPlasticMoment,
                  u.moment);
  }
}

void Echo_Elastic(Channel& report, const PileSectionRecord& s, const EchoUnits& u) {
  // One routine serves both elastic types; they differ only in the type wording and in the plastic
  // moment lines.
  const bool plastic = s.i_SectionType == kElasticPlasticSection;
  if (plastic) {
    put(report, R"(("   Section Type",T56,"= Elastic with Specified Moment Capacity "))");
  } else {
    put(report, R"(("   Section Type",T56,"=    Elastic Pile"))");
  }
  Echo_Shape_Line(report, s.i_ElasticShape);
  // Weak and strong H-piles share one layout, and the other four shapes share the top-and-bottom
  // layout.
  switch (s.i_ElasticShape) {
  case kShapeStrongHPile:
  case kShapeWeakHPile:
    Echo_H_Pile(report, s, u, plastic);
    break;
  case kShapeRectangular:
  case kShapeCircular:
  case kShapeCircularPipe:
  case kShapeEmbeddedPole:
    Echo_Tapered_Shape(report, s, u, plastic);
    break;
  default:
    break;
  }
}

void Echo_User_Curve(Channel& report, const UserEICurveRecord& curve, std::int32_t k,
                     bool curvature_input, const EchoUnits& u) {
  // k is the 1-based number of the curve within the section.
  put(report, R"L((/,"   Axial Thrust (",I0,")",T56,"= ",$))L", k);
  Write_Real(report, curve.AxialThrust, 12);
  put(report, "(1X,A)", u.force);
  // The flag picks only the wording of the count line; all three columns (moment, stiffness and
  // curvature) are printed either way.
  if (curvature_input) {
    put(report, R"(("   Number of Moment-vs.-Curvature Points on Curve ",I0,T56,"= ",I15,/))", k,
        curve.i_NumPoints);
  } else {
    put(report, R"(("   Number of Moment-vs.-EI Points on Curve ",I0,T56,"= ",I15,/))", k,
        curve.i_NumPoints);
  }
  put(report, R"(("   Point         Bending Moment         Bending Stiffness         )"
              R"(Bending Curvature"))");
  // The unit row puts the moment unit (force-length) under the first heading, the stiffness unit
  // (force-length^2) at tab 46 and the curvature unit (radians per length) at tab 71.
  put(report, R"(("    No.            ",3A,T46,4A,T71,2A))", u.force, "-", u.section_length,
      u.force, "-", u.section_length, "^2", "Radians/", u.section_length);
  put(report, R"(("   -----      --------------------     --------------------     )"
              R"(--------------------"))");
  const std::int32_t n = std::min(curve.i_NumPoints, kMaxUserEIPoints);
  // Each row holds 3 blanks, a 4-column number, 7 blanks, then three 20-column values separated by
  // 5 blanks, 84 columns in all.
  for (std::int32_t j = 1; j <= n; ++j) {
    Write_Blanks(report, 3);
    Write_Int(report, j, 4);
    Write_Blanks(report, 7);
    Write_Real(report, curve.Moment[j], 20);
    Write_Blanks(report, 5);
    Write_Real(report, curve.BendingStiffness[j], 20);
    Write_Blanks(report, 5);
    Write_Real(report, curve.Curvature[j], 20);
    End_Line(report);
  }
}

// Shows the length and diameter, then one curve per axial thrust, numbered from 1.
void Echo_User_EI(Channel& report, const PileSectionRecord& s, const EchoUnits& u) {
  put(report, R"(("   Section Type",T56,"= Pile with User-defined Nonlinear EI"))");
  Echo_Length(report, s, u);
  Echo_Property(report, R"(("   Section Diameter",T56,"= ",$))", s.SectionDiameter,
                u.section_length);
  // The count line shows the input value, while the loop below stops at kMaxUserEICurves.
  put(report, R"(("   Number of Axial Thrusts",T56,"= ",I15))", s.i_NumUserThrusts);
  const std::int32_t n = std::min(s.i_NumUserThrusts, kMaxUserEICurves);
  for (std::int32_t k = 1; k <= n; ++k) {
    Echo_User_Curve(report, s.UserEICurve[k], k, s.b_InputMomentCurvature, u);
  }
}

} // namespace

void Echo_Pile_Geometry(Run& run) {
  Channel& report = run.rc.report;
  const SectionInput& sec = run.data.sections;
  const PropertyProfilePoints& profile = sec.PilePropertyProfile;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((80("-"),/,20X,"Pile Structural Properties and Geometry",/,80("-"),/))");
  put(report, R"(("Total number of pile sections",T56,"= ",I10,/))", sec.i_NumSections);
  put(report, R"(("Total length of pile ",T56,"= ",F10.2,1X,A,/))", sec.PileLength, u.pile_length);
  put(report, R"(("Depth of ground surface below top of pile",T56,"= ",F10.2,1X,A,/))",
      run.data.soil.Xgs, u.pile_length);
  put(report,
      R"(("Pile diameter values used for p-y curve computations are defined using ",I0,)"
      R"(" points.",/))",
      profile.i_NumPropertyPoints);
  put(report, R"(("p-y curves are computed using pile diameter values interpolated with depth )"
              R"(over ",/,"the length of the pile.",/))");
  put(report, R"(("Point         Depth              Pile   "))");
  put(report, R"(("                X              Diameter ",/,T17,A,T35,A))", u.pile_length,
      u.section_length);
  put(report, R"(("-----       ---------        -----------"))");
  // Only profile points up to kMaxPropertyPoints are listed; a count outside 2 to
  // kMaxPropertyPoints is rejected by Check_Profile_Point_Count.
  const std::int32_t n = std::min(profile.i_NumPropertyPoints, kMaxPropertyPoints);
  // Each row is 40 columns: a 3-column point number, 5 blanks, a 13-column depth, 5 blanks and a
  // 14-column diameter.
  for (std::int32_t j = 1; j <= n; ++j) {
    Write_Int(report, j, 3);
    Write_Blanks(report, 5);
    Write_Real(report, profile.Depth[j], 13);
    Write_Blanks(report, 5);
    Write_Real(report, profile.Diameter[j], 14);
    End_Line(report);
  }
}

void Echo_Sections(Run& run) {
  Channel& report = run.rc.report;
  const SectionInput& sec = run.data.sections;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((//,"Input Structural Properties:",/,"----------------------------"))");
  // Sections beyond kMaxSections are not echoed.
  const std::int32_t n = std::min(sec.i_NumSections, kMaxSections);
  for (std::int32_t k = 1; k <= n; ++k) {
    const PileSectionRecord& s = sec.PileSection[k];
    put(report, R"((/,"Pile Section No. ",I0,":",/))", k);
    // Both elastic types go to Echo_Elastic and user-defined EI goes to Echo_User_EI; every other
    // type goes to Echo_Outline, which prints nothing for types it does not list.
    if (s.i_SectionType == kElasticSection || s.i_SectionType == kElasticPlasticSection) {
      Echo_Elastic(report, s, u);
    } else if (s.i_SectionType == kUserEISection) {
      Echo_User_EI(report, s, u);
    } else {
      Echo_Outline(report, s, u);
    }
  }
}

void Check_Profile_Diameters(Run& run) {
  const PropertyProfilePoints& profile = run.data.sections.PilePropertyProfile;
  // Only points within the clamped count are checked, and a count of zero or less checks nothing.
  const std::int32_t n = std::min(profile.i_NumPropertyPoints, kMaxPropertyPoints);
  for (std::int32_t j = 1; j <= n; ++j) {
    // Zero and negative diameters both fail, since only a strictly positive value passes.
    if (profile.Diameter[j] > 0.0) continue;
    constexpr std::string_view layout =
        R"((/,"**** Input Data Error No. 27 ****",/,/,)"
        R"("Problem:  Zero values for one of the following values were ",/,)"
        R"("entered for one or more values of pile diameter.",/,/,)"
        R"("Solution:  NONE of these values may be zero.  Correct the ",/,)"
        R"("pile property data in your input data.",/))";
    // The same message goes to both the report and the message channel before the stop.
    put(run.rc.report, layout);
    put(run.rc.messages, layout);
    Error_Stop(run.rc, "INP00027", 127);
    // Returning after the first bad point writes the message once per call, whatever Error_Stop
    // does.
    return;
  }
}

void Check_Profile_Point_Count(Run& run) {
  const std::int32_t n = run.data.sections.PilePropertyProfile.i_NumPropertyPoints;
  // Valid counts run from 2 to kMaxPropertyPoints inclusive; a count of 1, 0 or any negative value
  // fails, as does a count above the capacity.
  if (n >= 2 && n <= kMaxPropertyPoints) return;
  Echo_Error(run.rc,
             R"((//,"**** Input Data Error No. 17 ****",/,/,)"
             R"("The number of points to define the pile properties is 2 to 40, not the input )"
             R"(value of ",I10,/))",
             n);
  // Stops with code INP00017 and number 117 after the rejected count has been shown in a 10-column
  // field.
  Error_Stop(run.rc, "INP00017", 117);
}

} // namespace kavro
