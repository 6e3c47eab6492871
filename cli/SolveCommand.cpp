// kvartalis-cli solve: reads a problem file, solves it and prints the report,
// as plain lines or as one JSON object.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnswerText.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Integer.h"
#include "IntegerText.h"
#include "LpFile.h"
#include "NumberText.h"
#include "Report.h"
#include "Sensitivity.h"
#include "SensitivityText.h"
#include "Task.h"
#include "Translate.h"

namespace kv::cli {

namespace {

// Solves one problem file and prints either the report's lines or a JSON object that carries the
// same report along with the structured answer. RunSolve parses the options, then ReadAndSolve
// fills a TTask and a text sink; the optional sensitivity and integer parts append to that same
// sink, so they must run after the solve and before printing. PrintJson reads the solved task and
// puts together the fragments of the Json helpers, several of which begin with a comma and so rely
// on a key standing before them. LoadProblem and ReadAndSolve also serve the simplex and render
// commands.
std::string ShortUsage() {
    return Tr(
        "kvartalis-cli solve",
        "usage: kvartalis-cli solve [--json] FILE.lp (kvartalis-cli solve --help explains it)\n");
}
// Writes a pair as a two-element array, the form shared by the optimal points, the direction and
// the lattice points.
std::string JsonPoint(double x1, double x2) {
    return "[" + JsonValue(x1) + ", " + JsonValue(x2) + "]";
}

// The exact values of the numbers beside it, by the numbers' keys:
// , "exact": {"x1": "4/3", "f": "8/3"} for the values whose decimal does not
// end and whose fraction is shown (FractionText); nothing when none is.
std::string JsonExact(const std::vector<std::pair<const char*, TFraction>>& values) {
    // A value without a fraction to show is skipped together with its key. For x1 = 4/3 and x2 = 2
    // the result is , "exact": {"x1": "4/3"}, since the decimal of 2 ends. The leading comma lets
    // callers append the result straight after their last number, and an empty result leaves their
    // JSON valid.
    std::string out;
    for (const auto& [key, q] : values) {
        const std::string text = FractionText(q);
        if (!text.empty())
            out += (out.empty() ? "" : ", ") + JsonString(key) + ": " + JsonString(text);
    }
    return out.empty() ? "" : ", \"exact\": {" + out + "}";
}

// Rows are written by name, not by number; an empty list gives [].
std::string JsonRows(const std::vector<int>& rows) {
    std::string out = "[";
    for (std::size_t k = 0; k < rows.size(); ++k)
        out += (k ? ", " : "") + JsonString(AnswerRowName(rows[k]));
    return out + "]";
}

// None leaves the switch for the final return, which also covers a value outside the enum.
const char* AnswerKindName(TAnswerKind kind) {
    switch (kind) {
    case TAnswerKind::Infeasible:
        return "infeasible";
    case TAnswerKind::All:
        return "all";
    case TAnswerKind::Point:
        return "point";
    case TAnswerKind::Segment:
        return "segment";
    case TAnswerKind::Ray:
        return "ray";
    case TAnswerKind::Unbounded:
        return "unbounded";
    case TAnswerKind::None:
        break;
    }
    return "none";
}

// "vertices": [...], "answer": {...} of the whole answer (see Answer.h).
std::string JsonAnswer(const TAnswer& a) {
    // The text starts and ends without outer braces: it is two members, "vertices" and "answer",
    // for PrintJson to place inside its own object.
    std::string json = "\"vertices\": [";
    for (std::size_t k = 0; k < a.Vertices.size(); ++k) {
        const TAnswerVertex& v = a.Vertices[k];
        json += std::string(k ? ", " : "") + "{\"rows\": " + JsonRows({v.Row1, v.Row2}) +
                ", \"x1\": " + JsonValue(v.X1) + ", \"x2\": " + JsonValue(v.X2) +
                ", \"f\": " + JsonValue(v.F) +
                JsonExact({{"x1", v.X1Exact}, {"x2", v.X2Exact}, {"f", v.FExact}}) + "}";
    }
    json += "], \"answer\": {\"kind\": " + JsonString(AnswerKindName(a.Kind));
    // Only these three kinds have a finite optimum, so for the others the "value" key is left out
    // rather than set to null.
    if (a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
        a.Kind == TAnswerKind::Ray)
        json += ", \"value\": " + JsonValue(a.Value);
    json += ", \"points\": [";
    for (std::size_t k = 0; k < a.Points.size(); ++k)
        json += (k ? ", " : "") + JsonPoint(a.Points[k].X1, a.Points[k].X2);
    json += "]";
    // A ray has both a value and a direction, an unbounded answer only the direction, and a point
    // or a segment only the value.
    if (a.Kind == TAnswerKind::Ray || a.Kind == TAnswerKind::Unbounded)
        json += ", \"direction\": " + JsonPoint(a.Direction.X1, a.Direction.X2);
    json += ", \"rows\": " + JsonRows(a.Rows);
    // "exact": {"value": "8/3", "points": [["4/3", null], ...]}
    std::string exact;
    // The same three kinds as for "value" above, so a fraction never appears without the number it
    // belongs to.
    if (a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
        a.Kind == TAnswerKind::Ray)
        if (const std::string v = FractionText(a.ValueExact); !v.empty())
            exact = "\"value\": " + JsonString(v);
    // The array of point fractions is built in full, and anyPoint records whether at least one
    // coordinate has a fraction. Without the flag, points with nothing to show would still add a
    // row of nulls.
    bool anyPoint = false;
    std::string points = "\"points\": [";
    for (std::size_t k = 0; k < a.PointsExact.size(); ++k) {
        // Unlike JsonExact, which drops a missing fraction, this writes null, because a coordinate
        // is known by its place in the pair: (4/3, 2) becomes ["4/3", null].
        auto text = [&](const TFraction& q) {
            const std::string t = FractionText(q);
            anyPoint = anyPoint || !t.empty();
            return t.empty() ? std::string("null") : JsonString(t);
        };
        points += std::string(k ? ", " : "") + "[" + text(a.PointsExact[k].X1) + ", " +
                  text(a.PointsExact[k].X2) + "]";
    }
    // The closing bracket of the points array is added only here, so the text is complete only
    // when it is used. The comma depends on whether the value's fraction came first.
    if (anyPoint)
        exact += (exact.empty() ? "" : ", ") + points + "]";
    if (!exact.empty())
        json += ", \"exact\": {" + exact + "}";
    return json + "}";
}

// A number of the analysis (null: none), and its fraction for "exact".
std::string JsonNumber(const std::optional<TExactNumber>& x) {
    // The null is unquoted, so a reader can tell a missing bound or rate from a number.
    return x ? JsonValue(x->Value) : "null";
}
// An absent number becomes a default TFraction, so the key lists given to JsonExact keep the same
// shape whether or not a bound exists.
TFraction ExactOf(const std::optional<TExactNumber>& x) {
    return x ? x->Exact : TFraction{};
}

// "sensitivity": null, or the analysis of a single optimal point (see
// Sensitivity.h); numbers as in "answer", with their fractions in "exact".
std::string JsonSensitivity(const TTask& task) {
    // The analysis is computed here from the solved task, independently of the --sensitivity
    // option, which only adds lines to the report.
    const TSensitivity s = AnalyseSensitivity(task);
    if (s.State != TSensitivityState::Point)
        return "null";
    std::string json =
        std::string("{\"degenerate\": ") + (s.Degenerate ? "true" : "false") + ", \"objective\": [";
    // The position decides the name: entry 0 is c1 and the next is c2. A missing low or high is
    // written as null, while the coefficient's own value is always there.
    for (std::size_t k = 0; k < s.Objective.size(); ++k) {
        const TObjectiveRange& r = s.Objective[k];
        json +=
            std::string(k ? ", " : "") + "{\"coef\": " + JsonString(k == 0 ? "c1" : "c2") +
            ", \"value\": " + JsonValue(r.Value.Value) + ", \"low\": " + JsonNumber(r.Low) +
            ", \"high\": " + JsonNumber(r.High) +
            JsonExact(
                {{"value", r.Value.Exact}, {"low", ExactOf(r.Low)}, {"high", ExactOf(r.High)}}) +
            "}";
    }
    json += "], \"rows\": [";
    for (std::size_t k = 0; k < s.Rows.size(); ++k) {
        const TRowSensitivity& r = s.Rows[k];
        // Down holds the rate and bound for a decreasing right-hand side and Up those for an
        // increasing one; that is how four keys come from two members. The slack is a plain
        // number, but each rate and bound may be null.
        json += std::string(k ? ", " : "") + "{\"row\": " + JsonString(AnswerRowName(r.Row)) +
                ", \"binding\": " + (r.Binding ? "true" : "false") +
                ", \"slack\": " + JsonValue(r.Slack.Value) +
                ", \"shadow_price_down\": " + JsonNumber(r.Down.Rate) +
                ", \"shadow_price_up\": " + JsonNumber(r.Up.Rate) +
                ", \"rhs_low\": " + JsonNumber(r.Down.Bound) +
                ", \"rhs_high\": " + JsonNumber(r.Up.Bound) +
                JsonExact({{"slack", r.Slack.Exact},
                           {"shadow_price_down", ExactOf(r.Down.Rate)},
                           {"shadow_price_up", ExactOf(r.Up.Rate)},
                           {"rhs_low", ExactOf(r.Down.Bound)},
                           {"rhs_high", ExactOf(r.Up.Bound)}}) +
                "}";
    }
    return json + "]}";
}

// "integer": the whole-number solution (see Integer.h): its kind, the optimal
// value (null where there is none), the optimal lattice points (at most 20,
// in order along the optimal line), how many there are (null: infinitely
// many) and how many sub-problems branch and bound examined.
std::string JsonInteger(const TIntegerResult& r) {
    // The value, the points and the count are meaningful only for these two kinds; this flag keeps
    // leftovers in the result from being printed for the others.
    const bool optimum = r.Kind == TIntegerKind::Point || r.Kind == TIntegerKind::Points;
    std::string json = "{\"kind\": " + JsonString(IntegerKindName(r.Kind)) +
                       ", \"value\": " + (optimum ? JsonValue(r.Value.Value) : "null") +
                       ", \"points\": [";
    // The points are whole numbers stored as such; the cast is for JsonPoint, which takes doubles.
    if (optimum)
        for (std::size_t k = 0; k < r.Points.size(); ++k)
            json += (k ? ", " : "") + JsonPoint(static_cast<double>(r.Points[k].X1),
                                                static_cast<double>(r.Points[k].X2));
    // The count may exceed the number of points listed. Infinitely many gives null, a finite
    // optimum gives Count, and a kind without an optimum gives 0, so an infeasible problem that is
    // not marked infinite reads "value": null, "points": [], "count": 0.
    json += "], \"count\": " +
            (r.Infinite ? std::string("null") : std::to_string(optimum ? r.Count : 0)) +
            ", \"nodes\": " + std::to_string(r.Nodes.size()) +
            JsonExact({{"value", optimum ? r.Value.Exact : TFraction{}}}) + "}";
    return json;
}

// The answer's kind in the words of the "outcome" key.
const char* OutcomeName(const TTask& task) {
    // The zero objective is tested first and so wins over the answer's kind: with c1 = c2 = 0 the
    // outcome is "no_objective" even when the rows contradict each other. The "answer" object
    // still shows the kind.
    if (task.C[0] == 0 && task.C[1] == 0)
        return "no_objective";
    // A segment counts as solved because its optimal value is finite and a vertex attains it; a
    // ray shares "infinite" with the unbounded case.
    switch (task.FAnswer.Kind) {
    case TAnswerKind::Point:
    case TAnswerKind::Segment:
        return "solved";
    case TAnswerKind::Ray:
    case TAnswerKind::Unbounded:
        return "infinite";
    default:
        return "infeasible";
    }
}

void PrintJson(const TTask& task, const TPlainTextSink& sink,
               const std::optional<TIntegerResult>& integer) {
    const std::string outcome = OutcomeName(task);
    // The sink's lines are joined with newlines between them and none at the end, so the report
    // becomes a single JSON string. Whatever was written to the sink earlier, including the
    // sensitivity and integer parts, is in it.
    const std::vector<std::string> lines = sink.Lines();
    std::string report;
    for (std::size_t k = 0; k < lines.size(); ++k)
        report += (k ? "\n" : "") + lines[k];
    std::string json = "{\"outcome\": " + JsonString(outcome);
    if (outcome == "solved") {
        // The optimum the report names: the answer's best vertex.
        const TAnswerVertex& v = task.FAnswer.Vertices[task.FAnswer.Best];
        json += ", \"x1\": " + JsonValue(v.X1);
        json += ", \"x2\": " + JsonValue(v.X2);
        json += ", \"value\": " + JsonValue(v.F);
        json += JsonExact({{"x1", v.X1Exact}, {"x2", v.X2Exact}, {"value", v.FExact}});
    }
    // The "answer" and "sensitivity" members are written for each outcome, whereas "integer"
    // appears only when it was asked for.
    json += ", " + JsonAnswer(task.FAnswer);
    json += ", \"sensitivity\": " + JsonSensitivity(task);
    if (integer)
        json += ", \"integer\": " + JsonInteger(*integer);
    json += ", \"report\": " + JsonString(report) + "}\n";
    std::fputs(json.c_str(), stdout);
}

} // namespace

// This stands outside the unnamed namespace, so static is what keeps it local to the file;
// SolveUsage joins it with the text on --integer.
static std::string SolveUsageCore() {
    return Tr(
        "kvartalis-cli solve",
        "kvartalis-cli solve [--json] FILE.lp\n"
        "  Solves the problem in FILE.lp (- or /dev/stdin: standard input, up to\n"
        "  1 MiB) and prints the report, line by line, as the program's report pane\n"
        "  shows it. Numbers use your locale's decimal separator. Notes on how the file\n"
        "  was taken (bounds written as rows, numbers stored rounded) go to stderr.\n"
        "  With --sensitivity the report ends with the sensitivity analysis: how far\n"
        "  c1, c2 and each row's right-hand side may move before the optimum moves,\n"
        "  each row's slack and shadow price.\n"
        "  With --json it prints one JSON object instead:\n"
        "    {\"outcome\": \"solved\" | \"infinite\" | \"infeasible\" | \"no_objective\",\n"
        "     \"x1\": ..., \"x2\": ..., \"value\": ..., \"report\": \"the report's lines\"}\n"
        "  where x1, x2 and value (the optimum and the objective there) appear only\n"
        "  when the outcome is \"solved\"; they are written with the fewest digits\n"
        "  that read back as the exact numbers. \"infinite\" means the problem has\n"
        "  infinitely many solutions or an unbounded objective. Before \"report\" stand\n"
        "  the whole answer:\n"
        "    \"vertices\": [{\"rows\": [R, R], \"x1\": ..., \"x2\": ..., \"f\": ...}, ...]\n"
        "  the feasible region's vertices in order around its boundary\n"
        "  (counterclockwise), each with the two rows that meet there, and\n"
        "    \"answer\": {\"kind\": \"point\" | \"segment\" | \"ray\" | \"unbounded\" |\n"
        "               \"infeasible\" | \"all\", \"value\": ..., \"points\": [[x1, x2], ...],\n"
        "               \"direction\": [d1, d2], \"rows\": [R, ...]}\n"
        "  \"value\" (for point, segment and ray) is the optimum; \"points\" the optimal\n"
        "  point, the segment's two ends, the ray's vertex, or the feasible point from\n"
        "  which an unbounded objective grows (falls) along \"direction\" (for ray and\n"
        "  unbounded); \"rows\" the rows that hold with equality on the whole optimal\n"
        "  set, or for \"infeasible\" a smallest set of rows that cannot hold together;\n"
        "  \"all\" means no objective on a feasible region. Beside numbers whose\n"
        "  decimal does not end and whose exact value is a fraction with a\n"
        "  denominator up to 1000, \"exact\" gives that fraction by the numbers'\n"
        "  keys: {\"x1\": \"4/3\", \"f\": \"8/3\"} in a vertex, {\"value\": \"8/3\",\n"
        "  \"points\": [[\"4/3\", null]]} in the answer (null where a coordinate has\n"
        "  none), {\"x1\": ..., \"value\": ...} beside the outcome's numbers.\n"
        "  A row R is named by its\n"
        "  letter, \"A\" for the first row of the file, or \"x1 ≥ 0\", \"x2 ≥ 0\". A\n"
        "  coordinate beyond the double range is null. If the optimum it reports has\n"
        "  a number beyond the double range, it prints \"Floating point overflow\" on\n"
        "  stderr, still prints the report (that number null in JSON) and exits with 1.\n"
        "  Before \"report\" stands \"sensitivity\": null unless the optimum is a single\n"
        "  point, else\n"
        "    {\"degenerate\": true | false,\n"
        "     \"objective\": [{\"coef\": \"c1\", \"value\": ..., \"low\": ..., \"high\": ...},\n"
        "                   {\"coef\": \"c2\", ...}],\n"
        "     \"rows\": [{\"row\": R, \"binding\": true | false, \"slack\": ...,\n"
        "               \"shadow_price_down\": ..., \"shadow_price_up\": ...,\n"
        "               \"rhs_low\": ..., \"rhs_high\": ...}, ...]}\n"
        "  \"low\" and \"high\" bound the values of the coefficient (the other held) for\n"
        "  which the point stays optimal; \"rhs_low\" and \"rhs_high\" those of the row's\n"
        "  right-hand side for which the optimum stays where the same lines meet (for a\n"
        "  row that does not bind: until it binds); null is no bound. The shadow prices\n"
        "  are the rates at which the optimal value changes as the right-hand side\n"
        "  decreases or increases (they differ only at a degenerate vertex, where three\n"
        "  or more lines meet); null where there is then no feasible point. \"exact\"\n"
        "  gives fractions as above; the rows are the problem's rows in their order.\n");
}

// The help is made of two texts that are translated separately, so the second must begin on a new
// line, which the newline ending the first provides.
std::string SolveUsage() {
    return SolveUsageCore() +
           Tr("kvartalis-cli solve",
              "  With --integer x1 and x2 must be whole numbers: the report ends with the\n"
              "  whole-number solution found by branch and bound (the LP optimum, its\n"
              "  rounded points, the integer optimum, the gap and every sub-problem), and the\n"
              "  JSON gains, before \"report\",\n"
              "    \"integer\": {\"kind\": \"point\" | \"points\" | \"none\" | \"infeasible\" |\n"
              "                \"unbounded\", \"value\": ..., \"points\": [[x1, x2], ...],\n"
              "                \"count\": n, \"nodes\": k}\n"
              "  \"none\": the region holds no whole-number point; \"value\" the integer\n"
              "  optimum (null for the other kinds), \"points\" the optimal whole-number\n"
              "  points along the optimal line (at most 20), \"count\" how many there are\n"
              "  (null: infinitely many), \"nodes\" the sub-problems examined. A problem\n"
              "  whose whole numbers pass 2^53 gives \"too_large\".\n");
}

// Returns false with the reason in error and prints nothing itself; LoadProblem does the
// reporting. Descriptor 0 is read for both spellings of standard input, but "-" is replaced by a
// readable name while /dev/stdin keeps its own.
bool ReadProblem(const std::string& fileName, TTask& task, std::string& error) {
    // "-" is standard input, and so is /dev/stdin, which may be a pipe: read
    // from the descriptor itself, waiting as a filter does.
    if (fileName == "-" || fileName == "/dev/stdin")
        return ReadLpStream(
            0, fileName == "-" ? Tr("kvartalis-cli solve", "(standard input)") : fileName, task,
            error);
    return ReadLpFile(fileName, task, error);
}

// Reads without solving, which is all the simplex command needs. On false the error has already
// been reported, so callers just return their exit status.
bool LoadProblem(const std::string& fileName, TTask& task) {
    std::string error;
    if (!ReadProblem(fileName, task, error)) {
        Complain(error);
        return false;
    }
    // Notes do not make the load fail. They are prefixed with the name as typed, so for standard
    // input given as "-" a note begins with "-: ".
    for (const std::string& note : task.FNotes)
        Complain(fileName + ": " + note);
    return true;
}

// Keeps three cases apart because callers treat them differently: after BadFile there is no task
// to show, while after Overflow the task and the sink still hold what the solve left, and both
// solve and render go on to output it.
TSolveStatus ReadAndSolve(const std::string& fileName, TTask& task, TPlainTextSink& sink) {
    if (!LoadProblem(fileName, task))
        return TSolveStatus::BadFile;
    // Only EMathError is turned into a status; another exception would pass through to the caller.
    // The message is translated at this point, from the text the exception carries.
    try {
        SolveTask(task, sink);
    } catch (const EMathError& e) {
        Complain(Tr("Arith", e.what()));
        return TSolveStatus::Overflow;
    }
    return TSolveStatus::Solved;
}

// The result of the solve decides the exit status, but only a bad file stops the output.
int RunSolve(int argc, char** argv) {
    bool json = false, sensitivity = false, integer = false;
    const TCommandLine command{"solve",
                               SolveUsage(),
                               ShortUsage(),
                               true,
                               {Flag("--json", json, true),
                                Flag("--sensitivity", sensitivity, true),
                                Flag("--integer", integer, true)}};
    std::vector<std::string> files;
    if (const auto done = ReadCommandLine(command, argc, argv, files))
        return *done;
    if (const auto wrong = OneFile(command, files))
        return *wrong;

    TTask task;
    TPlainTextSink sink;
    const TSolveStatus status = ReadAndSolve(files[0], task, sink);
    if (status == TSolveStatus::BadFile)
        return 1;
    // Both optional parts write to the sink the solve has filled, so their order here is their
    // order in the report: sensitivity first, then the whole-number solution.
    if (sensitivity)
        WriteSensitivity(task, sink);
    // Stays empty without --integer, which is how PrintJson knows to leave the key out.
    std::optional<TIntegerResult> whole;
    if (integer) {
        whole = SolveInteger(task);
        WriteInteger(*whole, sink);
    }

    // After an overflow the verdict stands: the report is printed with the
    // number that cannot be stored (null in JSON), and the exit status is 1.
    if (json) {
        PrintJson(task, sink, whole);
    } else {
        for (const std::string& line : sink.Lines())
            std::printf("%s\n", line.c_str());
    }
    // An infeasible or unbounded problem still returns 0, since the solve itself succeeded; at
    // this point only an overflow gives 1.
    return status == TSolveStatus::Solved ? 0 : 1;
}

} // namespace kv::cli
