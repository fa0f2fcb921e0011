// Cemented silt p-y criterion ("Cem Silt"), for a soil with both cohesion and friction.
//
// The curve has the four segments of the Reese sand curve: an initial straight line of slope k
// times depth, a parabola up to ym = b/60, a straight line up to yu = 3b/80 and a plateau at pu.
// The ultimate resistance adds a frictional part, the lesser of the sand wedge and flow-around
// resistances, and a cohesive part of the soft-clay form; both feel the ground slope.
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

constexpr double kK0 = 0.4; // earth pressure coefficient at rest

// Soil properties read at the node.
struct SiltSoil {
  double c = 0.0;       // cohesion
  double gamma = 0.0;   // average effective unit weight above the node
  double eps50 = 0.0;   // reported only
  double phi_deg = 0.0; // friction angle, degrees
  double phi = 0.0;     // friction angle, radians
  double k = 0.0;       // subgrade modulus
};

// The curve of one node.
struct SiltCurve {
  PyCurve curve;
  double xeq = 0.0;
  double ps = 0.0; // frictional resistance
  double pc = 0.0; // cohesive resistance
  double A = 0.0, B = 0.0;
  double ym = 0.0, pm = 0.0; // end of the parabola
  double yu = 0.0, pu = 0.0; // start of the plateau
  double m = 0.0, n = 0.0, C = 0.0;
  double yk = 0.0; // end of the initial straight line
  double kx = 0.0; // its slope
};

template <class... Values>
void Put_Messages_And_Report(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.messages, layout, values...);
  put(rc.report, layout, values...);
}

// ---- Messages ------------------------------------------------------------------------------

void Input_Error_48(Run& run, int j, double x, double c) {
  Put_Messages_And_Report(
      run.rc,
      R"(("**** Input Data Error No. 48 ****",/,/,)"
      R"("Problem: A negative or zero value of cohesion was input for ",/,)"
      R"("a soil defined as a silt.",/,/,)"
      R"("Layer = ",I0,", Depth = ",F13.8,", c = ",ES10.3,/,/,)"
      R"("Solution:  Please revise and correct the input data.  ",/,)"
      R"("Both cohesion and friction angle should be non-zero for silt soils."))",
      j, x, c);
  Error_Stop(run.rc, "INP00048", 148);
}

void Input_Error_10(Run& run) {
  Put_Messages_And_Report(
      run.rc,
      R"(("**** Input Data Error No. 10 ****",/,/,)"
      R"("Problem:  A negative or zero value was input for the friction angle for a silt.",/,/,)"
      R"("Solution:  Please revise and correct the input data.  ",/,)"
      R"("Both cohesion and friction angle must be non-zero for the cemented silt soil."))");
  Error_Stop(run.rc, "INP00010", 110);
}

void Runtime_Error_23(Run& run, int j) {
  Put_Messages_And_Report(run.rc,
                          R"(("**** Runtime Error No. 23 ****",/,/,)"
                          R"("A runtime error occurred due to the ground slope angle being",/,)"
                          R"("greater than the friction angle for silt for layer ",I0,".",/,/,)"
                          R"("Problem:  The angle of the ground slope can not be greater ",/,)"
                          R"("than the internal friction angle of silt.",/,/,)"
                          R"("Solution:  Set the value for slope angle to be less than ",/,)"
                          R"("the angle of friction or convert the layer into an equivalent",/,)"
                          R"("strength clay layer.",/))",
                          j);
  Error_Stop(run.rc, "RUN00023", 223);
}

void Input_Error_11(Run& run, int j) {
  Put_Messages_And_Report(run.rc,
                          R"(("**** Input Data Error No. 11 ****",/,/,)"
                          R"("An error was detected in the input data when computing a p-y.",/,)"
                          R"("curve using the criteria for silt for layer ",I0,".",/,/,)"
                          R"("Problem:  The angle of the ground slope can not be greater ",/,)"
                          R"("than the internal friction angle of cohesionless silt.",/,/,)"
                          R"("Solution:  Set the value for slope angle to be less than ",/,)"
                          R"("the angle of friction.",/))",
                          j);
  Error_Stop(run.rc, "INP00011", 111);
}

// ---- Soil properties at the node ------------------------------------------------------------

// Epsilon-50 by cohesion when the input leaves it at zero (USCS and SI only).
double Default_Eps50(const Run& run, double c, double eps50) {
  const std::int32_t units = run.data.options.IUNITS;
  if (eps50 > 0.0 || (units != kUnitsUSCS && units != kUnitsSI)) return eps50;
  static constexpr float kUSCS[] = {3.4722223f, 6.9444447f, 27.777779f};
  static constexpr float kSI[] = {23.94013f, 47.88026f, 191.52104f};
  static constexpr float kEps50[] = {0.02f, 0.01f, 0.005f, 0.004f};
  const float* bounds = units == kUnitsUSCS ? kUSCS : kSI;
  int row = 0;
  while (row < 3 && c >= sp(bounds[row])) ++row;
  return sp(kEps50[row]);
}

// Default subgrade modulus: a cohesive part by c plus a frictional part by phi and unit weight.
// General units have neither (0).
double Default_K(const Run& run, const SiltSoil& soil) {
  const std::int32_t units = run.data.options.IUNITS;
  if (units != kUnitsUSCS && units != kUnitsSI) return 0.0;
  const bool b_USCS = units == kUnitsUSCS;
  static constexpr float kBoundsUSCS[] = {6.94f, 13.88f, 27.78f};
  static constexpr float kBoundsSI[] = {47.8927f, 95.7854f, 191.5708f};
  static constexpr float kcUSCS[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
  static constexpr float kcSI[2][4] = {{67861.8f, 135723.6f, 271447.2f, 542894.4f},
                                       {27144.71f, 54289.4f, 108578.9f, 217157.7f}};
  const float* bounds = b_USCS ? kBoundsUSCS : kBoundsSI;
  int row = 0;
  while (row < 3 && soil.c >= sp(bounds[row])) ++row;
  const int cyclic = run.data.options.b_CyclicLoading ? 1 : 0;
  const double kc = sp(b_USCS ? kcUSCS[cyclic][row] : kcSI[cyclic][row]);

  // Columns: heavier soil, lighter soil.
  static constexpr float kphiUSCS[3][2] = {{25, 20}, {90, 60}, {225, 125}};
  static constexpr float kphiSI[3][2] = {
      {6786.18f, 5428.94f}, {24430.24f, 16286.83f}, {61075.6f, 33930.9f}};
  const int phi_row = soil.phi_deg <= 30.0 ? 0 : (soil.phi_deg <= 36.0 ? 1 : 2);
  const bool b_Heavy = soil.gamma > (b_USCS ? sp(0.045f) : sp(12.225f));
  const int column = b_Heavy ? 0 : 1;
  const double kphi = sp(b_USCS ? kphiUSCS[phi_row][column] : kphiSI[phi_row][column]);
  return kc + kphi;
}

// Subgrade modulus from the layer's top and bottom values, linear in depth; a bottom value of 0
// takes the top value, in the layer data too.
double Subgrade_Modulus(Run& run, int j, double x, const SiltSoil& soil) {
  SoilLayer& layer = run.data.soil.layers[j];
  const double kt = layer.SubgradeKTop;
  if (kt <= 0.0) return Default_K(run, soil);
  if (layer.SubgradeKBottom == 0.0) layer.SubgradeKBottom = kt;
  const double kb = layer.SubgradeKBottom;
  if (kt == kb) return kt;
  return kt + (kb - kt) * (x - layer.XLayerTop) / (layer.XLayerBottom - layer.XLayerTop);
}

// Properties at the node and their checks; false once the run has failed.
bool Read_Soil_At_Node(Run& run, const PyNode& node, SiltSoil& soil) {
  soil.c = fn_c(run, node.x);
  if (failed(run.rc)) return false;
  if (soil.c < 1.0E-10 && node.x > run.data.soil.layers[node.j].XLayerTop) {
    Input_Error_48(run, node.j, node.x, soil.c);
    return false;
  }
  soil.gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  soil.eps50 = Default_Eps50(run, soil.c, fn_Eps50(run, node.x));
  soil.phi_deg = fn_Phi(run, node.x);
  if (failed(run.rc)) return false;
  soil.phi = soil.phi_deg * std::numbers::pi / 180.0;
  if (soil.phi < 1.0E-10) {
    Input_Error_10(run);
    return false;
  }
  soil.k = Subgrade_Modulus(run, node.j, node.x, soil);
  return true;
}

// ---- Ultimate resistance --------------------------------------------------------------------

// Rankine active earth pressure coefficient on level ground.
double Active_Coefficient(double phi) {
  const double t = std::tan(std::numbers::pi / 4.0 - phi / 2.0);
  return t * t;
}

// Frictional part: the lesser of the passive wedge (on the slope when there is one) and the flow
// of soil around the pile at the true depth.
double Frictional_Resistance(const Run& run, const PyNode& node, const SiltSoil& soil, double Ka_s,
                             double xeq) {
  const double phi = soil.phi, gamma = soil.gamma, b = node.b;
  const double alpha = phi / 2.0;
  const double beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double tb = std::tan(beta), tp = std::tan(phi), ta = std::tan(alpha);
  const double tbp = std::tan(beta - phi);
  const double sb = std::sin(beta), ca = std::cos(alpha);
  const double Ka = Active_Coefficient(phi);

  const double psd =
      b * gamma * node.xg * (kK0 * tp * std::pow(tb, 4) + Ka * (std::pow(tb, 8) - 1.0));
  double pst = gamma * xeq *
               (kK0 * xeq * tp * sb / (ca * tbp) + tb / tbp * (b + xeq * tb * ta) +
                kK0 * xeq * tb * (tp * sb - ta) - Ka_s * b);

  const double theta = run.data.interaction.EffectiveSlope;
  const double a = std::fabs(theta);
  double D = 0.0;
  if (a > 1.0E-20) {
    const double t = std::tan(a) * tb;
    // Deflection towards the downhill side meets the wedge that slopes away.
    D = (node.y > 1.0E-14) == (theta > 1.0E-14) ? 1.0 + t : 1.0 - t;
    if (D > 1.0E-20) {
      const double r = t / D;
      const double F1 = 4.0 * r * r * r - 3.0 * r * r + 1.0;
      pst = gamma * xeq *
            (tb / tbp * (b + xeq * ta * tb / D) / D - Ka_s * b +
             kK0 * xeq * tp * sb * F1 / (ca * tbp) + kK0 * xeq * tb * (tp * sb - ta) * F1);
    }
  }
  if (D <= 1.0E-10 && a > 1.0E-10) pst = psd;
  return std::min(pst, psd);
}

// Cohesive part, of the soft-clay form with the slope factor on the bearing factor.
double Cohesive_Resistance(const Run& run, const PyNode& node, const SiltSoil& soil, double xeq) {
  const double c = soil.c, b = node.b;
  // Without cohesion there is no cohesive part (the bearing factor is 0/0 at the surface).
  if (c == 0.0) return 0.0;
  double Nc = 3.0 + soil.gamma * xeq / c + run.soil.DefaultJ * xeq / b;
  const double theta = run.data.interaction.EffectiveSlope;
  if (std::fabs(theta) > 1.0E-20) {
    const SlopeFactors f = Sloping_Ground_Factors(theta);
    Nc *= (node.y > 1.0E-20) == (theta > 1.0E-20) ? f.down : f.up;
  }
  return Nc >= 9.0 ? 9.0 * c * b : Nc * c * b;
}

// ---- Curve ----------------------------------------------------------------------------------

void Shape_Curve(const PyNode& node, double k, SiltCurve& sc) {
  const double b = node.b;
  sc.yu = 3.0 * b / 80.0;
  sc.pu = sc.A * sc.ps + sc.pc;
  sc.ym = b / 60.0;
  sc.pm = 1.5 * (sc.ps + sc.pc);
  sc.kx = k * sc.xeq;
  if (sc.xeq < 0.0) {
    sc.m = sc.n = sc.C = 0.0;
    sc.yk = 2.0 * b;
    return;
  }
  sc.m = (sc.pu - sc.pm) / (sc.yu - sc.ym);
  sc.n = sc.pm / (sc.m * sc.ym);
  sc.C = sc.n == 0.0 ? 0.0 : sc.pm / std::pow(sc.ym, 1.0 / sc.n);
  sc.yk = sc.kx == 0.0 ? 0.0 : std::pow(sc.C / sc.kx, sc.n / (sc.n - 1.0));
}

double fn_Cemented_Silt_p(const SiltCurve& sc, double y1) {
  double p = sc.pu;
  if (y1 <= sc.yk) {
    p = sc.kx * y1;
  } else if (y1 <= sc.ym) {
    p = sc.C * std::pow(y1, 1.0 / sc.n);
  } else if (y1 <= sc.yu) {
    p = sc.pm + sc.m * (y1 - sc.ym);
  }
  // The initial line bounds every segment.
  return std::fmin(p, sc.kx * y1);
}

// y' of the printed points: the rising part in twelve steps, then the start of the plateau and
// three points beyond.
void Set_Print_Grid(SiltCurve& sc) {
  auto& grid = sc.curve.grid;
  for (int i = 1; i <= 13; ++i) grid[i] = (i - 1) * sc.ym / 12.0;
  grid[14] = sc.yu;
  for (int i = 15; i <= 17; ++i) grid[i] = grid[i - 1] + sp(0.05f) * sc.yu;
}

// Integral of pu over the layer, for the layers below.
void Add_To_Layer_Total(Run& run, const PyNode& node, const SiltSoil& soil, const SiltCurve& sc,
                        double& pu_before) {
  double& total = run.soil.Fu_Layer1[node.j];
  const SoilInput& input = run.data.soil;
  if (!node.b_First()) total += run.nodes.h * (pu_before + sc.pu) / 2.0;
  if (node.b_Last()) total += (input.layers[node.j].XLayerBottom - node.s) * sc.pu;
  pu_before = sc.pu;
  // Ground surface above the pile head: the total of the first layer over its whole thickness.
  if (input.Xgs < -1.0E-5 && node.j == 1) {
    total = (3.0 * soil.c * node.b + sc.pu) *
            (input.layers[1].XLayerBottom - input.layers[1].XLayerTop) / 2.0;
  }
}

// ---- Report block -------------------------------------------------------------------------

void Write_Block(Run& run, const PyNode& node, const SiltSoil& soil, const SiltCurve& sc) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const bool b_USCS = run.data.options.IUNITS == kUnitsUSCS;
  if (run.data.options.b_CyclicLoading) {
    put(r, R"((/,/,"p-y Curve Computed Using the Cyclic Criteria for Cemented Silt",/))");
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using the Static Criteria for Cemented Silt",/))");
  }
  put(r, R"(("Soil Layer Number       ",T56,"= ",I12))", node.j);
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  const ReportedDepth eq = Reported_Depth(run, sc.xeq);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
  put(r, R"(("Equivalent Depth, x        ",T56,"= ",F12.3,1X,A))", eq.value, eq.label);
  put(r, R"(("Pile Diameter, B               ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Cohesion, c                    ",T56,"= ",F12.3,1X,5A))", soil.c, u.material_stress);
  if (b_USCS)
    put(r, R"(("Cohesion, c                  ",T56,"= ",F12.3,1X,A))", 144.0 * soil.c, "psf ");
  put(r, R"(("Angle of Friction, phi         ",T56,"= ",F12.3," deg."))", soil.phi_deg);
  put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,5A))", soil.gamma,
      u.subgrade_modulus);
  if (b_USCS) {
    put(r, R"(("Avg. Eff. Unit Weight        ",T56,"= ",F12.5,1X,A))", 1728.0 * soil.gamma, "pcf");
  }
  put(r, R"(("k (interp. from input)         ",T56,"= ",F12.3,1X,4A))", soil.k, u.subgrade_modulus);
  put(r, R"(("Epsilon50 (interp.)            ",T56,"= ",F12.5))", soil.eps50);
  put(r, R"(("x/B ratio                      ",T56,"= ",F12.3))", sc.xeq / node.b);
  put(r, R"(("A parameter = fn(x/B)          ",T56,"= ",F12.5))", sc.A);
  put(r, R"(("B parameter = fn(x/B)          ",T56,"= ",F12.5))", sc.B);
  put(r, R"(("m                              ",T56,"= ",F12.5))", sc.m);
  put(r, R"(("n                              ",T56,"= ",F12.5))", sc.n);
  put(r, R"(("Cbar                           ",T56,"= ",F12.5))", sc.C);
  put(r, R"(("yk                             ",T56,"= ",F12.5,1X,A))", sc.yk, u.length);
  const auto force_per_length = [&](std::string_view layout, double value) {
    put(r, layout, value, u.force, u.slash, u.length);
  };
  force_per_length(R"(("Pu                             ",T56,"= ",F12.3,1X,3A))", sc.pc);
  force_per_length(R"(("Pc                             ",T56,"= ",F12.3,1X,3A))", sc.ps);
  put(r, R"(("ym = b/60                      ",T56,"= ",F12.5,1X,A))", sc.ym, u.length);
  force_per_length(R"(("pm                             ",T56,"= ",F12.3,1X,3A))", sc.pm);
  put(r, R"(("yu = 3b/80                     ",T56,"= ",F12.5,1X,A))", sc.yu, u.length);
  force_per_length(R"(("Pu,c                           ",T56,"= ",F12.3,1X,3A))", sc.pc);
  force_per_length(R"(("Pu,phi                         ",T56,"= ",F12.3,1X,3A))", sc.ps);
  put(r, R"(("p-multiplier                   ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                   ",T56,"= ",F12.5,/))", node.ym);
  // The p unit is the force-per-length label in the first of three pieces, so the rule follows.
  put(r, R"((/,"        y, ",A,"             p,",1X,3A,/,"----------------    -----------------"))",
      u.length, u.force_per_length, "", "");
  Write_PY_Plot_Line7(
      run, node,
      b_USCS ? R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in cemented silt (in), no. p-y )"
               R"(points on curve no. ",I0))"
             : R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in cemented silt (m), no. p-y )"
               R"(points on curve no. ",I0))");
}

// ---- Node steps ---------------------------------------------------------------------------

bool Cemented_Silt_Node(Run& run, const PyNode& node, double& pu_before) {
  SiltSoil soil;
  if (!Read_Soil_At_Node(run, node, soil)) return false;

  // A slope steeper than the friction angle has no active wedge.
  const double a = std::fabs(run.data.interaction.EffectiveSlope);
  if (soil.phi < a) {
    Runtime_Error_23(run, node.j);
    return false;
  }
  const double cb = std::cos(a), cp = std::cos(soil.phi);
  const double root2 = cb * cb - cp * cp;
  if (root2 < 1.0E-10 && soil.c <= 0.0) {
    Input_Error_11(run, node.j);
    return false;
  }
  const double Ka = Active_Coefficient(soil.phi);
  const double Ka_s = a > 1.0E-10 ? cb * (cb - std::sqrt(root2)) / (cb + std::sqrt(root2)) : Ka;

  SiltCurve sc;
  sc.xeq = Equivalent_Depth(run, node,
                            LayerParameters{node.b, soil.c, soil.gamma, soil.c, run.soil.DefaultJ,
                                            soil.phi, Ka_s, node.xg},
                            kAboveHeadTolerance);
  sc.ps = Frictional_Resistance(run, node, soil, Ka_s, sc.xeq);
  sc.pc = Cohesive_Resistance(run, node, soil, sc.xeq);
  const bool b_Cyclic = run.data.options.b_CyclicLoading;
  const double z = sc.xeq / node.b;
  sc.A = fn_Table_Lookup(b_Cyclic ? kSandACyclic : kSandAStatic, z);
  sc.B = fn_Table_Lookup(b_Cyclic ? kSandBCyclic : kSandBStatic, z);
  Shape_Curve(node, soil.k, sc);
  Add_To_Layer_Total(run, node, soil, sc, pu_before);

  // At no deflection relative to the soil the initial slope is the modulus.
  sc.curve.yt = 1.0E-14;
  sc.curve.Es_Limit = sc.kx;
  if (!node.b_PrintMode) {
    const double y1 = Relative_Deflection(node);
    const double Es = y1 >= 1.0E-14 ? Secant_Modulus(node, fn_Cemented_Silt_p(sc, y1), y1) : sc.kx;
    Store_Soil_Modulus(run, node, Es);
    return true;
  }
  Write_Block(run, node, soil, sc);
  Set_Print_Grid(sc);
  Write_PY_Points(
      run, node, sc.curve, [&sc](double y1) { return fn_Cemented_Silt_p(sc, y1); },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for cemented c-phi"))");
  return true;
}

} // namespace

void PY_Cemented_Silt(Run& run, int j) {
  SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  if (!st.b_PrintMode) st.Fu_Layer1[j] = 0.0;
  double pu_before = 0.0;
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    if (!Cemented_Silt_Node(run, node, pu_before)) return;
  }
}

} // namespace kavro
