// Stiff clay p-y criteria.
//
// Below free water ("StfClyBW") the curve rises as the square root of y / y50 to a peak and then
// softens to a residual resistance; cyclic loading gives a parabola about 0.45 yp followed by two
// falling straight lines. Above the water table ("StfClyAW") the curve rises as the fourth root of
// y / y50 and reaches pu at 16 y50; cyclic loading stretches it by the number of load cycles.
// "StfClyAK" is the same curve bounded by the initial straight line of slope k times depth. Every
// node's curve is evaluated at the node's deflection (secant modulus) or printed on its grid.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/single_precision.h"
#include "soil/criteria.h"
#include "soil/py_node.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Stiff clays and cemented silt test the layers above the pile head with 1.0E-8 in every unit
// system.
constexpr double kAboveHeadTolerance = 1.0E-8;

enum class StiffClayKind { kFreeWater, kNoFreeWater, kNoFreeWaterK };

// Soil properties read at the node.
struct StiffClaySoil {
  double c = 0.0;     // undrained cohesion at the node
  double ca = 0.0;    // average cohesion of the layer down to the node
  double gamma = 0.0; // average effective unit weight above the node
  double eps50 = 0.0; // strain at half the deviator stress at failure
  double k = 0.0;     // subgrade modulus
};

// What the node loop carries from one node to the next.
struct LayerRun {
  double x_first = 0.0;  // depth of the layer's first node
  double x_before = 0.0; // depth and cohesion of the previous node
  double c_before = 0.0;
  double c_area = 0.0;    // area under c from the first node down (trapezoids)
  double pu_before = 0.0; // resistance that the layer total integrates, previous node
};

// The curve below free water.
struct FreeWaterCurve {
  PyCurve curve;
  bool b_Cyclic = false;
  double As = 0.0, Ac = 0.0; // empirical static and cyclic coefficients
  double pct = 0.0, pcd = 0.0, pc = 0.0;
  double pr = 0.0; // residual resistance
  double y50 = 0.0;
  double Ki = 0.0; // initial slope k xeq
};

// The curve above the water table.
struct NoFreeWaterCurve {
  PyCurve curve;
  bool b_Cyclic = false;
  bool b_WithK = false;
  double pct = 0.0, pcd = 0.0, pu = 0.0;
  double y50 = 0.0;
  double Ki = 0.0;
  double L = 0.0; // log10 of the number of load cycles
};

// Bounds of 1000, 2000 and 4000 psf in psi and kPa: two roundings are in use.
struct CohesionBounds {
  float uscs[3];
  float si[3];
};
constexpr CohesionBounds kBoundsFreeWater = {{6.9444447f, 13.888889f, 27.777779f},
                                             {47.88026f, 95.76052f, 191.52104f}};
constexpr CohesionBounds kBoundsNoFreeWater = {{6.94f, 13.88f, 27.78f},
                                               {47.8927f, 95.7854f, 191.5708f}};

bool Is_Free_Water(StiffClayKind kind) { return kind == StiffClayKind::kFreeWater; }

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Row of the default tables: 0 below the first bound ... 3 from the third bound up.
int Cohesion_Row(const Run& run, const CohesionBounds& bounds, double c) {
  const float* t = run.data.options.IUNITS == kUnitsUSCS ? bounds.uscs : bounds.si;
  int row = 0;
  while (row < 3 && c >= sp(t[row])) ++row;
  return row;
}

// ---- Checks and messages --------------------------------------------------------------------

// Cohesion outside the range of the tests behind the criteria (checked away from interfaces).
void Check_Cohesion_Range(Run& run, StiffClayKind kind, double c) {
  static constexpr int kFirstWarning[] = {3051, 3061, 3261};
  const int w = kFirstWarning[static_cast<int>(kind)];
  const bool b_Water = Is_Free_Water(kind);
  const std::int32_t units = run.data.options.IUNITS;
  if (units == kUnitsUSCS) {
    if (c < sp(3.4722223f)) Record_Warning(run.rc, -w);
    if (c > sp(55.555557f)) Record_Warning(run.rc, -(w + 1));
  } else if (units == kUnitsSI) {
    if (c < (b_Water ? sp(23.940128f) : sp(23.94f))) Record_Warning(run.rc, -(w + 2));
    if (c > (b_Water ? sp(383.04205f) : sp(383.04f))) Record_Warning(run.rc, -(w + 3));
  }
}

void Input_Error_No_Cohesion(Run& run, StiffClayKind kind) {
  RunControl& rc = run.rc;
  if (Is_Free_Water(kind)) {
    constexpr std::string_view kText =
        R"(("**** Input Data Error No. 14 ****",/,/,)"
        R"("An error was detected in the input data used to compute p-y curves in ",/,)"
        R"("stiff clay with free water.",/,/,)"
        R"("Problem:  Zero was input for the cohesion of a stiff clay. ",/,/,)"
        R"("Solution:  Check and compare the values of shear strength and revise the ",/,)"
        R"("input so that the strength values are correct for the soil types specified.",/))";
    put(rc.report, kText);
    put(rc.messages, kText);
    Error_Stop(rc, "INP00014", 114);
    return;
  }
  constexpr std::string_view kProblem =
      R"(("**** Input Data Error No. 13 ****",/,/,"An error was detected in the input data.",/,)"
      R"("Problem:  Zero was input for cohesion of stiff clay without free water.",/))";
  const std::string_view solution =
      kind == StiffClayKind::kNoFreeWater
          ? R"(("Solution:  Please check the values of soil shear strength and revise the )"
            R"(input data.",/))"
          : R"(("Solution:  Please check the values of soil shear strength and revise ",/,)"
            R"("the input data.",/))";
  for (Channel* channel : {&rc.report, &rc.messages}) {
    put(*channel, kProblem);
    put(*channel, solution);
  }
  Error_Stop(rc, "INP00013", 113);
}

// ---- Soil properties at the node ------------------------------------------------------------

// Epsilon-50 by cohesion when the input leaves it at zero (USCS and SI only).
double Default_Eps50(const Run& run, StiffClayKind kind, double c, double eps50) {
  const std::int32_t units = run.data.options.IUNITS;
  if (eps50 > 0.0 || (units != kUnitsUSCS && units != kUnitsSI)) return eps50;
  static constexpr float kEps50[] = {0.011f, 0.007f, 0.005f, 0.004f};
  const CohesionBounds& bounds = Is_Free_Water(kind) ? kBoundsFreeWater : kBoundsNoFreeWater;
  return sp(kEps50[Cohesion_Row(run, bounds, c)]);
}

// Subgrade modulus by cohesion (USCS and SI; general units have none).
double Default_K(const Run& run, StiffClayKind kind, double c, double k) {
  const std::int32_t units = run.data.options.IUNITS;
  if (units != kUnitsUSCS && units != kUnitsSI) return k;
  static constexpr float kUSCS[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
  static constexpr float kSIFreeWater[2][4] = {{67861.78f, 135723.56f, 271447.12f, 542894.25f},
                                               {27144.71f, 54289.42f, 108578.84f, 217157.69f}};
  static constexpr float kSINoFreeWater[2][4] = {{67861.8f, 135723.6f, 271447.2f, 542894.4f},
                                                 {27144.71f, 54289.4f, 108578.9f, 217157.7f}};
  const bool b_Water = Is_Free_Water(kind);
  const int row = Cohesion_Row(run, b_Water ? kBoundsFreeWater : kBoundsNoFreeWater, c);
  const int cyclic = run.data.options.b_CyclicLoading ? 1 : 0;
  if (units == kUnitsUSCS) return sp(kUSCS[cyclic][row]);
  return sp(b_Water ? kSIFreeWater[cyclic][row] : kSINoFreeWater[cyclic][row]);
}

// Subgrade modulus from the layer's top and bottom values, linear in depth; a bottom value not
// given takes the top value, in the layer data too.
double Subgrade_Modulus(Run& run, StiffClayKind kind, int j, double x, double c) {
  SoilLayer& layer = run.data.soil.layers[j];
  const double kt = layer.SubgradeKTop;
  if (layer.SubgradeKBottom <= 0.0) layer.SubgradeKBottom = kt;
  const double kb = layer.SubgradeKBottom;
  double k = kt;
  if (kt != kb) {
    k = kt + (kb - kt) * (x - layer.XLayerTop) / (layer.XLayerBottom - layer.XLayerTop);
  }
  const bool b_Default = Is_Free_Water(kind) ? kt <= 0.0 : kt == 0.0;
  return b_Default ? Default_K(run, kind, c, k) : k;
}

// Cohesion, unit weight, epsilon-50, average cohesion and k at the node; false once the run has
// failed.
bool Read_Soil_At_Node(Run& run, const PyNode& node, StiffClayKind kind, LayerRun& lr,
                       StiffClaySoil& soil) {
  soil.c = fn_c(run, node.x);
  if (failed(run.rc)) return false;
  if (!node.b_First() && soil.c < 1.0E-10) {
    Input_Error_No_Cohesion(run, kind);
    return false;
  }
  if (!run.soil.b_AtNode) Check_Cohesion_Range(run, kind, soil.c);
  soil.gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  soil.eps50 = Default_Eps50(run, kind, soil.c, fn_Eps50(run, node.x));

  // Average cohesion of the layer from its first node down, by trapezoids between the nodes.
  if (node.b_First()) {
    lr.x_first = node.x;
    lr.c_area = 0.0;
    soil.ca = soil.c;
  } else {
    lr.c_area += (lr.c_before + soil.c) / 2.0 * (node.x - lr.x_before);
    soil.ca = lr.c_area / (node.x - lr.x_first);
  }
  lr.x_before = node.x;
  lr.c_before = soil.c;
  if (Is_Free_Water(kind) && node.j == 1) {
    soil.ca = fn_AvgCohesion(run, node.s);
    if (failed(run.rc)) return false;
  }
  if (kind != StiffClayKind::kNoFreeWater) {
    soil.k = Subgrade_Modulus(run, kind, node.j, node.x, soil.c);
  }
  return true;
}

// Ultimate resistance of a wedge on sloping ground: factor on the level-ground value for the
// node's deflection. Below free water the uphill factor uses the exact square root of one half.
double Wedge_Slope_Factor(const Run& run, const PyNode& node, StiffClayKind kind) {
  const double theta = run.data.interaction.EffectiveSlope;
  if (std::fabs(theta) <= 1.0E-20) return 1.0;
  SlopeFactors f = Sloping_Ground_Factors(theta);
  if (Is_Free_Water(kind)) {
    const double a = std::fabs(theta);
    f.up = std::cos(a) * 0.7071067811865476 / std::cos(a + std::numbers::pi / 4.0);
  }
  return Sloping_Ground_Factor(f, node.y, theta);
}

// Integral of the ultimate (or residual) resistance over the layer, for the layers below.
void Add_To_Layer_Total(Run& run, const PyNode& node, double pu, double top_total, LayerRun& lr) {
  SoilState& st = run.soil;
  double& total = st.Fu_Layer1[node.j];
  const SoilInput& input = run.data.soil;
  if (!node.b_First()) total += (lr.pu_before + pu) * run.nodes.h / 2.0;
  if (node.b_Last()) total += (input.layers[node.j].XLayerBottom - node.s) * pu;
  lr.pu_before = pu;
  // Ground surface above the pile head: the total of the first layer over its whole thickness.
  if (input.Xgs < -1.0E-5 && node.j == 1) {
    total = (input.layers[1].XLayerBottom - input.layers[1].XLayerTop) * top_total / 2.0;
  }
}

// ---- Curves -------------------------------------------------------------------------------

double fn_Free_Water_p(const FreeWaterCurve& sc, double y1) {
  const double y50 = sc.y50, pc = sc.pc;
  double p = 0.0;
  if (!sc.b_Cyclic) {
    const double Ay50 = sc.As * y50;
    if (y1 <= Ay50) {
      p = 0.5 * pc * std::sqrt(y1 / y50);
    } else if (y1 <= 6.0 * Ay50) {
      p = pc * (0.5 * std::sqrt(y1 / y50) - sp(0.055f) * std::pow((y1 / Ay50) - 1.0, 1.25));
    } else if (y1 <= 18.0 * Ay50) {
      p = 0.5 * pc * std::sqrt(6.0 * sc.As) - sp(0.411f) * pc -
          sp(0.0625f) * pc * (y1 - 6.0 * Ay50) / y50;
    } else {
      p = sc.pr;
    }
  } else {
    const double yp = sp(4.1f) * sc.As * y50;
    if (y1 <= sp(0.6f) * yp) {
      const double r = (y1 - sp(0.45f) * yp) / (sp(0.45f) * yp);
      p = sc.Ac * pc * (1.0 - std::pow(std::fabs(r), 2.5));
    } else if (y1 <= sp(1.8f) * yp) {
      p = sp(0.936f) * sc.Ac * pc - sp(0.085f) * pc * (y1 - sp(0.6f) * yp) / y50;
    } else {
      p = sp(0.936f) * sc.Ac * pc - sp(0.102f) * pc * yp / y50;
    }
  }
  return std::min(p, sc.Ki * y1);
}

double fn_No_Free_Water_p(const NoFreeWaterCurve& sc, double y1) {
  const double y50 = sc.y50, pu = sc.pu;
  if (!sc.b_Cyclic) {
    if (y1 > 16.0 * y50) return pu;
    const double p = 0.5 * pu * std::pow(y1 / y50, 0.25);
    return sc.b_WithK ? std::min(p, sc.Ki * y1) : p;
  }
  double p = 0.5 * pu * std::pow(y1 / ((1.0 + sp(0.6f) * sc.L) * y50), 0.25);
  if (sc.b_WithK) p = std::min(p, sc.Ki * y1);
  return std::min(pu, p);
}

// y' of the printed points.
void Set_Free_Water_Grid(FreeWaterCurve& sc) {
  auto& grid = sc.curve.grid;
  if (!sc.b_Cyclic) {
    const double Ay50 = sc.As * sc.y50;
    for (int i = 1; i <= 13; ++i) grid[i] = 0.5 * (i - 1) * Ay50;
    grid[14] = 10.0 * Ay50;
    grid[15] = 14.0 * Ay50;
    grid[16] = 18.0 * Ay50;
    grid[17] = 19.0 * Ay50;
    return;
  }
  const double yp = sp(4.1f) * sc.As * sc.y50;
  for (int i = 1; i <= 13; ++i) grid[i] = 0.05 * (i - 1) * yp;
  grid[14] = 1.0 * yp;
  grid[15] = 1.4 * yp;
  grid[16] = sp(1.8f) * yp;
  grid[17] = 1.9 * yp;
}

void Set_No_Free_Water_Grid(NoFreeWaterCurve& sc) {
  static constexpr double kFactors[] = {0.0,   1.0E-5, 5.0E-5, 1.0E-4, 5.0E-4, 0.001, 0.005, 0.01,
                                        0.025, 0.05,   0.075,  0.1,    0.25,   0.5,   1.0};
  const double Y16 = 16.0 * sc.y50;
  const double Ye =
      sc.b_Cyclic ? 18.75 * (sp(9.6f) * sc.L + 16.0) * sc.y50 / 15.0 : sp(16.8f) * sc.y50;
  auto& grid = sc.curve.grid;
  for (int i = 1; i <= 15; ++i) grid[i] = kFactors[i - 1] * Y16;
  grid[16] = (Y16 + Ye) / 2.0;
  grid[17] = Ye;
}

// ---- Report blocks --------------------------------------------------------------------------

void Write_Free_Water_Block(Run& run, const PyNode& node, const StiffClaySoil& soil, double xeq,
                            const FreeWaterCurve& sc) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_USCS = run.data.options.IUNITS == kUnitsUSCS;
  const std::string_view fpl = u.force_per_length;
  if (!sc.b_Cyclic) {
    put(r, R"((/,/,"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",/))");
    put(r, R"(("Soil Layer Number       ",T56,"= ",I12))", node.j);
    Write_PY_Depth_Lines(run, node, xeq);
    put(r, R"(("Diameter                ",T56,"= ",F12.3,1X,A))", node.b, u.length);
    put(r, R"(("c (at curve depth)      ",T56,"= ",F12.3,1X,5A))", soil.c, u.force, u.slash,
        u.length, u.power, u.squared);
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water",/))");
    put(r, R"(("Soil Layer Number        ",T56,"= ",I12))", node.j);
    Write_PY_Depth_Lines(run, node, xeq);
    put(r, R"(("Diameter                 ",T56,"= ",F12.3,1X,A))", node.b, u.length);
    put(r, R"(("c (at curve depth)       ",T56,"= ",F12.3,1X,5A))", soil.c, u.material_stress);
    if (b_USCS) {
      put(r, R"(("c (at curve depth)       ",T56,"= ",F12.3,1X,5A))", 144.0 * soil.c, "psf");
    }
  }
  put(r, R"(("Average cohesion, c      ",T56,"= ",F12.5,1X,5A))", soil.ca, u.material_stress);
  if (b_USCS) {
    put(r, R"(("Undrained cohesion, c    ",T56,"= ",F12.5,1X,A))", 144.0 * soil.ca, "psf");
  }
  put(r, R"(("Average Eff. Unit Weight ",T56,"= ",F12.5,1X,5A))", soil.gamma, u.force, u.slash,
      u.length, u.power, u.cubed);
  if (b_USCS) {
    put(r, R"(("Average Eff. Unit Weight ",T56,"= ",F12.5,1X,5A))", 1728.0 * soil.gamma, "pcf");
  }
  put(r, R"(("k                        ",T56,"= ",F12.3,1X,A))", soil.k, u.subgrade_modulus);
  put(r, R"(("Epsilon50                ",T56,"= ",F12.5))", soil.eps50);
  put(r, R"(("y50                      ",T56,"= ",F12.3,1X,A))", sc.y50, u.length);
  put(r, R"(("As                       ",T56,"= ",F12.3))", sc.As);
  if (!sc.b_Cyclic) {
    put(r, R"(("Ac (not used)            ",T56,"= ",F12.5))", sc.Ac);
  } else {
    put(r, R"(("Ac                       ",T56,"= ",F12.5))", sc.Ac);
  }
  put(r, R"(("pct                      ",T56,"= ",F12.3,1X,A))", sc.pct, fpl);
  put(r, R"(("pcd                      ",T56,"= ",F12.3,1X,A))", sc.pcd, fpl);
  put(r, R"(("pc                       ",T56,"= ",F12.3,1X,A))", sc.pc, fpl);
  put(r, R"(("pu                       ",T56,"= ",F12.3,1X,A))", sc.pr, fpl);
  put(r, R"(("p-multiplier             ",T56,"= ",F12.5))", node.pm);
  if (!sc.b_Cyclic) {
    put(r, R"(("y-multiplier             ",T56,"= ",F12.5,/))", node.ym);
  } else {
    put(r, R"(("y-multiplier             ",T56,"= ",F12.5))", node.ym);
    put(r, R"(("Number of Cycles of Loading",T56,"= ",F12.0,/))", run.data.options.NumberOfCycles);
  }
  // The three pieces of the p unit: the label and two empty texts, so the rule line follows.
  put(r, R"(("        y, ",A,"             p,",1X,3A,/,"----------------    -----------------"))",
      u.length, fpl, "", "");
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in stiff clay with free )"
                      R"(water, no. p-y points on curve no. ",I0))");
}

// The cyclic rows have fixed fields; the static rows use the fitted fields of every criterion.
void Write_Free_Water_Points(Run& run, const PyNode& node, const FreeWaterCurve& sc) {
  const auto p_of = [&sc](double y1) { return fn_Free_Water_p(sc, y1); };
  if (!sc.b_Cyclic) {
    Write_PY_Points(run, node, sc.curve, p_of,
                    R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for static stiff clay with free )"
                    R"(water"))");
    return;
  }
  for (int i = 1; i <= kPyGridPoints; ++i) {
    const double y1 = sc.curve.grid[i];
    const double p = y1 < sc.curve.yt ? y1 * sc.curve.Es_Limit : p_of(y1);
    put(run.rc.report, "(F15.4,F17.3)", node.ym * y1, node.pm * p);
    put(run.rc.plot,
        R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for cyclic stiff clay with free water"))",
        node.ym * y1, node.pm * p, i);
  }
}

// Cohesion and unit weight with their units in pieces; the cyclic block with k cuts them to
// fixed widths.
void Write_Strength_Lines(Run& run, const StiffClaySoil& soil, bool b_Pieces) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_USCS = run.data.options.IUNITS == kUnitsUSCS;
  const std::string_view c_layout =
      b_Pieces ? R"(("Undrained cohesion, c     ",T56,"= ",F12.5,1X,A3,A1,2A2,A1))"
               : R"(("Undrained cohesion, c     ",T56,"= ",F12.5,1X,5A))";
  const std::string_view g_layout =
      b_Pieces ? R"(("Average Eff. Unit Weight  ",T56,"= ",F12.5,1X,A3,A1,2A2,A1))"
               : R"(("Average Eff. Unit Weight  ",T56,"= ",F12.5,1X,5A))";
  put(r, c_layout, soil.c, u.force, u.slash, u.length, u.power, u.squared);
  if (b_USCS) put(r, c_layout, 144.0 * soil.c, "psf");
  put(r, g_layout, soil.gamma, u.force, u.slash, u.length, u.power, u.cubed);
  if (b_USCS) put(r, g_layout, 1728.0 * soil.gamma, "pcf");
}

void Write_No_Free_Water_Block(Run& run, const PyNode& node, const StiffClaySoil& soil, double xeq,
                               const NoFreeWaterCurve& sc) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_K = sc.b_WithK;
  if (!sc.b_Cyclic) {
    put(r, R"((/,/,"p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"))");
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"))");
  }
  if (b_K) put(r, R"(("with Option of Defining Initial k"))");
  put(r, "()");
  put(r, R"(("Soil Layer Number         ",T56,"= ",I12))", node.j);
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  const ReportedDepth eq = Reported_Depth(run, xeq);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
  put(r, R"(("Equivalent Depth           ",T56,"= ",F12.3,1X,A2))", eq.value, eq.label);
  if (!b_K) {
    const InteractionInput& ia = run.data.interaction;
    put(r, R"(("Ground Slope Angle        ",T56,"= ",F12.3," degrees"))",
        Degrees(ia.GroundSlopeAngle));
    put(r, R"(("Pile Batter Angle         ",T56,"= ",F12.3," degrees"))",
        Degrees(ia.PileBatterAngle));
    put(r, R"(("Effective Slope           ",T56,"= ",F12.3," degrees"))",
        Degrees(ia.EffectiveSlope));
  }
  put(r, R"(("Diameter                  ",T56,"= ",F12.3,1X,A2))", node.b, u.length);
  Write_Strength_Lines(run, soil, b_K && sc.b_Cyclic);
  if (b_K)
    put(r, R"(("k                         ",T56,"= ",F12.0,1X,A))", soil.k, u.subgrade_modulus);
  put(r, R"(("Epsilon-50                ",T56,"= ",F12.5))", soil.eps50);
  put(r, R"(("Pct                       ",T56,"= ",F12.3,1X,3A))", sc.pct, u.force, u.slash,
      u.length);
  put(r, R"(("Pcd                       ",T56,"= ",F12.3,1X,3A))", sc.pcd, u.force, u.slash,
      u.length);
  put(r, R"(("Pu                        ",T56,"= ",F12.3,1X,3A))", sc.pu, u.force, u.slash,
      u.length);
  put(r, R"(("y50                       ",T56,"= ",F12.3,1X,A))", sc.y50, u.length);
  put(r, R"(("p-multiplier              ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier              ",T56,"= ",F12.5))", node.ym);
  const double N = run.data.options.NumberOfCycles;
  if (!b_K) {
    if (sc.b_Cyclic) put(r, R"(("Number of cycles of loading ",T56,"= ",F12.0))", N);
    put(r, R"((/,"        y, ",A2,"            p, ",3A))", u.length, u.force_per_length, "", "");
    put(r, R"(("----------------    -----------------"))");
    Write_PY_Plot_Line7(run, node,
                        R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in stiff clay w/o free )"
                        R"(water, no. p-y points on curve no. ",I0))");
    return;
  }
  if (sc.b_Cyclic) put(r, R"(("Number of Cycles of Loading",T56,"= ",F12.0,/))", N);
  put(r, R"(("        y, ",A,"            p, ",3A,/,"----------------    -----------------"))",
      u.length, u.force_per_length, "", "");
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in stiff clay w/o free water )"
                      R"(with k, no. p-y points on curve no. ",I0))");
}

// ---- Node steps ---------------------------------------------------------------------------

bool Free_Water_Node(Run& run, const PyNode& node, LayerRun& lr) {
  const StiffClayKind kind = StiffClayKind::kFreeWater;
  StiffClaySoil soil;
  if (!Read_Soil_At_Node(run, node, kind, lr, soil)) return false;
  const double b = node.b, c = soil.c, ca = soil.ca, gamma = soil.gamma;
  const double xeq = Equivalent_Depth(
      run, node, LayerParameters{b, c, gamma, ca, 0.0, 0.0, 0.0, node.xg}, kAboveHeadTolerance);

  FreeWaterCurve sc;
  sc.b_Cyclic = run.data.options.b_CyclicLoading;
  sc.As = fn_As(xeq / b);
  sc.Ac = fn_Ac(xeq / b);
  const double F = Wedge_Slope_Factor(run, node, kind);
  sc.pct = (2.0 * ca * b + gamma * b * xeq + sp(2.83f) * ca * xeq) * F;
  sc.pcd = 11.0 * c * b;
  sc.pc = std::min(sc.pct, sc.pcd);
  sc.y50 = soil.eps50 * b;
  sc.Ki = soil.k * xeq;
  sc.pr = sc.b_Cyclic ? sc.pc * (sp(0.936f) * sc.Ac - sp(0.4182f) * sc.As)
                      : sc.pc * (0.5 * std::sqrt(6.0 * sc.As) - sp(0.411f) - 0.75 * sc.As);
  Add_To_Layer_Total(run, node, sc.pr, 2.0 * ca * b + sc.pc, lr);

  // At no deflection relative to the soil the initial slope is the modulus.
  sc.curve.yt = 1.0E-14;
  sc.curve.Es_Limit = sc.Ki;
  if (!node.b_PrintMode) {
    const double y1 = Relative_Deflection(node);
    const double Es = y1 >= 1.0E-14 ? Secant_Modulus(node, fn_Free_Water_p(sc, y1), y1) : sc.Ki;
    if (!sc.b_Cyclic && std::isnan(Es)) {
      put(run.rc.messages, R"(("Error in stiff clay with water at line 502"))");
    }
    Store_Soil_Modulus(run, node, Es);
    return true;
  }
  Write_Free_Water_Block(run, node, soil, xeq, sc);
  Set_Free_Water_Grid(sc);
  Write_Free_Water_Points(run, node, sc);
  return true;
}

bool No_Free_Water_Node(Run& run, const PyNode& node, StiffClayKind kind, LayerRun& lr) {
  StiffClaySoil soil;
  if (!Read_Soil_At_Node(run, node, kind, lr, soil)) return false;
  const double b = node.b, c = soil.c, gamma = soil.gamma;
  // At the first node, where the correction reads it, the average cohesion is c.
  const double xeq = Equivalent_Depth(
      run, node, LayerParameters{b, c, gamma, c, 0.0, 0.0, 0.0, node.xg}, kAboveHeadTolerance);

  NoFreeWaterCurve sc;
  sc.b_Cyclic = run.data.options.b_CyclicLoading;
  sc.b_WithK = kind == StiffClayKind::kNoFreeWaterK;
  sc.L = std::log10(run.data.options.NumberOfCycles);
  const double F = Wedge_Slope_Factor(run, node, kind);
  sc.pct = (3.0 * c * b + gamma * b * xeq + 0.5 * c * xeq) * F;
  sc.pcd = 9.0 * c * b;
  sc.pu = std::min(sc.pct, sc.pcd);
  sc.y50 = 2.5 * soil.eps50 * b;
  sc.Ki = soil.k * xeq;

  double top_total = 0.0;
  if (run.data.soil.Xgs < -1.0E-5 && node.j == 1) {
    top_total = 3.0 * fn_AvgCohesion(run, node.x) * b + sc.pu;
    if (failed(run.rc)) return false;
  }
  Add_To_Layer_Total(run, node, sc.pu, top_total, lr);

  if (sc.b_WithK) {
    sc.curve.yt = 1.0E-14;
    sc.curve.Es_Limit = sc.Ki;
  } else {
    // Below a deflection of 2.0E-5 b the static curve's secant there is kept.
    sc.curve.yt = sp(2.0E-5f) * b;
    sc.curve.Es_Limit = 0.5 * sc.pu * std::pow(sc.y50 / sc.curve.yt, 0.75) / sc.y50;
  }
  if (!node.b_PrintMode) {
    const double y1 = Relative_Deflection(node);
    double Es = 0.0;
    if (y1 >= sc.curve.yt) {
      Es = Secant_Modulus(node, fn_No_Free_Water_p(sc, y1), y1);
    } else {
      Es = sc.b_WithK ? sc.Ki : node.pm / node.ym * sc.curve.Es_Limit;
    }
    Store_Soil_Modulus(run, node, Es);
    return true;
  }
  Write_No_Free_Water_Block(run, node, soil, xeq, sc);
  Set_No_Free_Water_Grid(sc);
  Write_PY_Points(
      run, node, sc.curve, [&sc](double y1) { return fn_No_Free_Water_p(sc, y1); },
      sc.b_WithK ? R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for stiff clay with k"))"
                 : R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for stiff clay w/o water"))");
  return true;
}

void Stiff_Clay_Layer(Run& run, int j, StiffClayKind kind) {
  // The number of load cycles enters the cyclic curve as a logarithm.
  double& N = run.data.options.NumberOfCycles;
  if (kind == StiffClayKind::kNoFreeWater) N = std::max(N, 1.0);
  if (kind == StiffClayKind::kNoFreeWaterK && N == 0.0) N = 1.0;
  SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  if (!st.b_PrintMode) st.Fu_Layer1[j] = 0.0;
  LayerRun lr;
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    const bool b_Go = Is_Free_Water(kind) ? Free_Water_Node(run, node, lr)
                                          : No_Free_Water_Node(run, node, kind, lr);
    if (!b_Go) return;
  }
}

} // namespace

void PY_Stiff_Clay_Free_Water(Run& run, int j) {
  Stiff_Clay_Layer(run, j, StiffClayKind::kFreeWater);
}

void PY_Stiff_Clay_No_Free_Water(Run& run, int j) {
  Stiff_Clay_Layer(run, j, StiffClayKind::kNoFreeWater);
}

void PY_Stiff_Clay_No_Free_Water_K(Run& run, int j) {
  Stiff_Clay_Layer(run, j, StiffClayKind::kNoFreeWaterK);
}

} // namespace kavro
