// The small blocks of the soil-pile interaction and the control blocks of the special analyses,
// each written only when the model holds something that a fresh run does not.
#include "api/inp_writer.h"
#include "api/input_json_model.h"

namespace kavro::input_json {

namespace {

// The path of point `i` (1-based) of the list `key`: "tip_shear[0]".
std::string Item_Path(std::string_view key, int i) {
  // Model lists count from 1 and JSON paths from 0: key "tip_shear" with i = 1 gives
  // "tip_shear[0]".
  return std::string(key) + "[" + Int_Text(i - 1) + "]";
}

} // namespace

// Writes up to three blocks in a fixed order, TIP SHEAR, PILE BATTER AND SLOPE, then GROUPEFF, and
// leaves out each one whose condition fails.
void Write_Soil_Interaction_Blocks(InpText& t, const ProblemData& pd) {
  const InteractionInput& ia = pd.interaction;
  if (ia.i_NumTipShearPoints > 0) {
    t.path = "tip_shear";
    t.line("TIP SHEAR");
    // A count record comes first, then one record per point, numbered from 1.
    t.record({Int_Text(ia.i_NumTipShearPoints)});
    for (int i = 1; i <= ia.i_NumTipShearPoints; ++i) {
      const TipShearPoint& p = ia.TipShearCurve[i];
      t.path = Item_Path("tip_shear", i);
      t.record({Int_Text(i), t.real(p.displacement), t.real(p.shear)});
    }
  }
  // When written, the block always holds both angles, ground slope first, each on its own line
  // under its own path and formatted with the Degrees kind.
  if (Has_Batter_Or_Slope(ia)) {
    t.path = "batter_and_slope";
    t.line("PILE BATTER AND SLOPE");
    t.path = "batter_and_slope.ground_slope_angle";
    t.record({t.real(ia.GroundSlopeAngle, Stored::Degrees)});
    t.path = "batter_and_slope.pile_batter_angle";
    t.record({t.real(ia.PileBatterAngle, Stored::Degrees)});
  }
  const AnalysisOptions& o = pd.options;
  // The OPTIONS block already says "UsePYModifiers YES" for any nonzero count; the table itself is
  // written only when PY_Modifiers_Are_Option_Only finds it holds more than that option line
  // carries.
  if (o.i_NumPYMultipliers > 0 && !PY_Modifiers_Are_Option_Only(o, ia)) {
    t.path = "py_modifiers";
    t.line("GROUPEFF");
    t.record({Int_Text(o.i_NumPYMultipliers)});
    for (int i = 1; i <= o.i_NumPYMultipliers; ++i) {
      const PYModifierRow& r = ia.PYModifierTable[i];
      t.path = Item_Path("py_modifiers", i);
      t.record({Int_Text(i), t.real(r.depth), t.real(r.p_multiplier), t.real(r.y_multiplier)});
    }
  }
}

namespace {

void Write_Soil_Movements_And_Depths(InpText& t, const ProblemData& pd) {
  const InteractionInput& ia = pd.interaction;
  const AnalysisOptions& o = pd.options;
  // Written only while soil movement is on and points exist; the movement values use the
  // Millimetres kind, while the depths are written as read.
  if (o.b_UseSoilMovement && ia.i_NumSoilMovePoints > 0) {
    t.path = "soil_movements";
    t.line("SOIL MOVEMENTS");
    t.record({Int_Text(ia.i_NumSoilMovePoints)});
    for (int i = 1; i <= ia.i_NumSoilMovePoints; ++i) {
      const SoilMovePoint& p = ia.SoilMovementProfile[i];
      t.path = Item_Path("soil_movements", i);
      t.record({Int_Text(i), t.real(p.depth), t.real(p.movement, Stored::Millimetres)});
    }
  }
  // Unlike the movement block, this one is written whenever printing is on, even with no depths:
  // the count record is then 0 and no depth record follows.
  if (o.b_PrintPYCurves) {
    t.path = "py_output_depths";
    t.line("DEPTHS OF PRINTED P-Y CURVES");
    t.record({Int_Text(ia.i_NumPYOutputDepths)});
    for (int i = 1; i <= ia.i_NumPYOutputDepths; ++i) {
      t.path = Item_Path("py_output_depths", i);
      t.record({Int_Text(i), t.real(ia.PyOutputDepth[i].depth)});
    }
  }
}

void Write_Special_Analyses(InpText& t, const ProblemData& pd) {
  const InteractionInput& ia = pd.interaction;
  const AnalysisOptions& o = pd.options;
  // Every line of this block maps to the one path "stiffness_matrix"; method 2 alone adds the
  // maximum displacement and rotation after the three integer records.
  if (o.b_ComputeKmatrix) {
    const StiffnessMatrixControl& s = ia.stiffness;
    t.path = "stiffness_matrix";
    t.line("FOUNDATION STIFFNESS");
    t.record({Int_Text(s.i_KmatrixMethod)});
    t.record({Int_Text(s.i_NumKmatrixPoints)});
    t.record({Int_Text(s.i_KmatrixDistribution)});
    if (s.i_KmatrixMethod == 2) {
      t.record({t.real(s.KmatrixMaxDisplacement)});
      t.record({t.real(s.KmatrixMaxRotation)});
    }
  }
  // The distribution code picks the deflection records: 0 or 1 gives the maximum then the minimum,
  // 2 gives i_NumPushoverPoints explicit deflections, and any other code gives none; the axial
  // thrust record always ends the block.
  if (o.b_ComputePushover) {
    const PushoverControl& p = ia.pushover;
    t.path = "pushover";
    t.line("PILE PUSHOVER ANALYSIS DATA");
    t.record({Int_Text(p.i_PushoverFixity)});
    t.record({Int_Text(p.i_PushoverDistribution)});
    t.record({Int_Text(p.i_NumPushoverPoints)});
    if (p.i_PushoverDistribution == 0 || p.i_PushoverDistribution == 1) {
      t.record({t.real(p.PushoverMaxDeflection)});
      t.record({t.real(p.PushoverMinDeflection)});
    } else if (p.i_PushoverDistribution == 2) {
      for (int j = 1; j <= p.i_NumPushoverPoints; ++j) t.record({t.real(p.PushoverDeflections[j])});
    }
    t.record({t.real(p.PushoverAxialThrust)});
  }
  // Seven single-value records in a fixed order, all under the path "buckling"; the load count is
  // written but nothing here depends on it.
  if (o.b_ComputePileBuckling) {
    const BucklingControl& b = ia.buckling;
    t.path = "buckling";
    t.line("PILE BUCKLING ANALYSIS DATA");
    t.record({Int_Text(b.i_BucklingFixity)});
    t.record({Int_Text(b.i_NumBucklingLoads)});
    t.record({t.real(b.BucklingShear)});
    t.record({t.real(b.BucklingMoment)});
    t.record({t.real(b.BucklingSlope)});
    t.record({t.real(b.BucklingRotStiffness)});
    t.record({t.real(b.BucklingMaxLoad)});
  }
}

} // namespace

// Soil movements and p-y output depths come before the stiffness, pushover and buckling blocks.
void Write_Analysis_Blocks(InpText& t, const ProblemData& pd) {
  Write_Soil_Movements_And_Depths(t, pd);
  Write_Special_Analyses(t, pd);
}

} // namespace kavro::input_json
