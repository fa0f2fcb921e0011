// Pile model, finite-difference solver and nonlinear iteration.
//
// The solver is checked against closed-form solutions of a beam on an elastic subgrade,
// EI y'''' + Q y'' + k y = 0: a long pile (decaying solution) for every pile-head condition, and a
// short rigid pile for the conditions at the tip. The discretisation error is of order (beta h)^2
// with beta = (k / 4EI)^(1/4), so the tolerances follow from the increment length.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>

#include "engine/load_case_driver.h"
#include "engine/run.h"
#include "output/unit_labels.h"
#include "run_folder.h"
#include "solver/fd_solver.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"
#include "linear_pile.h"

namespace kavro {
namespace {

using cplx = std::complex<double>;

// A vertical elastic pile of one section with uniform stiffness EI, width 12, in USCS units.
std::unique_ptr<Run> Elastic_Pile(int increments, double L, double EI) {
  auto run = test::Elastic_Pile_Input(EI, L, increments);
  run->driver.current_case = 1;
  Build_Pile_Nodes(*run);
  return run;
}

void Set_Subgrade(Run& run, double k) {
  for (int m = 1; m <= run.nodes.n; ++m) run.nodes.Es[m] = k;
}

void Solve(Run& run, int type, double c1, double c2, double Q = 0.0) {
  PileHeadLoad load;
  load.i_LoadingType = type;
  load.Condition1 = c1;
  load.Condition2 = c2;
  load.AxialThrust = Q;
  Set_Head_Conditions(run, load);
  Solve_Pile_Deflections(run, 1);
  for (int m = 1; m <= run.nodes.n; ++m) Compute_Nodal_Results(run, m);
}

struct HeadValues {
  double y, slope, moment, shear;
};

// Pile head of a long pile: y = Re[C exp(lambda x)] with lambda the root of
// EI l^4 + Q l^2 + k = 0 that decays with depth; the two head conditions fix C.
HeadValues Long_Pile_Head(double EI, double k, double Q, int type, double c1, double c2) {
  const cplx lam2 = cplx(-Q, std::sqrt(4.0 * EI * k - Q * Q)) / (2.0 * EI);
  cplx lam = std::sqrt(lam2);
  if (lam.real() > 0.0) lam = -lam;
  // Each head quantity is Re[C z] for a z of its own: u Re z - v Im z with C = u + i v.
  const cplx deflection = 1.0, slope = lam, moment = EI * lam * lam;
  const cplx shear = EI * lam * lam * lam + Q * lam;
  cplx z1, z2;
  double r1 = c1, r2 = c2;
  switch (type) {
  case 1:
    z1 = shear, z2 = moment;
    break;
  case 2:
    z1 = shear, z2 = slope;
    break;
  case 3:
    z1 = shear, z2 = moment - c2 * slope, r2 = 0.0;
    break;
  case 4:
    z1 = deflection, z2 = moment;
    break;
  default:
    z1 = deflection, z2 = slope;
    break;
  }
  const double det = -z1.real() * z2.imag() + z1.imag() * z2.real();
  const double u = (-r1 * z2.imag() + z1.imag() * r2) / det;
  const double v = (z1.real() * r2 - z2.real() * r1) / det;
  const cplx C(u, v);
  return {u, (C * slope).real(), (C * moment).real(), (C * shear).real()};
}

struct LongPileCase {
  const char* name;
  int type;
  double c1, c2, Q;
};

class LongPile : public ::testing::TestWithParam<LongPileCase> {};

// EI = 1e10 lb-in^2 and k = 1000 psi give beta = 0.0126 /in: a 2000-inch pile is 25/beta long,
// so the tip does not reach the head. With 500 increments beta h = 0.05.
TEST_P(LongPile, HeadMatchesClosedForm) {
  const LongPileCase& c = GetParam();
  const double EI = 1.0E10, k = 1000.0, L = 2000.0;
  auto run = Elastic_Pile(500, L, EI);
  Set_Subgrade(*run, k);
  Solve(*run, c.type, c.c1, c.c2, c.Q);
  ASSERT_EQ(run->rc.status, 0);
  const HeadValues ref = Long_Pile_Head(EI, k, c.Q, c.type, c.c1, c.c2);
  const double bh = std::pow(k / (4.0 * EI), 0.25) * run->nodes.h;
  // Relative; the error of a free head is (beta h)^2 / 4, and where the contributions of the two
  // head conditions partly cancel the relative error of the sum grows a little.
  const double tol = 2.0 * bh * bh;
  const NodeArrays& nd = run->nodes;
  EXPECT_NEAR(nd.y[1], ref.y, tol * std::fabs(ref.y));
  EXPECT_NEAR(nd.head.HeadMoment, ref.moment, tol * std::fabs(ref.moment));
  EXPECT_NEAR(nd.head.HeadShear, ref.shear, tol * std::fabs(ref.shear));
  if (c.type != 5) {
    EXPECT_NEAR(nd.S[1], ref.slope, tol * std::fabs(ref.slope) + 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LongPile,
    ::testing::Values(LongPileCase{"FreeHeadShear", 1, 1.0E4, 0.0, 0.0},
                      LongPileCase{"FreeHeadMoment", 1, 0.0, 1.0E6, 0.0},
                      LongPileCase{"FixedHead", 2, 1.0E4, 0.0, 0.0},
                      LongPileCase{"RotatedHead", 2, 1.0E4, -0.002, 0.0},
                      LongPileCase{"RotationalRestraint", 3, 1.0E4, 1.0E8, 0.0},
                      LongPileCase{"DeflectionAndMoment", 4, 0.5, 2.0E5, 0.0},
                      LongPileCase{"DeflectionAndSlope", 5, 0.5, -0.001, 0.0},
                      LongPileCase{"ShearUnderCompression", 1, 1.0E4, 1.0E6, 2.0E6},
                      LongPileCase{"ShearUnderTension", 1, 1.0E4, 1.0E6, -2.0E6},
                      LongPileCase{"FixedHeadUnderCompression", 2, 1.0E4, 0.0, 3.0E6},
                      LongPileCase{"RestraintUnderCompression", 3, 1.0E4, 1.0E8, 3.0E6}),
    [](const auto& info) { return std::string(info.param.name); });

// Halving the increment length divides the error of the head deflection by four.
TEST(Solver, ErrorIsSecondOrderInIncrementLength) {
  const double EI = 1.0E10, k = 1000.0, L = 2000.0, V = 1.0E4, Q = 2.0E6;
  const double exact = Long_Pile_Head(EI, k, Q, 1, V, 0.0).y;
  double error[2];
  for (int i = 0; i < 2; ++i) {
    auto run = Elastic_Pile(100 << i, L, EI);
    Set_Subgrade(*run, k);
    Solve(*run, 1, V, 0.0, Q);
    error[i] = std::fabs(run->nodes.y[1] - exact);
  }
  EXPECT_NEAR(error[0] / error[1], 4.0, 0.2);
}

// A rigid pile in a uniform subgrade: force and moment equilibrium of the soil reactions give
// the head deflection and the rotation in closed form; a tip shear resistance F adds to both.
TEST(Solver, RigidPileTipConditions) {
  const double L = 100.0, k = 100.0, V = 1000.0, F = V / 4.0;
  // kL^4/EI = 0.01 keeps the pile rigid to about 1e-4 while the subgrade still counts in the
  // difference equations (a stiffer pile loses the springs to round-off).
  auto run = Elastic_Pile(100, L, 1.0E12);
  Set_Subgrade(*run, k);
  Solve(*run, 1, V, 0.0);
  const NodeArrays& nd = run->nodes;
  const int n = nd.n;
  EXPECT_NEAR(nd.y[1], 4.0 * V / (k * L), 1e-3 * 4.0 * V / (k * L));
  EXPECT_NEAR(nd.y[n], -2.0 * V / (k * L), 1e-3 * 2.0 * V / (k * L));
  EXPECT_DOUBLE_EQ(nd.y[n + 1] - 2.0 * nd.y[n] + nd.y[n - 1], 0.0);
  EXPECT_EQ(nd.solver.Vt, 0.0);

  // Constant tip resistance F: opposes the tip movement from the second pass on.
  auto& curve = run->data.interaction;
  curve.i_NumTipShearPoints = 2;
  curve.TipShearCurve[1] = {0.0, F};
  curve.TipShearCurve[2] = {1.0E6, F};
  Solve_Pile_Deflections(*run, 2);
  EXPECT_EQ(run->nodes.solver.Vt, -F);
  EXPECT_NEAR(nd.y[1], (4.0 * V - 2.0 * F) / (k * L), 1e-3 * V / (k * L));
  EXPECT_NEAR(nd.y[n], (4.0 * F - 2.0 * V) / (k * L), 1e-3 * V / (k * L));
}

// With varying stiffness, soil modulus, load and thrust, the deflections satisfy the difference
// equation at every node whose stencil stays within the stored nodes.
TEST(Solver, DeflectionsSatisfyDifferenceEquation) {
  auto run = Elastic_Pile(60, 600.0, 1.0E9);
  NodeArrays& nd = run->nodes;
  for (int m = 1; m <= nd.n; ++m) {
    nd.EI[m] = 1.0E9 * (1.0 + 0.5 * std::sin(0.1 * m));
    nd.Es[m] = 200.0 + 10.0 * m;
    nd.Qs[m] = 5.0 * std::cos(0.2 * m);
  }
  Solve(*run, 3, 2000.0, 5.0E7, 1.0E5);
  const double Q = 1.0E5, E2 = nd.h * nd.h, E4 = E2 * E2;
  auto R = [&](int m) { return nd.EI[m < 1 ? 1 : m]; };
  for (int m = 1; m <= nd.n - 1; ++m) {
    const double lhs = R(m - 1) * nd.y[m - 2] - (2 * R(m - 1) + 2 * R(m) - Q * E2) * nd.y[m - 1] +
                       (R(m - 1) + 4 * R(m) + R(m + 1) - 2 * Q * E2 + nd.Es[m] * E4) * nd.y[m] -
                       (2 * R(m) + 2 * R(m + 1) - Q * E2) * nd.y[m + 1] + R(m + 1) * nd.y[m + 2];
    const double scale = 4 * R(m) * std::fabs(nd.y[m]) + std::fabs(nd.Qs[m] * E4);
    EXPECT_NEAR(lhs, nd.Qs[m] * E4, 1e-9 * scale) << "node " << m;
  }
}

// Head conditions that the solution must meet exactly, and the convergence measures of a first
// pass from zero deflections.
TEST(Solver, ExactHeadConditionsAndFirstPassMeasures) {
  auto run = Elastic_Pile(100, 1000.0, 1.0E10);
  Set_Subgrade(*run, 500.0);
  NodeArrays& nd = run->nodes;

  Solve(*run, 4, 0.0, 0.0);
  EXPECT_EQ(nd.y[1], 0.0);

  Solve(*run, 2, 5000.0, 0.0);
  EXPECT_DOUBLE_EQ(nd.y[2], nd.y[0]);

  Solve(*run, 3, 5000.0, 0.0);
  const double restrained = nd.y[1];
  Solve(*run, 1, 5000.0, 0.0);
  EXPECT_EQ(nd.y[1], restrained);

  for (int m = -2; m <= nd.n + 1; ++m) nd.y[m] = 0.0;
  Solve(*run, 1, 5000.0, 0.0);
  double largest = 0.0;
  for (int m = 1; m <= nd.n; ++m) largest = std::max(largest, std::fabs(nd.y[m]));
  EXPECT_EQ(nd.solver.dYmax, largest);
  EXPECT_EQ(nd.solver.DeltaDYmax, nd.solver.dYmax);
  EXPECT_EQ(nd.solver.i_NodeOfDYmax, 2); // the head moves most, reported as node 2
}

// ---------------------------------------------------------------------------------------------
// Pile model

TEST(PileModel, NodePositionsAndBatter) {
  auto run = Elastic_Pile(100, 100.0, 1.0E9);
  EXPECT_EQ(run->nodes.n, 101);
  EXPECT_EQ(run->nodes.s[38], 37.0);
  EXPECT_EQ(run->nodes.x[101], 100.0);
  run->data.interaction.PileBatterAngle = 30.0 * std::acos(-1.0) / 180.0;
  Build_Pile_Nodes(*run);
  EXPECT_NEAR(run->nodes.x[41], 0.8660254 * 40.0, 1e-6);
}

struct LoadCase {
  const char* name;
  int points;
  double d[4], q[4];
  int node;
  double expected;
};

class DistributedLoadAtNode : public ::testing::TestWithParam<LoadCase> {};

// Pile of 100 length units with increments of 10: node k sits at (k - 1) 10.
TEST_P(DistributedLoadAtNode, AveragesOverTributaryLength) {
  const LoadCase& c = GetParam();
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  DistributedLoad& dl = run->data.loads.distributed;
  dl.i_NumDistLoadPoints = c.points;
  for (int i = 0; i < c.points; ++i) dl.depth[i + 1] = c.d[i], dl.intensity[i + 1] = c.q[i];
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_At_Node(*run, run->nodes.s[c.node]), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DistributedLoadAtNode,
    ::testing::Values(LoadCase{"UniformAtHead", 2, {0, 100}, {3, 3}, 1, 3.0},
                      LoadCase{"UniformInside", 2, {0, 100}, {3, 3}, 5, 3.0},
                      LoadCase{"UniformAtTip", 2, {0, 100}, {3, 3}, 11, 3.0},
                      LoadCase{"StartsBelowInterval", 2, {60, 100}, {3, 3}, 5, 0.0},
                      // Triangle 0 at 0 to 10 at 100: the mean over [35, 45] is 4.
                      LoadCase{"Linear", 2, {0, 100}, {0, 10}, 5, 4.0},
                      // Load begins at 42 inside [35, 45]: 3 units covered out of 10.
                      LoadCase{"PartlyCovered", 2, {42, 100}, {5, 5}, 5, 1.5},
                      // Step at 40 from 2 to 6: halves of the interval at each intensity.
                      LoadCase{"StepAtSharedDepth", 4, {0, 40, 40, 100}, {2, 2, 6, 6}, 5, 4.0},
                      LoadCase{"StepAtSharedDepthLower", 3, {40, 40, 100}, {2, 6, 6}, 5, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ground at 5 and layers ending at 30, 32, 38, 200 and 300 on a pile of 100 with nodes every 10:
// the node at 30 lies on an interface and belongs to the lower layer; 32-38 holds no node.
TEST(PileModel, NodesToLayers) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = 5;
  const double bottoms[] = {30.0, 32.0, 38.0, 200.0, 300.0};
  for (int j = 1; j <= 5; ++j) soil.layers[j].XLayerBottom = bottoms[j - 1];
  soil.Xgs = 5.0;
  Set_Layer_Geometry(*run);
  EXPECT_EQ(soil.layers[1].XLayerTop, 5.0);
  EXPECT_EQ(soil.layers[3].XLayerTop, 32.0);
  Assign_Nodes_To_Layers(*run);
  const NodeArrays& nd = run->nodes;
  const int top[] = {2, 4, 0, 5, 0}, bottom[] = {3, 4, 0, 11, 0};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(nd.i_TopNodeInLayer[j], top[j - 1]) << "layer " << j;
    EXPECT_EQ(nd.i_BottomNodeInLayer[j], bottom[j - 1]) << "layer " << j;
  }

  Set_Initial_Soil_Moduli(*run);
  EXPECT_EQ(nd.Es[1], 0.0);
  EXPECT_EQ(nd.Es[2], 50000.0);
}

// A round elastic section whose diameter halves from top to bottom: properties from its shape,
// between the profile points as well as at them.
TEST(PileModel, ElasticShapeProperties) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  PileSectionRecord& sec = run->data.sections.PileSection[1];
  sec.i_ElasticShape = kShapeCircular;
  sec.ElasticModulus = 29.0E6;
  sec.TopWidth = 24.0;
  sec.BottomWidth = 12.0;
  PropertyProfilePoints& pp = run->data.sections.PilePropertyProfile;
  pp.Diameter[1] = 24.0;
  pp.Diameter[2] = 12.0;
  const PileProperties mid = Get_Pile_Properties(*run, 50.0);
  const double pi = std::acos(-1.0);
  EXPECT_DOUBLE_EQ(mid.b, 18.0);
  EXPECT_NEAR(mid.A, pi * 81.0, 1e-9);
  EXPECT_NEAR(mid.I, pi * std::pow(18.0, 4) / 64.0, 1e-6);
  EXPECT_NEAR(mid.EI, 29.0E6 * pi * std::pow(18.0, 4) / 64.0, 1.0);
  // At a profile point the profile's own values apply.
  EXPECT_EQ(Get_Pile_Properties(*run, 100.0).EI, 1.0E9);
  EXPECT_EQ(Get_Pile_Properties(*run, 150.0).b, 12.0);
}

TEST(PileModel, SoilMovementAtNodes) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  InteractionInput& ia = run->data.interaction;
  ia.i_NumSoilMovePoints = 3;
  ia.SoilMovementProfile[1] = {15.0, 2.0};
  ia.SoilMovementProfile[2] = {55.0, 1.0};
  ia.SoilMovementProfile[3] = {55.0, 4.0};
  Build_Pile_Nodes(*run);
  const NodeArrays& nd = run->nodes;
  EXPECT_EQ(nd.ys[2], 0.0);          // s = 10, above the table
  EXPECT_DOUBLE_EQ(nd.ys[4], 1.625); // s = 30: 2 - 15/40
  EXPECT_EQ(nd.ys[7], 0.0);          // s = 60, below the table
}

// Thrust list 100, 200, 300 kips.
TEST(PileModel, ThrustNumber) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  AxialThrustList& list = run->data.loads.axial_thrusts;
  list.i_NumAxialThrusts = 3;
  list.thrust[1] = 100.0, list.thrust[2] = 200.0, list.thrust[3] = 300.0;
  EXPECT_EQ(fn_Thrust_In_List_Units(*run, 150000.0), 150.0);
  EXPECT_EQ(fn_Axial_Thrust_Number(*run, 50.0), 1);
  EXPECT_EQ(fn_Axial_Thrust_Number(*run, 200.0), 2);
  EXPECT_EQ(fn_Axial_Thrust_Number(*run, 299.0), 2);
  EXPECT_EQ(fn_Axial_Thrust_Number(*run, 400.0), 3);
}

// A nonlinear section whose curve (kip-in) has M = 100, 200, 250 at phi = 1e-4, 2e-4, 3e-4:
// the stiffness follows the node's moment and curvature, and a node past the curve is flagged.
TEST(PileModel, StiffnessFromMomentCurvature) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  run->data.sections.PileSection[1].i_SectionType = kDrilledShaft;
  run->data.loads.axial_thrusts.i_NumAxialThrusts = 1;
  MomentCurvatureCurve& curve = run->mct.curve[1][1];
  curve.n = 3;
  const double M[] = {100.0, 200.0, 250.0}, phi[] = {1e-4, 2e-4, 3e-4};
  for (int j = 1; j <= 3; ++j) curve.M[j] = M[j - 1], curve.phi[j] = phi[j - 1];
  for (int j = 1; j <= 3; ++j) curve.EI[j] = M[j - 1] / phi[j - 1];
  NodeArrays& nd = run->nodes;
  // Deflections with curvature 1.5e-4 at node 4 and 4e-4 at node 8 (h = 10).
  nd.y[3] = 0.0, nd.y[4] = -0.0075, nd.y[5] = 0.0;
  nd.y[7] = 0.0, nd.y[8] = -0.02, nd.y[9] = 0.0;
  nd.EI[4] = 1.5E9, nd.EI[8] = 1.0E9;
  Update_Nodal_EI(*run, 1, 0.0);
  // Node 4: M = 1.5e9 * 1.5e-4 = 225000 lb-in = 225 kip-in; curvature between points 1 and 2:
  // M interpolated = 150 kip-in, EI = 150 / 1.5e-4 kip-in^2.
  EXPECT_NEAR(nd.EI[4], 150.0 / 1.5e-4 * 1000.0, 1e-3);
  EXPECT_FALSE(nd.beyond[4]);
  EXPECT_NEAR(nd.EI[8], 250.0 / 4e-4 * 1000.0, 1e-3);
  EXPECT_TRUE(nd.beyond[8]);
  EXPECT_EQ(nd.EI[6], curve.EI[1] * 1000.0); // no curvature: initial stiffness
}

// Elastic-plastic section: elastic below the node's plastic moment, the plastic moment at the
// node's curvature above it (100 kip-in at curvature 1.5e-4 gives 6.667e8 lb-in^2).
TEST(PileModel, ElasticPlasticStiffness) {
  auto run = Elastic_Pile(10, 100.0, 1.0E9);
  run->data.sections.PileSection[1].i_SectionType = kElasticPlasticSection;
  run->data.loads.axial_thrusts.i_NumAxialThrusts = 1;
  MomentCurvatureCurve& curve = run->mct.curve[1][1];
  curve.n = 1;
  curve.M[1] = 50.0;
  NodeArrays& nd = run->nodes;
  for (int m = 1; m <= nd.n; ++m) nd.Mp[m] = 100000.0;
  nd.y[4] = -0.0075; // M(4) = 1e9 * 1.5e-4 = 150 kip-in
  Update_Nodal_EI(*run, 1, 0.0);
  EXPECT_NEAR(nd.EI[4], 100000.0 / 1.5e-4, 1.0);
  EXPECT_EQ(nd.EI[6], 1.0E9);
}

// ---------------------------------------------------------------------------------------------
// Nonlinear iteration. Without soil layers the springs keep their initial modulus (50000), so
// every pass after the first repeats the same solution.

std::unique_ptr<Run> Iteration_Pile(double V) {
  auto run = Elastic_Pile(500, 1000.0, 1.0E10);
  run->data.options.i_MaxIterations = 30;
  run->data.loads.i_NumLoads = 1;
  run->data.loads.load[1] = {kShearAndMoment, V, 0.0, 0.0, false};
  return run;
}

TEST(Iteration, ConvergesAfterSixPasses) {
  auto run = Iteration_Pile(1.0E4);
  EXPECT_EQ(Iterate_Load_Case(*run), 6);
  EXPECT_EQ(run->rc.status, 0);
  const double k = 50000.0, beta = std::pow(k / 4.0E10, 0.25);
  const double bh = beta * run->nodes.h;
  EXPECT_NEAR(run->nodes.y[1], 2.0 * 1.0E4 * beta / k, bh * bh * 2.0 * 1.0E4 * beta / k);
  EXPECT_NE(run->rc.messages.text.find("Analysis Case 1,   Iteration 6,    Y(top) ="),
            std::string::npos)
      << run->rc.messages.text;
  EXPECT_EQ(run->rc.report.text, ""); // progress lines reach the report in the last 5 passes
}

struct FailureCase {
  const char* name;
  void (*setup)(Run&);
  std::int32_t status;
  const char* report_text;
  const char* message_text;
};

class IterationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(IterationFailure, StopsWithItsStatusAndLines) {
  const FailureCase& c = GetParam();
  auto run = Iteration_Pile(1.0E4);
  c.setup(*run);
  Iterate_Load_Case(*run);
  EXPECT_EQ(run->rc.status, c.status);
  EXPECT_NE(run->rc.report.text.find(c.report_text), std::string::npos) << run->rc.report.text;
  EXPECT_NE(run->rc.messages.text.find(c.message_text), std::string::npos) << run->rc.messages.text;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, IterationFailure,
    ::testing::Values(
        FailureCase{"ExcessDeflection",
                    [](Run& r) {
                      r.data.options.ConvergenceTolerance = -1.0; // never converges
                      r.data.options.MaxAllowableDeflection = 1.0E-6;
                    },
                    209,
                    " in \n\nThe specified excess deflection limit is      1.0000E-06 in \n\n"
                    "This error may be due to overloading the pile or bad input data.\n\n\n"
                    "Solution:  Please check",
                    " in \nThe specified excess deflection limit is      1.0000E-06 in \n\n"
                    "This error may be due to overloading the pile or bad input data.\n\n"
                    "Solution:  Please check"},
        FailureCase{"IterationLimit", [](Run& r) { r.data.options.ConvergenceTolerance = -1.0E-9; },
                    210,
                    "The analysis failed to converge within the limit of 30 iterations.\n\n"
                    "Maximum change in nodal deflections                      =   0.0000E+00 in "
                    "\n",
                    "Analysis Case 1,   Iteration 30,   Y(top) ="},
        // No soil: the pile is free to translate, and the head system has a zero pivot.
        FailureCase{"PileAboveGround", [](Run& r) { r.data.soil.Xgs = 2000.0; }, 211,
                    "          Node number = 2\n          Pivot value =  0.00000E+00\n",
                    "**** Runtime Error No. 11 ****"},
        // No stiffness and no soil: the recursion divides zero by zero.
        FailureCase{"ZeroStiffnessTopDeflection",
                    [](Run& r) {
                      r.data.soil.Xgs = 2000.0;
                      for (int m = 1; m <= r.nodes.n; ++m) r.nodes.EI[m] = 0.0;
                    },
                    228, "Top deflection is Not-A-Number after iteration 1", ""},
        FailureCase{"ZeroStiffnessImposedHead",
                    [](Run& r) {
                      r.data.soil.Xgs = 2000.0;
                      for (int m = 1; m <= r.nodes.n; ++m) r.nodes.EI[m] = 0.0;
                      r.data.loads.load[1] = {kDeflectionAndSlope, 0.1, 0.0, 0.0, false};
                    },
                    228, "Maximum change in deflection is Not-A-Number after iteration 1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Iteration, PivotFailureDumpsTheHeadSystem) {
  auto run = Iteration_Pile(1.0E4);
  run->data.soil.Xgs = 2000.0;
  Iterate_Load_Case(*run);
  const std::string& report = run->rc.report.text;
  // Column 1 of the shear system: shear row, r(3) (eliminated: 1 stays), zeros.
  EXPECT_NE(report.find("A matrix \n\n  1.0000E+00  1.0000E+00  0.0000E+00  0.0000E+00  "
                        "0.0000E+00\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\n\nb vector \n\n"), std::string::npos);
  EXPECT_NE(report.find("\n\nx vector \n\n  0.0000E+00\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// One load case through the driver steps.

TEST(LoadCase, ProgressLinesAndEmptyPlotRecords) {
  auto run = Iteration_Pile(1.0E4);
  Analyze_Load_Case(*run, 1);
  EXPECT_EQ(run->rc.status, 0);
  const std::string& messages = run->rc.messages.text;
  const auto computing = messages.find("Computing lateral response of pile for load number 1\n");
  const auto converged = messages.find("The convergence criteria have been met for load case 1\n");
  ASSERT_NE(computing, std::string::npos) << messages;
  EXPECT_GT(converged, messages.find("Iteration 6,"));
  EXPECT_NE(run->rc.report.text.find("Computed Values of Pile Loading and Deflection"),
            std::string::npos);
  const std::string& plot = run->rc.plot.text;
  EXPECT_LT(plot.find("Line 6 : number of output p-y curves"),
            plot.find("Line 11: Num. points on Ytop vs. Length curve for load case 1"));
}

// Imposed head deflection and moment: a case that does not converge is still reported.
TEST(LoadCase, DeflectionAndMomentReportedWithoutConvergence) {
  auto run = Iteration_Pile(1.0E4);
  run->data.loads.load[1] = {kDeflectionAndMoment, 0.1, 0.0, 0.0, false};
  run->data.options.ConvergenceTolerance = -1.0;
  Analyze_Load_Case(*run, 1);
  EXPECT_EQ(run->rc.status, 210);
  EXPECT_EQ(run->rc.messages.text.find("The convergence criteria have been met"),
            std::string::npos);
  EXPECT_NE(run->rc.report.text.find("Computed Values of Pile Loading and Deflection"),
            std::string::npos);
  EXPECT_NE(run->rc.plot.text.find("Line 11:"), std::string::npos);

  auto shear = Iteration_Pile(1.0E4);
  shear->data.options.ConvergenceTolerance = -1.0;
  Analyze_Load_Case(*shear, 1);
  EXPECT_EQ(shear->rc.status, 210);
  EXPECT_EQ(shear->rc.report.text.find("Computed Values"), std::string::npos);
}

// Extreme but valid inputs end with a runtime error of the solver, never with a crash: an elastic
// pipe pile of 60 ft in two soft clay layers, edited line by line.
std::string Pipe_In_Soft_Clay(const std::string& modulus, const std::string& shear,
                              const std::string& layer1, const std::string& layer2) {
  return "KAVROP7\nTITLE\nextreme values\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
         "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
         "ComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 100\nMaxDeflection 100.0\n"
         "Tolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\n"
         "PrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nSECTIONS\n1\n1\n11\n60.0\n3\n" +
         modulus + "\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\nSOIL LAYERS\n2\n1 " +
         layer1 + "\n110 500 0.02\n110 600 0.02\n1 " + layer2 +
         "\n50 600 0.01\n50 1000 0.01\nLOADING\n1\n1 1 " + shear + " 0 0 1\n0\nEND\n";
}

struct ExtremeCase {
  const char* name;
  std::string input;
};

class ExtremeInput : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeInput, EndsWithRuntimeError) {
  test::RunFolder folder;
  const std::int32_t result = folder.Run_Input(GetParam().input);
  EXPECT_GT(result, 200);
  EXPECT_LT(result, 300);
  EXPECT_NE(folder.Report().find("The analysis ended due to runtime error No. "),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExtremeInput,
    ::testing::Values(ExtremeCase{"HugeShear",
                                  Pipe_In_Soft_Clay("29000000", "1.0E12", "0.0 20.0", "20.0 60.0")},
                      ExtremeCase{"TinyStiffness",
                                  Pipe_In_Soft_Clay("1.0E-20", "20000", "0.0 20.0", "20.0 60.0")},
                      ExtremeCase{"PileAboveGround", Pipe_In_Soft_Clay("29000000", "20000",
                                                                       "70.0 80.0", "80.0 90.0")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Analysis of convergence performance (the last pass's measures set by hand).

struct ConvergenceCase {
  const char* name;
  int units, max_iterations;
  double tolerance, dYmax, delta;
  const char* expected;
  const char* absent;
};

class ConvergenceAnalysis : public ::testing::TestWithParam<ConvergenceCase> {};

TEST_P(ConvergenceAnalysis, Recommendations) {
  const ConvergenceCase& c = GetParam();
  auto run = std::make_unique<kavro::Run>();
  run->data.options.IUNITS = c.units;
  run->data.options.i_MaxIterations = c.max_iterations;
  run->data.options.ConvergenceTolerance = c.tolerance;
  Set_Unit_Labels(run->units, c.units);
  run->nodes.solver.dYmax = c.dYmax;
  run->nodes.solver.DeltaDYmax = c.delta;
  Write_Convergence_Failure(*run);
  EXPECT_EQ(run->rc.status, 210);
  const std::string& report = run->rc.report.text;
  EXPECT_NE(report.find(c.expected), std::string::npos) << report;
  if (*c.absent) {
    EXPECT_EQ(report.find(c.absent), std::string::npos) << report;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvergenceAnalysis,
    ::testing::Values(
        // E = 100 + (5e-5 - 1e-5) / 1e-6 = 140.
        ConvergenceCase{"RaiseIterationLimit", 1, 100, 1.0E-5, 5.0E-5, 1.0E-6,
                        "tolerance value is 140 iterations.\n\n"
                        "A solution may be possible by increasing the maximum number of "
                        "iterations to above this value.\n"
                        "The current value for convergence tolerance is less than the "
                        "recommended upper limit of \n0.0001 inches, so a solution is possible "
                        "if the convergence tolerance is raised to a value \ngreater than   "
                        "5.0000E-05 in .\n\nIt is recommended",
                        "not likely"},
        ConvergenceCase{"EstimateNotANumber", 1, 100, 1.0E-5, 1.0E-5, 0.0,
                        "The estimated number of iterations needed to obtain a solution cannot "
                        "be computed.\nfor the current convergence limit values.\n\n"
                        "The current value for convergence tolerance",
                        "tolerance value is"},
        ConvergenceCase{"GeneralUnitsEstimateOnly", 3, 100, 1.0E-5, 5.0E-5, 1.0E-6,
                        "tolerance value is 140 iterations.\n\n", "A solution may be possible"},
        // E = 100 + (0.01 - 0.001) / 0.001 = 109; the change stays above the advised limit.
        ConvergenceCase{"NotLikely", 1, 100, 1.0E-3, 1.0E-2, 1.0E-3,
                        "tolerance value is 109 iterations.\n\nThe analysis of convergence "
                        "performance found that it is not likely",
                        "not possible"},
        // E = 500 + (0.01 - 1e-3) / 1e-6 = 9500.
        ConvergenceCase{"NotPossible", 1, 500, 1.0E-3, 1.0E-2, 1.0E-6,
                        "is 9500 iterations.\n\nThe analysis of convergence performance found "
                        "that it is not possible to obtain a ",
                        "not likely"},
        // SI: E = 100 + (1e-6 - 1e-7) / 1e-10 = 9100.
        ConvergenceCase{"SIToleranceOnly", 2, 100, 1.0E-7, 1.0E-6, 1.0E-10,
                        "greater than 1,000, so a \nsolution can only be obtained if the "
                        "convergence tolerance is increased in value.\n\n"
                        "The current value for convergence tolerance is less than the "
                        "recommended upper limit of \n0.00000254 meters",
                        "above 2.54E-6 meters"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kavro
