// Sizes and strengths of prestressing strands and bars.
//
// The table is in inches, square inches and psi, with single-precision diameters and areas; SI
// runs get the same sizes converted to metres. fpu stays in psi in every unit system (the section
// stage converts it). The modulus is returned in ksi for USCS (the unit the section analysis
// works in: unlike the psi moduli of bars, casing and pipe it is not divided by 1000 there) and in
// kPa for SI.
#include <array>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/reinforcement_layout.h"

namespace kavro {

namespace {

struct StrandSize {
  float diameter; // in
  float area;     // in2
  double fpu;     // psi; 0: the type's own fpu
};

struct StrandType {
  double fpu;         // psi
  double modulus_ksi; // USCS
  double modulus_kpa; // SI
  int num_sizes;
  std::array<StrandSize, 8> sizes;
};

// Smooth prestressing bars of both grades come in the same six sizes.
constexpr std::array<StrandSize, 8> kSmoothBarSizes = {{{0.75f, 0.442f, 0.0},
                                                        {0.875f, 0.601f, 0.0},
                                                        {1.0f, 0.785f, 0.0},
                                                        {1.125f, 0.994f, 0.0},
                                                        {1.25f, 1.227f, 0.0},
                                                        {1.375f, 1.485f, 0.0}}};

constexpr std::array<StrandType, kNumStrandTypes> kStrandTypes = {{
    // 0: PCI 250 strand
    {250000.0,
     28000.0,
     193053200.0,
     7,
     {{{0.34f, 0.058f, 0.0},
       {0.25f, 0.036f, 0.0},
       {0.3125f, 0.058f, 0.0},
       {0.375f, 0.08f, 0.0},
       {0.4375f, 0.108f, 0.0},
       {0.5f, 0.144f, 0.0},
       {0.6f, 0.216f, 0.0}}}},
    // 1: PCI 270 strand
    {270000.0,
     28000.0,
     193053200.0,
     8,
     {{{0.34f, 0.058f, 0.0},
       {0.375f, 0.085f, 0.0},
       {0.4375f, 0.115f, 0.0},
       {0.5f, 0.153f, 0.0},
       {0.5f, 0.167f, 0.0},
       {0.5625f, 0.192f, 0.0},
       {0.6f, 0.217f, 0.0},
       {0.7f, 0.294f, 0.0}}}},
    // 2: PCI 300 strand
    {300000.0,
     28000.0,
     193053200.0,
     5,
     {{{0.375f, 0.085f, 0.0},
       {0.438f, 0.115f, 0.0},
       {0.5f, 0.153f, 0.0},
       {0.5f, 0.167f, 0.0},
       {0.6f, 0.217f, 0.0}}}},
    // 3: smooth 145 ksi bar
    {145000.0, 29000.0, 199947760.0, 6, kSmoothBarSizes},
    // 4: smooth 160 ksi bar
    {160000.0, 29000.0, 199947760.0, 6, kSmoothBarSizes},
    // 5: deformed bar, whose grade depends on the size
    {0.0,
     29000.0,
     199947760.0,
     6,
     {{{0.625f, 0.28f, 157000.0},
       {1.0f, 0.85f, 150000.0},
       {1.0f, 0.85f, 160000.0},
       {1.25f, 1.25f, 150000.0},
       {1.25f, 1.25f, 160000.0},
       {1.375f, 1.58f, 150000.0}}}},
}};

} // namespace

bool Set_Strand_Properties(std::int32_t type, std::int32_t size, std::int32_t IUNITS,
                           StrandProperties& props) {
  if (type < 0 || type >= kNumStrandTypes) return false;
  const StrandType& t = kStrandTypes[type];
  if (size < 0 || size >= t.num_sizes) return false;
  const StrandSize& s = t.sizes[size];
  props.fpu = s.fpu > 0.0 ? s.fpu : t.fpu;
  props.diameter = sp(s.diameter);
  props.area = sp(s.area);
  if (IUNITS == kUnitsSI) {
    const double metre_per_inch = sp(0.0254f);
    props.diameter *= metre_per_inch;
    props.area *= metre_per_inch * metre_per_inch;
    props.modulus = t.modulus_kpa;
  } else {
    props.modulus = t.modulus_ksi;
  }
  return true;
}

} // namespace kavro
