// Unit labels of the three unit systems.
#include <gtest/gtest.h>

#include "output/unit_labels.h"

namespace kavro {
namespace {

TEST(UnitLabels, EachSystemHasItsTextsAndOtherCodesChangeNothing) {
  UnitLabels labels;
  // Expected texts keep their trailing spaces, and EXPECT_EQ compares them exactly, so padding
  // widths are part of each label.
  Set_Unit_Labels(labels, 2);
  EXPECT_EQ(labels.length, "m  ");
  EXPECT_EQ(labels.moment, "kN-m    ");
  EXPECT_EQ(labels.unit_weight, "kN/m3");
  EXPECT_EQ(labels.power, "**");
  Set_Unit_Labels(labels, 1);
  EXPECT_EQ(labels.force_per_length, "lb/in");
  EXPECT_EQ(labels.soil_stress, "psf ");
  Set_Unit_Labels(labels, 3);
  EXPECT_EQ(labels.material_stress, "F/L2");
  // Code 7 is none of the three systems, so the labels must stay exactly as code 3 left them.
  Set_Unit_Labels(labels, 7);
  EXPECT_EQ(labels.material_stress, "F/L2");
  EXPECT_EQ(labels.long_length, "L ");
}

}  // namespace
}  // namespace kavro
