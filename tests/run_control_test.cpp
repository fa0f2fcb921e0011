// Run status, error stop, warning registry and the end-of-run sequence.
#include <gtest/gtest.h>

#include "engine/run_control.h"

namespace kavro {
namespace {

// Input error 195 is kept as the status and returned, and the end line gives its number less 100
// (195 gives 95). The report also gets the premature-end line with the code string, but the
// messages text gets only the end line.
TEST(ErrorStop, InputErrorWritesThePrematureEndLine) {
  RunControl rc;
  Error_Stop(rc, "INP00095", 195);
  EXPECT_EQ(rc.status, 195);
  EXPECT_EQ(End_Of_Run(rc), 195);
  EXPECT_EQ(rc.report.text,
            "\n\nKavro ended prematurely due to input error number INP00095\n"
            "\nThe analysis ended due to input error No. 95.\n\n");
  EXPECT_EQ(rc.messages.text, "\nThe analysis ended due to input error No. 95.\n\n");
}

TEST(ErrorStop, RuntimeErrorWritesOnlyTheEndLines) {
  RunControl rc;
  // Runtime error 210 writes no premature-end line; its end line gives 210 less 200, so No. 10.
  Error_Stop(rc, "RUN00010", 210);
  EXPECT_EQ(End_Of_Run(rc), 210);
  EXPECT_EQ(rc.report.text, "\nThe analysis ended due to runtime error No. 10.\n\n");
  EXPECT_EQ(rc.messages.text, "\nThe analysis ended due to runtime error No. 10.\n\n");
}

// Internal errors end both files with their code too.
TEST(ErrorStop, InternalErrorWritesItsEndLine) {
  RunControl rc;
  // A status of 999 is not reduced: the end line reads internal error No. 999.
  Error_Stop(rc, "RUN00999", 999);
  EXPECT_EQ(End_Of_Run(rc), 999);
  EXPECT_EQ(rc.report.text, "\nThe analysis ended due to internal error No. 999.\n\n");
  EXPECT_EQ(rc.messages.text, "\nThe analysis ended due to internal error No. 999.\n\n");
}

TEST(Warnings, OneKindIsReturnedWithItsNumberAndSummarised) {
  RunControl rc;
  // Three records of one warning kind are counted together. End_Of_Run returns that warning's own
  // negative number, and the summary says "3 times".
  for (int k = 0; k < 3; ++k) Record_Warning(rc, -355);
  EXPECT_EQ(End_Of_Run(rc), -355);
  const std::string dashes(80, '-');
  EXPECT_EQ(rc.report.text,
            "\n\n" + dashes + "\n" + std::string(26, ' ') + "Summary of Warning Messages\n" +
                dashes + "\n\n"
                "The following warning was reported 3 times\n\n"
                "\n**** Warning - Possible Design Error ****\n\n"
                "Maximum moment capacity was reached at maximum compressive strains that are\n"
                "smaller than 0.003.  This usually indicates that the pile section is under-\n"
                "reinforced.  The user should carefully examine the moment-curve results to\n"
                "determine if additional reinforcement or higher prestressing force is needed\n"
                "to achieve the necessary moment capacity.\n\n"
                "\nThe analysis ended normally. \n\n");
  // The messages text only points to the report for warnings, then still gives the normal end
  // line.
  EXPECT_EQ(rc.messages.text,
            "\n\nThe analysis ended with one or more warning messages. See the output report "
            "file for more details.\n\n\n"
            "\nThe analysis ended normally. \n\n");
}

TEST(Warnings, SeveralKindsReturnMinus300AndAreListedInAscendingOrder) {
  RunControl rc;
  // With two different kinds, the result is -300. Kinds are listed by ascending magnitude, so 302
  // comes before 3041 whatever the order they were recorded in.
  Record_Warning(rc, -3041);
  Record_Warning(rc, -302);
  EXPECT_EQ(End_Of_Run(rc), -300);
  const std::size_t at302 = rc.report.text.find("uisng the sand criteria");
  const std::size_t at3041 = rc.report.text.find("soft clay criteria");
  ASSERT_NE(at302, std::string::npos);
  ASSERT_NE(at3041, std::string::npos);
  EXPECT_LT(at302, at3041);
}

TEST(Warnings, FatalStatusWinsButTheSummaryIsStillWritten) {
  RunControl rc;
  Record_Warning(rc, -316);
  // A fatal status set after a warning takes precedence in the result. The warning summary is
  // still written, but the normal-end line is not.
  rc.status = 229;
  EXPECT_EQ(End_Of_Run(rc), 229);
  EXPECT_NE(rc.report.text.find("Summary of Warning Messages"), std::string::npos);
  EXPECT_EQ(rc.report.text.find("ended normally"), std::string::npos);
}

TEST(Warnings, CountStopsAt4000AndClearingEmptiesTheRegistry) {
  RunControl rc;
  // 4005 records leave the count at 4000, kept at the index equal to the warning's magnitude
  // (400).
  for (int k = 0; k < 4005; ++k) Record_Warning(rc, -400);
  EXPECT_EQ(rc.warnings.count[400], 4000);
  // After clearing, the result is 0 and End_Of_Run writes no summary.
  Clear_Warnings(rc);
  EXPECT_EQ(Run_Result(rc), 0);
  EXPECT_EQ(End_Of_Run(rc), 0);
  EXPECT_EQ(rc.report.text.find("Summary"), std::string::npos);
}

TEST(Warnings, BucklingLoadWarningIsFourLines) {
  RunControl rc;
  // Write_Warning_Summary can be called on its own. Warning 356 prints as four indented "WARNING:"
  // lines instead of the starred banner.
  Record_Warning(rc, -356);
  Write_Warning_Summary(rc);
  EXPECT_NE(rc.report.text.find(
                "reported 1 times\n\n"
                "WARNING:  The maximum compression loading specified for the pile buckling \n"
                "          analysis exceeds the structural capacity of the pile. The maximum \n"
                "          compression loading has been reduced to the axial compression \n"
                "          capacity of the pile.\n\n"),
            std::string::npos)
      << rc.report.text;
}

}  // namespace
}  // namespace kavro
