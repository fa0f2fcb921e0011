// TITLE and OPTIONS blocks: the problem title and the analysis options of the run.
#include "input/options_reader.h"

#include <type_traits>

#include "engine/single_precision.h"
#include "input/read_input.h"

namespace kavro {

namespace {

// A YES/NO option line: sets `value`, or writes `error_layout` to the report and stops.
bool Read_Yes_No(InputReader& in, RunControl& rc, std::string_view keyword,
                 std::string_view error_layout, bool& value) {
  // The two accepted spellings are built from the keyword, e.g. "UseLRFD YES" and "UseLRFD NO";
  // any other line is an error and is never read as a default of NO.
  std::string line;
  if (!Read_Keyword_Line(in, rc, keyword, line)) return false;
  const std::string yes = std::string(keyword) + " YES";
  const std::string no = std::string(keyword) + " NO";
  if (Keyword_Matches(line, yes)) {
    value = true;
  } else if (Keyword_Matches(line, no)) {
    value = false;
  } else {
    // Every YES/NO option stops with the same code INP00095 and status 195, so only the layout
    // text written to the report tells the options apart.
    put(rc.report, error_layout);
    Error_Stop(rc, "INP00095", 195);
    return false;
  }
  return true;
}

// A free-format option line: a label word of the writer's choice, then one value.
template <class Value>
bool Read_Labelled_Value(InputReader& in, RunControl& rc, std::string_view what, Value& value) {
  // The label is read only to step past it; its text is never compared, so the value is found by
  // position on the line and not by name.
  FreeFormatRecord rec = Begin_Record(in, what);
  std::string label;
  if (!Read_Word(rec, rc, label, 16)) return false;
  // The parser is chosen at compile time: a double field is parsed with Read_Real, and any other
  // Value type is passed to Read_Int.
  if constexpr (std::is_same_v<Value, double>) {
    return Read_Real(rec, rc, value);
  } else {
    return Read_Int(rec, rc, value);
  }
}

bool Read_Units(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  std::string line;
  // The stored code later selects which tolerance limits Check_Tolerance applies.
  if (!Read_Keyword_Line(in, rc, "the units line of the analysis options", line)) return false;
  if (Keyword_Matches(line, "Units USCS")) {
    opt.IUNITS = kUnitsUSCS;
  } else if (Keyword_Matches(line, "Units SI")) {
    opt.IUNITS = kUnitsSI;
  } else if (Keyword_Matches(line, "Units GENERAL")) {
    opt.IUNITS = kUnitsGeneral;
  } else {
    // An unknown units line gets the generic unrecognized-line error INP00099, not the option
    // error INP00095 used by the other option lines.
    Stop_Unrecognized_Line(rc, line);
    return false;
  }
  return true;
}

// Columns 9-14 name the loading type; columns 15-20 hold the number of cycles.
bool Read_Loading_Type(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  std::string line;
  if (!Read_Keyword_Line(in, rc, "the loading type line of the analysis options", line))
    return false;
  // The word is taken from fixed columns, not in free format; both accepted words have six letters
  // and must match the field exactly.
  const std::string kind = Column_Field(line, 9, 14);
  if (kind == "CYCLIC") {
    opt.b_CyclicLoading = true;
  } else if (kind == "STATIC") {
    opt.b_CyclicLoading = false;
  } else {
    put(rc.report, R"(("INPUT ERROR - Unrecognized command for loading type option"))");
    Error_Stop(rc, "INP00095", 195);
    return false;
  }
  // The cycle count is parsed for static loading as well, so a field that Parse_Column_Real
  // rejects stops the run whichever loading type was named.
  if (!Parse_Column_Real(Column_Field(line, 15, 20), opt.NumberOfCycles)) {
    Stop_Malformed_Input(rc, in.line_number,
                         "columns 15-20 of the loading type line must hold the number of cycles.");
    return false;
  }
  return true;
}

bool Check_Iteration_Limit(RunControl& rc, std::int32_t limit) {
  // The accepted range is 30 to 1000 inclusive: 29 and 1001 both stop with INP00095, while 30 and
  // 1000 pass.
  if (limit < 30) {
    put(rc.report, R"(("***** Input Data Error No. 95 *****",/,/,"Problem: Input value for )"
                   R"(iterations limit = ",I0," and is less than 30 iteractions",/,"Solution:  )"
                   R"(Correct input value to be between 30 and 1000 iterations.",/,/))",
        limit);
  } else if (limit > 1000) {
    put(rc.report, R"(("***** Input Data Error No. 95 *****",/,/,"Problem: Input value for )"
                   R"(iterations limit = ",I0," and is more than 1,000 iteractions",/,"Solution:  )"
                   R"(Correct input value to be between 30 and 1000 iterations.",/,/))",
        limit);
  } else {
    return true;
  }
  // This is reached only from the two out-of-range branches, after the matching message has been
  // written.
  Error_Stop(rc, "INP00095", 195);
  return false;
}

// Writes a tolerance error to the run message file, then to the report, and stops.
bool Stop_Tolerance(RunControl& rc, std::string_view layout, std::string_view code,
                    std::int32_t status) {
  // The same layout is written to the message file first and then to the report, so both outputs
  // show the cause before the stop.
  put(rc.messages, layout);
  put(rc.report, layout);
  Error_Stop(rc, code, status);
  return false;
}

// The lower limits follow the figures the messages give (1E-10 inches, 2.5E-12 meters); the
// upper limits are single-precision constants.
bool Check_Tolerance(RunControl& rc, const AnalysisOptions& opt) {
  // The limits depend on the unit system; general units, and any other code, pass without either
  // check.
  const double tol = opt.ConvergenceTolerance;
  if (opt.IUNITS == kUnitsUSCS) {
    // Example: a USCS tolerance of 1E-11 stops with INP00065, and one of 0.2 stops with INP00066.
    if (tol < 1.0e-10) {
      return Stop_Tolerance(
          rc,
          R"((/,"**** Input Data Error No. 65 ****",/,/,"Input value for convergence tolerance )"
          R"(is too small (less than 1E-10 inches).",/,"The recommended value for convergence )"
          R"(tolerance is 0.00001 inches.",/))",
          "INP00065", 165);
    }
    if (tol > sp(0.1f)) {
      return Stop_Tolerance(
          rc,
          R"((/,"**** Input Data Error No. 66 ****",/,/,"Input value for convergence tolerance )"
          R"(is too large (more than 0.1 inches). ",/,"The recommended value for convergence )"
          R"(tolerance is 0.00001 inches.",/))",
          "INP00066", 166);
    }
  } else if (opt.IUNITS == kUnitsSI) {
    // The SI limits are the USCS figures in metres: 0.1 inches is 2.54E-3 meters, and 1E-10 inches
    // is about 2.5E-12 meters.
    if (tol < 2.5e-12) {
      return Stop_Tolerance(
          rc,
          R"((/,"**** Input Data Error No. 67 ****",/,/,"Input value for convergence tolerance )"
          R"(is too small (less than 2.5E-12 meters). ",/,"The recommended value for )"
          R"(convergence tolerance is 2.54E-7 meters.",/))",
          "INP00067", 167);
    }
    if (tol > sp(0.00254f)) {
      return Stop_Tolerance(
          rc,
          R"((/,"**** Input Data Error No. 68 ****",/,/,"Input value of convergence tolerance )"
          R"(too large (more than 2.54E-3 meters). ",/,"The recommended value for convergence )"
          R"(tolerance is 2.54E-7 meters.",/))",
          "INP00068", 168);
    }
  }
  return true;
}

bool Check_Pile_Increments(RunControl& rc, std::int32_t increments) {
  // Accepted range is 40 to 500 inclusive: 39 stops with INP00055 and 501 with INP00056.
  // Stop_Tolerance is reused here, so these messages also go to both outputs.
  if (increments < 40) {
    return Stop_Tolerance(
        rc,
        R"(("**** Input Data Error No. 55 ****",/,/,"Problem:  The number of pile increments )"
        R"(is less than 40.",/,/,"Solution: Increase the number of pile increments to more )"
        R"(than 40, preferably more than 100 increments."))",
        "INP00055", 155);
  }
  if (increments > 500) {
    return Stop_Tolerance(
        rc,
        R"(("**** Input Data Error No. 56 ****",/,/,"Problem:  The number of pile increments )"
        R"(is more than 500.",/,/,"Solution: Limit the number of pile increments to 500 or )"
        R"(less."))",
        "INP00056", 156);
  }
  return true;
}

// Line 16a, after "ComputeInteraction YES": a label and the structural code word.
bool Read_Interaction_Code(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  // The first word is a label that is not checked; the second must equal one of the three code
  // spellings exactly as Read_Word returns it.
  FreeFormatRecord rec = Begin_Record(in, "interaction code line of the analysis options");
  std::string label;
  std::string code;
  if (!Read_Word(rec, rc, label, 11) || !Read_Word(rec, rc, code, 11)) return false;
  if (code == "AASHTO") {
    opt.i_InteractionCode = 1;
  } else if (code == "ACI318") {
    opt.i_InteractionCode = 2;
  } else if (code == "Eurocode2") {
    opt.i_InteractionCode = 3;
  } else {
    put(rc.report, R"(("INPUT ERROR - Unrecognized command for interaction code option"))");
    Error_Stop(rc, "INP00095", 195);
    return false;
  }
  return true;
}

// Lines 17 and 18: the option is on only for the exact "YES" line; any other line turns it off.
bool Read_On_Only_If_Yes(InputReader& in, RunControl& rc, std::string_view yes_line,
                         bool& value) {
  std::string line;
  // The keyword handed to Read_Keyword_Line is the text before the first space, e.g.
  // "ComputePushover" from "ComputePushover YES".
  if (!Read_Keyword_Line(in, rc, yes_line.substr(0, yes_line.find(' ')), line)) return false;
  // There is no error path here: "ComputePushover NO", or any other text, sets the option to
  // false, unlike Read_Yes_No.
  value = Keyword_Matches(line, yes_line);
  return true;
}

bool Read_Option_Switches(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  // Tip shear only has to be a valid YES or NO line; its value is not kept in the options, and the
  // TIP SHEAR block is read whenever its header appears.
  bool use_tip_shear = false;
  bool use_py_modifiers = false;
  bool compute_ei_only = false;
  // The && chain stops at the first failing line, so no line after a bad one is read; the chain's
  // order is the order in which the lines must appear in the file.
  const bool ok =
      Read_Yes_No(in, rc, "UseLRFD",
                  R"((/,"INPUT ERROR - Unrecognized command for LRFD analysis option"))",
                  opt.b_UseLRFD) &&
      Read_Yes_No(in, rc, "ComputeKmatrix",
                  R"((/,"INPUT ERROR - Unrecognized command for compute pile-head stiffness )"
                  R"(matrix option"))",
                  opt.b_ComputeKmatrix) &&
      Read_Yes_No(in, rc, "UseTipShear",
                  R"((/,"INPUT ERROR - Unrecognized command for tip shear option"))",
                  use_tip_shear) &&
      Read_Yes_No(in, rc, "UseSoilMovement",
                  R"((/,"INPUT ERROR - Unrecognized command for soil movement option",/))",
                  opt.b_UseSoilMovement) &&
      Read_Yes_No(in, rc, "UsePYModifiers",
                  R"((/,"INPUT ERROR - Unrecognized command for use of p-y modifiers option"))",
                  use_py_modifiers) &&
      Read_Yes_No(in, rc, "ComputeEIOnly",
                  R"((/,"INPUT ERROR - Unrecognized command for compute nonlinear EI only )"
                  R"(option"))",
                  compute_ei_only);
  // The derived fields are set only after all six lines have been accepted.
  if (!ok) return false;
  opt.i_NumPYMultipliers = use_py_modifiers ? 1 : 0;
  // Converts the local switch into the analysis code: ComputeEIOnly YES gives 2 (kAnalysisEIOnly),
  // and NO gives 3 (kAnalysisLateral).
  opt.i_Analysis_Type = compute_ei_only ? kAnalysisEIOnly : kAnalysisLateral;
  return true;
}

bool Read_Solution_Controls(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  // Each check runs right after its value is read, so an out-of-range value stops the run before
  // the next line is used; the deflection limit is read with no check.
  return Read_Labelled_Value(in, rc, "iteration limit line of the analysis options",
                             opt.i_MaxIterations) &&
         Check_Iteration_Limit(rc, opt.i_MaxIterations) &&
         Read_Labelled_Value(in, rc, "deflection limit line of the analysis options",
                             opt.MaxAllowableDeflection) &&
         Read_Labelled_Value(in, rc, "convergence tolerance line of the analysis options",
                             opt.ConvergenceTolerance) &&
         Check_Tolerance(rc, opt) &&
         Read_Labelled_Value(in, rc, "pile increments line of the analysis options",
                             opt.i_NumPileIncrements) &&
         Check_Pile_Increments(rc, opt.i_NumPileIncrements);
}

bool Read_Output_Options(InputReader& in, RunControl& rc, AnalysisOptions& opt) {
  const bool ok =
      Read_Yes_No(in, rc, "PrintSummaryOnly",
                  R"((/,"INPUT ERROR - Unrecognized command for print summary only option"))",
                  opt.b_PrintSummaryOnly) &&
      Read_Labelled_Value(in, rc, "printing increment line of the analysis options",
                          opt.i_PrintIncrement) &&
      Read_Yes_No(in, rc, "PrintPYCurves",
                  R"((/,"INPUT ERROR - Unrecognized command for p-y curve output depths option"))",
                  opt.b_PrintPYCurves) &&
      Read_Yes_No(in, rc, "ComputeInteraction",
                  R"(("INPUT ERROR - Unrecognized command for compute interaction option"))",
                  opt.b_ComputeInteraction);
  if (!ok) return false;
  // The code is reset first, so a run without interaction always leaves code 0 whatever the field
  // held before.
  opt.i_InteractionCode = 0;
  // The interaction code line is present only when ComputeInteraction is YES; with NO, the next
  // line read is the pushover line.
  if (opt.b_ComputeInteraction && !Read_Interaction_Code(in, rc, opt)) return false;
  return Read_On_Only_If_Yes(in, rc, "ComputePushover YES", opt.b_ComputePushover) &&
         Read_On_Only_If_Yes(in, rc, "ComputePileBuckling YES", opt.b_ComputePileBuckling);
}

}  // namespace

void Read_Title(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading title data"))");
  // Exactly five lines are taken whatever they hold; if a read fails, the remaining title lines
  // are left as they were.
  for (std::string& title_line : pd.title) {
    if (!Read_Keyword_Line(in, rc, "a line of the problem title", title_line)) return;
  }
}

void Read_Options(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading analysis options"))");
  AnalysisOptions& opt = pd.options;
  // Each stage returns false after it has already stopped the run, so later stages are skipped;
  // the last stage's result needs no check because nothing follows it.
  if (!Read_Units(in, rc, opt)) return;
  if (!Read_Option_Switches(in, rc, opt)) return;
  if (!Read_Loading_Type(in, rc, opt)) return;
  if (!Read_Solution_Controls(in, rc, opt)) return;
  Read_Output_Options(in, rc, opt);
}

}  // namespace kavro
