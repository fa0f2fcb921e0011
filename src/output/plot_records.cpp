// Records of the plot output file.
#include "output/plot_records.h"

namespace kavro {

void Write_Plot_Line1(Channel& plot, std::int32_t analysis_type, std::int32_t units,
                      bool compute_kmatrix) {
  constexpr int kyl = 0;  // not set by any input
  const int kmatrix_1t0f = compute_kmatrix ? 1 : 0;
  put(plot, R"((4I5,T105,"Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F"))",
      analysis_type, units, kyl, kmatrix_1t0f);
}

}  // namespace kavro

namespace kavro {

void Write_Plot_Line2(Channel& plot, std::int32_t num_sections) {
  put(plot, R"((I5,T105,"Line 2 : Total number of sections"))", num_sections);
}

}  // namespace kavro
