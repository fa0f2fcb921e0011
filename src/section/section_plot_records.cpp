// Plot-file records of the moment-curvature tables of nonlinear, elastic, elastic-plastic and
// user-defined M-EI sections.
#include "section/section_plot_records.h"

namespace kavro {

namespace {

// Only unit code 1 takes the USCS labels; every other code, including SI, gets the SI wording in
// the writers below.
bool Is_USCS(std::int32_t IUNITS) { return IUNITS == 1; }

} // namespace

// Writes the thrust-count record whose label names where the thrusts came from. The switch has no
// default, so a source outside these three writes no record at all.
void Write_Plot_Line3_Nonlinear(Channel& plot, ThrustSource source, std::int32_t num_thrusts) {
  switch (source) {
  case ThrustSource::EIOnly:
    put(plot, R"((I5,T105,"Line 3 : Total number of axial thrusts for EI-only computations"))",
        num_thrusts);
    break;
  case ThrustSource::LRFD:
    put(plot, R"((I5,T105,"Line 3 : Total number of axial thrusts for LRFD"))", num_thrusts);
    break;
  case ThrustSource::PileHeadLoads:
    put(plot, R"((I5,75X,"Line 3 : Total number of axial thrusts"))", num_thrusts);
    break;
  }
}

void Write_Plot_Line4b(Channel& plot, std::int32_t IUNITS, std::int32_t num_points, double thrust,
                       double moment_capacity, std::int32_t section) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), )"
        R"(Nom. Moment Cap. (in-kips), Section ",I0))",
        num_points, thrust, moment_capacity, section);
  } else {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), )"
        R"(Nom. Moment Cap. (kN-m), Section ",I0))",
        num_points, thrust, moment_capacity, section);
  }
}

// One curve point: moment, EI and curvature as three ES15.7 fields, then the section, thrust and
// point numbers. These let a reader of the file tie each line back to its table entry.
void Write_Plot_Line5_Nonlinear(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((3ES15.7,T105,"Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  } else {
    put(plot,
        R"((3ES15.7,T105,"Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  }
}

// Elastic sections write their thrust count under label 3d instead of 3, at column 105.
void Write_Plot_Line3d(Channel& plot, std::int32_t num_thrusts) {
  put(plot, R"((I5,T105,"Line 3d : Total number of axial thrusts for elastic section"))",
      num_thrusts);
}

// Elastic-plastic sections use label 3a; the count is the only field.
void Write_Plot_Line3a(Channel& plot, std::int32_t num_thrusts) {
  put(plot, R"((I5,T105,"Line 3a : Total number of axial thrusts for elastic-plastic section"))",
      num_thrusts);
}

// Input M-EI sections keep label 3 but with the 75X spacing, so the label starts at column 81.
void Write_Plot_Line3_User(Channel& plot, std::int32_t num_thrusts) {
  put(plot, R"((I5,75X,"Line 3 : Total number of axial thrusts for input M-EI section"))",
      num_thrusts);
}

// Unlike 4b, this header carries no section number; its label speaks of the pile top.
void Write_Plot_Line4_Elastic(Channel& plot, std::int32_t IUNITS, std::int32_t num_points,
                              double thrust, double moment_capacity) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load )"
        R"((kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section"))",
        num_points, thrust, moment_capacity);
  } else {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load )"
        R"((kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section"))",
        num_points, thrust, moment_capacity);
  }
}

void Write_Plot_Line4a(Channel& plot, std::int32_t IUNITS, std::int32_t num_points, double thrust,
                       double moment_capacity) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), )"
        R"(Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section"))",
        num_points, thrust, moment_capacity);
  } else {
    put(plot,
        R"((I5,10X,2ES15.7,T105,"Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), )"
        R"(Nom. Moment Cap. (kN-m) for elastic-plastic EI at top of section"))",
        num_points, thrust, moment_capacity);
  }
}

void Write_Plot_Line4_User(Channel& plot, std::int32_t IUNITS, std::int32_t num_points,
                           double thrust, double moment_capacity, std::int32_t section) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((I5,10X,2ES15.7,T81,"Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), )"
        R"(Nom. Moment Cap. (in-kips) for input M-EI pile, Section ",I0))",
        num_points, thrust, moment_capacity, section);
  } else {
    put(plot,
        R"((I5,10X,2ES15.7,T81,"Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), )"
        R"(Nom. Moment Cap. (kN-m) for input M-EI pile, Section ",I0))",
        num_points, thrust, moment_capacity, section);
  }
}

void Write_Plot_Line5_Elastic(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((3ES15.7,T105,"Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  } else {
    put(plot,
        R"((3ES15.7,T105,"Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  }
}

void Write_Plot_Line5a(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r) {
  if (Is_USCS(IUNITS)) {
    put(plot,
        R"((3ES15.7,T105,"Line 5a : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  } else {
    put(plot,
        R"((3ES15.7,T105,"Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) )"
        R"(for Sect#=",I0,", AxLd#=",I0,", CurvPnt#=",I0))",
        r.M, r.EI, r.phi, r.section, r.thrust, r.point);
  }
}

// Takes no unit code, and the label names no units, so this record reads the same in every unit
// system. It is tabbed to column 81 like the other input M-EI records.
void Write_Plot_Line5_User(Channel& plot, const CurvePointRecord& r) {
  put(plot,
      R"((3ES15.7,T81,"Line 5 : Moment, EI, Curvature for Sect#=",I0,", AxLd#=",I0,)"
      R"(", CurvPnt#=",I0))",
      r.M, r.EI, r.phi, r.section, r.thrust, r.point);
}

} // namespace kavro
