// kvartalis-cli simplex: the simplex method on a problem file, every tableau
// as text, as JSON, or as LaTeX arrays for a handout.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "DualReport.h"
#include "ExactValue.h"
#include "LpFile.h"
#include "Simplex.h"
#include "SimplexText.h"
#include "Task.h"
#include "Translate.h"

namespace kv::cli {

namespace {

// Runs the simplex method on one problem file and prints the whole run in one of three forms. The
// command's RunSimplex parses and checks the options, loads the task through LoadProblem and hands
// it to the overload that takes a task and a pivot rule. That overload returns a TSimplexRun,
// which the printing code only reads: PrintJson builds one JSON object from it, TableauLatex makes
// LaTeX, and the default prints each step's tableau followed by the dual problem.
std::string ShortUsage() {
    return Tr("kvartalis-cli simplex",
              "usage: kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] FILE.lp "
              "(kvartalis-cli simplex --help explains it)\n");
}

// Infeasible breaks out to the last return, so a string comes back on every path. With no default
// label, a compiler that checks enum switches can point out a newly added outcome.
const char* OutcomeName(TSimplexOutcome outcome) {
    switch (outcome) {
    case TSimplexOutcome::Optimal:
        return "optimal";
    case TSimplexOutcome::Unbounded:
        return "unbounded";
    case TSimplexOutcome::Infeasible:
        break;
    }
    return "infeasible";
}

// A negative column stands for no column and gives a bare null; any other must be a valid index
// into run.Columns and gives a quoted name.
std::string JsonName(const TSimplexRun& run, int column) {
    return column < 0 ? "null" : JsonString(run.Columns[column].Name);
}

void PrintJson(const TSimplexRun& run) {
    std::string json = "{\"rule\": " + JsonString(PivotRuleName(run.Rule)) + ", \"steps\": [";
    for (std::size_t k = 0; k < run.Steps.size(); ++k) {
        const TSimplexStep& s = run.Steps[k];
        json += std::string(k ? ", " : "") + "{\"phase\": " + std::to_string(s.Phase) +
                ", \"basis\": [";
        for (std::size_t i = 0; i < s.Basis.size(); ++i)
            json += (i ? ", " : "") + JsonName(run, s.Basis[i]);
        // The point and the value go through RoundedValue, while the tableau below keeps exact
        // fractions. LeavingRow is a row, not a column, so it is looked up in the basis first:
        // with a basis of columns {2, 3} and LeavingRow 1, column 3 is named. A negative
        // LeavingRow gives null.
        json += "], \"point\": [" + JsonValue(RoundedValue(s.X1)) + ", " +
                JsonValue(RoundedValue(s.X2)) + "], \"value\": " + JsonValue(RoundedValue(s.F)) +
                ", \"entering\": " + JsonName(run, s.Entering) +
                ", \"leaving\": " + JsonName(run, s.LeavingRow < 0 ? -1 : s.Basis[s.LeavingRow]) +
                ", \"degenerate\": " + (s.Degenerate ? "true" : "false") + ", \"tableau\": [";
        // The step is const, so its rows are copied and the costs appended as the last one; a
        // single loop then prints them all. Two constraint rows give three arrays.
        std::vector<std::vector<mpq_class>> rows = s.Rows;
        rows.push_back(s.Costs);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            json += i ? ", [" : "[";
            for (std::size_t j = 0; j < rows[i].size(); ++j)
                json += (j ? ", " : "") + JsonString(FractionString(rows[i][j]));
            json += "]";
        }
        json += "]}";
    }
    json += "], \"outcome\": " + JsonString(OutcomeName(run.Outcome)) + ", \"dual\": ";
    // The dual values are written only for an optimal run; the key itself is present for the other
    // outcomes too, holding null.
    if (run.Outcome == TSimplexOutcome::Optimal) {
        json += "[";
        for (std::size_t i = 0; i < run.Dual.size(); ++i)
            json += (i ? ", " : "") + JsonValue(RoundedValue(run.Dual[i]));
        json += "]";
    } else {
        json += "null";
    }
    std::fputs((json + "}\n").c_str(), stdout);
}

} // namespace

// The JSON layout described here is the one PrintJson writes, so a change to its keys has to be
// made in both places.
std::string SimplexUsage() {
    return Tr("kvartalis-cli simplex",
              "kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] FILE.lp\n"
              "  Solves the problem in FILE.lp by the simplex method, in exact fractions,\n"
              "  and prints every tableau with the words of its step. A slack s, a surplus\n"
              "  e and an artificial a are added per row as its sign needs (a row with a\n"
              "  negative right-hand side is multiplied by -1 first); phase 1 drives the\n"
              "  artificials to 0 when there are any. --rule chooses the entering column:\n"
              "  bland (the default: the first with a negative reduced cost) or dantzig\n"
              "  (the most negative). The last line of each tableau holds the reduced\n"
              "  costs and the value; the pivot entry stands in brackets.\n"
              "  --json prints one JSON object instead:\n"
              "    {\"rule\": \"bland\", \"steps\": [{\"phase\": 1 | 2, \"basis\": [names],\n"
              "      \"point\": [x1, x2], \"value\": f, \"entering\": name | null,\n"
              "      \"leaving\": name | null, \"degenerate\": bool,\n"
              "      \"tableau\": [[\"p/q\", ...], ...]}, ...],\n"
              "     \"outcome\": \"optimal\" | \"unbounded\" | \"infeasible\", \"dual\": [y1, ...] "
              "| null}\n"
              "  where the tableau's rows are the constraints' rows, then the reduced\n"
              "  costs, each entry an exact fraction; \"dual\" holds the rate at which the\n"
              "  optimal f follows each row's right-hand side. --latex prints the tableaux\n"
              "  as LaTeX arrays (amsmath) for a handout.\n");
}

int RunSimplex(int argc, char** argv) {
    bool json = false, latex = false;
    std::string rule = "bland";
    // The options write into the locals above, which therefore keep their defaults when an option
    // is absent.
    const TCommandLine command{
        "simplex",
        SimplexUsage(),
        ShortUsage(),
        true,
        {Flag("--json", json, true), Flag("--latex", latex, true), Text({"--rule"}, rule)}};
    std::vector<std::string> files;
    // A filled result means the command ends here, with that exit status.
    if (const auto done = ReadCommandLine(command, argc, argv, files))
        return *done;
    // The option checks come before the file is loaded, so a usage error is reported without
    // reading the problem.
    if (rule != "bland" && rule != "dantzig")
        return UsageError(command, FillArgs(Tr("kvartalis-cli simplex",
                                               "--rule wants bland or dantzig, got '%1'"),
                                            {rule}));
    if (json && latex)
        return UsageError(command,
                          Tr("kvartalis-cli simplex", "--json and --latex exclude each other"));
    if (const auto wrong = OneFile(command, files))
        return *wrong;

    TTask task;
    if (!LoadProblem(files[0], task))
        return 1;
    // The rule was checked above, so whatever is not dantzig is bland here.
    const TSimplexRun run =
        RunSimplex(task, rule == "dantzig" ? TPivotRule::Dantzig : TPivotRule::Bland);
    if (json) {
        PrintJson(run);
    } else if (latex) {
        std::fputs(TableauLatex(run).c_str(), stdout);
    } else {
        // The blank line goes before each tableau but the first, so none trails the last one.
        for (std::size_t k = 0; k < run.Steps.size(); ++k)
            std::printf("%s%s", k ? "\n" : "", TableauText(run, k).c_str());
        TPlainTextSink dual;
        WriteDualProblem(task, run, dual);
        std::printf("\n");
        for (const std::string& line : dual.Lines())
            std::printf("%s\n", line.c_str());
    }
    // An unbounded or infeasible problem also ends with 0: the outcome is part of the output, not
    // a failure of the command.
    return 0;
}

} // namespace kv::cli
