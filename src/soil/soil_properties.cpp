// Soil properties versus depth: profile lookups, interface rules, averages from the ground surface
// and the p-y modifier table.
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/single_precision.h"
#include "engine/version.h"
#include "input/soil_types.h"
#include "output/number_text.h"

namespace kavro {

namespace {

// Tolerance on depths when a lookup decides that it sits on a profile point.
constexpr double kDepthTolerance = 1.0E-6;

// Writes one layout with its values to the report and then to the messages channel, so each input
// error below appears identically in both.
template <class... Values>
void Put_Report_And_Messages(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.report, layout, values...);
  put(rc.messages, layout, values...);
}

// Clamps the stored point count to the table size: a negative count gives 0, and the 1-based loops
// never run past the profile arrays.
int Profile_Points(const SoilProfile& p) {
  return std::clamp(p.i_NumPoints, 0, kMaxSoilProfilePoints);
}

// Same clamp for the layer count that the interface search in fn_c walks.
int Layer_Count(const SoilInput& soil) {
  return std::clamp(soil.i_Number_of_Layers, 0, kMaxSoilLayers);
}

// Depth of the last point of the layer profile (0 without points).
double Last_Profile_Depth(const SoilProfile& p) {
  const int n = Profile_Points(p);
  // Profile arrays are 1-based, so the last point is XP[n]; entry 0 is never read here.
  return n >= 1 ? p.XP[n] : 0.0;
}

// ---- Messages -----------------------------------------------------------------------------

void Input_Error_5(Run& run, double x) {
  const std::string_view len = run.units.length;
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 5 ****",/,/,)"
      R"("An error was detected that is related to an incompatibility between ",/,)"
      R"("the input data defining pile embedment depth and values of shear ",/,)"
      R"("strength of soil versus depth.",/,/,)"
      R"("Problem:  The value for a pile station depth is ",ES12.4," ",A,/,)"
      R"("This depth is below the deepest extent of the input curve for ",/,)"
      R"("shear strength of soil versus depth at ",F10.3," ",A,/,/,)"
      R"("Solution:  Please revise the input data by either extending the ",/,)"
      R"("maximum depth for shear strength of soil or shorten the ",/,)"
      R"("pile to be entirely within the defined soil layers.",/))",
      x, len, Last_Profile_Depth(run.data.soil.profile), len);
  // Error_Stop ends the message; each caller still returns 0 and relies on failed(run.rc) being
  // tested afterwards.
  Error_Stop(run.rc, "INP00005", 105);
}

void Input_Error_3(Run& run, double x, double below) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 3 ****",/,/,)"
      R"("An error was detected that is related to an incompatibility",/,)"
      R"("between the input data defining the embedment of the pile and",/,)"
      R"("the maximum depth of the soil shear strength data.",/,/,)"
      R"("The value for a pile station depth is ",ES12.4,/,)"
      R"("This depth is ",ES12.4," below the deepest extent of the input data for",/,)"
      R"("soil shear strength versus depth.",/,/,)"
      R"("Solution:",/,)"
      R"("Please revise the input data by either extending the maximum",/,)"
      R"("depth for soil shear strength or shorten the pile to correct",/,)"
      R"("this problem.",/))",
      x, below);
  Error_Stop(run.rc, "INP00003", 103);
}

void Input_Error_15(Run& run, double x) {
  Put_Report_And_Messages(run.rc,
                          R"(("**** Input Data Error No. 15 ****",/,/,)"
                          R"("An error was detected related to an incompatibility between ",/,)"
                          R"("the data defining pile embedment depth and effective unit ",/,)"
                          R"("weights versus depth.",/,/,)"
                          R"("The value for a pile station depth is ",ES12.4,/,)"
                          R"("This depth is below the deepest extent of the input curve for",/,)"
                          R"("effective unit weight versus depth.",/,/,)"
                          R"("Solution:",/,)"
                          R"("Please revise the input data by either extending the maximum",/,)"
                          R"("depth for effective unit weight or shorten the length of pile",/,)"
                          R"("to be within the range of defined soil properties.",/))",
                          x);
  Error_Stop(run.rc, "INP00015", 115);
}

void Input_Error_4(Run& run, double x) {
  Put_Report_And_Messages(run.rc,
                          R"(("**** Input Data Error No. 4 ****",/,/,)"
                          R"("An error was detected that is related to an incompatibility",/,)"
                          R"("between the input data defining the embedment of the pile and",/,)"
                          R"("the maximum depth of the soil shear strength data.",/,/,)"
                          R"("Problem:  The value for a pile station depth is ",ES12.4,/,)"
                          R"("This depth is below the deepest extent of the input data for",/,)"
                          R"("soil friction angle versus depth.",/,/,)"
                          R"("Solution:  Please revise the input data by either extending ",/,)"
                          R"("the maximum depth for soil friction angle or shorten the ",/,)"
                          R"("pile to correct this problem.",/))",
                          x);
  Error_Stop(run.rc, "INP00004", 104);
}

// The interface pair of a strength lookup is a class combination that has no rule.
void Runtime_Error_30(Run& run, double x, int i, std::int32_t above, std::int32_t below) {
  Channel& r = run.rc.report;
  const SoilInput& soil = run.data.soil;
  // Layer indices outside 1..kMaxSoilLayers print as type 0 instead of reading outside the layer
  // table.
  const auto type_of = [&](int layer) {
    return layer >= 1 && layer <= kMaxSoilLayers ? soil.layers[layer].i_SoilLayer_py_Type : 0;
  };
  put(r, "(/)");
  put(r, R"((1X,A))", " ***** Runtime Error No. 30 *****");
  put(r, "()");
  put(r, R"((1X,A,A))", "Error in fn_c, please report by email to ", kSupportAddress);
  put(r, "()");
  put(r, R"((1X,A,1X,A))", " X value for f(c) = ", List_Directed_Real(x));
  put(r, R"((1X,A))", " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  put(r, R"((1X,A,I12))", " Soil type above        = ", above);
  put(r, R"((1X,A,I12))", " Soil type below        = ", below);
  put(r, R"((1X,A,I12))", " cohesionless           = ", 2);
  put(r, R"((1X,A,I12))", " cohesive               = ", 1);
  put(r, R"((1X,A,I12,1X,A))", " JBOT index             = ", i,
      " = index number of strength value below depth in question");
  put(r, R"((1X,A,1X,L1,1X,A))", " At tip condition       = ", run.soil.b_AtTip,
      ", T = true, F = false");
  // With two profile points per layer, point index i halved gives the layer whose bottom point it
  // is; the next line shows the layer below.
  put(r, R"((1X,A,I12))", " i_SoilLayer_py_Type(JBOT/2)          = ", type_of(i / 2));
  put(r, R"((1X,A,I12))", " i_SoilLayer_py_Type(JBOT/2+1)        = ", type_of(i / 2 + 1));
  Error_Stop(run.rc, "RUN00024", 230);
}

// A depth flagged as an interface matches no pair of touching layers.
void Interface_Not_Found(Run& run, double x, int above) {
  Channel& r = run.rc.report;
  const SoilInput& soil = run.data.soil;
  const int below = above + 1;
  // A neighbour is read only when its index lies in the layer table; otherwise the printed
  // distance is measured from 0.
  const double bottom = above >= 1 && above <= kMaxSoilLayers ? soil.layers[above].XLayerBottom : 0;
  const double top = below >= 1 && below <= kMaxSoilLayers ? soil.layers[below].XLayerTop : 0.0;
  const bool at_node = run.soil.b_AtNode;
  put(r, "(/)");
  put(r, R"((1X,A))", "Internal error in function C (undrained shear strength)");
  put(r, R"((1X,A))", "The layer interface cannot be located");
  put(r, R"((1X,A))", "Please contact Ostrel for support");
  put(r, "()");
  put(r, R"((1X,A,1X,A))", "Elevation             = ", List_Directed_Real(x));
  put(r, R"((1X,A,1X,L1))", "b_AtInterface         = ", at_node);
  // The dump prints b_InMiddle as the negation of b_AtNode; no separate flag is kept.
  put(r, R"((1X,A,1X,L1))", "b_InMiddle            = ", !at_node);
  put(r, R"((1X,A,1X,L1))", "b_AtTip               = ", run.soil.b_AtTip);
  put(r, R"((1X,A,1X,L1))", "b_AtNode              = ", at_node);
  put(r, R"((1X,A,I12))", "Layer index above     = ", above);
  put(r, R"((1X,A,I12))", "Layer index below     = ", below);
  put(r, R"((1X,A,1X,A))",
      "DABS(X-XLayerBottom(KTOP))    = ", List_Directed_Real(std::fabs(x - bottom)));
  put(r, R"((1X,A,1X,A))", "DABS(X-XLayerTop(KBOT))    = ", List_Directed_Real(std::fabs(x - top)));
  Error_Stop(run.rc, "RUN00999", 999);
}

// ---- Lookups ------------------------------------------------------------------------------

// Value of column v at depth x by the point rule shared by epsilon-50, J and friction angle.
// `below` is set when x lies beneath the profile (the result is then 0).
double Point_Lookup(const Run& run, const ProfileColumn& v, double x, bool& below) {
  const SoilProfile& p = run.data.soil.profile;
  const int n = Profile_Points(p);
  below = false;
  int i = 0;
  // Finds the first point, from the second on, whose depth is at or below x, taking depths to
  // increase with index; fewer than two points leave i at 0.
  for (int k = 2; k <= n; ++k) {
    if (x <= p.XP[k]) {
      i = k;
      break;
    }
  }
  // x lies deeper than the last point; each caller decides whether that is an input error.
  if (i == 0) {
    below = true;
    return 0.0;
  }
  // At the last depth the value of point i is returned at once, before the interface rule that
  // reads point i+1.
  if (x == p.XP[n]) return v[i];
  // Linear interpolation within segment i-1..i, e.g. depths 0 and 10 with values 0.01 and 0.02
  // give 0.014 at x = 4.
  if (x != p.XP[i])
    return v[i - 1] + (v[i] - v[i - 1]) / (p.XP[i] - p.XP[i - 1]) * (x - p.XP[i - 1]);
  // Here x equals XP[i] with i < n, since the last depth returned above, so XP[i+1] exists; a
  // different depth there means x is on a point that is not an interface.
  if (p.XP[i + 1] != p.XP[i]) return v[i];
  // On a layer interface: the upper layer's value at the pile tip, otherwise the one that is
  // given, or the mean of both.
  const double a = v[i];
  const double b = v[i + 1];
  // At the pile tip only the layer above applies.
  if (x == run.nodes.L) return a;
  // Values below 1.0E-20 count as not given: a = 0 and b = 0.005 give 0.005, while a = 0.004 and b
  // = 0.006 give their mean, 0.005.
  if (a < 1.0E-20) return b;
  if (b < 1.0E-20) return a;
  return (a + b) / 2.0;
}

// Strength at a layer interface from the two touching layers' values u (upper) and w (lower).
double Interface_Strength(Run& run, double x, int i, int layer_above) {
  const SoilInput& soil = run.data.soil;
  // Point i is the bottom of the upper layer and i+1 the top of the lower one, because fn_c's
  // search stops on the first of the two equal depths.
  const double u = soil.profile.CP[i];
  const double w = soil.profile.CP[i + 1];
  // Classes are taken before the tip test because a cemented silt's class depends on the strength
  // at this point.
  const std::int32_t a = fn_Soil_Class(soil, layer_above, u);
  const std::int32_t b = fn_Soil_Class(soil, layer_above + 1, w);
  // At the pile tip the upper layer's strength is used whatever the classes.
  if (run.soil.b_AtTip) return u;
  const bool b_below_granular =
      b == kSoilClassCohesionless || b == kSoilClassUserInput || b == kSoilClassElasticSubgrade;
  const bool b_below_clay_or_rock = b == kSoilClassCohesive || b == kSoilClassRock;
  switch (a) {
  case kSoilClassCohesive:
    if (b == kSoilClassCohesive) return (u + w) / 2.0;
    // Clay over rock gives u plus half of w, e.g. u = 10 and w = 20 give 20; rock over clay
    // mirrors this with w doubled.
    if (b == kSoilClassRock) return (2.0 * u + w) / 2.0;
    // A cohesive or rock layer over a granular, user-input or elastic-subgrade layer keeps the
    // upper strength.
    if (b_below_granular) return u;
    break;
  case kSoilClassRock:
    if (b == kSoilClassCohesive) return (2.0 * w + u) / 2.0;
    if (b == kSoilClassRock) return (u + w) / 2.0;
    if (b_below_granular) return u;
    break;
  case kSoilClassCohesionless:
  case kSoilClassUserInput:
  case kSoilClassElasticSubgrade:
    // A granular-type layer above takes the strength of the clay or rock below.
    if (b_below_clay_or_rock) return w;
    break;
  default:
    break;
  }
  // Every other pair, including two granular-type layers or any layer of class Other, stops the
  // run with Runtime Error 30; the caller must test failed(run.rc) before using the 0 returned.
  Runtime_Error_30(run, x, i, a, b);
  return 0.0;
}

// Area under a profile column from its first point down to x, divided by d. `complete` is false
// when x lies beneath the last point (the area then stops there).
double Area_To_Depth(const ProfileColumn& depth, const ProfileColumn& v, int n, double x, double d,
                     bool& complete) {
  double sum = 0.0;
  complete = true;
  // Adds a full trapezoid for each segment lying above x, divided by d, so the result is an
  // average over d rather than an area.
  for (int i = 2; i <= n; ++i) {
    const double dx = depth[i] - depth[i - 1];
    if (depth[i] <= x) {
      sum += (v[i] + v[i - 1]) / 2.0 * dx / d;
      continue;
    }
    // Partial trapezoid from depth[i-1] to x: the mean of v[i-1] and the value interpolated at x,
    // times the partial length. Depths 0 and 10 with values 2 and 4, and x = d = 5, give (1 + 4) /
    // 2 = 2.5. Segments thinner than the tolerance, as at an interface, add nothing and are never
    // divided by.
    if (dx >= kDepthTolerance) {
      sum += ((v[i] - v[i - 1]) / dx * (x - depth[i - 1]) + 2.0 * v[i - 1]) / 2.0 *
             (x - depth[i - 1]) / d;
    }
    return sum;
  }
  // x lies below every point: the whole area is summed, and the caller decides how to treat the
  // rest.
  complete = false;
  return sum;
}

// Area from the last profile point down to a depth a rounding error below it: the last value
// carried on (nothing when x is the last depth itself).
double Area_Beyond_Last_Point(const ProfileColumn& depth, const ProfileColumn& v, int n, double x,
                              double d) {
  // Nothing is added when there are no points or when x does not pass the last depth.
  if (n < 1 || x <= depth[n]) return 0.0;
  return v[n] * (x - depth[n]) / d;
}

double Multiplier_At(const Run& run, double s, bool b_P) {
  // The row count is clamped to the table size; zero rows leave both multipliers at 1 everywhere.
  const int r = std::clamp(run.data.options.i_NumPYMultipliers, 0, kMaxPYMultipliers);
  const auto& t = run.data.interaction.PYModifierTable;
  const auto m = [&](int k) { return b_P ? t[k].p_multiplier : t[k].y_multiplier; };
  // Outside the tabulated distances both multipliers are 1.
  if (r == 0 || s < t[1].depth || s > t[r].depth) return 1.0;
  int k = 2;
  // k becomes the first row, from the second on, whose distance is at or beyond s.
  for (int i = 2; i <= r; ++i) {
    if (s <= t[i].depth) {
      k = i;
      break;
    }
  }
  // At the last tabulated distance the value of row k, the first row that reaches it, is returned.
  if (s == t[r].depth) return m(k);
  if (s != t[k].depth) {
    // Linear interpolation between rows k-1 and k, e.g. rows at 0 and 10 with multipliers 1.0 and
    // 0.5 give 0.75 at s = 5.
    return m(k - 1) + (m(k) - m(k - 1)) / (t[k].depth - t[k - 1].depth) * (s - t[k - 1].depth);
  }
  // Two rows at one distance make a step, and exactly on it the second row wins: rows at 0, 10,
  // 10, 20 with s = 10 give row 3's value. The bound test keeps k+1 inside the table.
  if (k + 1 <= kMaxPYMultipliers && t[k + 1].depth == t[k].depth) return m(k + 1);
  return m(k);
}

} // namespace

void Input_Error_60(Run& run, double x) {
  Put_Report_And_Messages(
      run.rc,
      R"(("**** Input Data Error No. 60 ****",/,/,)"
      R"("An error was found in the strength of soil input data when interpolating ",/,)"
      R"("to obtain values of cohesion or uniaxial compressive strength.",/,/,)"
      R"("Problem:  The depth increment between the upper and lower soil depths in a ",/,)"
      R"("layer is zero.  The depth of computation is ",F10.3,/,/,)"
      R"("Solution:  Examine the program output file to find the depth in question",/,)"
      R"("and correct the soil layer depth values. ",/))",
      x);
  // Stops the run after the message; fn_c returns 0 after calling this.
  Error_Stop(run.rc, "INP00060", 160);
}

// A real as list-directed output writes it: 17 significant digits in a 25-column field, fixed
// notation (with the exponent's columns left blank) for magnitudes from 0.1 up to 10^17.
std::string List_Directed_Real(double x) {
  char text[64];
  const double ax = std::fabs(x);
  // Zero and magnitudes from 0.1 up to, but not including, 1.0E17 use fixed notation; all others
  // use scientific notation.
  if (x == 0.0 || (ax >= 0.1 && ax < 1.0E17)) {
    // Counts the digits before the point, at least 1: for 123.456 the floor of log10 is 2, so 3
    // digits and 14 decimals, 17 significant digits in all.
    const int int_digits =
        x == 0.0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(ax))) + 1);
    // Below 1 the leading 0 is not significant, so 17 decimals are written; zero is written with
    // 16.
    const int decimals = x == 0.0 ? 16 : (ax < 1.0 ? 17 : 17 - int_digits);
    char digits[kNumberTextRoom];
    const int n = Fixed_Text(digits, x, decimals);
    // The digits are right-aligned in 20 columns and followed by 5 blanks where an exponent would
    // stand, 25 columns in all.
    std::snprintf(text, sizeof text, "%20.*s     ", n, digits);
  } else {
    char mantissa[kNumberTextRoom];
    const int n = Scientific_Text(mantissa, x, 16);
    // Three exponent digits with their sign: 1.5000000000000000E-003.
    std::string m(mantissa, static_cast<std::size_t>(n));
    m[m.find('e')] = 'E';
    const std::size_t e = m.find('E');
    // Reads the exponent's value after the letter; its sign and a zero-padded magnitude are
    // rebuilt below.
    const int exponent = std::atoi(m.c_str() + e + 1);
    // Right-aligned in 25 columns like the fixed form.
    std::snprintf(text, sizeof text, "%25s",
                  (m.substr(0, e) + (exponent < 0 ? "E-" : "E+") +
                   (std::abs(exponent) < 10    ? "00"
                    : std::abs(exponent) < 100 ? "0"
                                               : "") +
                   std::to_string(std::abs(exponent)))
                      .c_str());
  }
  return text;
}

std::int32_t fn_Soil_Class(const SoilInput& soil, int layer, double strength_at_interface) {
  // Layers outside the table are class Other, which Interface_Strength rejects.
  if (layer < 1 || layer > kMaxSoilLayers) return kSoilClassOther;
  const std::int32_t type = soil.layers[layer].i_SoilLayer_py_Type;
  const auto is = [type](std::string_view code) { return Soil_Type_Is(type, code); };
  // Each group tests the layer's type code against named criterion codes, and the first group that
  // matches decides.
  if (is(kCodeSoftClay) || is(kCodeStiffClayFreeWater) || is(kCodeStiffClayNoFreeWater) ||
      is(kCodeStiffClayNoFreeWaterK) || is(kCodeSoftClayJ)) {
    return kSoilClassCohesive;
  }
  if (is(kCodeSand) || is(kCodeApiSand) || is(kCodeLiquefiedSand) || is(kCodeLoess)) {
    return kSoilClassCohesionless;
  }
  if (is(kCodeUserPY)) return kSoilClassUserInput;
  if (is(kCodeWeakRock) || is(kCodeVuggyLimestone) || is(kCodeMassiveRock)) return kSoilClassRock;
  if (is(kCodeCementedSilt)) {
    // Cemented silt whose strength at the interface is zero or negative counts as cohesionless.
    return strength_at_interface > 0.0 ? kSoilClassCohesive : kSoilClassCohesionless;
  }
  if (is(kCodeElasticSubgrade)) return kSoilClassElasticSubgrade;
  // Any code not listed here is class Other.
  return kSoilClassOther;
}

double fn_c(Run& run, double x) {
  const SoilInput& soil = run.data.soil;
  const SoilProfile& p = soil.profile;
  const int n = Profile_Points(p);
  SoilState& st = run.soil;
  // Both flags are reset on every call, so they describe only the latest depth; the stiff clay
  // criteria read b_AtNode right after calling here.
  st.b_AtNode = false;
  // Only interior points count, so the first and last profile depths never mark an interface.
  for (int k = 2; k <= n - 1; ++k) {
    if (std::fabs(x - p.XP[k]) < kDepthTolerance) {
      st.b_AtNode = true;
      break;
    }
  }
  // Exact equality: a depth that differs from the pile length by rounding is not the tip.
  st.b_AtTip = x == run.nodes.L;

  int i = 0;
  // The search allows the tolerance, so a depth a hair past a point resolves to that point's
  // segment; at an interface it stops on the upper layer's bottom point.
  for (int k = 2; k <= n; ++k) {
    if (x <= p.XP[k] + kDepthTolerance) {
      i = k;
      break;
    }
  }
  // Below the profile, Input Data Error 5 stops the run.
  if (i == 0) {
    Input_Error_5(run, x);
    return 0.0;
  }
  // Within tolerance of the last depth, the last value is returned without interpolating.
  if (std::fabs(x - p.XP[n]) <= kDepthTolerance) return p.CP[n];
  if (!st.b_AtNode) {
    // A zero or negative thickness away from an interface means two points share a depth that is
    // not a layer boundary.
    const double d = p.XP[i] - p.XP[i - 1];
    if (d <= 0.0) {
      Input_Error_60(run, x);
      return 0.0;
    }
    // Linear interpolation; within tolerance past XP[i] it extends the same segment slightly.
    return p.CP[i - 1] + (x - p.XP[i - 1]) * (p.CP[i] - p.CP[i - 1]) / d;
  }

  const int layers = Layer_Count(soil);
  int j = 1;
  // Looks for layers j and j+1 whose bottom and top both sit at x within tolerance.
  for (; j + 1 <= layers; ++j) {
    if (std::fabs(x - soil.layers[j].XLayerBottom) < kDepthTolerance &&
        std::fabs(x - soil.layers[j + 1].XLayerTop) < kDepthTolerance) {
      return Interface_Strength(run, x, i, j);
    }
  }
  // No such pair: the loop leaves j at the last layer (or 1), which the dump reports as the layer
  // above.
  Interface_Not_Found(run, x, j);
  return 0.0;
}

double fn_AvgCohesion(Run& run, double x) {
  const SoilInput& soil = run.data.soil;
  const SoilProfile& p = soil.profile;
  const int n = Profile_Points(p);
  // d is the thickness from the ground surface down to x, the divisor that turns areas into
  // averages.
  const double d = x - soil.Xgs;
  // Above the ground surface there is no soil, so the average is 0.
  if (x < soil.Xgs) return 0.0;
  // Within tolerance of the surface d is too small to divide by, so the strength at the point is
  // used.
  if (n >= 2 && d < kDepthTolerance) return fn_c(run, x);
  bool complete = false;
  double sum = n >= 2 ? Area_To_Depth(p.XP, p.CP, n, x, d, complete) : 0.0;
  if (complete) return sum;
  const double last = Last_Profile_Depth(p);
  // The allowance past the profile scales with the node spacing h; a larger gap stops the run with
  // Error 3, which reports the gap.
  if (x - last > kDepthTolerance * run.nodes.h) {
    Input_Error_3(run, x, x - last);
    return sum;
  }
  // A gap within the allowance is filled with the last strength carried down.
  return sum + Area_Beyond_Last_Point(p.XP, p.CP, n, x, d);
}

double fn_AvgEffUnitWeight(Run& run, double x) {
  const SoilInput& soil = run.data.soil;
  const UnitWeightProfile& g = soil.unit_weights;
  const int n = std::clamp(g.i_NumPoints, 0, kMaxSoilProfilePoints);
  const double d = x - soil.Xgs;
  if (x < soil.Xgs) return 0.0;
  // At the ground surface the first positive unit weight is used, so a zero at the top point does
  // not give zero weight; if none is positive, the last is returned.
  if (n >= 2 && d < kDepthTolerance) {
    for (int i = 1; i <= n; ++i) {
      if (g.EffUnitWeight[i] > 0.0) return g.EffUnitWeight[i];
    }
    return g.EffUnitWeight[n];
  }
  bool complete = false;
  double sum = n >= 2 ? Area_To_Depth(g.Depth, g.EffUnitWeight, n, x, d, complete) : 0.0;
  if (complete) return sum;
  // The allowance is measured from the last depth of the strength profile, with the same tolerance
  // scaled by h as in fn_AvgCohesion.
  if (x - Last_Profile_Depth(soil.profile) > kDepthTolerance * run.nodes.h) {
    Input_Error_15(run, x);
    return sum;
  }
  return sum + Area_Beyond_Last_Point(g.Depth, g.EffUnitWeight, n, x, d);
}

double fn_Eps50(const Run& run, double x) {
  bool below = false;
  // The below flag is not acted on: below the profile epsilon-50 is 0, with no error.
  return Point_Lookup(run, run.data.soil.profile.P3, x, below);
}

double fn_J(const Run& run, double x) {
  bool below = false;
  // Same rule for J: 0 below the profile, with no error.
  return Point_Lookup(run, run.data.soil.profile.P4, x, below);
}

double fn_Phi(Run& run, double x) {
  bool below = false;
  const double phi = Point_Lookup(run, run.data.soil.profile.P5, x, below);
  // Only the friction angle treats a depth below the profile as an input error.
  if (below) Input_Error_4(run, x);
  return phi;
}

// Both multipliers share the table's distances and rules; only the column read differs.
double fn_pMultiplier(const Run& run, double s) { return Multiplier_At(run, s, true); }

double fn_yMultiplier(const Run& run, double s) { return Multiplier_At(run, s, false); }

double fn_Table_Lookup(SandCoefficient column, double z) {
  // z = depth / diameter at the tabulated points (1-based; entry 0 unused).
  static constexpr std::array<double, 11> kZ = {0, 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  static constexpr std::array<std::array<float, 11>, 4> kValues = {{
      {0, 2.83f, 2.48f, 2.11f, 1.76f, 1.48f, 1.23f, 1.06f, 0.90f, 0.88f, 0.88f},
      {0, 2.14f, 1.83f, 1.54f, 1.27f, 1.05f, 0.86f, 0.71f, 0.53f, 0.50f, 0.50f},
      {0, 0.75f, 0.93f, 1.07f, 1.11f, 1.03f, 0.98f, 0.94f, 0.90f, 0.88f, 0.88f},
      {0, 0.53f, 0.72f, 0.83f, 0.86f, 0.82f, 0.77f, 0.70f, 0.55f, 0.55f, 0.55f},
  }};
  // The enum values 0 to 3 index the four rows directly.
  const auto& v = kValues[static_cast<std::size_t>(column)];
  // The first tabulated z greater than z picks the segment: z = 0.75 stops at kZ[3] = 1 and
  // interpolates halfway between entries 2 and 3. A negative z extends the first segment.
  for (int i = 2; i <= 10; ++i) {
    if (kZ[i] > z) {
      return sp(v[i - 1]) + (sp(v[i]) - sp(v[i - 1])) / (kZ[i] - kZ[i - 1]) * (z - kZ[i - 1]);
    }
  }
  // From z = 6 on, the last entry holds.
  return sp(v[10]);
}

double fn_As(double z) {
  // Above z = 3.3, As is constant at 0.6.
  if (z > 3.3) return 0.6;
  // The cubic is capped at 0.6; at z = 0 it gives 0.2345.
  return std::min(0.6, 0.0068981 * z * z * z - 0.0786111 * z * z + 0.2958796 * z + 0.2345);
}

double fn_Ac(double z) {
  // Above z = 1.5, Ac is constant at 0.3; below that, the cubic is capped at 0.3 and gives 0.2 at
  // z = 0.
  if (z > 1.5) return 0.3;
  return std::min(0.3, 0.011667 * z * z * z - 0.075 * z * z + 0.153333 * z + 0.2);
}

} // namespace kavro
