// Sand p-y criteria: soil and subgrade modulus at a node, the wedge and flow resistances with the
// ground slope, the three curves, their report blocks and the criteria's input checks.
#include "soil/sand.h"

#include <array>
#include <cmath>

#include "engine/single_precision.h"
#include "soil/criteria.h"
#include "soil/py_node.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Used to turn the friction angle from degrees into radians and back for the report.
constexpr double kPi = 3.141592653589793;

// Below this relative deflection the secant modulus is the initial slope of the curve.
constexpr double kSmallDeflection = 1.0E-14;

using Grid = std::array<double, kPyGridPoints + 1>;

// Several outputs depend on the unit system: unit weights are also printed in pcf, and
// liquefied-sand values are converted between inches and millimetres and between lb/in and kN/m.
bool Is_USCS(const Run& run) { return run.data.options.IUNITS == kUnitsUSCS; }

double Degrees(double radians) { return radians * 180.0 / kPi; }

// Sends the same formatted text to both the report and the messages channel, so an input error
// shows up in both places.
template <class... Values>
void Put_Report_And_Messages(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.report, layout, values...);
  put(rc.messages, layout, values...);
}

// ---- Checks and messages --------------------------------------------------------------------

void Input_Error_8(Run& run) {
  // Unlike errors 9, 1 and 2, this message goes only to the messages channel. Reese_Sand_Node
  // returns false right after, so no curve is built.
  put(run.rc.messages,
      R"(("**** Input Data Error No. 8 ****",/,/,)"
      R"("An error was detected in the input data for friction angle.",/,)"
      R"("Problem:  Zero was input for the friction angle for a sand when computing ",/,)"
      R"("          a p-y curve using the Reese et al. criteria.",/,/,)"
      R"("Solution: Check values of soil strength values and revise the input data.",/))");
  Error_Stop(run.rc, "INP00008", 108);
}

// The run goes on with the friction angle as input. Only warning code -302 is recorded here. The
// API criterion records -303 for the same range and writes no message text.
void Warn_Reese_Friction_Angle(Run& run) {
  put(run.rc.messages,
      R"((/,"**** Warning ****",/,/,)"
      R"("An unreasonable value for friction angle was input for a Reese sand layer. ",/,)"
      R"("The input value is either smaller than 20 degrees or higher than 48 degrees.",/,)"
      R"("The input data should be checked for correctness.",/,/,)"
      R"("The input value for friction angle was used in computations.",/))");
  Record_Warning(run.rc, -302);
}

// Raised only for a node in layer 1 whose ground slope is not flatter than the friction angle (see
// Slope_Wedge).
void Input_Error_9(Run& run, int j) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 9 ****",/,/,)"
      R"("An error was found in the input data when computing a p-y curve using ",/,)"
      R"("the Reese sand criteria for layer ",I0,".",/,/,)"
      R"("Problem:  The angle of the ground slope can not be greater than the ",/,)"
      R"("internal friction angle of the sand.",/,/,)"
      R"("Solution:  Set the value for slope angle to be less than the angle of friction."))",
      j);
  Error_Stop(run.rc, "INP00009", 109);
}

// API counterpart of error 8. API_Sand_Node does not raise it on the first node of a layer.
void Input_Error_1(Run& run, int j) {
  Put_Report_And_Messages(run.rc,
                          R"(("**** Input Data Error No. 1 ****",/,/,)"
                          R"("An error was detected in the input data when computing a p-y.",/,)"
                          R"("curve using the API sand criteria for layer ",I0,".",/,/,)"
                          R"("Problem:  A zero was input for the friction angle for sand.",/,/,)"
                          R"("Solution:  Check the friction angle values and revise the ",/,)"
                          R"("data to correct this problem.",/))",
                          j);
  Error_Stop(run.rc, "INP00001", 101);
}

// API counterpart of error 9, raised under the same layer-1 condition.
void Input_Error_2(Run& run, int j) {
  Put_Report_And_Messages(run.rc,
                          R"(("**** Input Data Error No. 2 ****",/,/,)"
                          R"("An error was detected in the input data when computing a p-y.",/,)"
                          R"("curve using the API criteria for sand for layer ",I0,".",/,/,)"
                          R"("Problem:  The angle of the ground slope can not be greater ",/,)"
                          R"("than the internal friction angle of the sand.",/,/,)"
                          R"("Solution:  Set the value for slope angle to be less than ",/,)"
                          R"("the angle of friction."))",
                          j);
  Error_Stop(run.rc, "INP00002", 102);
}

// Reached from fn_Default_Sand_K when the unit system is neither USCS nor SI and a default k is
// needed.
void Runtime_Error_13(Run& run) {
  Put_Report_And_Messages(
      run.rc,
      R"((/,/,"**** Runtime Error No. 13 ****",/,/,)"
      R"("Problem:  General units have been selected for use in computations in      ",/,)"
      R"("combination with default values of k for a layer classified as API sand    ",/,)"
      R"("criteria. This combination of data cannot be used because Kavro cannot     ",/,)"
      R"("compute default values of subgrade modulus in general units.               ",/,/,)"
      R"("Solution:  You must select either US customary for SI units for the        ",/,)"
      R"("units of computation to use a default value for subgrade subgrade modulus  ",/,)"
      R"("for the API sand criteria or enter an appropriate proper value by entering ",/,)"
      R"("a non-zero for k."))");
  Error_Stop(run.rc, "RUN00013", 213);
}

// The initial slope (b_Default) or the secant modulus of a Reese sand node is not a number.
void Runtime_Error_Modulus(Run& run, const PyNode& node, bool b_Default) {
  // Index 0 is error 31, raised when the secant modulus is not a number. Index 1 is error 32,
  // raised when the initial slope k times depth is not a number.
  constexpr std::string_view kText[] = {
      R"(("**** Runtime Error No. 31 ****",/,/,"The computed value of soil modulus computed in )"
      R"(Reese Sand is not-a-number for node number ",I0,/,/,"This problem is usually due to a )"
      R"(required soil property being left equal to zero."))",
      R"(("**** Runtime Error No. 32 ****",/,/,"The default value of soil modulus computed in )"
      R"(Reese Sand is not-a-number for node number ",I0,/,/,"This problem is usually due to a )"
      R"(required soil property being left equal to zero."))",
  };
  // node.m is the node number that the message reports.
  put(run.rc.report, kText[b_Default ? 1 : 0], node.m);
  Error_Stop(run.rc, b_Default ? "RUN00032" : "RUN00031", b_Default ? 232 : 231);
}

// ---- Soil at a node -----------------------------------------------------------------------

// Friction angle, the wedge angles and earth pressure coefficients, unit weight and k.
struct SandSoil {
  // Read from the soil profile at the node's depth, so it changes from node to node.
  double gamma = 0.0;   // average effective unit weight above the node
  double phi_deg = 0.0; // friction angle in degrees, as input
  double phi = 0.0;     // ... in radians
  double alpha = 0.0;   // spread of the wedge
  double beta = 0.0;    // inclination of the wedge's failure plane
  // Fixed at 0.4. Read_Sand_Soil never changes it.
  double K0 = 0.4;      // at rest
  double Ka = 0.0;      // active, level ground
  double Kp = 0.0;      // passive
  double k = 0.0;       // subgrade modulus
  // Set when the layer's top k is not positive, or when interpolation lands exactly on zero. It
  // selects the default-k note printed under the curve.
  bool b_DefaultK = false;
};

// Reads the unit weight and friction angle at depth x, stopping at the first failed lookup, then
// derives the wedge angles and coefficients. For phi = 30°: alpha = 15°, beta = 60°, Ka = tan²30°
// = 0.333 and Kp = tan²60° = 3.0, so Ka·Kp = 1.
bool Read_Sand_Soil(Run& run, const PyNode& node, SandSoil& s) {
  s.gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  s.phi_deg = fn_Phi(run, node.x);
  if (failed(run.rc)) return false;
  s.phi = s.phi_deg * kPi / 180.0;
  s.alpha = s.phi / 2.0;
  s.beta = kPi / 4.0 + s.phi / 2.0;
  const double ta = std::tan(kPi / 4.0 - s.phi / 2.0);
  s.Ka = ta * ta;
  const double tb = std::tan(s.beta);
  s.Kp = tb * tb;
  return true;
}

// k from the layer's top and bottom values, or the default when the layer gives none.
bool Subgrade_Modulus(Run& run, const PyNode& node, SandSoil& s) {
  // k varies linearly from SubgradeKTop to SubgradeKBottom across the layer. For top 100 and
  // bottom 200 over depths 0..10, a node at 4 gets k = 140.
  const SoilLayer& layer = run.data.soil.layers[node.j];
  const double kt = layer.SubgradeKTop;
  const double kb = layer.SubgradeKBottom;
  s.k = 0.0;
  if (kt > 0.0) {
    const double thickness = layer.XLayerBottom - layer.XLayerTop;
    // A zero-thickness layer takes the top value directly, which avoids dividing by zero.
    s.k = thickness == 0.0 ? kt : kt + (kb - kt) * (node.x - layer.XLayerTop) / thickness;
  }
  s.b_DefaultK = s.k == 0.0;
  // The default needs phi in degrees and gamma, so Read_Sand_Soil must run first.
  if (s.b_DefaultK) s.k = fn_Default_Sand_K(run, s.phi_deg, s.gamma);
  // False only when fn_Default_Sand_K stopped the run with runtime error 13.
  return !failed(run.rc);
}

// Bundles the diameter, unit weight, friction angle in radians, Ka and true depth below ground for
// Equivalent_Depth. The zero entries are passed as zero for sand.
LayerParameters Sand_Layer_Parameters(const PyNode& node, const SandSoil& s) {
  return LayerParameters{node.b, 0.0, s.gamma, 0.0, 0.0, s.phi, s.Ka, node.xg};
}

// Deflection that decides on which side of a sloping ground the wedge forms. A printed curve lies
// at an output depth between pile nodes: the deflection is interpolated there.
double Side_Deflection(const Run& run, const PyNode& node) {
  // During iteration the node's own deflection is used directly.
  if (!node.b_PrintMode) return node.y;
  const NodeArrays& nodes = run.nodes;
  // Node arrays are 1-based. An output depth at or above the first node takes that node's
  // deflection.
  if (nodes.n < 1 || node.x <= nodes.x[1]) return nodes.y[1];
  for (int k = 2; k <= nodes.n; ++k) {
    if (node.x <= nodes.x[k]) {
      // Linear interpolation between the two nodes that bracket the depth. At x = 15 between nodes
      // at 10 and 20, t = 0.5, giving the mean of their deflections.
      const double t = (node.x - nodes.x[k - 1]) / (nodes.x[k] - nodes.x[k - 1]);
      return nodes.y[k - 1] + t * (nodes.y[k] - nodes.y[k - 1]);
    }
  }
  // An output depth below the last node takes the last node's deflection.
  return nodes.y[nodes.n];
}

// ---- Wedge on sloping ground ----------------------------------------------------------------

// Active earth pressure coefficient behind a wedge on ground of slope a; false when the slope is
// not flatter than the friction angle. Such a slope below the first layer has no real value:
// the root is then taken as zero, the limit reached as the slope steepens to the friction angle.
bool Sloped_Active_Coefficient(const SandSoil& s, double a, double& Ka_s) {
  // For a = 10° and phi = 30°: d = 0.9698 − 0.75 = 0.2198, root = 0.4689, and Ka_s = 0.9848 ×
  // 0.5159 / 1.4537 = 0.350.
  const double ca = std::cos(a);
  const double cp = std::cos(s.phi);
  const double d = ca * ca - cp * cp;
  Ka_s = s.Ka;
  // Level ground keeps the level Ka. The formula also gives exactly Ka at a = 0, since it reduces
  // to (1 − sin phi) / (1 + sin phi).
  if (a > 1.0E-10) {
    const double root = std::sqrt(std::fmax(d, 0.0));
    Ka_s = ca * (ca - root) / (ca + root);
  }
  // d falls below 1.0E-10 once cos a approaches cos phi, that is, when the slope reaches the
  // friction angle. With a zero root, Ka_s then equals cos a.
  return d >= 1.0E-10;
}

// The wedge grows when the pile pushes it uphill and shrinks downhill: D = 1 +- tan a tan beta.
double Side_Factor(double yv, double theta, double a, double beta, bool b_API) {
  const double t = std::tan(a) * std::tan(beta);
  bool b_Same = false;
  // The API rule treats a deflection of exactly zero as same-side only when the slope is positive.
  if (b_API) {
    b_Same = (yv > 1.0E-14 && theta > 1.0E-14) || (yv < -1.0E-14 && theta < -1.0E-14) ||
             (yv == 0.0 && theta > 1.0E-14);
  } else {
    // The Reese rule compares only whether each value is above +1.0E-14. A zero deflection with a
    // negative slope therefore counts as same-side here, but as opposite-side in the API rule.
    b_Same = (yv > 1.0E-14) == (theta > 1.0E-14);
  }
  return b_Same ? 1.0 + t : 1.0 - t;
}

// Wedge resistance on sloping ground, for D > 1.0E-20.
double Sloped_Wedge(const SandSoil& s, double a, double D, double Ka_s, double b, double xeq) {
  const double tphi = std::tan(s.phi);
  const double tb = std::tan(s.beta);
  const double ta = std::tan(s.alpha);
  const double sb = std::sin(s.beta);
  const double tbp = std::tan(s.beta - s.phi);
  const double r = std::tan(a) * tb / D;
  // F1 is a cubic in r = tan a tan beta / D. For r = 0.234 (10° slope, 30° sand, same side), F1 =
  // 0.0512 − 0.1643 + 1 = 0.887.
  const double F1 = 4.0 * r * r * r - 3.0 * r * r + 1.0;
  return s.gamma * xeq *
         (s.K0 * xeq * tphi * sb / (std::cos(s.alpha) * tbp) * F1 +
          tb / tbp * (b + xeq * tb * ta / D) / D + s.K0 * xeq * tb * (tphi * sb - ta) * F1 -
          Ka_s * b);
}

// The wedge resistance of a sloping ground in place of the level one; false after an input error.
// `deep` replaces the wedge when the downhill wedge vanishes.
bool Slope_Wedge(Run& run, const PyNode& node, const SandSoil& s, bool b_API, double xeq,
                 double deep, double& wedge) {
  // The sign of the effective slope decides the side in Side_Factor. Only its magnitude enters the
  // coefficients.
  const double theta = run.data.interaction.EffectiveSlope;
  const double a = std::fabs(theta);
  double Ka_s = 0.0;
  // A too-steep slope stops the run only in layer 1. Deeper layers continue with the zero-root
  // Ka_s.
  if (!Sloped_Active_Coefficient(s, a, Ka_s) && node.j == 1) {
    (b_API ? Input_Error_2 : Input_Error_9)(run, node.j);
    return false;
  }
  // D = 1 − tan a tan beta reaches zero when the downhill slope a reaches 45° − phi/2.
  const double D = Side_Factor(Side_Deflection(run, node), theta, a, s.beta, b_API);
  // Every call on sloping ground sets the wedge. When D ≤ 1.0E-20, D is also below 1.0E-10 and a
  // is non-zero, so the next line applies.
  if (D > 1.0E-20) wedge = Sloped_Wedge(s, a, D, Ka_s, node.b, xeq);
  // Between 1.0E-20 and 1.0E-10 both lines run and the deep value overwrites the sloped wedge.
  if (D <= 1.0E-10 && a > 1.0E-10) wedge = deep;
  return true;
}

// ---- Shared report pieces -------------------------------------------------------------------

// Depth lines; liquefied sand has no equivalent depth.
void Write_Sand_Depth_Lines(Run& run, const PyNode& node, bool b_Equivalent, double xeq = 0.0) {
  // Reported_Depth supplies each depth in report units together with its label.
  Channel& r = run.rc.report;
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  const ReportedDepth eq = Reported_Depth(run, xeq);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
  // The liquefied-sand block passes false, so only true depths are printed.
  if (!b_Equivalent) return;
  put(r, R"L(("Equivalent Depth (see note)",T56,"= ",F12.3,1X,A))L", eq.value, eq.label);
}

// Prints the ground slope, pile batter and effective slope, all stored in radians.
void Write_Slope_Lines(Run& run) {
  const InteractionInput& ia = run.data.interaction;
  Channel& r = run.rc.report;
  put(r, R"(("Ground Slope Angle         ",T56,"= ",F12.3,1X,"degrees"))",
      Degrees(ia.GroundSlopeAngle));
  put(r, R"(("Pile Batter                ",T56,"= ",F12.3,1X,"degrees"))",
      Degrees(ia.PileBatterAngle));
  put(r, R"(("Effective Slope            ",T56,"= ",F12.3,1X,"degrees"))",
      Degrees(ia.EffectiveSlope));
}

// The note depends only on whether any rock layer lies above, as counted by i_RockLayersAbove.
void Write_Depth_Note(Run& run) {
  Channel& r = run.rc.report;
  if (run.soil.i_RockLayersAbove > 0) {
    put(r, R"(("This layer is below one or more layers of rock.  In this case, the "))");
    put(r, R"(("layering correction is not used and the true depth below the ground "))");
    put(r, R"(("surface is used when computing the p-y curve.  "))");
  } else {
    put(r, R"(("This p-y curve is computed using the equivalent depth."))");
  }
}

// Unit weight with the force and length labels (5A: F/L**3).
void Write_Unit_Weight(Run& run, std::string_view layout, double gamma) {
  // The layout must take one real followed by five labels: force, slash, length, power and cubed.
  const UnitLabels& u = run.units;
  put(run.rc.report, layout, gamma, u.force, u.slash, u.length, u.power, u.cubed);
}

// ---- Layer total for the layered-soil correction --------------------------------------------

// Adds the node's ultimate resistance to its layer's integral over depth (trapezoids between
// nodes, and the rest of the layer below the last node).
void Add_To_Layer_Total(Run& run, const PyNode& node, double pu, double& previous) {
  // Fu_Layer1 is indexed by layer. Sand_Layer resets it to zero before the layer's first node in
  // normal mode.
  double& total = run.soil.Fu_Layer1[node.j];
  // Trapezoid between this node and the previous one. For previous = 10, pu = 14 and h = 0.5, it
  // adds 6. The first node has no earlier node in the layer and adds nothing here.
  if (!node.b_First()) total += (previous + pu) * run.nodes.h / 2.0;
  // The last node adds pu times (XLayerBottom − node.s) as a rectangle.
  if (node.b_Last()) total += (run.data.soil.layers[node.j].XLayerBottom - node.s) * pu;
  // previous carries this node's resistance to the next call through the caller's variable.
  previous = pu;
}

// A ground surface above the pile head: layer 1 counts its whole thickness.
void Layer_Total_Above_Pile_Head(Run& run, const PyNode& node, double pu) {
  const SoilInput& soil = run.data.soil;
  // This assignment replaces the accumulated sum rather than adding to it. It runs at every
  // layer-1 node, so the last such node's pu decides the value. For pu = 20 and a thickness of 4,
  // the value is 40.
  if (soil.Xgs < -1.0E-5 && node.j == 1) {
    run.soil.Fu_Layer1[1] = pu * (soil.layers[1].XLayerBottom - soil.layers[1].XLayerTop) / 2.0;
  }
}

// ---- Reese sand ---------------------------------------------------------------------------

enum ReeseShape { kNormal = 1, kTriLinear = 2, kBiLinear = 3 };

// Initial line p = kx y up to yk, parabola C y^(1/n) to (ym, pm), straight line to (yu, pu), then
// flat; the initial line bounds the whole curve.
struct ReeseCurve {
  // Equals Es,lim in the report. It is zero when xeq is zero.
  double kx = 0.0; // slope of the initial line, k times depth
  double yk = 0.0, pk = 0.0;
  double ym = 0.0, pm = 0.0;
  double yu = 0.0, pu = 0.0;
  double C = 0.0, n = 0.0, m = 0.0;
  // Values 1 to 3 index the kShape texts in Write_Reese_Block.
  ReeseShape shape = kNormal;
};

struct ReeseValues {
  SandSoil soil;
  double xeq = 0.0;
  double pst = 0.0, psd = 0.0, ps = 0.0; // wedge, flow and governing resistance
  // A and B are table factors at xeq/b that scale ps to pu and pm.
  double A = 0.0, B = 0.0;
  ReeseCurve c;
};

// p at y' before modification; b_Initial tells whether the initial line gave it.
double fn_Reese_Sand_p(const ReeseCurve& c, double y1, bool& b_Initial) {
  // The branch is chosen by y', and afterwards the initial line caps p everywhere.
  const double line = c.kx * y1;
  double p = 0.0;
  b_Initial = false;
  // The initial line is used only below both yk and ym. For tri-linear and bi-linear shapes (yk ≥
  // ym), the parabola is reached only at y' = ym exactly.
  if (y1 <= c.yk && y1 < c.ym) {
    p = line;
    b_Initial = true;
  } else if (y1 <= c.ym) {
    // n is zero only when xeq was zero, and the guard avoids 1/n.
    p = c.n == 0.0 ? 0.0 : c.C * std::pow(y1, 1.0 / c.n);
  } else if (y1 <= c.yu) {
    p = c.pm + c.m * (y1 - c.ym);
  } else {
    // Beyond yu the curve stays flat at pu.
    p = c.pu;
  }
  // In the bi-linear shape the line stays below pu until y' = pu/kx, so it governs up to that
  // point.
  if (line < p) {
    p = line;
    b_Initial = true;
  }
  return p;
}

// Wedge (pst) and flow (psd) resistances; false after an input error.
bool Reese_Resistances(Run& run, const PyNode& node, ReeseValues& v) {
  const SandSoil& s = v.soil;
  const double b = node.b, gamma = s.gamma, xeq = v.xeq, xg = node.xg;
  const double tphi = std::tan(s.phi), tb = std::tan(s.beta), ta = std::tan(s.alpha);
  const double sb = std::sin(s.beta), tbp = std::tan(s.beta - s.phi);
  // Level-ground wedge resistance, using the equivalent depth.
  v.pst = gamma * xeq *
          (s.K0 * xeq * tphi * sb / (tbp * std::cos(s.alpha)) + tb / tbp * (b + xeq * tb * ta) +
           s.K0 * xeq * tb * (tphi * sb - ta) - s.Ka * b);
  const double tb4 = tb * tb * tb * tb;
  // Flow resistance, using the true depth below ground. For phi = 30°: tan⁴beta = 9 and tan⁸beta =
  // 81, so psd = (0.333 × 80 + 0.4 × 0.577 × 9) b gamma xg = 28.74 b gamma xg.
  v.psd = s.Ka * b * gamma * xg * (tb4 * tb4 - 1.0) + s.K0 * b * gamma * xg * tphi * tb4;
  // On sloping ground, pst is replaced by the sloped wedge, or by psd when the downhill wedge
  // vanishes.
  if (std::fabs(run.data.interaction.EffectiveSlope) > 1.0E-15 &&
      !Slope_Wedge(run, node, s, false, xeq, v.psd, v.pst)) {
    return false;
  }
  // The smaller of the wedge and flow values governs, and Write_Reese_Parameters labels which one
  // did.
  v.ps = std::fmin(v.pst, v.psd);
  return true;
}

// Must follow Reese_Resistances, because pu and pm scale ps.
void Reese_Curve(const Run& run, const PyNode& node, ReeseValues& v) {
  const bool b_Cyclic = run.data.options.b_CyclicLoading;
  const double b = node.b, xeq = v.xeq;
  v.A = fn_Table_Lookup(b_Cyclic ? kSandACyclic : kSandAStatic, xeq / b);
  v.B = fn_Table_Lookup(b_Cyclic ? kSandBCyclic : kSandBStatic, xeq / b);
  ReeseCurve& c = v.c;
  // For b = 24, yu = 0.9 and ym = 0.4. With ps = 100, A = 0.88 and B = 0.5: pu = 88, pm = 50, m =
  // 38 / 0.5 = 76, n = 50 / (76 × 0.4) = 1.645, and C = 50 / 0.4^0.608 = 87.3.
  c.yu = 3.0 * b / 80.0;
  c.pu = v.A * v.ps;
  c.ym = b / 60.0;
  c.pm = v.B * v.ps;
  c.m = (c.pu - c.pm) / (c.yu - c.ym);
  c.n = c.pm / (c.m * c.ym);
  c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
  c.kx = v.soil.k * xeq;
  // yk is where the initial line kx·y meets the parabola C·y^(1/n). With k = 100 and xeq = 60 in
  // the example above, yk ≈ 2.1E-5, which gives the normal shape.
  c.yk = std::pow(c.C / c.kx, c.n / (c.n - 1.0));
  // With xeq = 0, kx is zero and yk comes from a division by zero. The curve terms are zeroed so
  // that p is 0.
  if (xeq == 0.0) {
    c.n = c.C = c.yk = c.pk = 0.0;
  } else {
    // A negative equivalent depth places yk at two diameters.
    if (xeq < 0.0) c.yk = 2.0 * b;
    c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
  }
  // yk below ym gives the normal shape, yk in [ym, yu) the tri-linear shape, and anything else the
  // bi-linear shape.
  c.shape = c.yk < c.ym ? kNormal : (c.yk < c.yu ? kTriLinear : kBiLinear);
}

// y' of the printed points: denser where the curve bends.
Grid Reese_Grid(const ReeseCurve& c, double b) {
  // g[1] stays zero, so every printed curve starts at the origin.
  Grid g{};
  const double f1 = sp(0.025f), f2 = sp(0.05f);
  if (c.shape == kNormal) {
    g[2] = c.yk;
    for (int j = 1; j <= 10; ++j) g[2 + j] = c.yk + j * (c.ym - c.yk) / 11.0;
    g[13] = c.ym;
    // 13b/480 lies midway between ym = 8b/480 and yu = 18b/480.
    g[14] = 13.0 * b / 480.0;
    g[15] = c.yu;
    // The last two points sit 2.5% and 5% beyond yu, on the flat part.
    g[16] = c.yu + f1 * c.yu;
    g[17] = c.yu + f2 * c.yu;
  } else if (c.shape == kTriLinear) {
    // Where the initial line meets the straight segment through (yk, pk) and (yu, pu).
    const double mk = (c.pu - c.pk) / (c.yu - c.yk);
    // Solves kx·yi = pu + mk·(yi − yu) for yi.
    const double yi = (c.pu - c.yu * mk) / (c.kx - mk);
    g[2] = yi;
    for (int j = 1; j <= 12; ++j) g[2 + j] = yi + j * (c.yu - yi) / 13.0;
    g[15] = c.yu;
    g[16] = c.yu + f1 * c.yu;
    g[17] = c.yu + f2 * c.yu;
  } else {
    // In the bi-linear shape the curve reaches pu where the initial line does, at yc = pu/kx.
    // Fourteen even steps lead up to yc.
    const double yc = c.pu / c.kx;
    for (int j = 1; j <= 14; ++j) g[1 + j] = j * yc / 14.0;
    g[16] = yc + f1 * yc;
    g[17] = yc + f2 * yc;
  }
  return g;
}

void Write_Reese_Parameters(Run& run, const PyNode& node, const ReeseValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const SandSoil& s = v.soil;
  const ReeseCurve& c = v.c;
  if (run.data.options.b_CyclicLoading) {
    put(r, R"((/,/,"p-y Curve in Sand Computed Using Reese Criteria for Cyclic Loading )"
           R"(Conditions",/))");
  } else {
    put(r, R"((/,/,"p-y Curve in Sand Computed Using Reese Criteria for Static Loading )"
           R"(Conditions",/))");
  }
  put(r, R"(("Soil Layer Number          ",T56,"= ",I12))", node.j);
  Write_Sand_Depth_Lines(run, node, true, v.xeq);
  Write_Slope_Lines(run);
  put(r, R"(("Pile Diameter, b           ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Angle of Friction          ",T56,"= ",F12.3,1X,"degrees"))", s.phi_deg);
  if (Is_USCS(run)) {
    // Under USCS, gamma times 1728 (cubic inches per cubic foot) is printed in pcf.
    put(r, R"(("Avg. Eff. Unit Weight      ",T56,"= ",F12.5,1X,4A))", 1728.0 * s.gamma, "pcf");
  } else {
    put(r, R"(("Avg. Eff. Unit Weight      ",T56,"= ",F12.5,1X,4A))", s.gamma, u.force, u.slash,
        u.length, u.cubed);
  }
  put(r, R"(("kpy                        ",T56,"= ",F12.3,1X,A))", s.k, u.subgrade_modulus);
  put(r, R"(("K active                   ",T56,"= ",F12.3))", s.Ka);
  put(r, R"(("K passive                  ",T56,"= ",F12.3))", s.Kp);
  put(r, R"(("K0                         ",T56,"= ",F12.3))", s.K0);
  const auto force_per_length = [&](std::string_view layout, double value) {
    put(r, layout, value, u.force, u.slash, u.length);
  };
  force_per_length(R"(("Pst                        ",T56,"= ",F12.3,1X,3A))", v.pst);
  force_per_length(R"(("Psd                        ",T56,"= ",F12.3,1X,3A))", v.psd);
  // A tie is labelled as deep controlling, matching fmin in Reese_Resistances.
  if (v.psd <= v.pst) {
    force_per_length(R"(("Ps = Psd (deep controls)   ",T56,"= ",F12.3,1X,3A))", v.ps);
  } else {
    force_per_length(R"L(("Ps = Pst (shallow controls)",T56,"= ",F12.3,1X,3A))L", v.ps);
  }
  if (run.data.options.b_CyclicLoading) {
    put(r, R"(("A (cyclic)       ",T56,"= ",F12.4))", v.A);
    put(r, R"(("B (cyclic)       ",T56,"= ",F12.4))", v.B);
  } else {
    put(r, R"(("A (static)       ",T56,"= ",F12.4))", v.A);
    put(r, R"(("B (static)       ",T56,"= ",F12.4))", v.B);
  }
  put(r, R"(("C = Pm/(Ym^(1/n))      ",T56,"= ",F12.4))", c.C);
  put(r, R"(("n = Pm/(m Ym)          ",T56,"= ",F12.4))", c.n);
  put(r, R"(("m = (Pu-Pm)/(Yu-Ym)    ",T56,"= ",F12.4))", c.m);
  put(r, R"L(("Yk = [c/(kx)]^(n/(n-1))",T56,"= ",F12.4,1X,A))L", c.yk, u.length);
  force_per_length(R"(("Pk                     ",T56,"= ",F12.3,1X,3A))", c.pk);
  put(r, R"(("Ym = b/60              ",T56,"= ",F12.4,1X,A))", c.ym, u.length);
  force_per_length(R"(("Pm = B ps              ",T56,"= ",F12.3,1X,3A))", c.pm);
  put(r, R"(("Yu = 3b/80             ",T56,"= ",F12.4,1X,A))", c.yu, u.length);
  force_per_length(R"(("Pu = A Ps              ",T56,"= ",F12.3,1X,3A))", c.pu);
  // Es,lim is kx, reported with force per length squared.
  put(r, R"(("Es,lim                 ",T56,"= ",F12.3,1X,5A))", c.kx, u.force, u.slash, u.length,
      u.power, u.squared);
  put(r, R"(("p-multiplier           ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier           ",T56,"= ",F12.5,/))", node.ym);
}

void Write_Reese_Block(Run& run, const PyNode& node, const ReeseValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const ReeseCurve& c = v.c;
  Write_Reese_Parameters(run, node, v);
  Write_Depth_Note(run);
  constexpr std::string_view kShape[] = {
      "",
      R"(("This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu."))",
      R"(("This curve has a tri-linear shape for a Reese sand p-y curve because Ym < Yk < Yu."))",
      R"(("This curve has a bi-linear shape for a Reese sand p-y curve because Ym < Yu < Yk."))",
  };
  // shape is always 1 to 3, so the empty first text is never printed.
  put(r, kShape[c.shape]);
  Write_PY_Plot_Line7(
      run, node,
      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in sand, no. p-y points on curve no. ",I0))");
  put(r, R"((T10,"y, ",A,T26,"p, ",3A,/,"----------------    -----------------"))", u.length,
      u.force, u.slash, u.length);

  // Points where the initial line governs are marked; beyond the curve's end such a point is
  // moved to where the line reaches pu.
  const Grid grid = Reese_Grid(c, node.b);
  bool b_AnyMarked = false;
  for (int i = 1; i <= kPyGridPoints; ++i) {
    double y1 = grid[i];
    bool b_Initial = false;
    double p = fn_Reese_Sand_p(c, y1, b_Initial);
    // The origin is never marked, even though the line gives p = 0 there.
    const bool b_Marked = b_Initial && y1 > 0.0;
    // A marked point 16 is moved to where the initial line reaches pu.
    if (b_Marked && i == 16) y1 = c.pu / c.kx;
    if (b_Marked && i == 17) y1 = c.yu + sp(0.025f) * c.yu + c.pu / c.kx;
    // Marked points 16 and 17 both print pu, the flat part of the curve.
    if (b_Marked && i >= 16) p = c.pu;
    // The curve is evaluated at unmodified y', and the y- and p-multipliers are applied only to
    // the printed pair.
    const double y = node.ym * y1;
    const double pp = node.pm * p;
    Write_Real(r, y, 12);
    Write_Blanks(r, 9);
    Write_Real(r, pp, 12);
    if (b_Marked) {
      put(r, R"(("   *"))");
    } else {
      End_Line(r);
    }
    // The plot channel gets every point with its index, marked or not.
    put(run.rc.plot, R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for sand"))", y, pp, i);
    b_AnyMarked = b_AnyMarked || b_Marked;
  }
  if (b_AnyMarked) put(r, R"((/,"* p value(s) computed using p = k * Eff x * y "))");
  if (v.soil.b_DefaultK) {
    put(r, R"((/,"The above p-y curve was computed using internal default values of k.",/))");
  } else {
    // Prints a blank line when k came from the layer input.
    put(r, "()");
  }
}

// Normal mode: the node's secant modulus; false after a runtime error.
bool Update_Reese_Node(Run& run, const PyNode& node, const ReeseCurve& c) {
  // Relative_Deflection gives y' for the node.
  const double y1 = Relative_Deflection(node);
  // Near zero deflection the secant p/y is unusable, so the initial slope kx is stored instead.
  const bool b_InitialSlope = y1 < kSmallDeflection;
  bool b_Initial = false;
  const double Es =
      b_InitialSlope ? c.kx : Secant_Modulus(node, fn_Reese_Sand_p(c, y1, b_Initial), y1);
  // A NaN here stops the run. Error 32 is used when the initial slope was taken, error 31
  // otherwise.
  if (std::isnan(Es)) {
    Runtime_Error_Modulus(run, node, b_InitialSlope);
    return false;
  }
  Store_Soil_Modulus(run, node, Es);
  return true;
}

// Steps run in dependency order: soil values, friction checks, k (needs phi and gamma), xeq (needs
// the soil values), resistances (need xeq), and then the curve (needs ps).
bool Reese_Sand_Node(Run& run, const PyNode& node, double& previous) {
  ReeseValues v;
  SandSoil& s = v.soil;
  if (!Read_Sand_Soil(run, node, s)) return false;
  // A zero friction angle stops the run before any curve is formed.
  if (s.phi < 1.0E-10) {
    Input_Error_8(run);
    return false;
  }
  if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Warn_Reese_Friction_Angle(run);
  if (!Subgrade_Modulus(run, node, s)) return false;
  v.xeq = Equivalent_Depth(run, node, Sand_Layer_Parameters(node, s));
  if (!Reese_Resistances(run, node, v)) return false;
  Reese_Curve(run, node, v);

  // Layer totals are updated in both normal and print mode.
  Add_To_Layer_Total(run, node, v.c.pu, previous);
  Layer_Total_Above_Pile_Head(run, node, v.c.pu);

  // Normal mode stores a secant modulus, and print mode writes the report block instead.
  if (!node.b_PrintMode) return Update_Reese_Node(run, node, v.c);
  Write_Reese_Block(run, node, v);
  return true;
}

// ---- API sand -----------------------------------------------------------------------------

// p = A pu tanh(Ki y / (A pu)).
struct ApiValues {
  SandSoil soil;
  double xeq = 0.0;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;
  double pus = 0.0, pud = 0.0, pu = 0.0; // shallow, deep and governing resistance
  double A = 0.0;
  // Below rock this uses the true depth instead of xeq (see API_Sand_Node).
  double Ki = 0.0; // initial slope, k times depth
};

// At tiny xeq the curve is zero, so A·pu, which may be zero, is never divided.
double fn_API_Sand_p(const ApiValues& v, double y1) {
  if (v.xeq < 1.0E-10) return 0.0;
  return v.A * v.pu * std::tanh(v.Ki * y1 / (v.A * v.pu));
}

// Ultimate resistance; false after an input error.
bool API_Resistances(Run& run, const PyNode& node, ApiValues& v) {
  const SandSoil& s = v.soil;
  const double b = node.b, gamma = s.gamma, xeq = v.xeq;
  const double tphi = std::tan(s.phi), tb = std::tan(s.beta), ta = std::tan(s.alpha);
  v.C1 = tb * (s.K0 * (tphi * std::sin(s.beta) * (1.0 / std::cos(s.alpha) + 1.0) - ta) + ta * s.Kp);
  v.C2 = s.Kp - s.Ka;
  v.C3 = s.Kp * s.Kp * (s.Kp + s.K0 * tphi) - s.Ka;
  if (std::fabs(run.data.interaction.EffectiveSlope) <= 1.0E-10) {
    // On level ground the shallow value uses xeq and the deep value uses the true depth xg.
    v.pus = (v.C1 * xeq + v.C2 * b) * gamma * xeq;
    v.pud = v.C3 * b * gamma * node.xg;
  } else {
    const double tb4 = tb * tb * tb * tb;
    // Since Ka·Kp = 1, this coefficient equals C3, but it multiplies xeq instead of xg.
    v.pud = (s.K0 * tphi * tb4 + (tb4 * tb4 - 1.0) * s.Ka) * gamma * b * xeq;
    // Every non-error path through Slope_Wedge sets pus on sloping ground.
    if (!Slope_Wedge(run, node, s, true, xeq, v.pud, v.pus)) return false;
  }
  v.pu = std::fmin(v.pus, v.pud);
  return true;
}

void Write_API_Block(Run& run, const PyNode& node, const ApiValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  const SandSoil& s = v.soil;
  if (run.data.options.b_CyclicLoading) {
    put(r, R"((/,/,"p-y Curve Computed Using API Sand Criteria for Cyclic Loading",/))");
  } else {
    put(r, R"((/,/,"p-y Curve Computed Using API Sand Criteria for Static Loading",/))");
  }
  put(r, R"(("Soil Layer Number        ",T56,"= ",I12))", node.j);
  Write_Sand_Depth_Lines(run, node, true, v.xeq);
  Write_Slope_Lines(run);
  put(r, R"(("Diameter                   ",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Friction Angle phi         ",T56,"= ",F12.3," deg."))", s.phi_deg);
  // The unit weight is printed in computation units, and under USCS it is also printed in pcf.
  Write_Unit_Weight(run, R"(("Avg. Eff. Unit Weight      ",T56,"= ",F12.5,1X,5A))", s.gamma);
  if (Is_USCS(run)) {
    put(r, R"(("Avg. Eff. Unit Weight    ",T56,"= ",F12.5,1X,A))", 1728.0 * s.gamma, "pcf");
  }
  put(r, R"(("A                          ",T56,"= ",F12.5))", v.A);
  put(r, R"(("k                          ",T56,"= ",F12.3,1X,A))", s.k, u.subgrade_modulus);
  put(r, R"(("C1                         ",T56,"= ",F12.5))", v.C1);
  put(r, R"(("C2                         ",T56,"= ",F12.5))", v.C2);
  put(r, R"(("C3                         ",T56,"= ",F12.5))", v.C3);
  const auto force_per_length = [&](std::string_view layout, double value) {
    put(r, layout, value, u.force, u.slash, u.length);
  };
  force_per_length(R"(("Pus                        ",T56,"= ",F12.3,1X,3A))", v.pus);
  force_per_length(R"(("Pud                        ",T56,"= ",F12.3,1X,3A))", v.pud);
  force_per_length(R"(("Pu                         ",T56,"= ",F12.3,1X,3A))", v.pu);
  put(r, R"(("p-multiplier               ",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier               ",T56,"= ",F12.5,/))", node.ym);
  Write_Depth_Note(run);
  Write_PY_Plot_Line7(
      run, node,
      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in API sand, no. p-y points on curve no. ",)"
      R"(I0))");
  if (Is_USCS(run)) {
    put(r, R"(("    y, inches           p, lb/inch   "))");
  } else {
    put(r, R"(("    y, meter           p, kN/meter   "))");
  }
  put(r, R"(("----------------    -----------------"))");

  // Points evenly spaced up to where tanh reaches about 0.98 of its limit.
  const double d =
      v.Ki == 0.0 ? (Is_USCS(run) ? 0.05 : 0.00127) : 0.19634954084936207 * v.A * v.pu / v.Ki;
  for (int i = 1; i <= kPyGridPoints; ++i) {
    // The first point is at y' = 0.
    const double y1 = (i - 1) * d;
    const double y = node.ym * y1;
    const double p = node.pm * fn_API_Sand_p(v, y1);
    put(r, "(F15.4,F17.3)", y, p);
    put(run.rc.plot, R"((2ES15.7,T105,"Line 8(",I0,"): y, p, for API sand"))", y, p, i);
  }
  if (s.b_DefaultK) {
    put(r, R"((/,"The above p-y curve was computed using the internal default value of k.",/))");
  }
}

bool API_Sand_Node(Run& run, const PyNode& node, double& previous) {
  ApiValues v;
  SandSoil& s = v.soil;
  if (!Read_Sand_Soil(run, node, s)) return false;
  // An angle outside 20..48 degrees records warning -303 without any message text.
  if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Record_Warning(run.rc, -303);
  // The first node of a layer skips this check.
  if (!node.b_First() && s.phi < 1.0E-10) {
    Input_Error_1(run, node.j);
    return false;
  }
  if (!Subgrade_Modulus(run, node, s)) return false;
  v.xeq = Equivalent_Depth(run, node, Sand_Layer_Parameters(node, s));
  if (!API_Resistances(run, node, v)) return false;
  // Static A = 3 − 0.8 xeq/b, never below 0.9. For example, xeq/b = 2 gives 1.4, and from 2.625
  // upward A is 0.9. Cyclic loading always uses 0.9.
  v.A = run.data.options.b_CyclicLoading ? sp(0.9f)
                                         : std::fmax(3.0 - sp(0.8f) * v.xeq / node.b, sp(0.9f));
  // Below rock the initial slope grows with the true depth.
  v.Ki = s.k * (run.soil.i_RockLayersAbove > 0 ? node.xg : v.xeq);

  // The layer total takes the resistance at y = 3b/80.
  const double pr = fn_API_Sand_p(v, 3.0 * node.b / 80.0);
  Add_To_Layer_Total(run, node, pr, previous);
  Layer_Total_Above_Pile_Head(run, node, pr);

  if (node.b_PrintMode) {
    Write_API_Block(run, node, v);
    return true;
  }
  const double y1 = Relative_Deflection(node);
  // Below 1.0E-14, the initial slope Ki replaces the secant.
  Store_Soil_Modulus(
      run, node, y1 >= kSmallDeflection ? Secant_Modulus(node, fn_API_Sand_p(v, y1), y1) : v.Ki);
  return true;
}

// ---- Liquefied sand -----------------------------------------------------------------------

// p = Pd A (B y)^C with y in mm, p in kN/m, capped at Pd times the resistance of a 0.3 m pile at
// 150 mm or 15 kN/m, whichever is smaller; Pd scales the curve to the pile diameter.
struct LiquefiedValues {
  // Kept only so that the report can print it.
  double gamma = 0.0;
  double b_m = 0.0; // pile diameter in metres
  double z = 0.0;   // depth of the curve, metres
  double A = 0.0, B = 0.0, C = 0.0;
  double Pd = 0.0;
  bool b_Capped = false; // the 15 kN/m cap governs
  // Capped at Pd times either 15 kN/m or the 150 mm resistance, converted to computation units.
  double pu = 0.0;       // cap in computation units
  double yl = 0.0;       // deflection at the cap in the computation length unit
};

double fn_Liquefied_Sand_p(const Run& run, const LiquefiedValues& v, double y1) {
  const bool b_USCS = Is_USCS(run);
  // The empirical curve takes millimetres: inches are multiplied by 25.4 and metres by 1000.
  const double y_mm = b_USCS ? y1 * sp(25.4f) : y1 * 1000.0;
  double p = v.Pd * v.A * std::pow(v.B * y_mm, v.C);
  // The curve gives kN/m, and under USCS it is converted to lb/in.
  if (b_USCS) p *= sp(5.710147f);
  return std::fmin(v.pu, p);
}

LiquefiedValues Liquefied_Curve(const Run& run, const PyNode& node, double gamma) {
  const bool b_USCS = Is_USCS(run);
  LiquefiedValues v;
  v.gamma = gamma;
  v.b_m = b_USCS ? node.b * sp(0.0254f) : node.b;
  // Pd = b/0.3 up to 0.3 m, and 3.81 ln b + 5.6 above that, which is about 1.01 at 0.3 m. For b =
  // 0.6 m, Pd = 3.65.
  v.Pd = v.b_m <= sp(0.3f) ? v.b_m / sp(0.3f) : sp(3.81f) * std::log(v.b_m) + sp(5.6f);
  // Below the first layer the depth is the one where 10 kN/m3 gives the same vertical stress.
  if (node.j == 1) {
    v.z = b_USCS ? node.xg * sp(0.0254f) : node.xg;
  } else {
    // Under USCS, 0.0368396 is 10 kN/m³ expressed in lb/in³, so the depth matches the SI case.
    v.z = b_USCS ? node.xg * gamma / sp(0.0368396f) * sp(0.0254f) : node.xg * gamma / 10.0;
  }
  // Example z = 2 m: A = 2.31E-4, B = 3.16 and C = 1.816.
  const double z1 = v.z + 1.0;
  v.A = sp(3.0E-7f) * std::pow(z1, sp(6.05f));
  v.B = sp(2.80f) * std::pow(z1, sp(0.11f));
  v.C = sp(2.85f) * std::pow(z1, -sp(0.41f));
  // The example gives q150 = A × 474^1.816 = 16.75 ≥ 15, so the cap governs.
  const double q150 = v.A * std::pow(150.0 * v.B, v.C);
  double pl = q150;
  double yl = 150.0;
  v.b_Capped = q150 >= 15.0;
  if (v.b_Capped) {
    pl = 15.0;
    // Inverts A(B y)^C = 15 for y. In the example this gives y ≈ 141 mm.
    yl = std::exp(std::log(pl / v.A) / v.C - std::log(v.B));
  }
  if (b_USCS) {
    v.pu = v.Pd * (pl * sp(5.710147f));
    v.yl = yl / sp(25.4f);
  } else {
    v.pu = v.Pd * pl;
    v.yl = yl / 1000.0;
  }
  return v;
}

Grid Liquefied_Grid(const Run& run, const LiquefiedValues& v) {
  static constexpr Grid kMetres = {0,    0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045,
                                   0.06, 0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
  static constexpr Grid kInches = {0,   0,   0.125, 0.25, 0.375, 0.5, 1,   1.5,      2,
                                   2.5, 3.0, 3.5,   4,    4.5,   5,   5.5, 5.905512, 6.2007875};
  // Uncapped curves use fixed grids that end at 150 mm and 5% beyond it (0.15 and 0.1575 m).
  if (!v.b_Capped) return Is_USCS(run) ? kInches : kMetres;
  Grid g{};
  // Capped curves use 14 steps up to 14/15 of yl, then yl and 5% beyond it.
  for (int j = 1; j <= 14; ++j) g[1 + j] = j * v.yl / 15.0;
  g[16] = v.yl;
  g[17] = sp(1.05f) * v.yl;
  return g;
}

void Write_Liquefied_Block(Run& run, const PyNode& node, const LiquefiedValues& v) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((/,/,"p-y Curve Computed Using Liquefied Sand Criteria",/,/))");
  Write_Sand_Depth_Lines(run, node, false);
  // The normalized depth differs from the true depth only below layer 1.
  if (node.j > 1) {
    put(r, R"(("Normalized depth below ground surface in meters*",T56,"= ",F12.3,1X,A))", v.z, "m");
  }
  put(r, R"(("Pile Diameter",T56,"= ",F12.3,1X,A))", node.b, u.length);
  put(r, R"(("Pile Diameter in meters ",T56,"= ",F12.3,1X,A))", v.b_m, "m");
  Write_Unit_Weight(run, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,5A))", v.gamma);
  if (Is_USCS(run)) {
    put(r, R"(("Avg. Eff. Unit Weight          ",T56,"= ",F12.5,1X,A))", 1728.0 * v.gamma, "pcf");
  }
  put(r, R"(("A ",T56,"= ",F12.5))", v.A);
  put(r, R"(("B ",T56,"= ",F12.5))", v.B);
  put(r, R"(("C ",T56,"= ",F12.5))", v.C);
  put(r, R"(("Pd",T56,"= ",F12.5))", v.Pd);
  put(r, R"(("Upper limit Pu",T56,"= ",F12.3,1X,3A))", v.pu, u.force, u.slash, u.length);
  put(r, R"(("Yu ",T56,"= ",F12.5,1X,A))", v.yl, u.length);
  put(r, R"(("p-multiplier",T56,"= ",F12.5))", node.pm);
  put(r, R"(("y-multiplier",T56,"= ",F12.5,/))", node.ym);
  if (node.j > 1) {
    put(r, R"(("The depth of the p-y curve was equated to the initial vertical stress divided "))");
    put(r, R"L(("by 10 kN/m3, as recommended by Rollins, et al. (2005)"))L");
  }
  // Flags curves whose normalized depth exceeds 6 m.
  if (v.z > 6.0) {
    put(r, R"(("NOTE: The normalized depth of the p-y curve is deeper than the depth of "))");
    put(r, R"L(("6.0 meters recommended by Rollins, et al. (2005)"))L");
  }
  Write_PY_Plot_Line7(run, node,
                      R"((ES15.7,I5,T105,"Line 7:  p-y curve depth in liquefied sand, no. p-y )"
                      R"(points on curve no. ",I0))");
  put(r, R"(("        y, ",A,"            p, ",3A))", u.length, u.force, u.slash, u.length);
  put(r, R"(("----------------    -----------------"))");
  const Grid grid = Liquefied_Grid(run, v);
  for (int i = 1; i <= kPyGridPoints; ++i) {
    Write_PY_Point(run, i, node.ym * grid[i], node.pm * fn_Liquefied_Sand_p(run, v, grid[i]),
                   R"((2ES15.7,T105,"Line 8(",I2,"): y, p, for liquefied sand"))");
  }
}

bool Liquefied_Sand_Node(Run& run, const PyNode& node, double& previous) {
  // The run's input is changed here: a cycle count of zero or less becomes 1.
  if (run.data.options.NumberOfCycles <= 0.0) run.data.options.NumberOfCycles = 1.0;
  const double gamma = fn_AvgEffUnitWeight(run, node.x);
  if (failed(run.rc)) return false;
  const LiquefiedValues v = Liquefied_Curve(run, node, gamma);

  Add_To_Layer_Total(run, node, v.pu, previous);
  // Fu_Layer2 gets a copy of the running layer total after every node of a liquefied layer.
  run.soil.Fu_Layer2[node.j] = run.soil.Fu_Layer1[node.j];

  if (node.b_PrintMode) {
    Write_Liquefied_Block(run, node, v);
    return true;
  }
  const double y1 = Relative_Deflection(node);
  // At zero deflection the stored modulus is 0, not an initial slope.
  Store_Soil_Modulus(run, node,
                     y1 == 0.0 ? 0.0 : Secant_Modulus(node, fn_Liquefied_Sand_p(run, v, y1), y1));
  return true;
}

// ---- Node loop ------------------------------------------------------------------------------

using SandNode = bool (*)(Run& run, const PyNode& node, double& previous);

// Runs a criterion over the layer's node range as set in SoilState.
void Sand_Layer(Run& run, int j, SandNode criterion) {
  SoilState& st = run.soil;
  // An empty node range leaves the layer total untouched.
  if (st.i_LastNode < st.i_FirstNode) return;
  // In print mode the total is not reset, so the pass adds onto the value already stored.
  if (!st.b_PrintMode) st.Fu_Layer1[j] = 0.0;
  // Starts at zero, so a layer's first node never adds a trapezoid.
  double previous = 0.0; // resistance of the previous node, for the layer total
  for (int m = st.i_FirstNode; m <= st.i_LastNode; ++m) {
    // Stops at the first node whose criterion returns false, which happens after an input or
    // runtime error.
    if (!criterion(run, Build_PY_Node(run, j, m), previous)) return;
  }
}

} // namespace

// Default k from phi in degrees, capped above 40°. For USCS, phi = 30° gives 1.21E-7 × 30^5.694 =
// 31.2, and 40° gives 159.8, close to the constant 160.5. SI uses a different law for gamma above
// 12.225. Other unit systems raise error 13 and return 0, and Subgrade_Modulus then returns false.
double fn_Default_Sand_K(Run& run, double phi, double gamma) {
  switch (run.data.options.IUNITS) {
  case kUnitsUSCS:
    return phi <= 40.0 ? sp(1.2098290E-7f) * std::pow(phi, sp(5.694468f)) : sp(160.54745f);
  case kUnitsSI:
    if (gamma <= sp(12.225f)) {
      return phi <= 40.0 ? sp(3.2840464E-5f) * std::pow(phi, sp(5.694468f)) : sp(43580.148f);
    }
    return phi <= 40.0 ? sp(4.1417488E-6f) * std::pow(phi, sp(6.416118f)) : sp(78739.008f);
  default:
    Runtime_Error_13(run);
    return 0.0;
  }
}

// The three public entry points differ only in the per-node criterion that Sand_Layer runs.
void PY_Sand(Run& run, int j) { Sand_Layer(run, j, Reese_Sand_Node); }

void PY_API_Sand(Run& run, int j) { Sand_Layer(run, j, API_Sand_Node); }

void PY_Liquefied_Sand(Run& run, int j) { Sand_Layer(run, j, Liquefied_Sand_Node); }

} // namespace kavro
