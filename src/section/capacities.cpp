// Nominal axial capacities, the tensile cracking load, the PCI estimates of prestressed piles
// and the axial checks of the thrusts of a lateral analysis.
#include "section/capacities.h"

#include <cmath>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/section_properties_report.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;

double Circle_Area(double D) { return kPi * D * D / 4.0; }

// Steel ring of outside diameter D and wall t.
double Ring_Area(double D, double t) {
  // Outer circle minus the inner circle of diameter D - 2t; for D = 10 and t = 1 this gives 78.540
  // - 50.265 = 28.274.
  return Circle_Area(D) - kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
}

// --- compression -----------------------------------------------------------------------------

void Capacity_Line(Channel& r, std::string_view label, double P, std::string_view force) {
  // The label is followed by a tab to column 56, then "= ", the value in F12.3 and the force unit.
  put(r, R"((A,T56,"= ",F12.3,A))", label, P, force);
}

constexpr std::string_view kSquashLabel = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";

// Squash load: concrete at 0.85 f'c over its net area plus every steel part at its yield stress.
double Compressive_Capacity(const PileSectionRecord& sec, const MaterialConstants& m, double As) {
  const double D = sec.SectionDiameter;
  const double t = sec.CasingThickness;
  const double c85 = sp(0.85f);
  switch (sec.i_SectionType) {
  case kRectangularConcrete:
    // Net concrete is the gross rectangle less the bar area; for a 12 x 12 section with As = 2, fc
    // = 4 and fy = 60 this gives 0.85*4*142 + 60*2 = 602.8.
    return c85 * m.fc * (sec.SectionWidth * sec.SectionDepth - As) + m.fy * As;
  case kDrilledShaft:
    return c85 * m.fc * (kPi * D * D / 4.0 - As) + m.fy * As;
  case kCasedShaft:
    // The casing ring yields at the casing stress, and the concrete fills the inside of the casing
    // less the bars.
    return m.fy_casing * (kPi * D * D / 4.0 - kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0) +
           c85 * m.fc * (kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0 - As) + m.fy * As;
  case kCasedShaftWithCore: {
    const double Dc = sec.CoreDiameter;
    const double tc = sec.CoreThickness;
    // Acas is the outer casing ring, Acore the wall of the inner core pipe and Ain the circle
    // inside the casing.
    const double Acas = kPi * D * D / 4.0 - kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
    const double Acore = kPi * (Dc * Dc - (Dc - 2.0 * tc) * (Dc - 2.0 * tc)) / 4.0;
    const double Ain = kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
    // A hollow core takes its whole circle out of the concrete, a filled one only its wall.
    const double Aconc =
        sec.b_FillCoreWithConcrete ? Ain - Acore - As : Ain - kPi * Dc * Dc / 4.0 - As;
    return m.fy_casing * Acas + m.fy_core * Acore + m.fy * As + c85 * m.fc * Aconc;
  }
  case kSteelPipe:
    // A steel pipe counts only its ring at the casing yield stress; As and fc are not used.
    return m.fy_casing * kPi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0;
  default:
    // An unknown section type has zero compressive capacity.
    return 0.0;
  }
}

// --- tension ---------------------------------------------------------------------------------

struct TensionCapacities {
  // Tension is negative in these results, so Pt is the nominal tensile capacity with a minus sign.
  double Pt = 0.0;
  // Pcr is the axial load at which the concrete cracks in tension; it takes the sign of the
  // tensile strain epst.
  double Pcr = 0.0;
};

// Steel alone carries the tensile capacity; the cracking load stretches the transformed section
// to the concrete's tensile strain at fracture.
TensionCapacities Tensile_Capacities(const PileSectionRecord& sec, const MaterialConstants& m,
                                     double As, std::int32_t IUNITS) {
  // Ec and the tensile fracture strain epst depend only on fc and the unit system; both stay zero
  // when fc is not positive.
  const ConcreteTension ct = fn_Concrete_Tension_Constants(m.fc, IUNITS);
  const double D = sec.SectionDiameter;
  const double t = sec.CasingThickness;
  const double Acas = Ring_Area(D, t);
  switch (sec.i_SectionType) {
  case kRectangularConcrete: {
    const double Ac = sec.SectionWidth * sec.SectionDepth - As;
    // Pt is the bars yielding in tension; Pcr is the axial stiffness of the transformed section
    // (Es As + Ec Ac) times the negative strain epst.
    return {-m.fy * As, (m.Es * As + ct.Ec * Ac) * ct.epst};
  }
  case kDrilledShaft: {
    const double Ac = kPi * D * D / 4.0 - As;
    return {-m.fy * As, (m.Es * As + ct.Ec * Ac) * ct.epst};
  }
  case kCasedShaft: {
    const double Ac = kPi * D * D / 4.0 - Acas - As;
    // The casing ring joins the bars in both the tensile capacity and the steel part of the
    // transformed stiffness, and it is removed from the concrete area.
    return {-(m.fy_casing * Acas + m.fy * As), ((Acas + As) * m.Es + ct.Ec * Ac) * ct.epst};
  }
  case kCasedShaftWithCore: {
    const double Dc = sec.CoreDiameter;
    const double tc = sec.CoreThickness;
    const double Acore = kPi * (Dc * Dc - (Dc - 2.0 * tc) * (Dc - 2.0 * tc)) / 4.0;
    // A filled core removes only its wall from the concrete; a hollow core also removes the circle
    // inside its wall.
    const double Ac =
        sec.b_FillCoreWithConcrete
            ? kPi * D * D / 4.0 - Acas - Acore - As
            : kPi * D * D / 4.0 - kPi * (Dc - 2.0 * tc) * (Dc - 2.0 * tc) / 4.0 - Acas - Acore - As;
    return {-(m.fy_casing * Acas + m.fy_core * Acore + m.fy * As),
            ((Acas + Acore + As) * m.Es + ct.Ec * Ac) * ct.epst};
  }
  case kSteelPipe:
    // With no concrete there is nothing to crack, so Pcr stays 0 and Write_Tensile_Lines omits
    // that line for pipes.
    return {-m.fy_casing * kPi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0, 0.0};
  default:
    return {};
  }
}

void Write_Tensile_Lines(Channel& r, const PileSectionRecord& sec, const SectionCapacities& cap,
                         std::string_view force) {
  // The cracking line is skipped only for steel pipe, matching the zero Pcr computed for it.
  if (sec.i_SectionType != kSteelPipe) {
    Capacity_Line(r, "Tensile Load for Cracking of Concrete", cap.Pcr, force);
  }
  const std::string_view label = sec.i_SectionType == kCasedShaft
                                     ? "Nominal Axial Tensile Capacity       "
                                     : "Nominal Axial Tensile Capacity  ";
  put(r, R"((A,T56,"= ",F12.3,A,/))", label, cap.Pt, force);
}

// --- prestressed sections ----------------------------------------------------------------------

struct PciEstimate {
  double Q = 0.0;
  std::string_view label;
};

// The factor and its printed formula depend on the prestressed section type; any other type falls
// back to 0.34, the same as a circular hollow pile.
PciEstimate Pci_Moment_Factor(std::int32_t type) {
  switch (type) {
  case kCircularPrestressed:
    return {sp(0.32f), "Mn = 0.32 D As fpu"};
  case kCircularHollowPrestressed:
    return {sp(0.34f), "Mn = 0.34 D As fpu"};
  case kSquarePrestressed:
    return {sp(0.37f), "Mn = 0.37 D As fpu"};
  case kSquareHollowPrestressed:
    return {sp(0.38f), "Mn = 0.38 D As fpu"};
  case kOctagonalPrestressed:
    return {sp(0.32f), "Mn = 0.32 D As fpu"};
  default:
    return {sp(0.34f), "Mn = 0.34 D As fpu"};
  }
}

void Write_Loss_Of_Prestress(Channel& r, const PileSectionRecord& sec, const SectionModel& model,
                             const SectionUnitLabels& u) {
  const MaterialConstants& m = model.mat;
  // USCS prestressing forces are entered in pounds and shown in kips.
  const double to_force = model.IUNITS == kUnitsUSCS ? 1000.0 : 1.0;
  const bool si = model.IUNITS == kUnitsSI;
  put(r, R"((/,"Computation of Loss of Prestress:",/,"---------------------------------",/))");
  put(r, R"(("Initial Prestressing Force",T56,"= ",F12.3,A5))",
      sec.InitialPrestressForce / to_force, u.force);
  put(r, R"(("Fraction of Loss of Prestress",T56,"= ",F12.3))", sec.PrestressLossFraction);
  put(r, R"(("Effective Prestressing Force",T56,"= ",F12.3,A5))", m.Pe / to_force, u.force);
  // SI areas print with six decimals and the other systems with three, using the same label and
  // column.
  put(r,
      si ? R"(("Area of Concrete, Ac      ",T56,"= ",F12.6," Sq.",A5))"
         : R"(("Area of Concrete, Ac      ",T56,"= ",F12.3," Sq.",A5))",
      model.slices.concrete_area, u.length);
  put(r,
      si ? R"(("Area of Steel, As         ",T56,"= ",F12.6," Sq.",A5))"
         : R"(("Area of Steel, As         ",T56,"= ",F12.3," Sq.",A5))",
      model.slices.steel_area, u.length);
  put(r, R"(("Stress in Concrete After Losses, f_pc",T56,"= ",F12.3,A))", m.f_pc, u.stress);
  put(r, R"(("Stress in Steel After Losses",T56,"= ",F12.3,A))", m.f_ps, u.stress);
  put(r, R"(("Compressive Strain in Concrete",T56,"= ",F12.7))", m.eps_pc);
  // The tensile strain is printed with its sign reversed from the stored eps_pe.
  put(r, R"(("Tensile Strain in Steel  ",T56,"= ",F12.7,/))", -m.eps_pe);
}

void Write_Pci_Estimates(Channel& r, const SectionCapacities& cap, double N, double Mn,
                         std::string_view Mn_label, const SectionUnitLabels& u) {
  put(r, R"(("Estimated Structural Capacities Computed Using PCI Equations:",/,61("-"),/))");
  put(r, R"(("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag",T56,"= ",F12.3,A5))", cap.Pc,
      u.force);
  put(r, R"(("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",T56,"= ",F12.3,A5))", N,
      u.force);
  put(r, R"(("Axial Capacity in Tension, Nt = As fpu",T56,"= ",F12.3,A7))", cap.Pt, u.force);
  put(r, R"(("Nom. Moment Capacity, ",A,T56,"= ",F12.3,A7,/))", Mn_label, Mn, u.moment);
  put(r, R"(("Note:  The estimate of nominal moment capacity is based on equations that    "))");
  put(r, R"(("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   "))");
  put(r, R"(("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   "))");
  put(r, R"(("zero. When input values for these factors are different, the estimated value "))");
  put(r, R"(("of nominal moment capacity will differ from the capacity computed by Kavro   "))");
  put(r, R"(("and should be considered only as an approximate check.",/))");
}

// --- thrust checks ---------------------------------------------------------------------------

struct ThrustErrorText {
  std::int32_t number;
  std::string_view code;
  std::string_view problem; // layout of the PROBLEM line, with the load case number
  std::string_view thrust;  // layout of the line of the thrust
  std::string_view capacity;
};

constexpr ThrustErrorText kLrfdCompression{
    26, "RUN00026",
    R"(("PROBLEM:  The axial thrust loading for LRFD load case no. ",I0,)"
    R"(" exceeds the nominal axial compression capacity."))",
    R"(("          Factored axial thrust loading      = ",F15.3,A))",
    R"(("          Nominal axial compression capacity = ",F15.3,A,/))"};
constexpr ThrustErrorText kLrfdTension{
    27, "RUN00027",
    R"(("PROBLEM:  The axial thrust load for LRFD load case no. ",I0,)"
    R"(" exceeds the nominal axial tension capacity."))",
    R"(("          Factored axial thrust load     = ",F15.3,A))",
    R"(("          Nominal axial tensile capacity = ",F15.3,A,/))"};
constexpr ThrustErrorText kCompression{
    24, "RUN00024",
    R"(("PROBLEM:  The axial thrust load for load case no. ",I0,)"
    R"(" exceeds the axial structural capacity in compression."))",
    R"(("          Axial thrust load                  = ",F15.3,A))",
    R"(("          Nominal axial compressive capacity = ",F15.3,A,/))"};
constexpr ThrustErrorText kTension{
    25, "RUN00025",
    R"(("PROBLEM:  The axial thrust load for LRFD load case no. ",I0,)"
    R"(" exceeds the axial structural capacity in tension."))",
    R"(("          Axial thrust load              = ",F15.3,A))",
    R"(("          Nominal axial tensile capacity = ",F15.3,A,/))"};

// Writes the runtime error block, then stops the run through Error_Stop with the text code and 200
// plus the error number, so error 24 stops with 224.
void Stop_Thrust_Beyond_Capacity(RunControl& rc, const ThrustErrorText& e, std::int32_t k, double P,
                                 double capacity, std::string_view force) {
  Channel& r = rc.report;
  put(r, R"((/,/,"**** Runtime Error No. ",I0," ****",/))", e.number);
  // Each problem layout has one I0 field, which takes the load case number k.
  put(r, e.problem, k);
  put(r, e.thrust, P, force);
  put(r, e.capacity, capacity, force);
  put(r, R"(("SOLUTION: Change the properties of the section to increase the axial structural )"
         R"(capacity.",/))");
  Error_Stop(rc, e.code, 200 + e.number);
}

} // namespace

// A zero, negative or NaN fc fails this test and returns the default-constructed constants.
ConcreteTension fn_Concrete_Tension_Constants(double fc, std::int32_t IUNITS) {
  ConcreteTension ct;
  if (!(fc > 0.0)) return ct;
  double fr = 0.0;
  if (IUNITS == kUnitsSI) {
    // The SI branch scales fc by fixed factors inside the square root; the other systems use
    // 57*sqrt(1000 fc) for Ec and a negative rupture stress.
    ct.Ec = 393001.16443634033 * std::sqrt(0.14503774 * fc);
    fr = -51.71067953109741 * std::sqrt(0.14503774 * fc);
  } else {
    ct.Ec = 57.0 * std::sqrt(1000.0 * fc);
    fr = -sp(0.0075f) * std::sqrt(1000.0 * fc);
  }
  // fr is negative, so 1 + fr/fc is below 1 and epst comes out negative. For fc = 4: Ec = 3605, fr
  // = -0.4743, eps0 = 0.001886, and epst = -0.001886*(1 - 0.9388), about -0.000115.
  const double eps0 = sp(1.7f) * fc / ct.Ec;
  ct.epst = -eps0 * (1.0 - std::sqrt(1.0 + fr / fc));
  return ct;
}

void Compute_Axial_Capacities(Channel& report, const PileSectionRecord& sec,
                              const MaterialConstants& mat, std::int32_t IUNITS,
                              SectionCapacities& cap) {
  const SectionUnitLabels u = Section_Unit_Labels(IUNITS);
  // The result is reset first so no field from an earlier section survives; the bar area is then
  // found before both capacities, which use it.
  cap = SectionCapacities{};
  cap.As = fn_Total_Bar_Area(sec);
  cap.Pc = Compressive_Capacity(sec, mat, cap.As);
  put(report, R"((/,"Axial Structural Capacities:",/,"----------------------------",/))");
  Capacity_Line(report,
                sec.i_SectionType == kSteelPipe ? "Nom. Axial Structural Capacity = Fy As"
                                                : kSquashLabel,
                cap.Pc, u.force);
  const TensionCapacities t = Tensile_Capacities(sec, mat, cap.As, IUNITS);
  cap.Pt = t.Pt;
  cap.Pcr = t.Pcr;
  Write_Tensile_Lines(report, sec, cap, u.force);
}

void Compute_Prestress_Capacities(Channel& report, const PileSectionRecord& sec,
                                  const SectionModel& model, SectionCapacities& cap) {
  const SectionUnitLabels u = Section_Unit_Labels(model.IUNITS);
  const MaterialConstants& m = model.mat;
  // The gross area Ag is the sum of the concrete and steel slice areas of the section model.
  const double Ag = model.slices.concrete_area + model.slices.steel_area;
  const double As = model.slices.steel_area;
  cap = SectionCapacities{};
  cap.As = As;
  // PCI nominal axial capacity: the concrete strength is reduced by the prestress after losses,
  // then multiplied by the gross area.
  cap.Pc = (sp(0.85f) * m.fc - sp(0.60f) * m.f_pc) * Ag;
  cap.Pt = -As * m.fy;
  cap.Pcr = 0.0; // the cracking load of a prestressed section is not estimated
  // N, the unfactored axial load capacity, is used only in the printed estimates and is not stored
  // in cap.
  const double N = (sp(0.33f) * m.fc - sp(0.27f) * m.f_pc) * Ag;
  const PciEstimate pci = Pci_Moment_Factor(sec.i_SectionType);
  // The moment estimate uses the section diameter, the steel slice area and m.fy with the type
  // factor; for example Q = 0.32, D = 24, As = 2 and fy = 270 give 4147.2.
  const double Mn = pci.Q * sec.SectionDiameter * As * m.fy;
  Write_Loss_Of_Prestress(report, sec, model, u);
  Write_Pci_Estimates(report, cap, N, Mn, pci.label, u);
}

// P is indexed from 1 and k also stays below P.size(). Compression is checked before tension at
// each case, and the first case outside either limit stops the run; since Pt is negative, a thrust
// of -600 against Pt = -500 raises the tension error.
void Check_Axial_Thrusts(RunControl& rc, const SectionCapacities& cap, std::span<const double> P,
                         std::int32_t n, bool lrfd, std::string_view force) {
  // The LRFD flag selects only which error numbers and texts are reported; the limits compared are
  // the same.
  const ThrustErrorText& over = lrfd ? kLrfdCompression : kCompression;
  const ThrustErrorText& under = lrfd ? kLrfdTension : kTension;
  for (std::int32_t k = 1; k <= n && k < static_cast<std::int32_t>(P.size()); ++k) {
    if (P[k] > cap.Pc) {
      Stop_Thrust_Beyond_Capacity(rc, over, k, P[k], cap.Pc, force);
      return;
    }
    if (P[k] < cap.Pt) {
      Stop_Thrust_Beyond_Capacity(rc, under, k, P[k], cap.Pt, force);
      return;
    }
  }
}

} // namespace kavro
