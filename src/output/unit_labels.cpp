// Unit label texts of the three unit systems.
#include "output/unit_labels.h"

#include <array>

namespace kavro {

namespace {

// The ten labels of one unit system, in the order of the members of UnitLabels.
using LabelSet = std::array<std::string_view, 10>;

// Each label is padded to the width its UnitLabels member lists, so the columns of the report stay
// aligned whichever unit system is chosen; entry i goes to the i-th pointer in `members` below.
constexpr LabelSet kUSCS = {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ",
                            "in-lb   "};
constexpr LabelSet kSI = {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3",
                          "kN-m    "};
constexpr LabelSet kGeneral = {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ",
                               "F-L     "};

}  // namespace

// Any `units` outside 1 .. 3 returns before anything is written, so both the ten labels and the
// shared symbols keep their earlier values.
void Set_Unit_Labels(UnitLabels& labels, std::int32_t units) {
  const LabelSet* set = nullptr;
  switch (units) {
    case 1:
      set = &kUSCS;
      break;
    case 2:
      set = &kSI;
      break;
    case 3:
      set = &kGeneral;
      break;
    default:
      return;
  }
  // This pointer table must list the members in the same order as the entries of every LabelSet,
  // because the copy below matches them by index only.
  std::string_view* const members[] = {&labels.long_length,      &labels.short_length,
                                  &labels.length,           &labels.force,
                                  &labels.material_stress,  &labels.soil_stress,
                                  &labels.force_per_length, &labels.unit_weight,
                                  &labels.subgrade_modulus, &labels.moment};
  for (std::size_t i = 0; i < set->size(); ++i) *members[i] = (*set)[i];
  // The symbols are the same for every unit system and are set only after a valid system was
  // matched.
  labels.slash = "/";
  labels.dash = "-";
  labels.squared = "2";
  labels.cubed = "3";
  labels.fourth = "4";
  labels.power = "**";
}

}  // namespace kavro
