/*
 * Writes the dual of a two-variable problem and, when the simplex run ended in an optimum, its
 * solution and the complementary slackness products. The statement of the dual needs only the
 * task, so it is written for every outcome; the later parts read the run's dual values and last
 * step. Those parts compute in rational numbers, so their sums and products pick up no rounding
 * error before they are turned into text.
 */
#include "DualReport.h"

#include <string>
#include <vector>

#include "ExactValue.h"
#include "NumberText.h"
#include "Report.h"
#include "ReportRuns.h"
#include "Translate.h"

namespace kv {

namespace {

std::string Y(int i) {
    return "y" + std::to_string(i + 1);
}

std::string Exact(const mpq_class& q) {
    return ExactNumberText(RoundedValue(q), FractionValue(q));
}

// a1*y1 + a2*y2 + ... with the zero terms left out; "0" when all are.
void WriteSum(TRichTextSink& sink, const std::vector<double>& coefs) {
    // Stays true until a nonzero term is written, which settles both the sign style and the final
    // "0". For {0, 2, -1} the first term written is the one for y2, without a joining sign, and
    // the one for y3 follows with its sign; the index comes from the position, not from the number
    // of terms written.
    bool first = true;
    for (std::size_t i = 0; i < coefs.size(); ++i) {
        if (coefs[i] == 0)
            continue;
        WriteValue(sink, first ? CoefToStr(coefs[i]) : SignedCoefToStr(coefs[i]));
        WriteTerm(sink, Y(int(i)));
        first = false;
    }
    if (first)
        WriteValue(sink, "0");
}

} // namespace

void WriteDualProblem(const TTask& task, const TSimplexRun& run, TRichTextSink& sink) {
    const int m = task.FM;
    // Any task type other than ttMinimize is treated as a maximum here.
    const bool maximize = task.FTaskType != ttMinimize;
    WriteHeading(sink, Tr("Report", "Dual problem:"));
    EndLine(sink);
    EndLine(sink);
    // Only the first m entries belong to the problem, so the rest of B is left out of the sum.
    std::vector<double> b(task.B.begin(), task.B.begin() + m);
    WriteTerm(sink, "g = ");
    WriteSum(sink, b);
    WriteTerm(sink, maximize ? " → min" : " → max");
    EndLine(sink);
    for (int j = 0; j < 2; ++j) {
        std::vector<double> column;
        // Column j of A gives the coefficients of dual constraint j, and C[j] its right-hand side.
        // The constraint is an inequality, not an equation, because x1 and x2 are non-negative.
        for (int i = 0; i < m; ++i)
            column.push_back(task.A[i][j]);
        WriteSum(sink, column);
        WriteValue(sink, maximize ? " ≥ " : " ≤ ");
        WriteValue(sink, StoredNumberText(task.C[j]));
        WriteRowLabel(sink, " (x" + std::to_string(j + 1) + ")");
        EndLine(sink);
    }
    // y_i >= 0 for a row whose loosening lets f improve ("<=" in a maximum,
    // ">=" in a minimum), <= 0 for the other inequality, any sign for "=".
    std::string signs;
    for (int i = 0; i < m; ++i) {
        const bool loosening = task.S[i] == (maximize ? TSign::LessEqual : TSign::GreaterEqual);
        if (task.S[i] == TSign::Equal)
            signs += FillArgs(Tr("Report", "%1 of any sign"), {Y(i)});
        else
            signs += Y(i) + (loosening ? " ≥ 0" : " ≤ 0");
        signs += "; ";
    }
    WriteTerm(sink, signs);
    EndLine(sink);
    EndLine(sink);

    // Both early returns come before the last step and the dual values are read. An unbounded
    // objective rules out a feasible dual point by weak duality, since such a point would bound f;
    // an infeasible primal leaves two possibilities for the dual, so the sentence names both.
    switch (run.Outcome) {
    case TSimplexOutcome::Unbounded:
        WriteCaption(sink, Tr("Report", "The objective is unbounded, so the dual problem has no "
                                        "feasible point."));
        EndLine(sink);
        return;
    case TSimplexOutcome::Infeasible:
        WriteCaption(sink, Tr("Report", "The problem has no feasible point, so the dual problem "
                                        "has none either or is unbounded."));
        EndLine(sink);
        return;
    case TSimplexOutcome::Optimal:
        break;
    }

    // An optimal run must have at least one step; X1 and X2 of the last one are taken as the
    // optimal point below.
    const TSimplexStep& last = run.Steps.back();
    WriteCaption(sink, Tr("Report", "Optimal solution of the dual problem (the shadow prices):"));
    EndLine(sink);
    EndLine(sink);
    mpq_class g = 0;
    for (int i = 0; i < m; ++i) {
        WriteTerm(sink, (i ? "; " : "") + Y(i) + " = ");
        WriteValue(sink, Exact(run.Dual[i]));
        // Sums b_i * y_i, the dual objective, which equals f at the optimum by strong duality.
        g += DecimalValue(task.B[i]) * run.Dual[i];
    }
    EndLine(sink);
    WriteTerm(sink, "g = ");
    WriteValue(sink, Exact(g));
    WriteTerm(sink, " = f");
    EndLine(sink);
    EndLine(sink);

    WriteCaption(sink, Tr("Report", "Complementary slackness: slack × dual value = 0"));
    EndLine(sink);
    EndLine(sink);
    for (int i = 0; i < m; ++i) {
        // Holds the left side minus the right side, so it is negative for a "<=" row with room to
        // spare. For x1 + 2*x2 <= 8 at (3; 1) it is 3 + 2 - 8 = -3; the absolute value gives a
        // slack of 3, and the dual value of that row must then be 0.
        const mpq_class ax = DecimalValue(task.A[i][0]) * last.X1 +
                             DecimalValue(task.A[i][1]) * last.X2 - DecimalValue(task.B[i]);
        const mpq_class slack = abs(ax);
        WriteRowLabel(sink, ConstraintLetter(i) + ": ");
        WriteTerm(sink, Tr("Report", "slack") + " = ");
        WriteValue(sink, Exact(slack));
        WriteTerm(sink, "; " + Y(i) + " = ");
        WriteValue(sink, Exact(run.Dual[i]));
        WriteTerm(sink, "; " + Tr("Report", "product") + " = ");
        WriteValue(sink, Exact(slack * run.Dual[i]));
        EndLine(sink);
    }
    const mpq_class x[2] = {last.X1, last.X2};
    for (int j = 0; j < 2; ++j) {
        // Starts at -c_j and adds the column times the dual values. With c = 3, column (1, 2) and
        // y = (1, 1) it ends at 0, so x_j may be positive. Its sign differs between a maximum and
        // a minimum, hence the absolute value when it is written.
        mpq_class reduced = -DecimalValue(task.C[j]);
        for (int i = 0; i < m; ++i)
            reduced += DecimalValue(task.A[i][j]) * run.Dual[i];
        WriteTerm(sink, "x" + std::to_string(j + 1) + " = ");
        WriteValue(sink, Exact(x[j]));
        WriteTerm(sink, "; " + Tr("Report", "dual slack") + " = ");
        WriteValue(sink, Exact(abs(reduced)));
        WriteTerm(sink, "; " + Tr("Report", "product") + " = ");
        WriteValue(sink, Exact(x[j] * abs(reduced)));
        EndLine(sink);
    }
}

} // namespace kv
