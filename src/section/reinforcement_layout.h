// Reinforcement and strand layout of a pile section.
//
// Bars are either entered one by one or placed by a rule: bar bundles evenly spaced on a circle
// (drilled shafts, circular prestressed piles) or strands along the sides of a square (square and
// octagonal prestressed piles). Strand and prestressing-bar sizes come from a fixed table. These
// routines are shared by the section input (which fills the bar table while reading) and the
// section stage (which recomputes circular positions and reports them).
//
// Coordinates are in the section frame: origin at the centre of the outline, y upward. Bar
// arrays follow the bar numbering from 1: element 0 is unused and the room of an array is its
// size minus one.
#pragma once

#include <cstdint>
#include <span>

#include "engine/run_control.h"
#include "input/section_data.h"

namespace kavro {

// Number of strand types of the strand table (0 PCI 250 ... 5 deformed bar).
inline constexpr int kNumStrandTypes = 6;

// Diameter, area, fpu and modulus of one strand or prestressing bar, in the units of the run:
// inches, square inches, psi, psi for USCS (and GENERAL); metres, square metres, psi, kPa for SI
// (fpu is always in psi).
struct StrandProperties {
  double diameter = 0.0;
  double area = 0.0;
  double fpu = 0.0;
  double modulus = 0.0;
};

// Looks up strand `type` of size code `size`. False (and `props` untouched) when the table has
// no such type or size.
bool Set_Strand_Properties(std::int32_t type, std::int32_t size, std::int32_t IUNITS,
                           StrandProperties& props);

// Places nBundles bundles of barsPerBundle bars evenly on a circle inside a pile of diameter D
// with clear cover `cover` over bars of diameter db. Bars 1 .. nBundles * barsPerBundle of x and
// y are filled. Runtime errors 39 to 44 write their block to the report and set the run status;
// `ok` is false after any of them. The cage offset is not applied here.
void Calculate_Circular_Rebar_Positions(RunControl& rc, std::span<double> x, std::span<double> y,
                                        double D, double cover, double db, std::int32_t nBundles,
                                        std::int32_t barsPerBundle, bool& ok);

// Places n strands on the perimeter of a square centred on a pile of width B. Variant 1 puts a
// strand on every corner (each side counts its first corner); variant 2 keeps the corners free
// and spaces the strands of a side evenly between them. An odd remainder of n / 4 puts the last
// strand at the centre.
void Calculate_Square_Strand_Positions(std::int32_t variant, std::span<double> x,
                                       std::span<double> y, double B, double cover, double db,
                                       std::int32_t n);

// Smallest clear spacing between two bars of the table and the two bar numbers (0 when the table
// has fewer than two bars or every pair touches).
struct BarSpacing {
  double spacing = 0.0;
  std::int32_t bar_i = 0;
  std::int32_t bar_j = 0;
};
BarSpacing fn_Min_Clear_Bar_Spacing(const BarRows& bars, std::int32_t num_bars);

// Clear spacing between two neighbouring bundles of a computed circular cage (0 when the cage
// has too few bars to have neighbours).
double fn_Edge_To_Edge_Bar_Spacing(const BarRows& bars, std::int32_t num_bars, double db,
                                   std::int32_t barsPerBundle);

// The report block that lists the bars used in the section computations (nothing without bars).
void Write_Bar_Positions_Report(RunControl& rc, const BarRows& bars, std::int32_t num_bars,
                                bool positions_computed, double aggregate_size,
                                std::int32_t IUNITS);

} // namespace kavro
