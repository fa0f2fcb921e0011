// Field-test and direct-input p-y criteria: loess, Piedmont residual soil, elastic subgrade and
// user-input curves. None of them uses the equivalent depth or the sloping-ground factors; their
// soil values are interpolated linearly in depth between the top and bottom of the layer.
#include "soil/field_test.h"

#include <algorithm>
#include <cmath>

#include "engine/single_precision.h"
#include "soil/criteria.h"
#include "soil/py_node.h"

namespace kavro {

namespace {

bool Is_USCS(const Run& run) { return run.data.options.IUNITS == kUnitsUSCS; }

// Value of a profile column at depth x, linear between the top (point 2j-1) and bottom (point
// 2j) of layer j.
double Layer_Value(const Run& run, const ProfileColumn& v, int j, double x) {
  const SoilLayer& layer = run.data.soil.layers[j];
  const double top = v[2 * j - 1];
  const double bottom = v[2 * j];
  const double thickness = layer.XLayerBottom - layer.XLayerTop;
  if (thickness <= 0.0) return top;
  return top + (bottom - top) * (x - layer.XLayerTop) / thickness;
}

// ---- Common report lines ------------------------------------------------------------------

void Write_Block_Depths(Run& run, const PyNode& node) {
  Channel& r = run.rc.report;
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
}

// Column headings of the loess, Piedmont and elastic-subgrade tables.
void Write_Field_Test_Table_Header(Run& run) {
  const UnitLabels& u = run.units;
  put(run.rc.report, R"(("        y, ",A,T22,"p, ",3A,/,"---------------   ---------------"))",
      u.length, u.force, "/", u.length);
}

// ---- Loess --------------------------------------------------------------------------------

void Input_Error_70(Run& run, int j, double cycles) {
  Channel& r = run.rc.report;
  put(r, R"((/,/,"**** Input Data Error No. 70 ****",/))");
  put(r,
      R"(("PROBLEM: Soil layer ",I0," is a loess and the input value for the number of cycles )"
      R"(of loading = ",F12.1))",
      j, cycles);
  put(r, R"(("This value is greater than 10. The soil model for loess is valid only for 1 to 10 )"
         R"(cycles of loading. "))");
  put(r, R"(("SOLUTION: Revise the input data so that the number of cycles of loading is in the )"
         R"(range of 1 to 10.",/))");
  Error_Stop(run.rc, "INP00170", 170);
}

// Reduction of the ultimate resistance for cycles of loading, 1 + 0.24 ln N. Static loading is
// often entered with 0 cycles, and fewer than one cycle has no meaning for the curve: below one
// cycle the static (one-cycle) curve is used.
double Loess_Cycle_Divisor(double cycles) {
  const double N = std::max(std::fabs(cycles), 1.0);
  return 1.0 + sp(0.24f) * std::log(N);
}

struct LoessNode {
  double qc = 0.0;     // cone tip resistance at the node, depth-adjusted near the pile head
  bool b_Full = false; // at least two diameters below the pile head: qc as measured
  double pu0 = 0.0;
  double pu = 0.0;
  LoessCurve curve;
};

void Write_Loess_Block(Run& run, const PyNode& node, const LoessNode& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((/,/,"p-y Curve for Loess",/))");
  put(r, R"(("Soil Layer Number               ",T56,"= ",I10))", node.j);
  Write_Block_Depths(run, node);
  put(r, R"(("Shaft Diameter                  ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  if (v.b_Full) {
    put(r, R"(("Cone tip resistance             ",T56,"= ",F12.3,1X,A))", v.qc, u.material_stress);
  } else {
    put(r, R"(("Depth Adj. Cone tip resistance  ",T56,"= ",F12.3,1X,A))", v.qc, u.material_stress);
  }
  put(r, R"(("Initial Modulus, Ei             ",T56,"= ",F12.3,1X,A))", v.curve.Ki,
      u.material_stress);
  put(r, R"(("p_u0                            ",T56,"= ",F12.3,1X,A))", v.pu0, u.material_stress);
  put(r, R"(("p_u                             ",T56,"= ",F12.3,1X,3A))", v.pu, u.force, "/",
      u.length);
  put(r, R"(("Number of Cycles of Loading     ",T56,"= ",F12.0,1X,"cycles"))",
      run.data.options.NumberOfCycles);
  put(r, R"(("p-multiplier                    ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                    ",T56,"= ",F12.5,/))", node.ym);
  Write_PY_Plot_Line7(
      run, node,
      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in Loess, no. p-y points on curve no. ",I0))");
}

void Print_Loess_Curve(Run& run, const PyNode& node, const LoessNode& v) {
  Write_Loess_Block(run, node, v);
  Write_Field_Test_Table_Header(run);
  static constexpr double kGrid[] = {0, 0.25, 0.5, 0.75, 1,  1.5, 2,  3, 4,
                                     6, 8,    12,  16,   23, 30,  40, 50};
  PyCurve grid;
  for (int i = 1; i <= kPyGridPoints; ++i) grid.grid[i] = kGrid[i - 1] * v.curve.yref;
  Write_PY_Points(
      run, node, grid, [&v](double y1) { return fn_Loess_p(v.curve, y1); },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for Loess"))");
}

// ---- Piedmont residual soil ---------------------------------------------------------------

enum FieldTest : std::int32_t { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

const ProfileColumn* Field_Test_Column(const SoilProfile& p, std::int32_t test) {
  switch (test) {
  case kSPT:
    return &p.P7;
  case kCPT:
    return &p.P8;
  case kDMT:
    return &p.P9;
  case kPMT:
    return &p.P10;
  default:
    return nullptr;
  }
}

// Initial p-y modulus from the field-test value v. The correlations are made in psi and pci; in
// SI the value is taken to psi (6.8947573 kPa) and the modulus back to kN/m3 (0.0254 m per in).
// Without a correlation (general units, unknown test) the previous modulus is kept.
double Piedmont_Modulus(std::int32_t units, std::int32_t test, double v, double previous) {
  if (units == kUnitsUSCS) {
    switch (test) {
    case kSPT:
      return 22.0 * v;
    case kCPT:
      return 0.8135813628874473 * v;
    case kDMT:
      return sp(0.076f) * v;
    case kPMT:
      return sp(0.235f) * v;
    default:
      return previous;
    }
  }
  if (units == kUnitsSI) {
    const double kPa_per_psi = sp(6.8947573f);
    const double m_per_in = sp(0.0254f);
    switch (test) {
    case kSPT:
      return v * (22.0 * kPa_per_psi) / m_per_in;
    case kCPT:
      return 0.8135813628874473 * v / m_per_in;
    case kDMT:
      return (v / kPa_per_psi) * 0.5240015357324452 / m_per_in;
    case kPMT:
      return (v / kPa_per_psi) * 1.6202679545314567 / m_per_in;
    default:
      return previous;
    }
  }
  return previous;
}

void Write_Field_Test_Lines(Run& run, std::int32_t test, double v) {
  Channel& r = run.rc.report;
  const std::int32_t units = run.data.options.IUNITS;
  const bool b_Value = units == kUnitsUSCS || units == kUnitsSI;
  const char* stress = units == kUnitsUSCS ? " psi" : " kPa";
  switch (test) {
  case kSPT:
    put(r, R"(("Type of Field Test",T56,"= ","Standard Penetration Test"))");
    if (b_Value) {
      put(r, R"(("SPT  N60-value",T56,"= ",F12.3,A))", v,
          units == kUnitsUSCS ? " blows/ft" : " blows/0.3 m");
    }
    break;
  case kCPT:
    put(r, R"(("Type of Field Test",T56,"= ","Cone Penetration Test"))");
    if (b_Value) put(r, R"(("CPT qc",T56,"= ",F12.3,A))", v, stress);
    break;
  case kDMT:
    put(r, R"(("Type of Field Test",T56,"= ","Dilatometer Test"))");
    if (b_Value) put(r, R"(("DMT Edmt",T56,"= ",F12.3,A))", v, stress);
    break;
  case kPMT:
    put(r, R"(("Type of Field Test              ",T56,"= ","Pressuremeter Test"))");
    if (b_Value) put(r, R"(("DMT Epmt    ",T56,"= ",F12.3,A))", v, stress);
    break;
  default:
    break;
  }
}

void Write_Piedmont_Block(Run& run, const PyNode& node, std::int32_t test, double v,
                          const PiedmontCurve& c) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((/,/,"p-y Curve Computed Using the Piedmont Residual Soil Criteria",/))");
  put(r, R"(("Soil Layer Number               ",T56,"= ",I10))", node.j);
  Write_Block_Depths(run, node);
  put(r, R"(("Shaft Diameter                  ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  Write_Field_Test_Lines(run, test, v);
  put(r, R"(("Initial p-y Modulus from Field Tests",T56,"= ",F12.3,1X,3A))", c.Ei,
      u.material_stress, "/", u.length);
  put(r, R"(("p-multiplier                        ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                        ",T56,"= ",F12.5,/))", node.ym);
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in Piedmont residual soil, )"
                      R"(no. p-y points on curve no. ",I0))");
}

void Print_Piedmont_Curve(Run& run, const PyNode& node, std::int32_t test, double v,
                          const PiedmontCurve& c) {
  Write_Piedmont_Block(run, node, test, v, c);
  Write_Field_Test_Table_Header(run);
  // The linear part in one step, the logarithmic part in 14, then a point beyond pu.
  PyCurve grid;
  grid.grid[1] = 0.0;
  grid.grid[2] = c.y1;
  for (int k = 1; k <= 13; ++k) grid.grid[k + 2] = c.y1 + k * (c.yu - c.y1) / 14.0;
  grid.grid[16] = c.yu;
  grid.grid[17] = sp(1.05f) * c.yu;
  Write_PY_Points(
      run, node, grid, [&c](double y1) { return fn_Piedmont_p(c, y1); },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for Piedmont residual soil"))");
}

// ---- Elastic subgrade ---------------------------------------------------------------------

void Print_Elastic_Subgrade_Curve(Run& run, const PyNode& node, double ks) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((/,/,"p-y Curve for Elastic Subgrade",/))");
  put(r, R"(("Soil Layer Number               ",T56,"= ",I10))", node.j);
  Write_Block_Depths(run, node);
  put(r, R"(("Shaft Diameter                  ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Elastic Subgrade Modulus",T56,"= ",F12.3,1X,5A))", ks, u.force, "/", u.length, "**",
      "3");
  put(r, R"(("p-multiplier                    ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier                    ",T56,"= ",F12.5,/))", node.ym);
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in elastic subgrade soil, )"
                      R"(no. p-y points on curve no. ",I0))");
  Write_Field_Test_Table_Header(run);
  // Up to a deflection of two diameters.
  PyCurve grid;
  for (int i = 1; i <= kPyGridPoints; ++i) grid.grid[i] = (i - 1) * node.b / 8.0;
  const double kb = ks * node.b;
  Write_PY_Points(
      run, node, grid, [kb](double y1) { return kb * y1; },
      R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for elastic subgrade"))");
}

// ---- User-input curves --------------------------------------------------------------------

// Below this difference the top and bottom curves are taken to lie at one depth.
constexpr float kSameDepth = 1.0E-6f;

// The two curves of a user-input layer and their depths.
struct UserLayer {
  const UserPYCurve* top = nullptr;
  const UserPYCurve* bottom = nullptr;
  double dt = 0.0;
  double db = 0.0;
};

UserLayer User_Layer(const Run& run, int j) {
  const SoilInput& soil = run.data.soil;
  UserLayer l;
  l.top = &soil.user_curves[2 * j - 1];
  l.bottom = &soil.user_curves[2 * j];
  l.dt = l.top->Depth;
  l.db = l.bottom->Depth;
  return l;
}

// Linear in s between the values at the two curves' depths, no resistance outside them; curves
// at one depth give the top curve's value.
double Between_Curves(const UserLayer& l, double top, double bottom, double s) {
  if (s < l.dt || s > l.db) return 0.0;
  if (std::fabs(l.db - l.dt) <= sp(kSameDepth)) return top;
  return top + (bottom - top) * (s - l.dt) / (l.db - l.dt);
}

double User_p(const UserLayer& l, double s, double y1) {
  return Between_Curves(l, fn_User_Curve_p(*l.top, y1), fn_User_Curve_p(*l.bottom, y1), s);
}

double Last_Point_p(const UserPYCurve& c) {
  return c.P[std::clamp(c.i_NumPoints, 1, kMaxUserPYPoints)];
}

// Ultimate resistance of the layered-soil correction: the curves' last values, linear in s and
// extended beyond the two depths.
double User_Ultimate(const UserLayer& l, double s) {
  const double top = Last_Point_p(*l.top);
  if (std::fabs(l.db - l.dt) <= sp(kSameDepth)) return top;
  return top + (s - l.dt) * (Last_Point_p(*l.bottom) - top) / (l.db - l.dt);
}

void Add_User_Ultimate(Run& run, const PyNode& node, const UserLayer& l) {
  const double h = run.nodes.L / run.data.options.i_NumPileIncrements;
  run.soil.Fu_Layer1[node.j] += h * User_Ultimate(l, node.s);
}

void Update_User_Node(Run& run, const PyNode& node, const UserLayer& l) {
  const double y1 = Relative_Deflection(node);
  double Es = 0.0;
  if (std::fabs(y1) >= sp(1.0E-14f)) {
    Es = node.pm * User_p(l, node.s, y1) / (node.ym * y1);
  } else {
    // The slope of the first segment of each curve.
    const double Kt = l.top->P[2] / l.top->Y[2];
    const double Kb = l.bottom->P[2] / l.bottom->Y[2];
    Es = Between_Curves(l, Kt, Kb, node.s);
  }
  Store_Soil_Modulus(run, node, Es);
}

void Print_User_Curve(Run& run, const PyNode& node, const UserLayer& l) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const ReportedDepth s = Reported_Depth(run, node.s);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  put(r, R"((/,/,"p-y Curve Computed by Interpolation Between User-input Curves",/))");
  put(r, R"(("Soil Layer Number           ",T56,"= ",I12))", node.j);
  put(r, R"(("Depth below pile head       ",T56,"= ",F12.3,1X,A))", s.value, s.label);
  put(r, R"(("Depth below ground surface  ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
  put(r, R"(("Pile diameter               ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("p-multiplier                ",T56,"= ",F12.3))", node.pm);
  put(r, R"(("y-multiplier                ",T56,"= ",F12.3))", node.ym);
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in user-input p-y curve, no. )"
                      R"(p-y points on curve no. ",I0))");
  put(r, R"((/,T7,"y, ",A,T25,"p, ",3A))", u.length, u.force, "/", u.length);
  put(r, R"(("----------------    ----------------"))");
  // Multiples of the diameter, closely spaced where the curves usually bend.
  static constexpr float kGrid[] = {0.0f,     0.0002f, 0.00125f, 0.0025f, 0.00375f, 0.005f,
                                    0.00625f, 0.0075f, 0.00875f, 0.01f,   0.01125f, 0.0125f,
                                    0.01375f, 0.015f,  0.04f,    0.075f,  0.1f};
  for (int i = 1; i <= kPyGridPoints; ++i) {
    const double y1 = sp(kGrid[i - 1]) * node.b;
    const double y = node.ym * y1;
    const double p = node.pm * User_p(l, node.s, y1);
    put(r, R"((F15.4,5X,F15.4))", y, p);
    put(run.rc.plot, R"((2ES15.7,T105,"Line 8(",I2,"): y, p, for user-input p-y curve"))", y, p, i);
    Add_User_Ultimate(run, node, l);
  }
}

} // namespace

double fn_Loess_p(const LoessCurve& c, double y1) {
  const double r = y1 / c.yref;
  return c.Ki * y1 / (1.0 + (1.0 + sp(0.1f) * std::exp(-y1 / c.yref)) * r);
}

double fn_Piedmont_p(const PiedmontCurve& c, double y1) {
  if (y1 < c.y1) return c.Ei * c.b * y1;
  if (y1 < c.yu) return c.Ei * c.b * y1 * (1.0 - 0.21624703162973105 * std::log(1000.0 * y1 / c.b));
  return c.pu;
}

double fn_User_Curve_p(const UserPYCurve& c, double y1) {
  const int n = std::clamp(c.i_NumPoints, 1, kMaxUserPYPoints);
  if (y1 == c.Y[1]) return c.P[1];
  if (y1 > c.Y[n]) return c.P[n];
  // Curves are meant to start at the origin; one that starts further out is taken as a straight
  // line from the origin to its first point.
  if (y1 < c.Y[1]) return c.Y[1] > 0.0 ? c.P[1] * y1 / c.Y[1] : c.P[1];
  if (n < 2) return c.P[1];
  int k = n;
  for (int i = 2; i <= n - 1; ++i) {
    if (c.Y[i - 1] < y1 && y1 <= c.Y[i]) {
      k = i;
      break;
    }
  }
  if (c.Y[k] == c.Y[k - 1]) return c.P[k];
  return c.P[k - 1] + (c.P[k] - c.P[k - 1]) * (y1 - c.Y[k - 1]) / (c.Y[k] - c.Y[k - 1]);
}

void PY_Loess(Run& run, int j) {
  const double cycles = run.data.options.NumberOfCycles;
  if (std::fabs(cycles) > sp(10.1f)) {
    Input_Error_70(run, j, cycles);
    return;
  }
  const SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  const double yref = Is_USCS(run) ? sp(0.117f) : sp(0.0029718f);
  const double divisor = Loess_Cycle_Divisor(cycles);
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    LoessNode v;
    v.qc = Layer_Value(run, run.data.soil.profile.P8, j, node.x);
    v.b_Full = node.s >= 2.0 * node.b;
    // Near the pile head the soil fails in a shallow wedge: the resistance rises from half the
    // measured value at the head to the full value two diameters down.
    if (!v.b_Full) v.qc *= 0.5 + 0.5 * node.s / (2.0 * node.b);
    v.pu0 = sp(0.409f) * v.qc;
    v.pu = node.b * v.pu0 / divisor;
    v.curve = {v.pu / yref, yref};
    if (node.b_PrintMode) {
      Print_Loess_Curve(run, node, v);
      continue;
    }
    const double y1 = Relative_Deflection(node);
    // At zero relative deflection the secant p / y' is 0 / 0; its limit is the initial slope Ki.
    // Without it a pile in loess alone would have no soil spring on the first pass.
    run.nodes.Es[m] = y1 > 0.0 ? (node.pm / node.ym) * fn_Loess_p(v.curve, y1) / y1
                               : (node.pm / node.ym) * v.curve.Ki;
  }
}

void PY_Piedmont(Run& run, int j) {
  const SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  const SoilProfile& profile = run.data.soil.profile;
  const std::int32_t test = profile.i_SoilTestType[2 * j - 1];
  const ProfileColumn* column = Field_Test_Column(profile, test);
  double Ei = 0.0;
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    const double v = column ? Layer_Value(run, *column, j, node.x) : 0.0;
    Ei = Piedmont_Modulus(run.data.options.IUNITS, test, v, Ei);
    const double b = node.b;
    const PiedmontCurve c{Ei, b, sp(0.001f) * b, sp(0.0375f) * b,
                          0.008112028136109242 * (b * b) * Ei};
    if (node.b_PrintMode) {
      Print_Piedmont_Curve(run, node, test, v, c);
      continue;
    }
    const double y1 = Relative_Deflection(node);
    run.nodes.Es[m] =
        y1 >= sp(1.0E-14f) ? node.pm * fn_Piedmont_p(c, y1) / (y1 * node.ym) : b * Ei / node.ym;
  }
}

void PY_Elastic_Subgrade(Run& run, int j) {
  const SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    const double ks = Layer_Value(run, run.data.soil.profile.P11, j, node.x);
    if (node.b_PrintMode) {
      Print_Elastic_Subgrade_Curve(run, node, ks);
      continue;
    }
    Store_Soil_Modulus(run, node, node.pm * ks * node.b / node.ym);
  }
}

void PY_User_Curves(Run& run, int j) {
  SoilState& st = run.soil;
  if (st.i_LastNode < st.i_FirstNode) return;
  if (!st.b_PrintMode) st.Fu_Layer1[j] = 0.0;
  const UserLayer l = User_Layer(run, j);
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    const PyNode node = Build_PY_Node(run, j, m);
    if (node.b_PrintMode) {
      Print_User_Curve(run, node, l);
      continue;
    }
    Update_User_Node(run, node, l);
    Add_User_Ultimate(run, node, l);
  }
}

} // namespace kavro
