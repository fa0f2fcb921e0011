// Failure to converge within the iteration limit: the report of the last pass's convergence
// measures and the analysis of convergence performance, which estimates from the rate at which
// the largest change of deflection was falling how many passes a solution would need.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/run_control.h"
#include "engine/single_precision.h"
#include "solver/iteration.h"

namespace kavro {

namespace {

// Largest convergence tolerance the engineer is advised to use, per unit system.
const double kToleranceLimitUSCS = sp(0.0001f); // inches
// The SI limit is the USCS limit of 0.0001 inch expressed in meters: 0.0001 × 0.0254 = 2.54E-6.
const double kToleranceLimitSI = sp(2.54E-6f);  // meters
// Serves both as the threshold that the estimated pass count N is compared against and as the
// largest iteration limit the report advises.
constexpr std::int64_t kIterationsCeiling = 1000;

// Reports the last pass's dYmax as the tolerance above which a solution becomes possible, followed
// by the length unit label.
void Write_Tolerance_Paragraph_USCS(Run& run, double dYmax) {
  put(run.rc.report,
      R"(("The current value for convergence tolerance is less than the recommended upper limit )"
      R"(of ",/,"0.0001 inches, so a solution is possible if the convergence tolerance is raised )"
      R"(to a value ",/,"greater than ",ES12.4,1X,A,".",//,"It is recommended that the )"
      R"(convergence tolerance not be raised above 0.0001 inches.",/))",
      dYmax, run.units.length);
}

// The SI paragraph exists in two wordings that differ only in how the limit is written.
void Write_Tolerance_Paragraph_SI(Run& run, double dYmax, bool first_wording) {
  // Write_Recommendations passes true and Write_Estimate_Unknown passes false, so the two paths
  // end the paragraph with differently written limits.
  if (first_wording) {
    put(run.rc.report,
        R"(("The current value for convergence tolerance is less than the recommended upper )"
        R"(limit of ",/,"0.00000254 meters, so a solution is possible if the convergence )"
        R"(tolerance is raised to a value ",/,"greater than ",ES12.4,1X,A,".",//,"It is )"
        R"(recommended that the convergence tolerance not be raised above 0.00000254 meters.",/))",
        dYmax, run.units.length);
  } else {
    put(run.rc.report,
        R"(("The current value for convergence tolerance is less than the recommended upper )"
        R"(limit of ",/,"0.00000254 meters, so a solution is possible if the convergence )"
        R"(tolerance is raised to a value ",/,"greater than ",ES12.4,1X,A,".",//,"It is )"
        R"(recommended that the convergence tolerance not be raised above 2.54E-6 meters.",/))",
        dYmax, run.units.length);
  }
}

void Write_Not_Likely(Run& run) {
  put(run.rc.report,
      R"(("The analysis of convergence performance found that it is not likely that a ",/,)"
      R"("solution can be obtained by changing the solution criteria for this problem. ",/,)"
      R"("However, the maximum number of iterations is less than 1000, so a solution ",/,)"
      R"("may be obtained by raising the maximum number of iterations to 1000.",/))");
}

void Write_Not_Possible(Run& run) {
  put(run.rc.report,
      R"(("The analysis of convergence performance found that it is not possible to obtain a ",)"
      R"(/,"solution by changing the solution criteria for this problem. This indicates that  ",)"
      R"(/,"the pile is loaded above its structural and/or geotechnical capacity."))");
}

// Writes the error banner, the iteration limit, and the last pass's dYmax, DeltaDYmax and
// tolerance. Write_Convergence_Failure calls it before any estimate so that the measures precede
// the analysis.
void Write_Measures(Run& run) {
  const SolverState& st = run.nodes.solver;
  const AnalysisOptions& opt = run.data.options;
  const std::string_view label = run.units.length;
  Channel& report = run.rc.report;
  put(report, R"((/,/,"------------------------------------"))");
  put(report, R"(("  ****  Runtime Error No. 10  ****  "))");
  put(report, R"(("------------------------------------",/))");
  put(report, R"(("The analysis failed to converge within the limit of ",I0," iterations.",/))",
      opt.i_MaxIterations);
  put(report, R"(("Maximum change in nodal deflections                      = ",ES12.4,1X,A,/))",
      st.dYmax, label);
  put(report, R"(("Maximum change in nodal deflections from prior iteration = ",ES12.4,1X,A,/))",
      st.DeltaDYmax, label);
  put(report, R"(("Specified convergence tolerance on nodal deflections     = ",ES12.4,1X,A,//))",
      opt.ConvergenceTolerance, label);
  put(report,
      R"(("-----------------------------------------------------------------------------"))");
  put(report,
      R"(("         Analysis of Convergence Performance and Recommendations for         "))");
  put(report,
      R"(("         Modification of Iterations Limit and Convergence Tolerance          "))");
  put(report,
      R"(("-----------------------------------------------------------------------------",/))");
  put(report, R"(("The following recommendations are made on the basis of an analysis of ",/,)"
              R"("convergence performancefor the last analysis. ",/))");
}

// Passes estimated from the estimate E, truncated toward zero; an estimate beyond the 64-bit
// range counts as the largest count.
std::int64_t Truncated_Estimate(double estimate) {
  // Converting a double at or above 2^63 to int64 is undefined, so such estimates are capped.
  // Infinity, produced when DeltaDYmax is zero and the numerator is not, also takes this branch.
  // The caller has already excluded NaN, and fabs keeps the value non-negative.
  constexpr double kLimit = 9.2233720368547758e18; // 2^63
  if (estimate >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(estimate);
}

void Write_Estimate_Unknown(Run& run, double dYmax) {
  const AnalysisOptions& opt = run.data.options;
  put(run.rc.report, R"(("The estimated number of iterations needed to obtain a solution cannot )"
                     R"(be computed.",/,"for the current convergence limit values.",/))");
  const double tol = opt.ConvergenceTolerance;
  // The USCS branch also requires the iteration limit to be at most 1000, but the SI branch does
  // not. A unit system other than these two writes nothing beyond the first message.
  if (opt.IUNITS == kUnitsUSCS) {
    if (tol < kToleranceLimitUSCS && opt.i_MaxIterations <= kIterationsCeiling &&
        dYmax < kToleranceLimitUSCS) {
      Write_Tolerance_Paragraph_USCS(run, dYmax);
    }
  } else if (opt.IUNITS == kUnitsSI) {
    if (tol < kToleranceLimitSI && dYmax < kToleranceLimitSI) {
      Write_Tolerance_Paragraph_SI(run, dYmax, false);
    }
  }
}

void Write_Recommendations(Run& run, std::int64_t N, double dYmax) {
  const AnalysisOptions& opt = run.data.options;
  const bool uscs = opt.IUNITS == kUnitsUSCS;
  if (!uscs && opt.IUNITS != kUnitsSI) return;
  const double limit = uscs ? kToleranceLimitUSCS : kToleranceLimitSI;
  const double tol = opt.ConvergenceTolerance;
  // The iteration-limit check applies only to USCS. For example, with USCS, tol 5E-5, a limit of
  // 100 and N = 500, this branch writes the message about raising the limit. If dYmax is 8E-5,
  // which is below 1E-4, the tolerance paragraph follows.
  if (tol < limit && (!uscs || opt.i_MaxIterations <= kIterationsCeiling)) {
    // When N is exactly 1000, neither iteration message is written.
    if (N < kIterationsCeiling) {
      put(run.rc.report, R"(("A solution may be possible by increasing the maximum number of )"
                         R"(iterations to above this value."))");
    } else if (N > kIterationsCeiling) {
      if (uscs) {
        put(run.rc.report,
            R"(("The estimated number of iterations required to obtain a solution is greater )"
            R"(than 1000, so a ",/,"solution can only be obtained if the convergence tolerance )"
            R"(is increased in value.",/))");
      } else {
        put(run.rc.report,
            R"(("The estimated number of iterations required to obtain a solution is greater )"
            R"(than 1,000, so a ",/,"solution can only be obtained if the convergence tolerance )"
            R"(is increased in value.",/))");
      }
    }
    if (dYmax < limit) {
      if (uscs) {
        Write_Tolerance_Paragraph_USCS(run, dYmax);
      } else {
        Write_Tolerance_Paragraph_SI(run, dYmax, true);
      }
    }
  }
  // This test is independent of the one above, and the two are mutually exclusive only through
  // dYmax. For example, with N = 500, a limit of 100 gives Not_Likely and a limit of 1000 gives
  // Not_Possible. When N = 1000 and the limit is below 1000, nothing is written.
  if (dYmax >= limit) {
    const bool at_ceiling = opt.i_MaxIterations >= kIterationsCeiling;
    if (N < kIterationsCeiling) {
      if (at_ceiling) {
        Write_Not_Possible(run);
      } else {
        Write_Not_Likely(run);
      }
    } else if (at_ceiling || N > kIterationsCeiling) {
      Write_Not_Possible(run);
    }
  }
}

} // namespace

void Write_Convergence_Failure(Run& run) {
  const SolverState& st = run.nodes.solver;
  const AnalysisOptions& opt = run.data.options;
  Write_Measures(run);
  // The estimate adds to the iteration limit the number of further passes needed to close the gap
  // to the tolerance at the last rate of fall. For example, with a limit of 100, dYmax 0.002, tol
  // 0.0001 and DeltaDYmax 0.00001, the result is 100 + 0.0019/0.00001 = 290. The estimate is NaN
  // when dYmax equals tol and DeltaDYmax is zero, or when any input is NaN.
  const double estimate =
      std::fabs(opt.i_MaxIterations + (st.dYmax - opt.ConvergenceTolerance) / st.DeltaDYmax);
  if (std::isnan(estimate)) {
    Write_Estimate_Unknown(run, st.dYmax);
  } else {
    // Truncation toward zero turns 290.7 into 290. N is then cast to long long for the I0 edit
    // descriptor.
    const std::int64_t N = Truncated_Estimate(estimate);
    put(run.rc.report,
        R"(("The estimated number of iterations needed to obtain a solution for )"
        R"(the current convergence ",/,"tolerance value is ",I0," iterations.",/))",
        static_cast<long long>(N));
    // N goes to Write_Recommendations only once it has been printed, so the recommendations always
    // follow the stated estimate.
    Write_Recommendations(run, N, st.dYmax);
  }
  // Both branches reach this call with RUN00010 and 210, and only after the measures and the
  // recommendations have been written.
  Error_Stop(run.rc, "RUN00010", 210);
}

} // namespace kavro
