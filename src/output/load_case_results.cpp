// Results report of one converged load case, with its nodal plot records and the values kept for
// the summary tables; during the pile-head stiffness analysis, the head reactions of each step and,
// after the last step, the stiffness matrix report.
//
// The node loop is the only per-node work: it completes the nodal results (moment, shear, slope,
// stress) in ascending order, tracks the maxima, writes the plot record of every node and the
// report row of every printed node. Nothing is allocated.
#include "output/load_case_results.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "output/plot_records.h"
#include "output/report_format.h"
#include "solver/fd_solver.h"

namespace kavro {

namespace {

// Values this small are printed and plotted as zero rather than as noise of the solution.
double Zero_If_Tiny(double x) { return std::fabs(x) < 1.0E-20 ? 0.0 : x; }

// True only for the two unit systems that have their own report layouts. Any other units code
// leaves out the head conditions, the table heading and the output summary, while the node loop
// and the plot records still run.
bool Has_Unit_Layouts(std::int32_t units) { return units == kUnitsUSCS || units == kUnitsSI; }

// Depth as printed in the report: feet for USCS (computation units are inches).
double Depth_In_Report_Units(double depth, std::int32_t units) {
  // Only USCS depths are converted, from inches to feet: 240.0 gives 20.0. Any other units code
  // passes the depth through unchanged.
  return units == kUnitsUSCS ? depth / 12.0 : depth;
}

// Largest magnitudes of moment and shear over the pile, sign kept; the first node wins a tie.
struct CaseMaxima {
  // All fields start at zero. If every moment on the pile is exactly zero, M stays 0 and depth_M
  // stays 0, because Keep_Larger replaces a value only when the new one is strictly larger.
  double M = 0.0;
  double V = 0.0;
  double depth_M = 0.0;
  double depth_V = 0.0;
};

// The non-LRFD heading ends the block. The LRFD heading has slightly different centring and adds a
// line naming the load combination of the case.
void Write_Results_Heading(Run& run, int load_case) {
  Channel& report = run.rc.report;
  if (!run.data.options.b_UseLRFD) {
    put(report,
        R"((/,/,80("-"),/,17X,"Computed Values of Pile Loading and Deflection",/,19X,)"
        R"("for Lateral Loading for Load Case Number ",I0,/,80("-"),/))",
        load_case);
    return;
  }
  put(report,
      R"((/,/,80("-"),/,17X,"Computed Values of Pile Loading and Deflection",/,17X,)"
      R"("for Lateral Loading for LRFD Load Case Number ",I0,/,80("-"),/))",
      load_case);
  // A case number outside 1..kMaxLRFDCombinations reads combination[0] instead of indexing past
  // the table. For example, case 0 or kMaxLRFDCombinations + 1 both give index 0.
  const int c = load_case >= 1 && load_case <= kMaxLRFDCombinations ? load_case : 0;
  put(report, R"((/,"Load Case No. ",I0,":  ",A,/,/))", load_case,
      Combination_Name(run.data.loads.combination[c]));
}

// The meaning of Condition1 and Condition2 depends on the loading type: shear and moment, shear
// and rotation, shear and rotational stiffness, displacement and moment, or displacement and
// rotation. A loading type outside these five writes nothing.
void Write_Head_Conditions_USCS(Channel& r, const HeadLoad& head) {
  const double c1 = head.Condition1;
  const double c2 = head.Condition2;
  const double q = head.AxialThrust;
  switch (head.i_LoadingType) {
  case kShearAndMoment:
    put(r, R"#(("Pile-head conditions are Shear and Moment (Loading Type 1)",/))#");
    // Each property line tabs to column 56 for "= ", then writes the value in 12 columns and the
    // unit.
    put(r, R"(("Shear force at pile head",T56,"= ",F12.1," lbs"))", c1);
    put(r, R"(("Applied moment at pile head        ",T56,"= ",F12.1," in-lbs"))", c2);
    put(r, R"(("Axial thrust load on pile head     ",T56,"= ",F12.1," lbs",/))", q);
    break;
  case kShearAndSlope:
    put(r, R"#(("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",/))#");
    put(r, R"(("Shear force at pile head",T56,"= ",F12.1," lbs"))", c1);
    put(r, R"(("Rotation of pile head   ",T56,"= ",ES12.3," radians"))", c2);
    put(r, R"(("Axial load at pile head ",T56,"= ",F12.1," lbs",/))", q);
    break;
  case kShearAndRotStiffness:
    put(r,
        R"#(("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",/,)#"
        R"("Shear force at pile head",T56,"= ",F12.1,1X,"lb",/,)"
        R"("Rotational stiffness    ",T56,"= ",F12.1,1X,"in-lb/rad",/,)"
        R"("Axial load at pile head ",T56,"= ",F12.1,1X,"lbs",/))",
        c1, c2, q);
    break;
  case kDeflectionAndMoment:
    put(r,
        R"#(("Pile-head conditions are Displacement and Moment (Loading Type 4)",/,)#"
        R"("Displacement of pile head",T56,"= ",F12.6,1X,"inches",/,)"
        R"("Moment at pile head      ",T56,"= ",F12.1,1X,"in-lbs",/,)"
        R"("Axial load at pile head  ",T56,"= ",F12.1,1X,"lbs",/))",
        c1, c2, q);
    break;
  case kDeflectionAndSlope:
    put(r,
        R"#(("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",/,)#"
        R"("Displacement of pile head",T56,"= ",F12.6,1X,"inches",/,)"
        R"("Rotation of pile head    ",T56,"= ",ES12.3,1X,"radians",/,)"
        R"("Axial load on pile head  ",T56,"= ",F12.1,1X,"lbs",/))",
        c1, c2, q);
    break;
  default:
    break;
  }
}

// This has the same five cases as the USCS version with SI unit texts. Loading type 2 prints its
// forces with one decimal, and the other types print them with three.
void Write_Head_Conditions_SI(Channel& r, const HeadLoad& head) {
  const double c1 = head.Condition1;
  const double c2 = head.Condition2;
  const double q = head.AxialThrust;
  switch (head.i_LoadingType) {
  case kShearAndMoment:
    put(r, R"#(("Pile-head conditions are Shear and Moment (Loading Type 1)",/))#");
    put(r, R"(("Shear force at pile head",T56,"= ",F12.3," kN"))", c1);
    put(r, R"(("Applied moment at pile head        ",T56,"= ",F12.3," kN-m"))", c2);
    put(r, R"(("Axial thrust load on pile head     ",T56,"= ",F12.3," kN",/))", q);
    break;
  case kShearAndSlope:
    put(r, R"#(("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",/))#");
    put(r, R"(("Shear force at pile head",T56,"= ",F12.1," kN"))", c1);
    put(r, R"(("Rotation of pile head   ",T56,"= ",ES12.3," radians"))", c2);
    put(r, R"(("Axial load at pile head ",T56,"= ",F12.1," kN",/))", q);
    break;
  case kShearAndRotStiffness:
    put(r,
        R"#(("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",/,)#"
        R"("Shear force at pile head",T56,"= ",F12.3,1X,"kN",/,)"
        R"("Rotational stiffness    ",T56,"= ",F12.3,1X,"kN-m/rad",/,)"
        R"("Axial load at pile head ",T56,"= ",F12.3,1X,"kN",/))",
        c1, c2, q);
    break;
  case kDeflectionAndMoment:
    put(r,
        R"#(("Pile-head conditions are Displacement and Moment (Loading Type 4)",/,)#"
        R"("Displacement of pile head",T56,"= ",F12.6,1X,"meters",/,)"
        R"("Moment at pile head      ",T56,"= ",F12.3,1X,"kN-m",/,)"
        R"("Axial load at pile head  ",T56,"= ",F12.3,1X,"kN",/))",
        c1, c2, q);
    break;
  case kDeflectionAndSlope:
    put(r,
        R"#(("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",/,)#"
        R"("Displacement of pile head",T56,"= ",F12.6,1X,"meters",/,)"
        R"("Rotation of pile head    ",T56,"= ",ES12.3,1X,"radians",/,)"
        R"("Axial load on pile head  ",T56,"= ",F12.3,1X,"kN",/))",
        c1, c2, q);
    break;
  default:
    break;
  }
}

// At most one of the two unit writers runs. The fixed-head or rotated-head note follows only for
// loading type 2 under a unit system that has layouts.
void Write_Head_Conditions(Channel& r, const HeadLoad& head, std::int32_t units) {
  if (units == kUnitsUSCS) Write_Head_Conditions_USCS(r, head);
  if (units == kUnitsSI) Write_Head_Conditions_SI(r, head);
  if (!Has_Unit_Layouts(units) || head.i_LoadingType != kShearAndSlope) return;
  // A zero imposed slope is how a fixed head is entered.
  if (std::fabs(head.Condition2) < 1.0E-10) {
    put(r, R"#(("(Zero slope for this load indicates fixed-head conditions)",/))#");
  } else {
    put(r, R"#(("(Non-zero slope for this load does indicates rotated pile-head condition)",/))#");
  }
}

// The three title lines and the dash line must line up with the ten columns that Write_Table_Row
// writes. Changing one without the other misaligns the table.
void Write_Table_Heading(Channel& r, std::int32_t units) {
  put(r, R"(("   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   )"
         R"(Soil Res.  Soil Spr.   Distrib. "))");
  put(r, R"(("     X         y        Moment     Force         S       Stress   Stiffness      )"
         R"(p         Es*h    Lat. Load "))");
  if (units == kUnitsUSCS) {
    put(r, R"(("   feet      inches     in-lbs      lbs       radians     psi*      lb-in^2    )"
           R"(lb/in      lb/inch    lb/inch "))");
  } else {
    put(r, R"(("   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     )"
           R"(kN/m        kN/m      kN/m    "))");
  }
  // Ten groups of ten dashes, each followed by a blank, give one underline per column.
  put(r, R"((10(10("-"),1X)))");
}

// Soil reaction per length at node i; with soil movements it acts on the relative deflection.
double Soil_Reaction(const Run& run, int i) {
  // With soil movement, the reaction acts on the deflection relative to the soil, less the force
  // Fs. For example, y=0.5, ys=0.2, Es=100, Fs=0 gives p = -30. Without soil movement the reaction
  // is simply -Es*y.
  const NodeArrays& nd = run.nodes;
  double p = 0.0;
  if (run.data.options.b_UseSoilMovement) {
    p = -(nd.y[i] - nd.ys[i]) * nd.Es[i] - nd.Fs[i];
  } else {
    p = -nd.Es[i] * nd.y[i];
  }
  // A NaN at a node with zero deflection, as when Es is infinite, becomes 0. A NaN at any other
  // node is returned unchanged.
  if (std::isnan(p) && nd.y[i] == 0.0) p = 0.0;
  return p;
}

// Keeps the first value of largest magnitude: a later node replaces it only when strictly larger.
void Keep_Larger(double value, double& kept, double depth, double& kept_depth) {
  // A tie keeps the first node. Moments of -5 at node 2 and +5 at node 7 keep -5 and node 2's
  // depth.
  if (std::fabs(value) > std::fabs(kept)) {
    kept = value;
    kept_depth = depth;
  }
}

// Sections are numbered from 1. A node whose section number is outside 1..kMaxSections is ignored.
// The comparison starts from the zeros the caller fills in before the node loop, and the winning
// node index is stored next to each maximum.
void Track_Section_Maxima(const NodeArrays& nd, int i, LoadCaseSummary& sum) {
  const int s = nd.section[i];
  if (s < 1 || s > kMaxSections) return;
  if (std::fabs(nd.M[i]) > std::fabs(sum.SectionMaxMoment[s])) {
    sum.SectionMaxMoment[s] = nd.M[i];
    sum.i_NodeMaxMoment[s] = i;
  }
  if (std::fabs(nd.V[i]) > std::fabs(sum.SectionMaxShear[s])) {
    sum.SectionMaxShear[s] = nd.V[i];
    sum.i_NodeMaxShear[s] = i;
  }
}

// Soil spring of node i: its modulus over its tributary length (half an increment at the ends).
double Soil_Spring(const NodeArrays& nd, int i) {
  // Nodes run from 1 to n, and the end nodes get half a tributary length. For example, Es=100 and
  // h=12 give 1200 at an interior node and 600 at node 1 or node n.
  if (i == 1 || i == nd.n) return 0.5 * nd.Es[i] * nd.h;
  return nd.Es[i] * nd.h;
}

void Write_Table_Row(Channel& r, const NodeArrays& nd, int i, const NodePlotValues& v,
                     std::int32_t units) {
  // Depth, deflection, moment, shear and soil reaction come from the plot values, so tiny values
  // print as zero exactly as they are plotted. Slope, stress, EI and Qs are printed raw from the
  // node arrays. Depth takes 10 columns and every other value takes 11.
  Write_Real(r, Depth_In_Report_Units(v.depth, units), 10);
  Write_Real(r, v.y, 11);
  Write_Real(r, v.M, 11);
  Write_Real(r, v.V, 11);
  Write_Real(r, nd.S[i], 11);
  Write_Real(r, nd.stress[i], 11);
  Write_Real(r, nd.EI[i], 11);
  Write_Real(r, v.p, 11);
  Write_Real(r, Soil_Spring(nd, i), 11);
  Write_Real(r, nd.Qs[i], 11);
  End_Line(r);
}

// Completes the nodal results down the pile, writes the plot record of every node and the report
// row of every printed node, and keeps the maxima of the case.
void Report_Nodes(Run& run, bool print_rows, CaseMaxima& max, LoadCaseSummary& sum) {
  NodeArrays& nd = run.nodes;
  const std::int32_t units = run.data.options.IUNITS;
  // A print increment below 1 is treated as 1. Rows are printed at nodes 1, 1+inc, 1+2*inc and so
  // on; an increment of 5 prints nodes 1, 6, 11, and so on.
  const int increment =
      run.data.options.i_PrintIncrement >= 1 ? run.data.options.i_PrintIncrement : 1;
  for (int i = 1; i <= nd.n; ++i) {
    // This must come first for each node, because the maxima, the soil reaction and the row below
    // all read M, V, S and stress of node i, which this call completes.
    Compute_Nodal_Results(run, i);
    const double depth = nd.s[i];
    Keep_Larger(nd.M[i], max.M, depth, max.depth_M);
    Keep_Larger(nd.V[i], max.V, depth, max.depth_V);
    Track_Section_Maxima(nd, i, sum);
    const double p = Soil_Reaction(run, i);
    // The reaction is stored back into the node arrays so later readers see this case's values.
    nd.p[i] = p;
    // Depth stays in computation units here. Write_Plot_Line10 receives the units code, and only
    // the report row converts depth to feet.
    const NodePlotValues v{depth,
                           Zero_If_Tiny(nd.y[i]),
                           Zero_If_Tiny(nd.M[i]),
                           Zero_If_Tiny(nd.V[i]),
                           Zero_If_Tiny(p),
                           nd.EI[i]};
    // A plot record is written for every node, whether or not table rows are printed.
    Write_Plot_Line10(run.rc.plot, i, v, units);
    if (print_rows && (i - 1) % increment == 0) Write_Table_Row(run.rc.report, nd, i, v, units);
  }
}

bool All_Sections_Elastic(const Run& run) {
  const SectionInput& sections = run.data.sections;
  // The loop stops at the lesser of i_NumSections and kMaxSections. With zero sections it returns
  // true, which selects the elastic stress note.
  for (int s = 1; s <= sections.i_NumSections && s <= kMaxSections; ++s) {
    if (sections.PileSection[s].i_SectionType != kElasticSection) return false;
  }
  return true;
}

// Only elastic sections have a meaningful combined stress; nonlinear sections get a caution.
void Write_Stress_Note(Run& run) {
  Channel& r = run.rc.report;
  // The elastic note is used only when every section is elastic. A single nonlinear section
  // switches the report to the longer caution.
  if (All_Sections_Elastic(run)) {
    put(r,
        R"((/,"* The above values of total stress are combined axial and bending stresses. ",/))");
    return;
  }
  put(r,
      R"((/,"* This analysis computed pile response using nonlinear moment-curvature )"
      R"(relationships.  ",/,)"
      R"("  Values of total stress due to combined axial and bending stresses are computed )"
      R"(only   ",/,)"
      R"("  for elastic sections only and do not equal the actual stresses in concrete and )"
      R"(steel. ",/,)"
      R"("  Stresses in concrete and steel may be interpolated from the output for nonlinear ",/,)"
      R"("  bending properties relative to the magnitude of bending moment developed in the )"
      R"(pile.",/))");
}

// Points where the deflected pile crosses its original axis: strict sign changes between nodes.
int Count_Zero_Deflection_Points(const NodeArrays& nd) {
  int count = 0;
  for (int i = 1; i < nd.n; ++i) {
    const double a = nd.y[i];
    const double b = nd.y[i + 1];
    // Only strict sign changes between neighbouring nodes count. Deflections 1, 0, -1 count no
    // crossing, because a node exactly at zero breaks the pair test, while 1, -1 counts one
    // crossing.
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
  }
  return count;
}

void Write_Summary_Line(Channel& r, const char* label, double value, const char* unit) {
  // The `$` keeps the line open, so the label, the 14-column value and the unit share one line.
  // The unit's plain (A) layout ends that line.
  put(r, "(A,$)", label);
  Write_Real(r, value, 14);
  put(r, "(A)", unit);
}

void Write_Summary_Count(Channel& r, const char* label, int value) {
  put(r, "(A,$)", label);
  // The same shape as Write_Summary_Line, for a whole number, with the line ended explicitly.
  Write_Int(r, value, 14);
  End_Line(r);
}

void Write_Output_Summary(Run& run, int load_case, int iterations, const LoadCaseSummary& sum,
                          int zero_points) {
  Channel& r = run.rc.report;
  const std::int32_t units = run.data.options.IUNITS;
  // This is called only when the units have layouts, so any code other than USCS here means SI
  // labels.
  const bool uscs = units == kUnitsUSCS;
  put(r, R"((/,"Output Summary for Load Case No. ",I0,":",/))", load_case);
  Write_Summary_Line(r, "Pile-head deflection             = ", sum.TopDeflection,
                     uscs ? " inches" : " meters");
  Write_Summary_Line(r, "Computed slope at pile head      = ", sum.TopRotation, " radians");
  Write_Summary_Line(r, "Maximum bending moment           = ", sum.MaxMoment,
                     uscs ? " inch-lbs" : " kN-m");
  Write_Summary_Line(r, "Maximum shear force              = ", sum.MaxShear, uscs ? " lbs" : " kN");
  const char* depth_unit = uscs ? " feet below pile head" : " meters below pile head";
  // The depths are converted like the table depths: 240 inches prints as 20.0 feet below the pile
  // head.
  Write_Summary_Line(r, "Depth of maximum bending moment  = ",
                     Depth_In_Report_Units(sum.DepthMaxMoment, units), depth_unit);
  Write_Summary_Line(r, "Depth of maximum shear force     = ",
                     Depth_In_Report_Units(sum.DepthMaxShear, units), depth_unit);
  Write_Summary_Count(r, "Number of iterations             = ", iterations);
  Write_Summary_Count(r, "Number of zero deflection points = ", zero_points);
  End_Line(r);
}

// During the stiffness analysis only the pile-head reactions of the step are kept; the report of
// the stiffness matrix follows the last step, and the run's report goes on as after the last
// load case.
void Record_Stiffness_Step(Run& run, int step) {
  // Only node 1 is completed during a stiffness step, so deeper nodes keep whatever the solver
  // left. A step outside 1..kMaxSummaryCases is solved but not stored.
  Compute_Nodal_Results(run, 1);
  const NodeArrays& nd = run.nodes;
  if (step >= 1 && step <= kMaxSummaryCases) {
    // This is aggregate initialization, so the four head values must follow the declared field
    // order of StiffnessStepValues.
    run.results.StiffnessStep[step] = {nd.y[1], nd.S[1], nd.V[1], nd.M[1]};
  }
  // The last load number triggers the matrix report. It then writes the buckling heading that
  // Write_Load_Case_Results would otherwise write after its last case.
  if (step != run.data.loads.i_NumLoads) return;
  Write_Stiffness_Matrix_Report(run);
  if (run.data.options.b_ComputePileBuckling) {
    Write_Buckling_Heading(run.rc.report, run.data.interaction.buckling.i_BucklingFixity);
  }
}

void Write_Stiffness_Heading(Channel& r, std::int32_t method) {
  put(r, R"((/,/,80("-")))");
  put(r, R"((19X,"    Computed Pile-head Stiffness Matrix Values   "))");
  put(r, R"((19X,"         K22, K23, K32, K33 for Pile Head        "))");
  put(r, R"((80("-"),/))");
  put(r, R"(("Computation Method Used for Pile-head Stiffnesses"))");
  put(r, R"((49("-"),/))");
  // Methods 0 to 2 each print one line naming the basis of the displacements. Any other value
  // prints only the heading.
  switch (method) {
  case 0:
    put(r, R"(("  Computations Based on Loads Defined in Load Case 1",/))");
    break;
  case 1:
    put(r, R"(("  Computations Based Maximum Displacements Computed in Load Case 1",/))");
    break;
  case 2:
    put(r, R"(("  Computations Based on Input Maximum Displacements",/))");
    break;
  default:
    break;
  }
}

// Stiffness per unit head deflection (displaced steps) or rotation (rotated steps); a step with
// no movement gives an infinite or undefined term, printed as it comes.
double Stiffness_Term(double reaction, double movement) { return std::fabs(reaction / movement); }

void Write_Stiffness_Row(Channel& r, const StiffnessStepValues& step, double k_shear,
                         double k_moment) {
  // Deflection keeps its sign, while rotation, shear and moment are printed as magnitudes, each in
  // 13 columns.
  Write_Real(r, step.TopDeflection, 13);
  Write_Real(r, std::fabs(step.TopRotation), 13);
  Write_Real(r, std::fabs(step.TopShear), 13);
  Write_Real(r, std::fabs(step.TopMoment), 13);
  Write_Real(r, k_shear, 13);
  Write_Real(r, k_moment, 13);
  End_Line(r);
}

// Both tables share this underline, with six dash fields for the six row columns.
constexpr std::string_view kStiffnessDashes =
    R"(("  -----------  -----------  -----------  -----------  -----------  -----------"))";

// K22 and K32: steps 1 .. K, head held against rotation.
void Write_Displaced_Table(Channel& r, const ResultsState& results, int K, std::int32_t units) {
  put(r, R"((/,"  The K22 and K32 stiffnesses are computed using the zero rotation and shear "))");
  put(r, R"(("  pile-head condition. "))");
  put(r, R"#((/,"  K22 = abs(Shear Reaction/Top y)",/,"  K32 = abs(Moment Reaction/Top y)",/))#");
  put(r, R"(("    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K22          K32    "))");
  put(r, R"(("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    "))");
  if (units == kUnitsUSCS) {
    put(r, R"(("     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "))");
  } else {
    put(r, R"(("     meters       radians       kN          kN-m         kN/m         kN-m/m  "))");
  }
  put(r, kStiffnessDashes);
  // Steps 1..K hold the displaced, unrotated head. For example, a shear of 2000 lbs at y=0.5 in
  // gives K22 = 4000 lb/in.
  for (int j = 1; j <= K; ++j) {
    const StiffnessStepValues& s = results.StiffnessStep[j];
    Write_Stiffness_Row(r, s, Stiffness_Term(s.TopShear, s.TopDeflection),
                        Stiffness_Term(s.TopMoment, s.TopDeflection));
  }
}

// K23 and K33: steps K + 1 .. 2K, head held against translation.
void Write_Rotated_Table(Channel& r, const ResultsState& results, int K, std::int32_t units) {
  put(r, R"((/,"  The K23 and K33 stiffnesses are computed using the zero displacment and )"
         R"(moment "))");
  put(r, R"(("  pile-head condition. "))");
  put(r, R"#((/,"  K23 = abs(Shear Reaction/Top Rotation) "))#");
  put(r, R"#(("  K33 = abs(Moment Reaction/Top Rotation)",/))#");
  put(r, R"(("    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K23          K33    "))");
  if (units == kUnitsUSCS) {
    put(r, R"(("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "))");
    put(r, R"(("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "))");
  } else {
    put(r, R"(("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  "))");
    put(r, R"(("     meters       radians       kN           kN-m        kN/rad      kN-m/rad "))");
  }
  put(r, kStiffnessDashes);
  // Steps K+1..2K hold the rotated, undisplaced head. With K=3 that means steps 4, 5 and 6. A
  // moment of 1.0E6 in-lb at a rotation of 0.002 gives K33 = 5.0E8 in-lb/rad.
  for (int i = K + 1; i <= 2 * K; ++i) {
    const StiffnessStepValues& s = results.StiffnessStep[i];
    Write_Stiffness_Row(r, s, Stiffness_Term(s.TopShear, s.TopRotation),
                        Stiffness_Term(s.TopMoment, s.TopRotation));
  }
  End_Line(r);
}

// Line 14, then one Line 15 per point pairing displaced step j with rotated step K + j.
void Write_Stiffness_Plot_Records(Channel& plot, const ResultsState& results, int K) {
  Write_Plot_Line14(plot, K);
  for (int j = 1; j <= K; ++j) {
    const StiffnessStepValues& d = results.StiffnessStep[j];
    const StiffnessStepValues& t = results.StiffnessStep[K + j];
    StiffnessPlotValues v;
    v.V = d.TopShear;
    v.M = t.TopMoment;
    v.K22 = Stiffness_Term(d.TopShear, d.TopDeflection);
    v.K23 = Stiffness_Term(t.TopShear, t.TopRotation);
    v.K32 = Stiffness_Term(d.TopMoment, d.TopDeflection);
    v.K33 = Stiffness_Term(t.TopMoment, t.TopRotation);
    v.top_deflection = d.TopDeflection;
    v.top_rotation = t.TopRotation;
    Write_Plot_Line15(plot, v);
  }
}

void Store_Case_Values(const NodeArrays& nd, const CaseMaxima& max, LoadCaseSummary& sum) {
  // The head conditions are copied from the loads applied to the nodes. The top shear, deflection
  // and rotation come from node 1, which the node loop has already completed.
  sum.i_LoadingType = nd.head.i_LoadingType;
  sum.Condition1 = nd.head.Condition1;
  sum.Condition2 = nd.head.Condition2;
  sum.AxialThrust = nd.head.AxialThrust;
  sum.TopShear = nd.V[1];
  sum.TopDeflection = nd.y[1];
  sum.TopRotation = nd.S[1];
  sum.MaxMoment = max.M;
  sum.MaxShear = max.V;
  sum.DepthMaxMoment = max.depth_M;
  sum.DepthMaxShear = max.depth_V;
}

} // namespace

void Write_Load_Case_Results(Run& run, int load_case, int iterations) {
  // While the stiffness analysis runs, a converged case only records its head reactions. No
  // heading, table, summary or buckling heading is written here.
  if (run.results.b_StiffnessInProgress) {
    Record_Stiffness_Step(run, load_case);
    return;
  }
  const AnalysisOptions& opt = run.data.options;
  Channel& report = run.rc.report;
  // In summary-only mode, the node loop still runs for the plot records and the stored values, but
  // no report text is written except the buckling heading.
  const bool full = !opt.b_PrintSummaryOnly;
  const bool unit_layouts = Has_Unit_Layouts(opt.IUNITS);
  if (full) Write_Results_Heading(run, load_case);
  if (load_case == 1) {
    Write_Plot_Line9(run.rc.plot, run.data.loads.i_NumLoads, run.nodes.n, opt.IUNITS);
  }
  if (full) Write_Head_Conditions(report, run.nodes.head, opt.IUNITS);
  // The node table is written only for a full lateral analysis.
  const bool table = full && opt.i_Analysis_Type == kAnalysisLateral;
  if (table && unit_layouts) Write_Table_Heading(report, opt.IUNITS);

  // Cases beyond the summary table are reported but not kept.
  LoadCaseSummary scratch;
  // A case number outside 1..kMaxSummaryCases writes into a local scratch summary, so its maxima
  // are computed and printed but dropped afterwards.
  LoadCaseSummary& sum =
      load_case >= 1 && load_case <= kMaxSummaryCases ? run.results.summary[load_case] : scratch;
  // The section maxima must start at zero, because Track_Section_Maxima compares against the
  // stored values. Without this reset, values left from an earlier use of the slot would win.
  sum.SectionMaxMoment.fill(0.0);
  sum.SectionMaxShear.fill(0.0);
  sum.i_NodeMaxMoment.fill(0);
  sum.i_NodeMaxShear.fill(0);
  CaseMaxima max;
  // This runs even without a table, because the plot records, the maxima and the stored reactions
  // all come from this loop.
  Report_Nodes(run, table, max, sum);
  if (table) Write_Stress_Note(run);
  // This comes after the loop, so that the maxima are final and node 1's results are complete.
  Store_Case_Values(run.nodes, max, sum);
  sum.i_Iterations = iterations;

  if (full && unit_layouts) {
    Write_Output_Summary(run, load_case, iterations, sum, Count_Zero_Deflection_Points(run.nodes));
  }
  // The buckling heading follows the last load case, so the buckling results that come after
  // appear under it.
  if (load_case == run.data.loads.i_NumLoads && opt.b_ComputePileBuckling) {
    Write_Buckling_Heading(report, run.data.interaction.buckling.i_BucklingFixity);
  }
}

void Write_Stiffness_Matrix_Report(Run& run) {
  Channel& r = run.rc.report;
  const StiffnessMatrixControl& sc = run.data.interaction.stiffness;
  const int K = std::clamp(sc.i_NumKmatrixPoints, 0, kMaxKmatrixPoints);
  Write_Stiffness_Heading(r, sc.i_KmatrixMethod);
  // The plot records are written before the report tables. Both read the same stored steps, so
  // neither changes what the other shows.
  Write_Stiffness_Plot_Records(run.rc.plot, run.results, K);
  Write_Displaced_Table(r, run.results, K, run.data.options.IUNITS);
  Write_Rotated_Table(r, run.results, K, run.data.options.IUNITS);
}

void Write_Buckling_Heading(Channel& report, std::int32_t fixity) {
  put(report, R"((/,/,80("-")))");
  put(report, R"((24X,"Results of Pile Buckling Analysis"))");
  put(report, R"((80("-"),/))");
  put(report, R"(("Computation Pile-head LoadingCondition Used for Pile Buckling Analyses"))");
  put(report, R"((70("-"),/))");
  // Fixity values 0 to 2 name the pile-head condition used. Any other value leaves only the
  // heading.
  switch (fixity) {
  case 0:
    put(report, R"(("  Computations Used Shear and Moment Condition",/))");
    break;
  case 1:
    put(report, R"(("  Computations Used Shear and Pile-head Slope Condition",/))");
    break;
  case 2:
    put(report, R"(("  Computations Used Shear and Rotational Stiffness Condition",/))");
    break;
  default:
    break;
  }
}

} // namespace kavro
