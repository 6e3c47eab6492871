/*
 * Turns a finished simplex run into sentences, aligned text tables and LaTeX arrays. It works only
 * from the recorded steps and pivots nothing itself, so every figure comes from a step's snapshot
 * taken before its pivot. StepWords therefore looks one step ahead to say where a pivot leads, and
 * both table writers end each tableau with its sentence. Step numbers count from 0 in the calls
 * and from 1 in the printed headings.
 */
#include "SimplexText.h"

#include <algorithm>
#include <vector>

#include "Translate.h"

namespace kv {

namespace {

std::string Point(const mpq_class& x1, const mpq_class& x2) {
    return "(" + FractionString(x1) + "; " + FractionString(x2) + ")";
}

// The phase's objective at a step: f in phase 2, the artificials' sum in
// phase 1 (the tableau maximises its negative).
mpq_class PhaseValue(const TSimplexStep& s) {
    // Negating a GMP number yields an expression object, so the explicit mpq_class gives both
    // branches one type.
    return s.Phase == 1 ? mpq_class(-s.Costs.back()) : s.F;
}

// The characters of a UTF-8 text (the words of the header may be Russian).
std::size_t Characters(const std::string& text) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx): the pair D0 B1 is one letter,
    // as D0 counts and B1 does not.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// The index is not checked: callers pass a Basis entry or an Entering already known to be >= 0.
std::string Name(const TSimplexRun& run, int column) {
    return run.Columns[column].Name;
}

std::string Latex(const mpq_class& q) {
    // GMP keeps the denominator positive, so the sign sits in the numerator; it is moved before
    // the fraction, -8/3 becoming -\frac{8}{3}.
    if (q.get_den() == 1)
        return q.get_num().get_str();
    const mpz_class n = abs(q.get_num());
    return std::string(sgn(q) < 0 ? "-" : "") + "\\frac{" + n.get_str() + "}{" +
           q.get_den().get_str() + "}";
}

// Words in a LaTeX paragraph: the signs text mode would set wrongly.
std::string LatexWords(const std::string& words) {
    std::string out;
    for (char ch : words) {
        if (ch == '>' || ch == '<')
            out += std::string("$") + ch + "$";
        else if (ch == '%' || ch == '&' || ch == '#' || ch == '_')
            out += std::string("\\") + ch;
        else
            out += ch;
    }
    return out;
}

// The first character is the letter, the rest the subscript: "s12" gives s_{12}. An empty name
// would make substr(1) throw.
std::string LatexName(const std::string& name) {
    return name.substr(0, 1) + "_{" + name.substr(1) + "}";
}

} // namespace

const char* PivotRuleName(TPivotRule rule) {
    return rule == TPivotRule::Dantzig ? "dantzig" : "bland";
}

// The order of the tests matters: a pivot returns first, then the ways a phase can end. k must be
// a valid index into Steps.
std::string StepWords(const TSimplexRun& run, std::size_t k) {
    const TSimplexStep& s = run.Steps[k];
    std::string words;
    if (s.RuleSwitched)
        words = Tr("Simplex", "The basis has come back: the run goes on by Bland's rule. ");
    if (s.Entering >= 0 && s.LeavingRow >= 0 && k + 1 < run.Steps.size()) {
        const TSimplexStep& next = run.Steps[k + 1];
        // The leaving variable is read from this step's basis; in the next one the entering column
        // has already taken its row.
        words += FillArgs(Tr("Simplex", "%1 enters the basis, %2 leaves; "),
                          {Name(run, s.Entering), Name(run, s.Basis[s.LeavingRow])});
        // Tested before the phase: pivots that drive out artificials are marked degenerate, and
        // the step after one may belong to phase 2, where PhaseValue would give f instead of the
        // artificials' sum.
        if (s.Degenerate)
            return words + FillArgs(Tr("Simplex", "a degenerate pivot: the point stays at %1."),
                                    {Point(s.X1, s.X2)});
        if (s.Phase == 1)
            return words + FillArgs(Tr("Simplex", "the artificial variables' sum falls from "
                                                  "%1 to %2, the point moves to %3."),
                                    {FractionString(PhaseValue(s)),
                                     FractionString(PhaseValue(next)), Point(next.X1, next.X2)});
        const std::string how =
            next.F > s.F   ? Tr("Simplex", "f grows from %1 to %2, the point moves to %3.")
            : next.F < s.F ? Tr("Simplex", "f falls from %1 to %2, the point moves to %3.")
                           : Tr("Simplex", "f stays %1, the point moves to %3.");
        return words + FillArgs(how, {FractionString(s.F), FractionString(next.F),
                                      Point(next.X1, next.X2)});
    }
    // An entering column without a leaving row. D1 and D2 are a direction, not a point: if x1
    // enters and x2's row holds -1 in that column, it is (1; 1).
    if (s.Entering >= 0)
        return words + FillArgs(Tr("Simplex", "%1 can grow without bound: no entry of its column "
                                              "is positive, so f is unbounded along %2."),
                                {Name(run, s.Entering), Point(run.D1, run.D2)});
    // Must come before the phase 1 test below, which this last step would also pass.
    if (run.Outcome == TSimplexOutcome::Infeasible)
        return words + FillArgs(Tr("Simplex", "Phase 1 ends with the artificial variables' sum "
                                              "%1 > 0: the problem has no feasible point."),
                                {FractionString(PhaseValue(s))});
    if (s.Phase == 1)
        return words + Tr("Simplex", "Phase 1 ends with every artificial variable at 0: a "
                                     "feasible basis, and phase 2 starts from it.");
    words += FillArgs(Tr("Simplex", "No reduced cost is negative: the optimum f = %1 at %2."),
                      {FractionString(s.F), Point(s.X1, s.X2)});
    // Both flags can be set, by different columns; the ray is then the one reported.
    if (run.OptimalRay)
        words += Tr("Simplex", " A non-basic column with a zero reduced cost has no positive "
                               "entry: every point of a ray is optimal.");
    else if (run.OptimalEdge)
        words += Tr("Simplex", " A non-basic column has a zero reduced cost: the optimum is "
                               "reached along a whole edge.");
    return words;
}

std::string TableauText(const TSimplexRun& run, std::size_t k) {
    const TSimplexStep& s = run.Steps[k];
    const std::size_t n = run.Columns.size();
    // The cells, row by row: header, the rows, the reduced costs.
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> header{Tr("Simplex", "basis")};
    for (const TSimplexColumn& c : run.Columns)
        header.push_back(c.Name);
    header.push_back(Tr("Simplex", "value"));
    header.push_back(Tr("Simplex", "ratio"));
    cells.push_back(header);
    for (std::size_t i = 0; i < s.Rows.size(); ++i) {
        std::vector<std::string> line{Name(run, s.Basis[i])};
        // Index n, one past the last column, is the right-hand side.
        for (std::size_t j = 0; j <= n; ++j) {
            std::string t = FractionString(s.Rows[i][j]);
            // Without a pivot LeavingRow is -1, and the casts to int keep that from matching any
            // cell.
            if (int(i) == s.LeavingRow && int(j) == s.Entering)
                t = "[" + t + "]";
            line.push_back(t);
        }
        // Ratios is empty at the end of a phase and for pivots that drive out artificials, so it
        // cannot be indexed unchecked.
        line.push_back(s.Ratios.empty() ? "" : s.Ratios[i]);
        cells.push_back(line);
    }
    std::vector<std::string> costs{s.Phase == 1 ? "-w" : "f"};
    for (const mpq_class& c : s.Costs)
        costs.push_back(FractionString(c));
    // Fills the ratio place, so that every line has n + 3 cells and the widths can be sized from
    // the header.
    costs.push_back("");
    cells.push_back(costs);

    std::vector<std::size_t> width(cells[0].size(), 0);
    for (const auto& line : cells)
        for (std::size_t j = 0; j < line.size(); ++j)
            width[j] = std::max(width[j], Characters(line[j]));
    std::string out = FillArgs(Tr("Simplex", "Phase %1, step %2"),
                               {std::to_string(s.Phase), std::to_string(k + 1)}) +
                      "\n";
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line;
        for (std::size_t j = 0; j < cells[r].size(); ++j) {
            const std::string& t = cells[r][j];
            // Padding counts characters, not bytes: "8/3" in a column 5 wide gets two spaces. The
            // first column is padded on the right, the others on the left.
            const std::string pad(width[j] - std::min(width[j], Characters(t)), ' ');
            line += j == 0 ? t + pad : "  " + pad + t;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out + StepWords(run, k) + "\n";
}

std::string TableauLatex(const TSimplexRun& run) {
    const std::size_t n = run.Columns.size();
    std::string out;
    for (std::size_t k = 0; k < run.Steps.size(); ++k) {
        const TSimplexStep& s = run.Steps[k];
        // The column pattern must match the cells written below: four columns give c|rrrr|r, for
        // the basic variable, the entries and the right-hand side. There is no ratio column.
        out += "% " +
               FillArgs(Tr("Simplex", "Phase %1, step %2"),
                        {std::to_string(s.Phase), std::to_string(k + 1)}) +
               "\n\\[\n\\begin{array}{c|" + std::string(n, 'r') + "|r}\n";
        out += "  ";
        for (const TSimplexColumn& c : run.Columns)
            out += " & " + LatexName(c.Name);
        out += " & b \\\\\n  \\hline\n";
        for (std::size_t i = 0; i < s.Rows.size(); ++i) {
            out += "  " + LatexName(Name(run, s.Basis[i]));
            for (std::size_t j = 0; j <= n; ++j) {
                std::string t = Latex(s.Rows[i][j]);
                if (int(i) == s.LeavingRow && int(j) == s.Entering)
                    t = "\\boxed{" + t + "}";
                out += " & " + t;
            }
            out += " \\\\\n";
        }
        out += "  \\hline\n  " + std::string(s.Phase == 1 ? "-w" : "f");
        for (const mpq_class& c : s.Costs)
            out += " & " + Latex(c);
        // Only the sentence is escaped, as it stands outside the math: "2 > 0" becomes "2 $>$ 0".
        out += "\n\\end{array}\n\\]\n" + LatexWords(StepWords(run, k)) + "\n\n";
    }
    return out;
}

} // namespace kv
