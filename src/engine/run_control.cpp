// Run status, error stop, warning registry and the end-of-run sequence.
#include "engine/run_control.h"

#include <algorithm>
#include <cstdlib>

namespace kavro {

namespace {

// One entry of the explanation table: a warning number and the layout written for it.
// Write_Warning_Explanation searches the table front to back, so a number listed twice would only
// ever print its first entry.
struct WarningText {
  std::int32_t number;
  std::string_view layout;  // one write; "/" starts a new line
};

// Explanations printed under the count line of each recorded warning.
constexpr WarningText kWarningTexts[] = {
    {302, R"L((/,"**** Warning ****",/,/,"An unreasonable value was input for friction angle has been specified",/,"for a soil layer defined uisng the sand criteria.  The input value is",/,"either smaller than 20 degrees or higher than 48 degrees.  The input",/,"data should be checked for correctness.",/))L"},
    {303, R"L(("**** Warning ****",/,/,"An unreasonable value was input for friction angle has been specified for a",/,"soil layer defined uisng the API sand criteria.  The input value is either",/,"smaller than 20 degrees or higher than 48 degrees.  The input data should",/,"be checked for correctness.",/))L"},
    {305, R"L(("***** Warning *****",/,/,"Too many values were calculated for moment-curvature.",/,"This may indicate that the pile is too weak or is under-reinforced, ",/,"where all reinforcing steel has yielded.  You should examine your input ",/,"data and increase the amount of steel reinforcement if necessary."))L"},
    {306, R"L((/,"Warning - Negative values of bending moment were computed in nonlinear EI computations.",/,"This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",/,"has yielded.",/,"You should examine your input data and increase the amount of steel reinforcement if necessary.",/))L"},
    {308, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for uniaxial compressive strength has been ",/,"specified for a soil defined using the vuggy limestone criteria.",/,"The input value is outside of the range of 1,000 to 2,500 psi ",/,"(6,895 to 17,237 kPa).",/,"You should check your input data for correctness.",/))L"},
    {316, R"L(("***** Warning *****",/,/,"The input value for k_rm used by the weak rock criteria is smaller than ",/,"0.00005.  This value is outside the recommended range of 0.00005 to 0.0005.",/,"You should check your input data for accuracy.",/))L"},
    {317, R"L(("**** Warning - Possible Input Data Error ****",/,/,"The input value for k_rm used by the weak rock criteria is ",/,"greater than 0.0005.  This value is outside the recommended ",/,"range of 0.00005 to 0.0005.  You should check your input data",/,"for accuracy.",/))L"},
    {354, R"L((/,"**** Warning - Possible Modelling Error ****",/,/,"The depth of this liquefied sand layer is deeper than the recommended depth ",/,"limit of 6 meters for using the p-y criteria for liquefied sand.",/,"Please consult the Kavro Technical Manual for additional background ",/,"information regarding limitations on the use of the liquefied sand criteria.",/))L"},
    {355, R"L((/,"**** Warning - Possible Design Error ****",/,/,"Maximum moment capacity was reached at maximum compressive strains that are",/,"smaller than 0.003.  This usually indicates that the pile section is under-",/,"reinforced.  The user should carefully examine the moment-curve results to",/,"determine if additional reinforcement or higher prestressing force is needed",/,"to achieve the necessary moment capacity.",/))L"},
    {400, R"L((/,"**** Warning - Failure for One or More LRFD Load Cases ****",/,/,"This warning message is provided to alert the user that one or more of ",/,"LRFD load cases has overloaded the structural capacity of the pile."))L"},
    {3041, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a soil",/,"defined using the soft clay criteria.  The input value is greater than 8.68",/,"psi (1,250 psf).  You should check your input data for correctness.",/))L"},
    {3042, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a soil",/,"defined using the soft clay criteria.",/,"The input value is greater than 59.85 kPa. You should check your input data for correctness.",/))L"},
    {3051, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay with free water criteria.  The input value is ",/,"less than 3.47 psi (500 psf). You should check your input data for correctness.",/))L"},
    {3052, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay with free water criteria.  The input value is ",/,"greater than 55.55 psi (8,000 psf).  You should check your input data for",/,"correctness.",/))L"},
    {3053, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay with free water criteria.  The input value is ",/,"less than 23.94kPa.  You should check your input data for correctness.",/))L"},
    {3054, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer. ",/,"defined using the stiff clay with free water criteria.  The input value is ",/,"greater than 383.04 kPa.  You should check your input data for correctness.",/))L"},
    {3061, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer. ",/,"defined using the stiff clay without free water criteria.  The input value is ",/,"less than 3.47 psi (500 psf).  You should check your input data for correctness.",/))L"},
    {3062, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria.  The input value is ",/,"greater than 8,000 psf (55.55 psi).  You should check your input data for correctness.",/))L"},
    {3063, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria.  The input value is ",/,"less than 23.94 kPa.  You should check your input data for correctness.",/))L"},
    {3064, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria.  The input value is ",/,"greater than 383.04 kPa.  You should check your input data for correctness.",/))L"},
    {3071, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for the compressive strength has been specified",/,"for a soil defined using the weak rock criteria.  The input value is less ",/,"than 100 psi.  You should check your input data for correctness.",/))L"},
    {3072, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for unconfined compressive strength has been ",/,"specified for a soil defined using the weak rock criteria.  The input value",/,"is greater than 1000 psi.  You should check your input data for correctness.",/))L"},
    {3073, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for unconfined compressive strength has been ",/,"specified for a soil defined using the weak rock criteria.  The input value",/,"is less than  689.5 kPa.  You should check your input data for correctness.",/))L"},
    {3074, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for unconfined compressive strength has been",/,"specified for a soil defined using the weak rock criteria.  The input value",/,"is greater than 6895 kPa.  You should check your input data for correctness.",/))L"},
    {3261, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria using k.",/,"The input value is less than 500 psf (3.47 psi).",/,"   You should check your input data for correctness.",/))L"},
    {3262, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria using k.",/,"The input value is greater than 8,000 psf (55.55 psi).",/,"You should check your input data for correctness.",/))L"},
    {3263, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria using k.",/,"The input value is less than 23.94 kPa.",/,"You should check your input data for correctness.",/))L"},
    {3264, R"L((/,"**** Warning ****",/,/,"An unreasonable input value for shear strength has been specified for a layer.",/,"defined using the stiff clay without free water criteria using k.",/,"The input value is greater than 383.04 kPa.",/,"You should check your input data for correctness.",/))L"},
};

// Warning 356 is written as four separate lines.
constexpr std::string_view kBucklingLoadReducedLines[] = {
    R"L(("WARNING:  The maximum compression loading specified for the pile buckling "))L",
    R"L(("          analysis exceeds the structural capacity of the pile. The maximum "))L",
    R"L(("          compression loading has been reduced to the axial compression "))L",
    R"L(("          capacity of the pile.",/))L",
};

// Writes one end line to the run message file and to the report.
template <class... Values>
void Put_Both(RunControl& rc, std::string_view layout, const Values&... values) {
  // The run message file gets the line first, then the report, with the same layout and values in
  // both, so the two files end with identical text.
  put(rc.messages, layout, values...);
  put(rc.report, layout, values...);
}

}  // namespace

// Called by the summary with the positive slot number, so a warning recorded as -306 is explained
// here as 306.
void Write_Warning_Explanation(Channel& report, std::int32_t number) {
  // Warning 356 is not in kWarningTexts. Its four layouts are written with one put each, so each
  // becomes its own line and the last one ends with a blank line.
  if (number == 356) {
    for (std::string_view line : kBucklingLoadReducedLines) put(report, line);
    return;
  }
  // This is a linear search over the table. A number without an entry falls through to the generic
  // line below.
  for (const WarningText& w : kWarningTexts) {
    if (w.number == number) {
      put(report, w.layout);
      return;
    }
  }
  // Fallback for numbers with no text: the summary still shows something under the count line, for
  // example "Warning number 42".
  put(report, R"(("Warning number ",I0,/))", number);
}

// Sets the fatal status that failed() tests. It writes only the short premature-end line itself;
// the caller has already written the detailed message block.
void Error_Stop(RunControl& rc, std::string_view code, std::int32_t number) {
  // The buffer is cleared first so a shorter code does not keep characters left from an earlier
  // stop.
  rc.error_code.fill('\0');
  // At most 8 characters are copied, which leaves the ninth byte as the terminator. A code such as
  // "RUN00099" fits exactly; a longer one is cut to its first eight characters.
  code.copy(rc.error_code.data(), std::min(code.size(), rc.error_code.size() - 1));
  // Numbers 1 to 199 include every input error (100 + N). For example, Error_Stop(rc, "INP00080",
  // 180) writes "...input error number INP00080". Runtime stops (200 and up) get no line here.
  if (number >= 1 && number <= 199) {
    put(rc.report, R"((/,/,"Kavro ended prematurely due to input error number ",A8))", code);
  }
  // Status 125 is the empty-input stop. Check_Input_Not_Empty writes its block only to the message
  // file, so the report gets its own block here.
  if (number == 125) {
    put(rc.report, R"((/,"**** Input Data Error No. 25 ****",/,/,)"
                   R"("Length of input file is 0 bytes.  No analysis can be performed."))");
  }
  // The status is set last. A second Error_Stop overwrites both the status and the code, so the
  // latest stop is the one End_Of_Run reports.
  rc.status = number;
}

void Record_Warning(RunControl& rc, std::int32_t number) {
  // The sign is dropped, so -306 and 306 count in the same slot.
  const std::int32_t slot = std::abs(number);
  // Slot 0 and numbers above kMaxWarningNumber are ignored without a trace.
  if (slot < 1 || slot > kMaxWarningNumber) return;
  std::int32_t& count = rc.warnings.count[slot];
  // The count saturates at kMaxWarningCount instead of growing without limit.
  if (count < kMaxWarningCount) ++count;
}

// Counts the warning like Record_Warning and also marks its slot as kept, so that Clear_Warnings
// spares it.
void Record_Input_Warning(RunControl& rc, std::int32_t number) {
  Record_Warning(rc, number);
  const std::int32_t slot = std::abs(number);
  // The same range check as in Record_Warning, so an out-of-range number neither counts nor sets
  // the kept flag.
  if (slot >= 1 && slot <= kMaxWarningNumber) rc.warnings.kept[slot] = true;
}

// Clear_Warnings leaves the kept flags as they are, so an input warning survives every later load
// case.
void Clear_Warnings(RunControl& rc) {
  for (int k = 0; k <= kMaxWarningNumber; ++k) {
    // The loop also visits slot 0, which is never counted, so clearing it has no effect.
    if (!rc.warnings.kept[k]) rc.warnings.count[k] = 0;
  }
}

// Only the report gets the summary. The run message file gets just the one-line note written by
// End_Of_Run.
void Write_Warning_Summary(RunControl& rc) {
  put(rc.report, R"((/,/,80("-"),/,26X,"Summary of Warning Messages",/,80("-"),/))");
  // Warnings are listed in ascending number order, whatever order they were recorded in.
  for (std::int32_t k = 1; k <= kMaxWarningNumber; ++k) {
    const std::int32_t count = rc.warnings.count[k];
    // Slots with a zero count, which includes every cleared non-kept slot, are skipped.
    if (count <= 0) continue;
    put(rc.report, R"(("The following warning was reported ",I0," times",/))", count);
    Write_Warning_Explanation(rc.report, k);
  }
}

// The result tells the front end which case ended the run: a positive number is a fatal status, a
// negative one a warning, and 0 a clean run.
std::int32_t Run_Result(const RunControl& rc) {
  // A fatal status wins over any warnings. For example, status 180 returns 180 even if warning 306
  // was also counted.
  if (rc.status > 0) return rc.status;
  std::int32_t kinds = 0;
  std::int32_t only = 0;
  for (std::int32_t k = 1; k <= kMaxWarningNumber; ++k) {
    if (rc.warnings.count[k] > 0) {
      ++kinds;
      only = k;
    }
  }
  // Exactly one warning number recorded, however many times: for example, 306 counted 5 times
  // returns -306.
  if (kinds == 1) return -only;
  // Two or more different numbers, for example 306 and 3041, collapse to -300.
  if (kinds > 1) return -300;
  return 0;
}

// The end lines, warning note and summary are written before the result is computed. The return
// value is Run_Result's.
std::int32_t End_Of_Run(RunControl& rc) {
  // The offset is removed before printing. For example, status 180 prints "input error No. 80" and
  // 281 prints "runtime error No. 81".
  if (rc.status >= 100 && rc.status <= 199) {
    Put_Both(rc, R"((/,"The analysis ended due to input error No. ",I0,".",/))", rc.status - 100);
  } else if (rc.status >= 200 && rc.status <= 299) {
    Put_Both(rc, R"((/,"The analysis ended due to runtime error No. ",I0,".",/))", rc.status - 200);
  } else if (rc.status > 0) {
    // Internal errors (999) and any other fatal status still end both files with their code.
    Put_Both(rc, R"((/,"The analysis ended due to internal error No. ",I0,".",/))", rc.status);
  }
  // The note is written whenever any count is above zero, including when the run also failed.
  const bool any_warning = std::any_of(rc.warnings.count.begin(), rc.warnings.count.end(),
                                       [](std::int32_t c) { return c > 0; });
  if (any_warning) {
    // This goes to the message file only; the details go to the report through
    // Write_Warning_Summary.
    put(rc.messages, R"((/,/,"The analysis ended with one or more warning messages. )"
                     R"(See the output report file for more details.",/,/))");
    Write_Warning_Summary(rc);
  }
  // "Ended normally" depends only on the status, so a run with warnings but status 0 prints both
  // the warning note and this line.
  if (rc.status == 0) Put_Both(rc, R"((/,"The analysis ended normally. ",/))");
  return Run_Result(rc);
}

// Used where the input asks for a stage this build lacks. The run stops with runtime status 299.
void Stop_Not_Yet_Supported(RunControl& rc, std::string_view what) {
  constexpr std::string_view layout =
      R"((/,/,"**** Runtime Error No. 99 ****",/,/,"Problem:  ",A," is not yet supported )"
      R"(by this version of the engine.",/,"Solution: Remove this option from the input data )"
      R"(or use a version of the engine that supports it.",/))";
  // Both files get the explanation, because Error_Stop writes no line for runtime numbers.
  Put_Both(rc, layout, what);
  // With status 299, End_Of_Run later adds "runtime error No. 99" to both files.
  Error_Stop(rc, "RUN00099", 299);
}

}  // namespace kavro
