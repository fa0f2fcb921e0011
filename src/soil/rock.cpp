// Rock p-y criteria: weak rock, vuggy limestone and massive rock; the weak-rock properties
// versus depth; the criteria's input checks and messages.
#include "soil/rock.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/single_precision.h"
#include "input/soil_types.h"
#include "soil/criteria.h"
#include "soil/hoek_brown.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Sends one layout and its values to both the report and the message channel, so each input error
// below is written to both.
template <class... Values>
void Put_Report_And_Messages(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.report, layout, values...);
  put(rc.messages, layout, values...);
}

// Clamps the declared point count to 0..kMaxSoilProfilePoints: a negative count gives no points,
// and an oversized one stops the profile loops at the maximum.
int Profile_Points(const SoilProfile& p) {
  return std::clamp(p.i_NumPoints, 0, kMaxSoilProfilePoints);
}

// Drops trailing blanks from a fixed-width label; an all-blank or empty label gives an empty view.
// The pieces joined in one 5A field then carry no padding between them.
std::string_view Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// ---- Property messages --------------------------------------------------------------------

void Input_Error_31(Run& run, double x) {
  // Raised by fn_RQD when no profile depth past the first lies at or below x. The depth that was
  // asked for is printed in ES12.4.
  Put_Report_And_Messages(run.rc,
                          R"(("**** Input Data Error No. 31 ****",/,/,)"
                          R"("An error was detected that is related to an incompatibility",/,)"
                          R"("between the input data defining the embedment of the pile and",/,)"
                          R"("the maximum depth of the soil shear strength data.",/,/,)"
                          R"("Problem:  The value for a pile station depth is ",ES12.4,/,)"
                          R"("This depth is below the deepest extent of the input data for",/,)"
                          R"("RQD versus depth.",/,/,)"
                          R"("Solution:  Revise the input data by either extending the ",/,)"
                          R"("maximum depth for RQD or shorten the pile to correct this ",/,)"
                          R"("problem.",/))",
                          x);
  // Callers find out about the stop through failed(run.rc), which they test after each call that
  // can raise an error.
  Error_Stop(run.rc, "INP00031", 131);
}

// Raised by fn_RQD when the interpolated or interface value lies outside 0..100.
void Input_Error_49(Run& run, double rqd) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 49 ****",/,/,)"
      R"("Problem:  The interpolated value of RQD used for p-y curves in weak rock ",/,)"
      R"("was found to be invalid because it was either less than zero or more than ",/,)"
      R"("100 percent.",/,/,)"
      R"("Solution:  Check your input data and revise in the data for RQD.",/,/,)"
      R"("The interpolated value of RQD = ",ES12.4," %",/))",
      rqd);
  Error_Stop(run.rc, "INP00049", 149);
}

// Raised by fn_Eir for a layer of zero thickness, before its interpolation would divide by that
// thickness. Unlike the other errors here, it is written to the report only.
void Runtime_Error_20(Run& run) {
  put(run.rc.report,
      R"(("**** Runtime Error No. 20 ****",/,/,)"
      R"("Problem:  The top and bottom elevations for weak rock layer are equal.",/,)"
      R"("Solution: Correct the input data for elevations defining weak rock layer.",/))");
  Error_Stop(run.rc, "RUN00020", 220);
}

// ---- Weak-rock checks and messages --------------------------------------------------------

// Strength beyond the range the criterion was calibrated for (checked away from interfaces).
void Check_Strength_Range(Run& run, double qur) {
  // The limits depend on the unit system. Any other unit system gets no warning. The warnings are
  // only recorded and the run goes on; for example qur = 50 in USCS records -3071.
  const std::int32_t units = run.data.options.IUNITS;
  if (units == kUnitsUSCS) {
    if (qur < sp(100.0f)) Record_Warning(run.rc, -3071);
    if (qur > sp(1000.0f)) Record_Warning(run.rc, -3072);
  } else if (units == kUnitsSI) {
    if (qur < sp(689.5f)) Record_Warning(run.rc, -3073);
    if (qur > sp(6895.0f)) Record_Warning(run.rc, -3074);
  }
}

// Raised when qur <= 0 at a point where b_AtNode is not set.
void Input_Error_62(Run& run, int j) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 62 ****",/,/,)"
      R"("Problem:   The input value for compressive strength is less than or equal to zero.",/,/,)"
      R"("Solution:  Check the input values for layer ",I0))",
      j);
  Error_Stop(run.rc, "INP00062", 162);
}

// Raised when qur is below 1.0E-10 at any node of the layer except its first.
void Input_Error_16(Run& run) {
  Put_Report_And_Messages(
      run.rc, R"(("**** Input Data Error No. 16 ****",/,/,)"
              R"("An error was detected when computing the p-y curve for weak rock.",/,)"
              R"("Problem:   The input value for the compressive strength of a weak rock was ",/,)"
              R"("           input as negative or zero (0).",/,/,)"
              R"("Solution:  Check the depth values for soil layering and soil shear strength ",/,)"
              R"("           values and correct the input data.",/))");
  Error_Stop(run.rc, "INP00016", 116);
}

// Raised when k_rm <= 0, which includes the 0 that fn_Krm returns for a depth outside the profile.
void Input_Error_63(Run& run, int j) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 63 ****",/,/,)"
      R"("Problem:  The input value for k_rm for weak rock is less than or equal to zero.",/,/,)"
      R"("Solution: Check the input values for layer ",I0,/))",
      j);
  Error_Stop(run.rc, "INP00163", 163);
}

// Raised by Set_Weak_Rock_Curve when yrm = k_rm b is not positive.
void Runtime_Error_22(Run& run, int j) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Runtime Error No. 22 ****",/,/,)"
      R"("An error was detected when computing the p-y curve for weak rock.     ",/,)"
      R"("Problem:  The input value for k_rm is less than or equal to 0. ",/,/,)"
      R"("Solution:  Check the input values for the week rock properties in the soil layer ",)"
      R"(I0,/))",
      j);
  Error_Stop(run.rc, "RUN00022", 222);
}

// ---- Weak rock ----------------------------------------------------------------------------

// Rock properties read at the node.
struct WeakRockSoil {
  double qur = 0.0;   // uniaxial compressive strength
  double RQD = 0.0;   // rock quality designation, percent
  double Eir = 0.0;   // initial modulus of rock
  double k_rm = 0.0;  // strain factor
  double gamma = 0.0; // average effective unit weight above the node
};

// Weak rock and vuggy limestone both count as rock for the depth into rock; any other type ends
// the run of rock layers above.
bool Is_Upper_Rock(std::int32_t type) {
  return Soil_Type_Is(type, kCodeWeakRock) || Soil_Type_Is(type, kCodeVuggyLimestone);
}

// Thickness of the unbroken run of weak rock and vuggy limestone directly above layer j: the depth
// into rock is measured from the top of that run.
double Rock_Thickness_Above(const SoilInput& soil, int j) {
  // Walks upward from layer j-1 and stops at the first layer that is not rock, or after layer 1.
  // Example: layer 1 sand, layers 2 and 3 weak rock 5 and 3 thick, gives 8 for j = 4. For j = 1
  // the loop does not run and the result is 0.
  double thickness = 0.0;
  for (int k = j - 1; k >= 1 && Is_Upper_Rock(soil.layers[k].i_SoilLayer_py_Type); --k) {
    thickness += soil.layers[k].XLayerBottom - soil.layers[k].XLayerTop;
  }
  return thickness;
}

bool Read_Weak_Rock_Soil(Run& run, const PyNode& node, WeakRockSoil& soil) {
  // The strength is read first. b_AtNode is then taken as it stands after this lookup, before the
  // other lookups, and the checks below use that value.
  soil.qur = fn_c(run, node.x);
  if (failed(run.rc)) return false;
  const bool b_AtNode = run.soil.b_AtNode;
  soil.RQD = fn_RQD(run, node.x);
  if (failed(run.rc)) return false;
  soil.Eir = fn_Eir(run, node.j, node.x);
  if (failed(run.rc)) return false;
  // fn_Krm cannot fail, so no failure test follows it. A depth outside the profile yields 0, which
  // the k_rm check below turns into Error 63.
  soil.k_rm = fn_Krm(run, node.x);
  soil.gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;

  // The range warnings and Error 62 apply only where b_AtNode is not set.
  if (!b_AtNode) Check_Strength_Range(run, soil.qur);
  if (!b_AtNode && soil.qur <= 0.0) {
    Input_Error_62(run, node.j);
    if (failed(run.rc)) return false;
  }
  // The first node of the layer is exempt from this check.
  if (!node.b_First() && soil.qur < sp(1.0E-10f)) {
    Input_Error_16(run);
    if (failed(run.rc)) return false;
  }
  if (soil.k_rm <= 0.0) {
    Input_Error_63(run, node.j);
    if (failed(run.rc)) return false;
  }
  // k_rm outside 0.00005..0.0005 only records a warning; the curve is still built.
  if (soil.k_rm < sp(0.00005f)) Record_Warning(run.rc, -316);
  if (soil.k_rm > sp(0.0005f)) Record_Warning(run.rc, -317);
  return true;
}

// Ultimate resistance, initial modulus and the end of the linear part. False (after Runtime
// Error 22) when the reference deflection yrm is not positive.
bool Set_Weak_Rock_Curve(Run& run, const PyNode& node, const WeakRockSoil& soil, double rock_above,
                         WeakRockCurve& wr) {
  const double b = node.b;
  // The reduction falls linearly with RQD. For example, RQD 0 gives 1.0, RQD 60 gives about 0.6,
  // and RQD 100 gives about 0.333.
  wr.alpha_r = 1.0 - soil.RQD * sp(0.0066666668f);
  // xr is the depth below the layer top plus the rock run above it. The 1.0E-8 keeps xr slightly
  // positive at the very top of the rock.
  wr.xr = node.x + sp(1.0E-8f) - run.data.soil.layers[node.j].XLayerTop + rock_above;
  // The resistance grows with the depth into rock down to three diameters.
  if (wr.xr <= 3.0 * b) {
    // Worked example with b = 24 and xr = 36: pur = alpha_r qur b (1 + 1.4 × 1.5) = 3.1 alpha_r
    // qur b, and Kir = 100 + 400 × 36 / 72 = 300. At xr = 3b both branches give 5.2 alpha_r qur b
    // and 500, so pur and Kir are continuous with depth.
    wr.pur = wr.alpha_r * soil.qur * b * (1.0 + sp(1.4f) * wr.xr / b);
    wr.Kir = 100.0 + 400.0 * wr.xr / (3.0 * b);
  } else {
    wr.pur = sp(5.2f) * wr.alpha_r * soil.qur * b;
    wr.Kir = 500.0;
  }
  wr.Mir = wr.Kir * soil.Eir;
  wr.yrm = soil.k_rm * b;
  if (wr.yrm <= 0.0) {
    Runtime_Error_22(run, node.j);
    return false;
  }
  const double yrm4 = std::pow(wr.yrm, 0.25);
  // Only a message is written here; the run is not stopped.
  if (wr.pur / (2.0 * yrm4) / wr.Mir <= 0.0) put(run.rc.messages, R"(("ERROR 2 BEFORE EQN 11"))");
  // Where the initial line meets 0.5 pur (y / yrm)^0.25.
  wr.ya = std::pow(wr.pur / (2.0 * yrm4 * wr.Mir), sp(1.333f));
  // yt = ya and Es_Limit = Mir make Write_PY_Points use the same linear part below ya that
  // fn_Weak_Rock_p uses.
  wr.curve.yt = wr.ya;
  wr.curve.Es_Limit = wr.Mir;
  return true;
}

// y' of the printed points: the linear part, then a spread up to 16 yrm, then 20 yrm.
void Set_Weak_Rock_Grid(WeakRockCurve& wr) {
  static constexpr float kFraction[] = {0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.2f, 0.3f,
                                        0.4f,  0.5f,  0.6f,  0.7f,  0.8f, 0.9f};
  auto& grid = wr.curve.grid;
  // G spans from ya to 16 yrm, where 0.5 pur (16)^0.25 = pur, so the curve reaches its cap there.
  // Example: yrm = 0.012 and ya = 0.001 give G = 0.191 and grid[3] = 0.001 + 0.02 × 0.191 =
  // 0.00482. Points 16 and 17 lie on the plateau.
  const double G = 16.0 * wr.yrm - wr.ya;
  grid[1] = 0.0;
  grid[2] = wr.ya;
  for (int k = 0; k < 13; ++k) grid[k + 3] = wr.ya + sp(kFraction[k]) * G;
  grid[16] = 16.0 * wr.yrm;
  grid[17] = 20.0 * wr.yrm;
}

// The two depth lines of the rock blocks (rock uses no equivalent depth).
void Write_Rock_Depth_Lines(Run& run, const PyNode& node) {
  Channel& r = run.rc.report;
  // Reported_Depth converts each depth to the report's unit before printing: feet in USCS.
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
}

// Square of the computation length unit, for the initial modulus of the p-y curve.
std::string_view Squared_Length(std::int32_t units) {
  // Any unit system other than USCS and SI gets the generic label.
  if (units == kUnitsUSCS) return "in**2";
  if (units == kUnitsSI) return "m**2";
  return "L**2";
}

void Write_Weak_Rock_Block(Run& run, const PyNode& node, const WeakRockSoil& soil,
                           const WeakRockCurve& wr) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const std::string_view force = Trimmed(u.force);
  const std::string_view length = Trimmed(u.length);
  put(r, R"((/,/,"p-y Curve Computed Using Weak Rock Criteria",/))");
  put(r, R"(("Soil Layer Number              ",T56,"= ",I12))", node.j);
  Write_Rock_Depth_Lines(run, node);
  put(r, R"(("Diameter                       ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Unconfined Compressive Strength",T56,"= ",F12.3,1X,5A))", soil.qur, force, u.slash,
      length, u.power, u.squared);
  put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,5A))", soil.gamma, force, u.slash,
      length, u.power, u.cubed);
  if (run.data.options.IUNITS == kUnitsUSCS) {
    // In USCS the unit weight is per cubic inch; times 1728 it is per cubic foot.
    put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,A))", 1728.0 * soil.gamma,
        "pcf");
  }
  put(r, R"(("Xr                             ",T56,"= ",F12.3,1X,A))", wr.xr, u.length);
  put(r, R"(("RQD                            ",T56,"= ",F12.3,1X,"%"))", soil.RQD);
  put(r, R"(("Eir                            ",T56,"= ",F12.0,1X,5A))", soil.Eir, force, u.slash,
      length, u.power, u.squared);
  put(r, R"(("Pu                             ",T56,"= ",F12.3,1X,3A))", wr.pur, u.force, u.slash,
      u.length);
  put(r, R"(("k_rm                           ",T56,"= ",F12.5))", soil.k_rm);
  // The value printed under K_ir is Mir = Kir Eir, with the units of force per squared length.
  put(r, R"(("K_ir                           ",T56,"= ",ES12.5,1X,3A))", wr.Mir, force, u.slash,
      Squared_Length(run.data.options.IUNITS));
  put(r, R"(("Alpha_r                        ",T56,"= ",F12.3))", wr.alpha_r);
  // Yu = 3b/80 appears in the report only; no curve value uses it.
  put(r, R"(("Yu                             ",T56,"= ",F12.5,1X,A))", 3.0 * node.b / 80.0,
      u.length);
  put(r, R"(("Yrm                            ",T56,"= ",F12.5,1X,A))", wr.yrm, u.length);
  put(r, R"(("Y_A                            ",T56,"= ",ES12.5,1X,A))", wr.ya, u.length);
  put(r, R"(("p-multiplier                   ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                   ",T56,"= ",F12.5,/))", node.ym);
  Write_PY_Plot_Line7(
      run, node,
      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. ",)"
      R"(I0))");
  put(r, R"(("        y, ",A,T30,"p, ",3A))", u.length, u.force, u.slash, u.length);
  put(r, R"(("----------------    -----------------"))");
}

// All steps at one node; false once the run has failed.
bool Weak_Rock_Node(Run& run, const PyNode& node, double rock_above) {
  WeakRockSoil soil;
  if (!Read_Weak_Rock_Soil(run, node, soil)) return false;
  WeakRockCurve wr;
  if (!Set_Weak_Rock_Curve(run, node, soil, rock_above, wr)) return false;
  if (!node.b_PrintMode) {
    const double y1 = Relative_Deflection(node);
    // The initial modulus is used as it is, without the multipliers.
    const double Es = y1 >= wr.ya ? Secant_Modulus(node, fn_Weak_Rock_p(wr, y1), y1) : wr.Mir;
    Store_Soil_Modulus(run, node, Es);
    return true;
  }
  // In print mode, the block is written first, using the curve's ya and yrm. The grid is set from
  // those same values before the points are written.
  Write_Weak_Rock_Block(run, node, soil, wr);
  Set_Weak_Rock_Grid(wr);
  Write_PY_Points(
      run, node, wr.curve, [&wr](double y1) { return fn_Weak_Rock_p(wr, y1); },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for weak rock"))");
  return true;
}

// ---- Vuggy limestone ----------------------------------------------------------------------

// Strength outside the range the criterion was calibrated for, below the top of the layer.
void Check_Limestone_Strength(Run& run, double c) {
  const std::int32_t units = run.data.options.IUNITS;
  // The bounds apply to c = qu/2. For example, qu = 3000 in USCS gives c = 1500, which is in
  // range.
  const bool b_out = (units == kUnitsUSCS && (c < 500.0 || c > 2500.0)) ||
                     (units == kUnitsSI && (c < 3447.38 || c > 17236.89));
  if (b_out) Record_Warning(run.rc, -308);
}

// y' of the printed points: 0, ya, then 15 equal steps up to yu.
void Set_Limestone_Grid(VuggyLimestoneCurve& vl) {
  auto& grid = vl.curve.grid;
  grid[1] = 0.0;
  grid[2] = vl.ya;
  // Example with ya = 0.0096 and yu = 0.0576: the step is 0.0032, so grid[3] = 0.0128 and grid[16]
  // = 0.0544. Point 17 is yu itself.
  for (int k = 1; k <= 14; ++k) grid[k + 2] = vl.ya + k * (vl.yu - vl.ya) / 15.0;
  grid[17] = vl.yu;
}

void Write_Limestone_Block(Run& run, const PyNode& node, double qu) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((/,/,"p-y Curve for Vuggy Limestone (Strong Rock) Criteria",/))");
  put(r, R"(("Soil Layer Number           ",T56,"= ",I12))", node.j);
  Write_Rock_Depth_Lines(run, node);
  put(r, R"(("Shaft Diameter               ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  // The report shows qu, not the c that the curve uses.
  put(r, R"(("Uniaxial Compressive Strength",T56,"= ",F12.3,1X,A))", qu, u.material_stress);
  put(r, R"(("p-multiplier                 ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                 ",T56,"= ",F12.5,/))", node.ym);
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in vuggy limestone, no. p-y )"
                      R"(points on curve no. ",I0))");
  put(r, R"(("        y, ",A,T22,"p, ",3A,/,"---------------   ---------------"))", u.length,
      u.force, u.slash, u.length);
}

bool Vuggy_Limestone_Node(Run& run, const PyNode& node) {
  const double qu = fn_c(run, node.x);
  if (failed(run.rc)) return false;
  const double gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  VuggyLimestoneCurve vl;
  vl.c = qu / 2.0;
  if (node.x > run.data.soil.layers[node.j].XLayerTop) Check_Limestone_Strength(run, vl.c);
  const double b = node.b;
  const double c = vl.c;
  // Ki ya = 2000c × 0.0004b = 0.8bc = pa, so the initial line meets the second segment without a
  // jump.
  vl.ya = 0.0004 * b;
  vl.pa = 0.8 * b * c;
  vl.Ki = 2000.0 * c;
  // yu is where pa + 100c (y - ya) reaches bc. Example: b = 24 and c = 1500 give pa = 28800 and yu
  // = 7200 / 150000 + 0.0096 = 0.0576.
  vl.yu = (b * c - vl.pa) / (100.0 * c) + vl.ya;
  // The residual resistance pr grows with the depth below the ground surface.
  vl.pr = 0.5 * gamma * b * node.xg;
  // With yt this small, only the grid point at 0 uses Ki; every other printed point follows
  // fn_Vuggy_Limestone_p.
  vl.curve.yt = 1.0E-14;
  vl.curve.Es_Limit = vl.Ki;
  if (!node.b_PrintMode) {
    // The limestone moves with the pile alone: no soil movement enters its curve.
    const double y1 = std::fabs(node.y) / node.ym;
    // Es is written directly rather than through Store_Soil_Modulus, so no soil-movement load is
    // stored for this node. Near zero deflection the modulus is Ki divided by ym, without pm.
    run.nodes.Es[node.m] =
        y1 >= 1.0E-14 ? Secant_Modulus(node, fn_Vuggy_Limestone_p(vl, y1), y1) : vl.Ki / node.ym;
    return true;
  }
  Write_Limestone_Block(run, node, qu);
  Set_Limestone_Grid(vl);
  Write_PY_Points(
      run, node, vl.curve, [&vl](double y1) { return fn_Vuggy_Limestone_p(vl, y1); },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for vuggy limestone rock"))");
  return true;
}

// ---- Massive rock -------------------------------------------------------------------------

// The run ends with its own status; the end-of-run lines say nothing for it, so this block is
// the only statement of why the analysis stopped.
void Stop_At_Massive_Rock(Run& run, int j) {
  Put_Report_And_Messages(
      run.rc,
      R"((/,/,"**** Analysis Stopped: Massive Rock ****",/,/,)"
      R"("Problem:   Soil layer ",I0," uses the p-y criteria for massive rock (Hoek-Brown).",/,)"
      R"("           This version of the engine computes no p-y curves for massive rock,",/,)"
      R"("           so the analysis of the pile cannot go on.",/,/,)"
      R"("Solution:  Model this layer with the weak rock or vuggy limestone criteria.",/,/,)"
      R"("The analysis ended with run status 99.",/))",
      j);
  // Only the status is set here; no Error_Stop code is recorded.
  run.rc.status = 99;
}

} // namespace

// ---- Weak-rock properties versus depth ----------------------------------------------------

double fn_RQD(Run& run, double x) {
  const SoilProfile& p = run.data.soil.profile;
  const ProfileColumn& v = p.P6;
  const int n = Profile_Points(p);
  int i = 0;
  // Finds the first profile point from the second on whose depth is at or below x. If there is
  // none, x is deeper than the profile and Error 31 follows.
  for (int k = 2; k <= n; ++k) {
    if (x <= p.XP[k]) {
      i = k;
      break;
    }
  }
  if (i == 0) {
    Input_Error_31(run, x);
    return 0.0;
  }
  double rqd = 0.0;
  // Three cases. At the last depth, or at a point whose next depth differs, the value at that
  // point is used. Strictly between points, the value is interpolated: for example, depths 10 and
  // 20 with values 50 and 70 give 60 at x = 15. Otherwise x sits on an interface given by a
  // repeated depth.
  if (x == p.XP[n] || (x == p.XP[i] && p.XP[i + 1] != p.XP[i])) {
    rqd = v[i];
  } else if (x != p.XP[i]) {
    rqd = v[i - 1] + (v[i] - v[i - 1]) / (p.XP[i] - p.XP[i - 1]) * (x - p.XP[i - 1]);
  } else {
    // On a layer interface, also at the pile tip: the value that is given, or the mean of both.
    const double a = v[i];
    const double b = v[i + 1];
    // A value below 1.0E-20 counts as not given. For example, 40 and 60 give 50, while 0 and 60
    // give 60.
    rqd = a < 1.0E-20 ? b : (b < 1.0E-20 ? a : (a + b) / 2.0);
  }
  if (rqd < 0.0 || rqd > 100.0) {
    Input_Error_49(run, rqd);
    return 0.0;
  }
  return rqd;
}

double fn_Krm(const Run& run, double x) {
  const SoilProfile& p = run.data.soil.profile;
  const ProfileColumn& v = p.P3;
  const int n = Profile_Points(p);
  // Uses the first interval that holds x and interpolates linearly inside it. A depth in no
  // interval gives 0, with no error raised here.
  for (int i = 2; i <= n; ++i) {
    if (!(p.XP[i - 1] <= x && x <= p.XP[i])) continue;
    // On an interface above the pile tip the lower layer's value holds.
    if (x == p.XP[i] && i < n && p.XP[i + 1] == p.XP[i] && x != run.nodes.L) return v[i + 1];
    if (x == p.XP[i]) return v[i];
    if (x == p.XP[i - 1]) return v[i - 1];
    return v[i - 1] + (v[i] - v[i - 1]) / (p.XP[i] - p.XP[i - 1]) * (x - p.XP[i - 1]);
  }
  return 0.0;
}

double fn_Eir(Run& run, int j, double x) {
  const SoilLayer& layer = run.data.soil.layers[j];
  const double thickness = layer.XLayerBottom - layer.XLayerTop;
  if (thickness == 0.0) {
    Runtime_Error_20(run);
    return 0.0;
  }
  // The modulus runs linearly from RockModulusTop to RockModulusBottom across the layer. For
  // example, 1000 and 3000 over a thickness of 10 give 1500 at 2.5 below the top. x is not
  // clamped, so a depth outside the layer follows the same line.
  return layer.RockModulusTop +
         (x - layer.XLayerTop) * (layer.RockModulusBottom - layer.RockModulusTop) / thickness;
}

// ---- Curves -------------------------------------------------------------------------------

double fn_Weak_Rock_p(const WeakRockCurve& wr, double y1) {
  if (y1 < wr.ya) return wr.Mir * y1;
  // Above ya, p = 0.5 pur (y' / yrm)^0.25, capped at pur, which it reaches at y' = 16 yrm.
  return std::min(wr.pur, 0.5 * wr.pur * std::pow(y1 / wr.yrm, 0.25));
}

double fn_Vuggy_Limestone_p(const VuggyLimestoneCurve& vl, double y1) {
  if (y1 < vl.ya) return vl.Ki * y1;
  // At yu this segment reaches bc; beyond yu, p drops to pr.
  if (y1 <= vl.yu) return vl.pa + 100.0 * vl.c * (y1 - vl.ya);
  // Beyond yu the rock mass has fractured: only a small residual resistance remains.
  return vl.pr;
}

// ---- Criteria of the dispatch -------------------------------------------------------------

void PY_Weak_Rock(Run& run, int j) {
  AnalysisOptions& opt = run.data.options;
  // This writes into the run's input options, so the value 1 stays for the rest of the run.
  if (opt.NumberOfCycles <= 0.0) opt.NumberOfCycles = 1.0;
  const SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  // The rock thickness above depends only on the layer, so it is computed once for all of the
  // layer's nodes.
  const double rock_above = Rock_Thickness_Above(run.data.soil, j);
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    // The loop stops at the first node whose steps fail, leaving the later nodes of the layer
    // unvisited.
    if (!Weak_Rock_Node(run, Build_PY_Node(run, j, m), rock_above)) return;
  }
}

void PY_Vuggy_Limestone(Run& run, int j) {
  const SoilState& st = run.soil;
  // An empty node range leaves the loop without a visit; the loop stops at the first node that
  // fails.
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    if (!Vuggy_Limestone_Node(run, Build_PY_Node(run, j, m))) return;
  }
}

void PY_Massive_Rock(Run& run, int j) {
  const SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  // Only the first node is visited: its strength is looked up so that a profile error is
  // reported as such, and the run then stops.
  const PyNode node = Build_PY_Node(run, j, st.i_FirstNode);
  // Both lookups run only for their error checks; their results are discarded.
  fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return;
  fn_HB_qu_at_DepthX(run, node.x);
  if (failed(run.rc)) return;
  Stop_At_Massive_Rock(run, j);
}

} // namespace kavro
