// Soft-clay p-y criteria: the node loop, the curve parameters, the curve, its report block and
// the criteria's input checks.
#include "soil/soft_clay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/single_precision.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Selects the criterion variant. kFixedJ takes J from run.soil.DefaultJ, uses a constant limiting
// modulus per unit system and keeps parameters under criterion id 1. kUserJ reads J at the node,
// scales its limiting modulus with pu / y50 and uses id 2.
enum class SoftClayKind { kFixedJ, kUserJ };

// Soil properties read at the node.
struct SoftClaySoil {
  double c = 0.0;     // undrained cohesion
  double gamma = 0.0; // average effective unit weight above the node
  double eps50 = 0.0; // strain at half the deviator stress at failure
  // Enters the bearing factor Np as J x / b and the transition depth Xr as J c.
  double J = 0.0;
};

// Resistances of the previous node of the layer, for the layer total.
struct PreviousNode {
  // Add_To_Layer_Total overwrites these after every node so the next node can apply the
  // trapezoidal rule. They stay zero for the first node, whose interval is skipped.
  double pu = 0.0;
  double pu_c = 0.0;
  double pu_cr = 0.0;
};

// Modulus used below yt by the fixed-J kind: the first value for USCS units, the second for every
// other unit system.
constexpr double kEsLimitUSCS = 1000000.0;
constexpr double kEsLimitOther = 175126.8125;

bool Is_Fixed(SoftClayKind kind) { return kind == SoftClayKind::kFixedJ; }

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// ---- Checks and messages --------------------------------------------------------------------

// Cohesion beyond the range the criterion was calibrated for (checked away from interfaces).
void Check_Cohesion_Range(Run& run, double c) {
  // Only USCS and SI have bounds, so other unit systems never warn. These are recorded warnings
  // and do not stop the run.
  const std::int32_t units = run.data.options.IUNITS;
  if (units == kUnitsUSCS && c > sp(8.680555f)) Record_Warning(run.rc, -3041);
  if (units == kUnitsSI && c > sp(59.850323f)) Record_Warning(run.rc, -3042);
}

void Input_Error_No_Cohesion(Run& run, const PyNode& node, SoftClayKind kind, double c) {
  const bool b_Fixed = Is_Fixed(kind);
  // The fixed-J and user-J criteria report as input errors 12 and 71, stopping with INP00012 or
  // INP00071 and exit value 112 or 171.
  const int number = b_Fixed ? 12 : 71;
  const std::string_view problem =
      b_Fixed ? "Problem:  A negative or zero value of cohesion was input for a soft clay soil."
              : "Problem:  A negative or zero value of cohesion was input for a soft clay soil "
                "with J.";
  constexpr std::string_view kText =
      R"(("**** Input Data Error No. ",I0," ****",/,/,)"
      R"("An error was detected that is related to an incompatibility between the input ",/,)"
      R"("data defining soil layering and soil shear strength values when computing a ",/,)"
      R"("p-y curve using the Matlock soft clay criteria.",/,/,A,/,/,)"
      R"("Solution:  Please compare the depth values for soil layering and soil shear ",/,)"
      R"("strength values and revise the input data.",/))";
  RunControl& rc = run.rc;
  // The heading and problem text go to both channels. The report's detail line adds the pile
  // length and the layer's node range, while the message line prints node.s as the elevation.
  put(rc.report, kText, number, problem);
  put(rc.report,
      R"(("Layer no. = ",I0,", Node no. = ",I0,", Top node in layer = ",I0,", Elevation = ",)"
      R"(F10.3,", c(x) = ",F10.3,", Pile length = ",F10.3,/,", ITOP = ",I0,", IBOT = ",I0))",
      node.j, node.m, node.first, node.x, c, run.nodes.L, node.first, node.last);
  put(rc.messages, kText, number, problem);
  put(rc.messages,
      R"(("Layer no. = ",I0,", Node no. = ",I0,", Top node in layer = ",I0,", Elevation = ",)"
      R"(F10.3,", c(x) = ",F10.3))",
      node.j, node.m, node.first, node.s, c);
  // Callers return false right after this call, so Soft_Clay_Layer leaves its node loop.
  Error_Stop(rc, b_Fixed ? "INP00012" : "INP00071", 100 + number);
}

// The limiting modulus (default) or the secant modulus (computed) is not a number.
void Runtime_Error_Modulus(Run& run, const PyNode& node, SoftClayKind kind, bool b_Default) {
  constexpr std::string_view kSoftClay[] = {
      R"(("**** Runtime Error No. 33 ****",/,/,"The default value of soil modulus computed in )"
      R"(soft clay is not-a-number for node number ",I0,/,/,"This problem is usually due to a )"
      R"(required soil property being left equal to zero."))",
      R"(("**** Runtime Error No. 34 ****",/,/,"The computed value of soil modulus computed in )"
      R"(soft clay is not-a-number for node number ",I0,/,/,"This problem is usually due to a )"
      R"(required soil property being left equal to zero."))",
      R"(("**** Runtime Error No. 35 ****",/,/,"The default value of soil modulus computed in )"
      R"(API soft clay is not-a-number for node number ",I0,/,/,"This problem is usually due to )"
      R"(a required soil property being left equal to zero."))",
      R"(("**** Runtime Error No 36. ****",/,/,"The computed value of soil modulus computed in )"
      R"(API soft clay is not-a-number for node number ",I0,/,/,"This problem is usually due to )"
      R"(a required soil property being left equal to zero."))",
  };
  constexpr std::string_view kCodes[] = {"RUN00033", "RUN00034", "RUN00035", "RUN00036"};
  // Row index: kind chooses the pair and b_Default chooses within it. For a user-J computed
  // modulus, k = 2 + 1 = 3, which gives Runtime Error 36, RUN00036 and exit value 236.
  const int k = (Is_Fixed(kind) ? 0 : 2) + (b_Default ? 0 : 1);
  put(run.rc.report, kSoftClay[k], node.m);
  Error_Stop(run.rc, kCodes[k], 233 + k);
}

// ---- Curve parameters ---------------------------------------------------------------------

bool Read_Soil_At_Node(Run& run, const PyNode& node, SoftClayKind kind, SoftClaySoil& soil) {
  // fn_c and fn_AvgEffUnitWeight can fail the run and are checked; the eps50 and J lookups are
  // not.
  soil.c = fn_c(run, node.x);
  if (failed(run.rc)) return false;
  // Skipped when the lookup set run.soil.b_AtNode, matching the note on Check_Cohesion_Range.
  if (!run.soil.b_AtNode) Check_Cohesion_Range(run, soil.c);
  soil.gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  soil.eps50 = fn_Eps50(run, node.x);
  // The fixed-J kind ignores any J given for the layer.
  soil.J = Is_Fixed(kind) ? run.soil.DefaultJ : fn_J(run, node.x);
  return true;
}

// Epsilon-50 by cohesion when the input leaves it at zero; general units have no default.
bool Default_Eps50(Run& run, SoftClayKind kind, SoftClaySoil& soil) {
  // A positive input eps50 is used as is; zero or a negative value takes the default.
  if (soil.eps50 > 0.0) return true;
  const std::int32_t units = run.data.options.IUNITS;
  // Bounds of 500, 1000, 2000 and 4000 psf in psi or kPa.
  static constexpr float kUSCS[] = {3.4722223f, 6.9444447f, 13.888889f, 27.777779f};
  static constexpr float kSI[] = {23.940128f, 47.880257f, 95.76051f, 191.52103f};
  static constexpr float kEps50[] = {0.02f, 0.01f, 0.005f, 0.005f, 0.004f};
  // General units stop the run with RUN00037 for fixed J or RUN00038 for user J.
  if (units != kUnitsUSCS && units != kUnitsSI) {
    if (Is_Fixed(kind)) {
      Error_Stop(run.rc, "RUN00037", 237);
    } else {
      Error_Stop(run.rc, "RUN00038", 238);
    }
    return false;
  }
  const float* bounds = units == kUnitsUSCS ? kUSCS : kSI;
  int k = 0;
  while (k < 4 && soil.c >= sp(bounds[k])) ++k;
  soil.eps50 = sp(kEps50[k]);
  return true;
}

double Limiting_Modulus(const Run& run, SoftClayKind kind, const SoftClayCurve& sc) {
  // For user J the limit is proportional to pu / y50, so it follows the scale of the curve. The
  // fixed kind uses the constants above.
  if (!Is_Fixed(kind)) return sp(0.010772172f) * sc.pu / (sp(3.0E-5f) * sc.y50);
  return run.data.options.IUNITS == kUnitsUSCS ? kEsLimitUSCS : kEsLimitOther;
}

// y' of the printed points, as multiples of y50.
void Set_Print_Grid(SoftClayKind kind, SoftClayCurve& sc) {
  // Each table has 17 factors, one per grid entry from 1. The cyclic grid runs to 16 y50, past the
  // 15 y50 end of the residual ramp; the static-J grid runs to 8.5 y50, past the 8 y50 plateau.
  static constexpr double kCyclic[] = {0,   0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                       1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  static constexpr double kStaticJ[] = {0,   0.05, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0,
                                        2.5, 3.0,  4.0,   5.0,  6.0,   7.0, 8.0, 8.5};
  auto& grid = sc.curve.grid;
  // Only fixed-J static loading uses the cube-root spacing below; user J uses the table even for
  // static loading.
  if (sc.b_Cyclic || !Is_Fixed(kind)) {
    const double* factor = sc.b_Cyclic ? kCyclic : kStaticJ;
    for (int i = 1; i <= kPyGridPoints; ++i) grid[i] = factor[i - 1] * sc.y50;
    return;
  }
  // Points spaced evenly in the cube root of y / y50 up to 8 y50, then one beyond.
  grid[1] = 0.0;
  for (int k = 1; k <= 15; ++k) {
    // f = 2k/15 runs from 2/15 to 2 in float, so f cubed runs up to 8. For example, k = 1 gives
    // about 0.0024 y50 and k = 15 gives 8 y50, where p reaches pu.
    const float f = static_cast<float>(2 * k) / 15.0f;
    const float f3 = f * f * f;
    grid[k + 1] = static_cast<double>(f3) * sc.y50;
  }
  grid[17] = 8.5 * sc.y50;
}

// ---- Report block -------------------------------------------------------------------------

struct BlockValues {
  const PyNode* node = nullptr;
  SoftClaySoil soil;
  double xeq = 0.0;
  double Np = 0.0; // before the slope factor and the cap
  double Xr = 0.0;
  double y50 = 0.0;
};

// The heading and the cycle lines depend on NumberOfCycles, whereas the curve's shape depends on
// b_CyclicLoading in Set_Curve_Depths.
bool Cyclic_Heading(const Run& run) { return run.data.options.NumberOfCycles >= 2.0; }

void Write_Angles(Run& run, std::string_view layout_slope, std::string_view layout_batter,
                  std::string_view layout_effective) {
  const InteractionInput& ia = run.data.interaction;
  // The angles are held in radians and printed in degrees.
  put(run.rc.report, layout_slope, Degrees(ia.GroundSlopeAngle));
  put(run.rc.report, layout_batter, Degrees(ia.PileBatterAngle));
  put(run.rc.report, layout_effective, Degrees(ia.EffectiveSlope));
}

void Write_Fixed_J_Head(Run& run, const BlockValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_USCS = run.data.options.IUNITS == kUnitsUSCS;
  const double c = v.soil.c;
  const double b = v.node->b;
  if (Cyclic_Heading(run)) {
    put(r, R"((/,/,"p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading )"
           R"(Conditions",/))");
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using the Soft Clay Criteria for Static Loading )"
           R"(Conditions",/))");
  }
  put(r, R"(("Soil Layer Number        ",T56,"= ",I12))", v.node->j);
  Write_PY_Depth_Lines(run, *v.node, v.xeq);
  Write_Angles(run, R"(("Ground Slope Angle             ",T56,"= ",F12.3," degrees"))",
               R"(("Pile Batter                    ",T56,"= ",F12.3," degrees"))",
               R"(("Effective Slope                ",T56,"= ",F12.3," degrees"))");
  put(r, R"(("Pile Diameter                  ",T56,"= ",F12.3,1X,A))", b, u.length);
  put(r, R"(("Cohesion, c                    ",T56,"= ",F12.3,1X,A))", c, u.material_stress);
  // For USCS the extra lines convert stress by 144 to psf and unit weight by 1728 to pcf.
  if (b_USCS) put(r, R"(("Cohesion, c                  ",T56,"= ",F12.3,1X,A))", 144.0 * c, "psf");
  put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,A))", v.soil.gamma,
      u.subgrade_modulus);
  if (b_USCS) {
    put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,A))", 1728.0 * v.soil.gamma,
        "pcf");
  }
  put(r, R"(("Epsilon50 parameter            ",T56,"= ",F12.5))", v.soil.eps50);
  put(r, R"(("J (default value)              ",T56,"= ",F12.3))", v.soil.J);
  const ReportedDepth xr = Reported_Depth(run, v.Xr);
  put(r, R"(("Transition Depth Xr            ",T56,"= ",F12.3,1X,A))", xr.value, xr.label);
  // pu_s is c b Np before the slope factor and pu_d is the 9 c b cap; Set_Resistances takes the
  // smaller as pu.
  put(r, R"(("pu_s                           ",T56,"= ",F12.3,1X,3A))", c * b * v.Np, u.force, "/",
      u.length);
  put(r, R"(("pu_d                           ",T56,"= ",F12.3,1X,3A))", 9.0 * c * b, u.force, "/",
      u.length);
  put(r, R"(("y_50                           ",T56,"= ",F12.5,1X,A))", v.y50, u.length);
  put(r, R"(("p-multiplier                   ",T56,"= ",F12.5))", v.node->pm);
  put(r, R"(("y-multiplier                   ",T56,"= ",F12.5))", v.node->ym);
  if (Cyclic_Heading(run)) {
    put(r, R"(("Number of cycles of loading  ",T56,"= ",F12.0," cycles"))",
        run.data.options.NumberOfCycles);
    put(r, R"(("X_r                          ",T56,"= ",F12.3,1X,A))", v.Xr, u.length);
  }
  Write_PY_Plot_Line7(
      run, *v.node,
      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. ",)"
      R"(I0))");
}

void Write_User_J_Head(Run& run, const BlockValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_USCS = run.data.options.IUNITS == kUnitsUSCS;
  const double c = v.soil.c;
  const double b = v.node->b;
  if (Cyclic_Heading(run)) {
    put(r, R"((/,/,"p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading )"
           R"(Conditions",/))");
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading )"
           R"(Conditions",/))");
  }
  put(r, R"(("Soil Layer Number          ",T56,"= ",I12))", v.node->j);
  Write_PY_Depth_Lines(run, *v.node, v.xeq);
  Write_Angles(run, R"(("Ground Slope Angle         ",T56,"= ",F12.3," degrees"))",
               R"(("Pile Batter                ",T56,"= ",F12.3," degrees"))",
               R"(("Effective Slope            ",T56,"= ",F12.3," degrees"))");
  put(r, R"(("Pile Diameter              ",T56,"= ",F12.3,1X,A))", b, u.length);
  // Unlike the fixed-J block, USCS runs print cohesion and unit weight only in psf and pcf.
  if (b_USCS) {
    put(r, R"(("Cohesion, c                ",T56,"= ",F12.3,1X,A))", 144.0 * c, "psf");
    put(r, R"(("Avg. Eff. Unit Weight      ",T56,"= ",F12.5,1X,A))", 1728.0 * v.soil.gamma, "pcf");
  } else {
    put(r, R"(("Cohesion, c                ",T56,"= ",F12.3,1X,A))", c, u.material_stress);
    put(r, R"(("Avg. Eff. Unit Weight      ",T56,"= ",F12.5,1X,A))", v.soil.gamma,
        u.subgrade_modulus);
  }
  put(r, R"(("Epsilon50 parameter        ",T56,"= ",F12.5))", v.soil.eps50);
  put(r, R"(("J parameter                ",T56,"= ",F12.3))", v.soil.J);
  const ReportedDepth xr = Reported_Depth(run, v.Xr);
  put(r, R"(("Transition Depth Xr        ",T56,"= ",F12.3,1X,A))", xr.value, xr.label);
  put(r, R"(("pu_s                       ",T56,"= ",F12.3,1X,3A))", c * b * v.Np, u.force, "/",
      u.length);
  put(r, R"(("pu_d                       ",T56,"= ",F12.3,1X,3A))", 9.0 * c * b, u.force, "/",
      u.length);
  put(r, R"(("y_50                        ",T56,"= ",F12.5,1X,A))", v.y50, u.length);
  put(r, R"(("p-multiplier               ",T56,"= ",F12.5))", v.node->pm);
  put(r, R"(("y-multiplier               ",T56,"= ",F12.5))", v.node->ym);
  if (Cyclic_Heading(run)) {
    put(r, R"(("Number of cycles of loading",T56,"= ",F12.0))", run.data.options.NumberOfCycles);
    put(r, R"(("Xr                         ",T56,"= ",F12.3,1X,A))", v.Xr, u.length);
  }
  Write_PY_Plot_Line7(run, *v.node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in API soft clay with J, no. )"
                      R"(points on p-y curve no. ",I0))");
}

// Slope factors and ultimate resistances, after the first part of the block.
void Write_Ultimate_Lines(Run& run, SoftClayKind kind, const SlopeFactors& f, double F,
                          const SoftClayCurve& sc) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  if (Is_Fixed(kind)) {
    // Up- and down-slope factors are printed against the sign of y. For an effective slope of at
    // least 1e-20 the down factor belongs to positive y; otherwise the two are swapped.
    const bool b_Positive_Down = run.data.interaction.EffectiveSlope >= 1.0E-20;
    put(r, R"(("Positive-y Sloping Ground Factor",T56,"= ",F12.3))",
        b_Positive_Down ? f.down : f.up);
    put(r, R"(("Negative-y Sloping Ground Factor",T56,"= ",F12.3))",
        b_Positive_Down ? f.up : f.down);
  }
  put(r, R"(("Sloping Ground Factor",T56,"= ",F12.3))", F);
  put(r, R"(("pu_static            ",T56,"= ",F12.3,1X,3A))", sc.pu, u.force, "/", u.length);
  if (Cyclic_Heading(run)) {
    put(r, R"(("pu_cyclic          ",T56,"= ",F12.3,1X,3A))", sc.pu_c, u.force, "/", u.length);
  }
}

// ---- Node steps ---------------------------------------------------------------------------

// Integral of the ultimate resistance over the layer, for the layered-soil correction below.
void Add_To_Layer_Total(Run& run, const PyNode& node, const SoftClaySoil& soil,
                        const SoftClayCurve& sc, PreviousNode& previous) {
  SoilState& st = run.soil;
  // The total for layer j grows across the layer's nodes; Soft_Clay_Layer zeroes it before the
  // loop only outside print mode.
  double& total = st.Fu_Layer1[node.j];
  const double h = run.nodes.h;
  // Trapezoid between the previous node and this one. For example, pu values of 10 and 14 with h =
  // 2 add 24.
  if (!node.b_First()) {
    if (!sc.b_Cyclic) {
      total += (previous.pu + sc.pu) * h / 2.0;
    } else {
      total += (previous.pu_c + sc.pu_c) * h / 2.0;
      // Above Xr the cyclic case also adds the trapezoid of the residual resistances.
      if (sc.xeq < sc.Xr) total += (previous.pu_cr + sc.pu_cr) * h / 2.0;
    }
  }
  // The last node adds pu times the element length L / i_NumPileIncrements.
  if (node.b_Last()) total += sc.pu * run.nodes.L / run.data.options.i_NumPileIncrements;
  previous = {sc.pu, sc.pu_c, sc.pu_cr};
  const SoilInput& input = run.data.soil;
  // When the ground surface lies above the pile head, layer 1's total is replaced by the mean of 3
  // c b (Np at zero depth) and pu, times the layer thickness. This is redone at every node of
  // layer 1, so the last node's values stand.
  if (input.Xgs < -1.0E-5 && node.j == 1) {
    // Ground surface above the pile head: the layer total is taken over its whole thickness.
    total = (3.0 * soil.c * node.b + sc.pu) / 2.0 *
            (input.layers[1].XLayerBottom - input.layers[1].XLayerTop);
  }
}

// Normal mode: the node's secant modulus.
bool Update_Node(Run& run, const PyNode& node, SoftClayKind kind, const SoftClayCurve& sc) {
  // Below yt the linear limiting modulus replaces the cube-root branch, whose slope is unbounded
  // at zero. A NaN in either modulus stops the run with runtime error 33 to 36.
  const double y1 = Relative_Deflection(node);
  if (y1 < sc.curve.yt) {
    if (std::isnan(sc.curve.Es_Limit)) {
      Runtime_Error_Modulus(run, node, kind, true);
      return false;
    }
    Store_Soil_Modulus(run, node, sc.curve.Es_Limit);
    return true;
  }
  const double Es = Secant_Modulus(node, fn_Soft_Clay_p(sc, y1), y1);
  if (std::isnan(Es)) {
    Runtime_Error_Modulus(run, node, kind, false);
    return false;
  }
  Store_Soil_Modulus(run, node, Es);
  return true;
}

// y50, the equivalent depth and the transition depth; returns the bearing factor Np before the
// slope factor and the cap.
double Set_Curve_Depths(const Run& run, const SoftClaySoil& soil, double b, double xeq,
                        SoftClayCurve& sc) {
  const double c = soil.c, gamma = soil.gamma, J = soil.J;
  sc.b_Cyclic = run.data.options.b_CyclicLoading;
  // For example, eps50 = 0.01 and b = 12 give y50 = 0.3.
  sc.y50 = 2.5 * soil.eps50 * b;
  sc.xeq = xeq;
  // For example, b = 12, c = 5, gamma = 0.04 and J = 0.5 give 360 / 2.98 ≈ 120.8. This exceeds 2.5
  // b = 30, so Xr ≈ 120.8.
  sc.Xr = std::max(2.5 * b, 6.0 * b * c / (gamma * b + J * c));
  // Np is 3 at zero depth and grows linearly with xeq.
  return 3.0 + gamma * sc.xeq / c + J * sc.xeq / b;
}

// Ultimate, cyclic and residual resistances for bearing factor Np.
void Set_Resistances(double Np, double c, double b, SoftClayCurve& sc) {
  // Np is capped at 9; for example, Np = 12 gives pu = 9 c b.
  sc.pu = Np >= 9.0 ? 9.0 * c * b : Np * c * b;
  sc.pu_c = sp(0.72112477f) * sc.pu;
  // Above Xr the residual grows linearly from zero at the surface to pu_c at Xr.
  sc.pu_cr = sc.xeq < sc.Xr ? sc.pu_c * sc.xeq / sc.Xr : sc.pu_c;
}

void Set_Small_Deflection_Rule(const Run& run, SoftClayKind kind, SoftClayCurve& sc) {
  // yt and Es_Limit must be set before Update_Node or Write_PY_Points, because fn_Soft_Clay_p
  // reads both.
  sc.curve.yt = sp(1.0E-5f) * sc.y50;
  sc.curve.Es_Limit = Limiting_Modulus(run, kind, sc);
}

std::int32_t Criterion_Id(SoftClayKind kind) { return Is_Fixed(kind) ? 1 : 2; }

// Keeps what the node's later passes of this load case need.
void Keep_Parameters(Run& run, const PyNode& node, SoftClayKind kind, const SoftClaySoil& soil,
                     const SoftClayCurve& sc, bool b_AtNode, bool b_AtTip) {
  NodeArrays& nodes = run.nodes;
  PyNodeParameters& k = nodes.py_kept[node.m];
  // Kept_Parameters rejects entries whose generation differs from the current one, so kept data
  // expires with the load case.
  k.generation = nodes.py_generation;
  k.layer = node.j;
  k.criterion = Criterion_Id(kind);
  k.first = node.first;
  k.last = node.last;
  k.s = node.s;
  k.x = node.x;
  k.b = node.b;
  k.pm = node.pm;
  k.ym = node.ym;
  k.c = soil.c;
  k.gamma = soil.gamma;
  k.eps50 = soil.eps50;
  k.J = soil.J;
  k.b_AtNode = b_AtNode;
  k.b_AtTip = b_AtTip;
  k.xeq = sc.xeq;
  k.y50 = sc.y50;
  k.Xr = sc.Xr;
  k.pu = sc.pu;
  k.pu_c = sc.pu_c;
  k.pu_cr = sc.pu_cr;
  k.yt = sc.curve.yt;
  k.Es_Limit = sc.curve.Es_Limit;
}

// All steps at one node; false once the run has failed. On level ground in normal mode the
// node's parameters are kept for the later passes of the load case.
bool Soft_Clay_Node(Run& run, const PyNode& node, SoftClayKind kind, PreviousNode& previous) {
  SoftClaySoil soil;
  if (!Read_Soil_At_Node(run, node, kind, soil)) return false;
  const bool b_AtNode = run.soil.b_AtNode, b_AtTip = run.soil.b_AtTip;
  // The order differs by kind. User J defaults eps50 before the cohesion check, so general units
  // stop on RUN00038 first; fixed J reports zero cohesion first. The layer's first node is exempt
  // from the cohesion check.
  if (!Is_Fixed(kind) && !Default_Eps50(run, kind, soil)) return false;
  if (!node.b_First() && soil.c < 1.0E-10) {
    Input_Error_No_Cohesion(run, node, kind, soil.c);
    return false;
  }
  if (Is_Fixed(kind) && !Default_Eps50(run, kind, soil)) return false;

  const double b = node.b, c = soil.c, gamma = soil.gamma, J = soil.J;
  SoftClayCurve sc;
  const double xeq =
      Equivalent_Depth(run, node, LayerParameters{b, c, gamma, c, J, 0.0, 0.0, node.xg});
  double Np = Set_Curve_Depths(run, soil, b, xeq, sc);
  if (node.b_PrintMode) {
    // The block prints before the slope factor is applied, so its Np is unfactored.
    const BlockValues v{&node, soil, sc.xeq, Np, sc.Xr, sc.y50};
    if (Is_Fixed(kind)) {
      Write_Fixed_J_Head(run, v);
    } else {
      Write_User_J_Head(run, v);
    }
  }

  const double theta = run.data.interaction.EffectiveSlope;
  // An effective slope within 1e-20 of zero counts as level ground.
  const bool b_Sloping = std::fabs(theta) > 1.0E-20;
  // Level ground needs the factors only for the report.
  const SlopeFactors f =
      b_Sloping || node.b_PrintMode ? Sloping_Ground_Factors(theta) : SlopeFactors{};
  double F = 1.0;
  if (b_Sloping) {
    // The factor depends on the node's deflection y, so sloping-ground curves change between
    // passes and are never kept.
    F = Sloping_Ground_Factor(f, node.y, theta);
    Np = Np * F;
  }
  Set_Resistances(Np, c, b, sc);
  if (node.b_PrintMode) Write_Ultimate_Lines(run, kind, f, F, sc);

  // The layer total uses only the resistances, so it can precede the small-deflection rule.
  Add_To_Layer_Total(run, node, soil, sc, previous);

  Set_Small_Deflection_Rule(run, kind, sc);
  if (!node.b_PrintMode) {
    // Only level-ground parameters are kept; see Kept_Parameters.
    if (!b_Sloping) Keep_Parameters(run, node, kind, soil, sc, b_AtNode, b_AtTip);
    return Update_Node(run, node, kind, sc);
  }
  // In print mode the curve is written out and the node's modulus is left unchanged.
  Set_Print_Grid(kind, sc);
  Write_PY_Table_Header(run);
  Write_PY_Points(
      run, node, sc.curve, [&sc](double y1) { return fn_Soft_Clay_p(sc, y1); },
      Is_Fixed(kind) ? R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for soft clay"))"
                     : R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for API soft clay"))");
  return true;
}

// The parameters node m kept earlier in this load case, or null when it has none for its
// present position and layer (and always in print mode and on sloping ground, where the curve
// depends on the deflection).
const PyNodeParameters* Kept_Parameters(const Run& run, int j, int m, SoftClayKind kind) {
  const SoilState& st = run.soil;
  const NodeArrays& nodes = run.nodes;
  // These cases always recompute the curve.
  if (st.b_PrintMode || std::fabs(run.data.interaction.EffectiveSlope) > 1.0E-20) return nullptr;
  const PyNodeParameters& k = nodes.py_kept[m];
  // Layer range, layer number, criterion and the exact values of s and x must all match the pass
  // that kept the entry.
  if (k.generation != nodes.py_generation || k.layer != j || k.criterion != Criterion_Id(kind) ||
      k.first != st.i_FirstNode || k.last != st.i_LastNode || k.s != nodes.s[m] ||
      k.x != nodes.x[m]) {
    return nullptr;
  }
  return &k;
}

// A later pass at a node with kept parameters: the same steps as Soft_Clay_Node without the soil
// lookups, and the kept curve unless the equivalent depth has moved.
// `sc` is working storage of the layer loop (every member that a pass uses is set here; the
// print grid is left alone, which saves clearing it at every node).
bool Soft_Clay_Kept_Node(Run& run, const PyNodeParameters& k, int j, int m, SoftClayKind kind,
                         SoftClayCurve& sc, PreviousNode& previous) {
  // The node is rebuilt from the kept geometry and multipliers without the soil lookups.
  const PyNode node = Build_PY_Node_With(run, j, m, k.s, k.x, k.b, k.pm, k.ym);
  // The lookup flags are restored so that later steps see the values of the first pass.
  run.soil.b_AtNode = k.b_AtNode;
  run.soil.b_AtTip = k.b_AtTip;
  if (!k.b_AtNode) Check_Cohesion_Range(run, k.c);
  SoftClaySoil soil{k.c, k.gamma, k.eps50, k.J};
  const double xeq =
      Equivalent_Depth(run, node, LayerParameters{k.b, k.c, k.gamma, k.c, k.J, 0.0, 0.0, node.xg});
  // Equal xeq reuses the stored curve. Otherwise the curve is recomputed from the kept soil
  // values, whose eps50 was already defaulted, and no slope factor is applied because only
  // level-ground nodes are kept.
  if (xeq == k.xeq) {
    // The loading type comes from the current options rather than the kept entry.
    sc.b_Cyclic = run.data.options.b_CyclicLoading;
    sc.y50 = k.y50;
    sc.xeq = k.xeq;
    sc.Xr = k.Xr;
    sc.pu = k.pu;
    sc.pu_c = k.pu_c;
    sc.pu_cr = k.pu_cr;
    sc.curve.yt = k.yt;
    sc.curve.Es_Limit = k.Es_Limit;
  } else {
    Set_Resistances(Set_Curve_Depths(run, soil, k.b, xeq, sc), k.c, k.b, sc);
    Set_Small_Deflection_Rule(run, kind, sc);
  }
  Add_To_Layer_Total(run, node, soil, sc, previous);
  return Update_Node(run, node, kind, sc);
}

void Soft_Clay_Layer(Run& run, int j, SoftClayKind kind) {
  SoilState& st = run.soil;
  // An empty node range leaves the total untouched.
  if (st.i_LastNode < st.i_FirstNode) return;
  if (!st.b_PrintMode) st.Fu_Layer1[j] = 0.0;
  PreviousNode previous;
  // One SoftClayCurve serves as working storage for every kept node of the loop.
  SoftClayCurve kept_curve;
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    // Each node takes the kept path when its parameters are valid and the full path otherwise; any
    // failure ends the layer.
    if (const PyNodeParameters* kept = Kept_Parameters(run, j, m, kind)) {
      if (!Soft_Clay_Kept_Node(run, *kept, j, m, kind, kept_curve, previous)) return;
      continue;
    }
    const PyNode node = Build_PY_Node(run, j, m);
    if (!Soft_Clay_Node(run, node, kind, previous)) return;
  }
}

} // namespace

double fn_Soft_Clay_p(const SoftClayCurve& sc, double y1) {
  const double y50 = sc.y50;
  // The linear rule below yt uses the limiting modulus.
  if (y1 < sc.curve.yt) return y1 * sc.curve.Es_Limit;
  // p = 0.5 pu (y/y50)^(1/3) gives pu/2 at y50 and pu at 8 y50. At 3 y50 it gives 0.5 · 3^(1/3) ≈
  // 0.721 pu, which matches pu_c, so the cyclic branch is continuous.
  const double rising = 0.5 * sc.pu * std::pow(y1 / y50, sp(0.33333334f));
  // Up to 3 y50 both loading types follow the rising branch.
  if (y1 <= 3.0 * y50) return rising;
  // Static loading plateaus at pu beyond 8 y50.
  if (!sc.b_Cyclic) return y1 <= 8.0 * y50 ? rising : sc.pu;
  // Cyclic loading at or below Xr stays at pu_c beyond 3 y50.
  if (sc.xeq >= sc.Xr) return sc.pu_c;
  // Linear ramp from pu_c at 3 y50 to pu_cr at 15 y50; for example, at 9 y50 p lies halfway
  // between them.
  if (y1 <= 15.0 * y50) return sc.pu_c + (sc.pu_cr - sc.pu_c) * (y1 - 3.0 * y50) / (12.0 * y50);
  return sc.pu_cr;
}

// Entry point for the fixed-J soft clay criterion over layer j's node range; PY_Soft_Clay_J below
// is the same loop with J read from the layer.
void PY_Soft_Clay(Run& run, int j) { Soft_Clay_Layer(run, j, SoftClayKind::kFixedJ); }

void PY_Soft_Clay_J(Run& run, int j) { Soft_Clay_Layer(run, j, SoftClayKind::kUserJ); }

} // namespace kavro
