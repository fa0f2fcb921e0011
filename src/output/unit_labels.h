// Unit label texts printed after numbers by the report writers, one set per unit system.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavro {

// The texts are literals with static storage.
struct UnitLabels {
  std::string_view long_length;       // 2 characters: "ft", "m ", "L "
  std::string_view short_length;      // 2: "in", "mm", "L "
  std::string_view length;            // 3: "in ", "m  ", "L  "
  std::string_view force;             // 3: "lbs", "kN ", "F  "
  std::string_view material_stress;   // 4: "psi ", "kPa ", "F/L2"
  std::string_view soil_stress;       // 4: "psf ", "kPa ", "F/L2"
  std::string_view force_per_length;  // 5: "lb/in", "kN/m ", "F/L  "
  std::string_view unit_weight;       // 5: "pcf  ", "kN/m3", "F/L3 "
  std::string_view subgrade_modulus;  // 5: "pci  ", "kN/m3", "F/L3 "
  std::string_view moment;            // 8: "in-lb   ", "kN-m    ", "F-L     "
  // Symbols shared by every unit system.
  std::string_view slash, dash, squared, cubed, fourth, power;
};

// Sets the labels of unit system `units` (1 USCS, 2 SI, 3 GENERAL); any other value leaves them.
void Set_Unit_Labels(UnitLabels& labels, std::int32_t units);

}  // namespace kavro
