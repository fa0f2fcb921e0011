// Uniaxial compressive strength of massive rock versus depth, with its interface rules and
// messages.
#include "soil/hoek_brown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/version.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Tolerance on depths when the lookup decides that it sits on a profile point.
constexpr double kDepthTolerance = 1.0E-6;

// The count is clamped to 0..kMaxSoilProfilePoints, so a count out of that range can never index
// past the profile arrays. Every loop over profile points below uses this value rather than
// i_NumPoints.
int Profile_Points(const SoilProfile& p) {
  return std::clamp(p.i_NumPoints, 0, kMaxSoilProfilePoints);
}

// ---- Messages -----------------------------------------------------------------------------

void Input_Error_5(Run& run, double x) {
  const SoilProfile& p = run.data.soil.profile;
  const int n = Profile_Points(p);
  // Profile points are numbered from 1, so the deepest depth is XP[n]. An empty profile reports 0
  // instead of reading an unset entry.
  const double last = n >= 1 ? p.XP[n] : 0.0;
  const std::string_view len = run.units.length;
  // The report and the run messages get the same problem with slightly different wording. Both
  // print the station depth and the deepest profile depth, each followed by the length unit.
  put(run.rc.report,
      R"(("**** Input Data Error No. 5 ****",/,/,)"
      R"("An error was detected that is related to an incompatibility between ",/,)"
      R"("the input data defining pile embedment depth and values of uniaxial ",/,)"
      R"("compressive strength of rock versus depth.",/,/,)"
      R"("Problem:  The value for a pile station depth is ",ES12.4," ",A,/,)"
      R"("This depth is below the deepest extent of the input curve for ",/,)"
      R"("uniaxial compressive strength versus depth at ",F10.3," ",A,/,/,)"
      R"("Solution:  Please revise the input data by either extending the ",/,)"
      R"("maximum depth for uniaxial compressive strength or shorten the ",/,)"
      R"("pile to be entirely within the defined soil layers.",/))",
      x, len, last, len);
  put(run.rc.messages,
      R"(("**** Input Data Error No. 5 ****",/,/,)"
      R"("An error was detected that is related to an incompatibility ",/,)"
      R"("between the input data defining pile embedment depth and rock ",/,)"
      R"("uniaxial compressive strength values versus depth.",/,/,)"
      R"("Problem:  The value for a pile station depth is ",ES12.4," ",A,/,)"
      R"("This depth is below the deepest extent of the input curve for ",/,)"
      R"("uniaxial compressive strength versus depth at ",F10.3," ",A,/,/,)"
      R"("Solution:  Please revise the input data by either extending ",/,)"
      R"("the maximum depth for uniaxial compressive strength or shorten the ",/,)"
      R"("pile to be entirely within the defined soil layers.",/))",
      x, len, last, len);
  // The stop comes only after both channels are written, so each holds the full text before code
  // INP00005 is recorded.
  Error_Stop(run.rc, "INP00005", 105);
}

// The interface pair is a combination of classes that has no rule.
void Unsupported_Interface(Run& run, double x, int i, std::int32_t above, std::int32_t below) {
  Channel& r = run.rc.report;
  const SoilInput& soil = run.data.soil;
  // JBOT/2 and JBOT/2+1 are derived from a profile point index, not a layer index. The lambda
  // therefore checks them against 1..kMaxSoilLayers and prints 0 outside that range. For example,
  // i = 7 prints the types of layers 3 and 4.
  const auto type_of = [&](int layer) {
    return layer >= 1 && layer <= kMaxSoilLayers ? soil.layers[layer].i_SoilLayer_py_Type : 0;
  };
  put(r, "(/)");
  put(r, R"((1X,A))", " ***** Runtime Error No. 30 *****");
  put(r, "()");
  put(r, R"((1X,A))",
      std::string("Error in fn_HB_qu_at_DepthX, please report this error and your data file by ") +
          "email to " + kSupportAddress);
  put(r, "()");
  put(r, R"((1X,A,1X,A))", " X value for f(c) = ", List_Directed_Real(x));
  put(r, R"((1X,A))", " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  put(r, R"((1X,A,I12))", " Soil type above        = ", above);
  put(r, R"((1X,A,I12))", " Soil type below        = ", below);
  // The class codes are printed as fixed numbers so the reader can decode the "above" and "below"
  // values.
  put(r, R"((1X,A,I12))", " cohesionless           = ", 2);
  put(r, R"((1X,A,I12))", " cohesive               = ", 1);
  put(r, R"((1X,A,I12,1X,A))", " JBOT index             = ", i,
      " = index number of strength value below depth in question");
  put(r, R"((1X,A,1X,L1,1X,A))", " At tip condition       = ", run.soil.b_AtTip,
      ", T = true, F = false");
  put(r, R"((1X,A,I12))", " i_SoilLayer_py_Type(JBOT/2)          = ", type_of(i / 2));
  put(r, R"((1X,A,I12))", " i_SoilLayer_py_Type(JBOT/2+1)        = ", type_of(i / 2 + 1));
  Error_Stop(run.rc, "RUN00024", 230);
}

// A depth flagged as an interface matches no pair of touching layers.
void Interface_Not_Found(Run& run, double x, int above) {
  Channel& r = run.rc.report;
  const SoilInput& soil = run.data.soil;
  const int below = above + 1;
  // The caller passes the layer where its search ended, so "below" can be one past the last layer.
  // Both depths fall back to 0 for an index outside 1..kMaxSoilLayers.
  const double bottom = above >= 1 && above <= kMaxSoilLayers ? soil.layers[above].XLayerBottom : 0;
  const double top = below >= 1 && below <= kMaxSoilLayers ? soil.layers[below].XLayerTop : 0.0;
  const bool at_node = run.soil.b_AtNode;
  put(r, "(/)");
  put(r, R"((1X,A))", "Internal error in function C (undrained shear strength)");
  put(r, R"((1X,A))", "The layer interface cannot be located");
  put(r, R"((1X,A))", "Please contact Ostrel for support");
  put(r, "()");
  put(r, R"((1X,A,1X,A))", "Elevation             = ", List_Directed_Real(x));
  put(r, R"((1X,A,1X,L1))", "b_XElevAtLayerInterface = ", at_node);
  // No separate middle-of-pile flag exists; it is printed as the negation of b_AtNode.
  put(r, R"((1X,A,1X,L1))", "b_XElevInPileMiddle   = ", !at_node);
  put(r, R"((1X,A,1X,L1))", "b_XElevAtPileTip      = ", run.soil.b_AtTip);
  put(r, R"((1X,A,1X,L1))", "b_AtNode              = ", at_node);
  put(r, R"((1X,A,I12))", "Layer index above     = ", above);
  put(r, R"((1X,A,I12))", "Layer index below     = ", below);
  // The two distances show which of the two tolerance tests in the interface search failed for
  // this depth.
  put(r, R"((1X,A,1X,A))",
      "DABS(X-XLayerBottom(KTOP))    = ", List_Directed_Real(std::fabs(x - bottom)));
  put(r, R"((1X,A,1X,A))", "DABS(X-XLayerTop(KBOT))    = ", List_Directed_Real(std::fabs(x - top)));
  Error_Stop(run.rc, "RUN00999", 999);
}

// ---- Interface rule -----------------------------------------------------------------------

// Strength on the interface below `layer_above`: u is the upper layer's value at point i, w the
// lower layer's at point i + 1. At the pile tip the intact-rock strength of point i.
double Interface_Strength(Run& run, double x, int i, int layer_above) {
  const SoilInput& soil = run.data.soil;
  const double u = soil.profile.CP[i];
  const double w = soil.profile.CP[i + 1];
  const std::int32_t a = fn_Soil_Class(soil, layer_above, u);
  const std::int32_t b = fn_Soil_Class(soil, layer_above + 1, w);
  // At the pile tip the intact-rock value P12[i] is returned whatever pair of classes meets there.
  if (run.soil.b_AtTip) return soil.profile.P12[i];
  // User-input and elastic-subgrade classes are grouped with cohesionless soil for these rules.
  const bool b_below_granular =
      b == kSoilClassCohesionless || b == kSoilClassUserInput || b == kSoilClassElasticSubgrade;
  const bool b_below_clay_or_rock = b == kSoilClassCohesive || b == kSoilClassRock;
  // When cohesive meets cohesive or rock meets rock, the result is the mean: u = 100 and w = 200
  // give 150. Granular soil below cohesive or rock keeps the upper value u. Granular soil above
  // cohesive or rock takes the lower value w. Any other pair, such as granular over granular,
  // falls through to the error.
  switch (a) {
  case kSoilClassCohesive:
    if (b == kSoilClassCohesive) return (u + w) / 2.0;
    if (b == kSoilClassRock) return (2.0 * u + w) / 2.0;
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
    if (b_below_clay_or_rock) return w;
    break;
  default:
    break;
  }
  // The 0 returned after the error is not a strength; the caller must test failed(run.rc).
  Unsupported_Interface(run, x, i, a, b);
  return 0.0;
}

} // namespace

double fn_HB_qu_at_DepthX(Run& run, double x) {
  const SoilInput& soil = run.data.soil;
  const SoilProfile& p = soil.profile;
  const int n = Profile_Points(p);
  SoilState& st = run.soil;
  // The flag is cleared on every call. Only interior points 2..n-1 can set it, so a depth on the
  // first or last point never counts as a node.
  st.b_AtNode = false;
  for (int k = 2; k <= n - 1; ++k) {
    if (std::fabs(x - p.XP[k]) < kDepthTolerance) {
      st.b_AtNode = true;
      break;
    }
  }
  // The tip test is exact equality with the pile length, with no tolerance.
  st.b_AtTip = x == run.nodes.L;

  int i = 0;
  // i becomes the first point k from 2 up with x <= XP[k] + tolerance. With XP = 0, 10, 20 and x =
  // 15, i is 3; with CP[2] = 1000 and CP[3] = 2000, the interpolation below gives 1000 + 5 × 1000
  // / 10 = 1500.
  for (int k = 2; k <= n; ++k) {
    if (x <= p.XP[k] + kDepthTolerance) {
      i = k;
      break;
    }
  }
  // i stays 0 when x lies deeper than the last point plus the tolerance, or when the profile has
  // fewer than two points.
  if (i == 0) {
    Input_Error_5(run, x);
    return 0.0;
  }
  // The last point returns its own value directly, before the node and tip rules are considered.
  if (std::fabs(x - p.XP[n]) <= kDepthTolerance) return p.CP[n];
  if (!st.b_AtNode) {
    const double d = p.XP[i] - p.XP[i - 1];
    // Repeated or decreasing depths give zero or negative spacing. These are reported as Input
    // Error 60 instead of being divided by.
    if (d <= 0.0) {
      Input_Error_60(run, x);
      return 0.0;
    }
    return p.CP[i - 1] + (x - p.XP[i - 1]) * (p.CP[i] - p.CP[i - 1]) / d;
  }

  // At a node, x must lie within the tolerance of both the bottom of layer j and the top of layer
  // j + 1. The first such pair found is the one used.
  const int layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxSoilLayers);
  int j = 1;
  for (; j + 1 <= layers; ++j) {
    if (std::fabs(x - soil.layers[j].XLayerBottom) < kDepthTolerance &&
        std::fabs(x - soil.layers[j + 1].XLayerTop) < kDepthTolerance) {
      return Interface_Strength(run, x, i, j);
    }
  }
  // After the loop, j equals the layer count, or 1 when there are fewer than two layers; that is
  // the index reported.
  Interface_Not_Found(run, x, j);
  return 0.0;
}

} // namespace kavro
