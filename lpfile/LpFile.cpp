#include "LpFile.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <csetjmp>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glpk.h>

#include "NumberText.h"
#include "Report.h"
#include "Translate.h"

namespace kv {

namespace {

// A problem file of at most ten constraints is a few hundred bytes; anything far
// larger is not one, and refusing it early keeps GLPK from building a huge model.
constexpr long long kMaxFileSize = 1 << 20;
constexpr int kMaxRows = 10;

struct TGlpkGuard {
    std::jmp_buf Env;
};

extern "C" int CollectGlpkOutput(void* info, const char* s) {
    try {
        static_cast<std::string*>(info)->append(s);
    } catch (...) {
        // Out of memory while keeping a message: drop the message, not the read.
    }
    return 1; // nothing reaches the terminal
}

// GLPK calls this on an internal error (a failed assertion or a bad argument to
// its API) and calls abort() if it returns. Jumping back to the read is the way
// out GLPK documents; its environment is then unusable and must be freed.
extern "C" void EscapeGlpkError(void* info) {
    std::longjmp(static_cast<TGlpkGuard*>(info)->Env, 1);
}

enum class TReadResult { Ok, Refused, InternalError };

// Kept free of C++ objects with destructors: the longjmp from EscapeGlpkError
// lands in this frame and must not skip any.
TReadResult GuardedReadLp(const char* fileName, glp_prob** problem, TGlpkGuard* guard) {
    *problem = nullptr;
    if (setjmp(guard->Env) != 0)
        return TReadResult::InternalError;
    glp_error_hook(EscapeGlpkError, guard);
    *problem = glp_create_prob();
    const int rc = glp_read_lp(*problem, nullptr, fileName);
    glp_error_hook(nullptr, nullptr);
    return rc == 0 ? TReadResult::Ok : TReadResult::Refused;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : text) {
        if (ch == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line.push_back(ch);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The refusals and notes of the reader, each in one place. A message is
// "FILE:LINE: sentence" (or "FILE: sentence" when no line can be named); the
// sentence says what to change.
namespace text {
const char* const kCannotOpen = KV_TEXT("LpFile", "cannot open the file: %1");
const char* const kNotRegular = KV_TEXT(
    "LpFile", "this is not a regular file; open a problem file (.lp) or pass the text through '-'");
const char* const kTooLarge = KV_TEXT("LpFile", "too large for a problem file: over 1 MiB");
const char* const kCompressed =
    KV_TEXT("LpFile", "a compressed file (gzip) cannot be read; unpack it and open the .lp file");
const char* const kEmpty =
    KV_TEXT("LpFile", "the file is empty; a problem begins with the word maximize or minimize");
const char* const kNoObjectiveKeyword =
    KV_TEXT("LpFile", "a problem must begin with the word maximize or minimize");
const char* const kSecondObjective =
    KV_TEXT("LpFile", "after the objective the constraints section 'subject to' is expected; a "
                      "problem has one objective, and its terms are written without a new label");
const char* const kNoRows = KV_TEXT(
    "LpFile", "the problem has no constraints; it needs 1 to 10 rows like 'c1: x1 + x2 <= 4'");
const char* const kTooManyRows =
    KV_TEXT("LpFile", "more than 10 constraints (with the variables' bounds); keep at most 10");
const char* const kMissingSense = KV_TEXT("LpFile", "a constraint sign is expected: <=, >= or =");
const char* const kMissingRhs =
    KV_TEXT("LpFile", "the constraint's right-hand side is expected: a decimal number");
const char* const kMissingVariable =
    KV_TEXT("LpFile", "the variable x1 or x2 is expected; a constant term is not allowed in the "
                      "objective or on the left-hand side of a constraint");
const char* const kMissingEnd =
    KV_TEXT("LpFile", "the word end is expected at the end of the problem");
const char* const kOtherName =
    KV_TEXT("LpFile", "the problem has only the variables x1 and x2, and numbers are written in "
                      "digits (such as 2.5 or 1e-3); replace '%1'");
const char* const kInteger = KV_TEXT(
    "LpFile", "x1 and x2 are continuous: remove the variable from the integer or binary section");
const char* const kFreeOrNegative =
    KV_TEXT("LpFile", "a negative or free bound of a variable: x1 >= 0 and x2 >= 0 always hold, "
                      "remove this bound");
const char* const kObjectiveConstant =
    KV_TEXT("LpFile", "a constant term in the objective is not allowed; remove it");
const char* const kRange =
    KV_TEXT("LpFile", "the constraint has two signs; each constraint has one sign: <=, >= or =; "
                      "write it as two constraints");
const char* const kNoSign =
    KV_TEXT("LpFile", "the constraint has no sign; it needs one sign: <=, >= or =");
const char* const kNotFinite =
    KV_TEXT("LpFile", "the number is not finite; replace it with a decimal number");
const char* const kBoundsNote =
    KV_TEXT("LpFile", "The variables' bounds from the file are written as constraints: %1.");
const char* const kUnreadable = KV_TEXT("LpFile", "this is not a problem in the CPLEX LP format");
const char* const kGlpkFailed = KV_TEXT("LpFile", "%1 (GLPK could not read the file)");

// The text in the installed language.
std::string T(const char* source) {
    return Tr("LpFile", source);
}
// The text with its %1 filled.
std::string T(const char* source, std::string_view arg) {
    return FillArgs(Tr("LpFile", source), {arg});
}
} // namespace text

// GLPK's words for a syntax error, and the sentence the user sees instead.
struct TGlpkWords {
    const char* Glpk;
    const char* Ours;
};
constexpr TGlpkWords kGlpkWords[] = {
    {"missing constraint sense", text::kMissingSense},
    {"missing right-hand side", text::kMissingRhs},
    {"missing variable name", text::kMissingVariable},
    {"constraints section missing", text::kSecondObjective},
    {"'minimize' or 'maximize' keyword missing", text::kNoObjectiveKeyword},
    {"keyword 'end' missing", text::kMissingEnd},
    {"missing keyword 'end'", text::kMissingEnd},
};

std::string Located(const std::string& fileName, int line, const std::string& sentence) {
    return fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + sentence;
}

// What the reader learns from the file's text before GLPK parses it: the line
// of each thing a refusal names, and the numbers storing changes.
struct TScan {
    std::vector<TRoundedNumber> Rounded;
    std::vector<int> RowLines;                 // line of each constraint's sign, in order
    int VariableLine[2][2] = {{0, 0}, {0, 0}}; // [bounds, integer section][x1, x2]
    int SubjectToLine = 0;
    int LastLine = 1;
};

bool NameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) ||
           (c != '\0' && std::strchr("!\"#$%&()/,;?@_`'{}|~", c) != nullptr);
}
bool NameChar(char c) {
    return NameStart(c) || c == '.' || std::isdigit(static_cast<unsigned char>(c));
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads the text as GLPK's scanner does (comments, names, numbers, signs):
// refuses a number that cannot be stored and a name that is neither a keyword,
// a label nor x1 or x2, each with its line.
bool ScanText(const std::string& t, const std::string& fileName, TScan& scan, std::string& error) {
    enum class TSection {
        Objective,
        Constraints,
        Bounds,
        Integer,
        End
    } section = TSection::Objective;
    int line = 1;
    bool any = false;
    std::string previous; // the last name, for "subject to" and "such that"
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '\\') {
            while (i < t.size() && t[i] != '\n')
                ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            any = true;
            const std::size_t from = i;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
                ++i;
            if (i < t.size() && t[i] == '.')
                for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));)
                    ++i;
            if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
                std::size_t k = i + 1;
                if (k < t.size() && (t[k] == '+' || t[k] == '-'))
                    ++k;
                if (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) {
                    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])))
                        ++k;
                    i = k;
                }
            }
            const std::string typed = t.substr(from, i - from);
            const TTypedNumber n = ReadTypedNumber(typed);
            if (n.Fate == TNumberFate::TooSmall || n.Fate == TNumberFate::TooLarge) {
                error = Located(fileName, line, typed + ": " + NumberRefusalSentence(n.Fate));
                return false;
            }
            if (n.Fate == TNumberFate::Rounded)
                scan.Rounded.push_back(
                    {typed, n.Value,
                     FillArgs(Tr("LpFile", "line %1", "where a number was typed"),
                              {std::to_string(line)})});
        } else if (NameStart(c)) {
            any = true;
            const std::size_t from = i;
            while (i < t.size() && NameChar(t[i]))
                ++i;
            const std::string name = t.substr(from, i - from);
            std::size_t k = i;
            while (k < t.size() && (t[k] == ' ' || t[k] == '\t' || t[k] == '\r'))
                ++k;
            const bool label = k < t.size() && t[k] == ':';
            const std::string word = Lower(name);
            if (word == "max" || word == "maximize" || word == "maximise" || word == "maximum" ||
                word == "min" || word == "minimize" || word == "minimise" || word == "minimum") {
                section = TSection::Objective;
            } else if (word == "st" || word == "s.t." || word == "st." ||
                       (word == "to" && previous == "subject") ||
                       (word == "that" && previous == "such")) {
                section = TSection::Constraints;
                scan.SubjectToLine = line;
            } else if (word == "bounds" || word == "bound") {
                section = TSection::Bounds;
            } else if (word == "general" || word == "generals" || word == "gen" ||
                       word == "integer" || word == "integers" || word == "binary" ||
                       word == "binaries" || word == "bin") {
                section = TSection::Integer;
            } else if (word == "end") {
                section = TSection::End;
            } else if (name == "x1" || name == "x2") {
                const int v = name == "x1" ? 0 : 1;
                const int kind = section == TSection::Bounds    ? 0
                                 : section == TSection::Integer ? 1
                                                                : -1;
                if (kind >= 0 && scan.VariableLine[kind][v] == 0)
                    scan.VariableLine[kind][v] = line;
            } else if (!label && word != "subject" && word != "such" && word != "free" &&
                       word != "inf" && word != "infinity" && section != TSection::End) {
                error = Located(fileName, line, text::T(text::kOtherName, name));
                return false;
            }
            previous = word;
        } else if (c == '<' || c == '>' || c == '=') {
            any = true;
            while (i < t.size() && (t[i] == '<' || t[i] == '>' || t[i] == '='))
                ++i;
            if (section == TSection::Constraints)
                scan.RowLines.push_back(line);
        } else {
            if (!std::isspace(static_cast<unsigned char>(c)))
                any = true;
            ++i;
        }
    }
    scan.LastLine = line;
    if (!any) {
        error = Located(fileName, 1, text::T(text::kEmpty));
        return false;
    }
    return true;
}

// The part of GLPK's output that says what went wrong, with glpkName (the
// private copy GLPK read) replaced by fileName. GLPK writes its parse errors
// as "NAME:LINE: what"; known misleading words are replaced by a sentence of
// ours. Progress lines ("Reading problem data from...", "N lines were read")
// and the closing "CPLEX LP file processing error" say nothing of their own.
std::string GlpkComplaint(const std::string& glpkName, const std::string& fileName,
                          const std::string& output, const TScan& scan) {
    std::vector<std::string> located, other;
    for (const std::string& line : SplitLines(output)) {
        if (StartsWith(line, glpkName + ":")) {
            // A warning ("lower bound of variable 'x1' redefined") is not why
            // the file was refused.
            if (line.find(": warning: ") != std::string::npos)
                continue;
            std::string rest = line.substr(glpkName.size() + 1);
            const std::size_t colon = rest.find(": ");
            int lineNo = 0;
            if (colon != std::string::npos)
                std::from_chars(rest.data(), rest.data() + colon, lineNo);
            std::string what = colon == std::string::npos ? rest : rest.substr(colon + 2);
            for (const TGlpkWords& w : kGlpkWords)
                if (what.find(w.Glpk) != std::string::npos)
                    what = text::T(w.Ours);
            // A constraints section with no rows ends where GLPK wanted a
            // variable name.
            if (what == text::T(text::kMissingVariable) && scan.SubjectToLine > 0 &&
                scan.RowLines.empty() && lineNo > scan.SubjectToLine)
                what = text::T(text::kNoRows);
            // GLPK counts an empty file's lines from 0.
            located.push_back(Located(fileName, std::max(lineNo, 1), what));
        } else if (!StartsWith(line, "Reading problem data") &&
                   line.find("lines were read") == std::string::npos &&
                   line.find("CPLEX LP file processing error") == std::string::npos) {
            other.push_back(fileName + ": " + line);
        }
    }
    const std::vector<std::string>& chosen = located.empty() ? other : located;
    if (chosen.empty())
        return fileName + ": " + text::T(text::kUnreadable);
    std::string message;
    for (const std::string& line : chosen)
        message += (message.empty() ? "" : "; ") + line;
    return message;
}

int RowLine(const TScan& scan, int i) {
    return i >= 1 && i <= static_cast<int>(scan.RowLines.size()) ? scan.RowLines[i - 1] : 0;
}

// Checks the problem GLPK read and, when it is one of ours, copies it into
// task. Bounds of x1 and x2 that the problem can hold as rows (x >= l with
// l >= 0, x <= u, x = v with v >= 0) become rows after the file's own.
bool TakeProblem(glp_prob* problem, const std::string& fileName, const TScan& scan, TTask& task,
                 std::string& error) {
    auto refuse = [&](int line, const std::string& what) {
        error = Located(fileName, line, what);
        return false;
    };

    // Columns, mapped by name: x1 is index 0, x2 index 1 (the scan refused
    // every other name).
    const int columns = glp_get_num_cols(problem);
    int columnOf[3] = {-1, -1, -1}; // GLPK column j (1-based) -> our index
    struct TBoundRow {
        int Column;
        TSign Sign;
        double Value;
    };
    std::vector<TBoundRow> boundRows;
    for (int j = 1; j <= columns; ++j) {
        const char* name = glp_get_col_name(problem, j);
        int index = -1;
        if (name && std::strcmp(name, "x1") == 0)
            index = 0;
        else if (name && std::strcmp(name, "x2") == 0)
            index = 1;
        if (index < 0 || j > 2)
            return refuse(0, text::T(text::kOtherName, name ? name : ""));
        columnOf[j] = index;
        if (glp_get_col_kind(problem, j) != GLP_CV)
            return refuse(scan.VariableLine[1][index], text::T(text::kInteger));
        const int type = glp_get_col_type(problem, j);
        const double lb = glp_get_col_lb(problem, j), ub = glp_get_col_ub(problem, j);
        const int boundLine = scan.VariableLine[0][index];
        if (type == GLP_FR || type == GLP_UP || lb < 0)
            return refuse(boundLine, text::T(text::kFreeOrNegative));
        if (type == GLP_FX) {
            boundRows.push_back({index, TSign::Equal, lb});
            continue;
        }
        if (lb > 0)
            boundRows.push_back({index, TSign::GreaterEqual, lb});
        if (type == GLP_DB)
            boundRows.push_back({index, TSign::LessEqual, ub});
    }

    if (glp_get_obj_coef(problem, 0) != 0)
        return refuse(0, text::T(text::kObjectiveConstant));
    TVector c{0, 0};
    for (int j = 1; j <= columns; ++j) {
        const double v = glp_get_obj_coef(problem, j);
        if (!std::isfinite(v))
            return refuse(0, text::T(text::kNotFinite));
        c[columnOf[j]] = v;
    }

    const int rows = glp_get_num_rows(problem);
    if (rows < 1 && boundRows.empty())
        return refuse(scan.SubjectToLine, text::T(text::kNoRows));
    if (rows + static_cast<int>(boundRows.size()) > kMaxRows)
        return refuse(rows > kMaxRows ? RowLine(scan, kMaxRows + 1) : 0,
                      text::T(text::kTooManyRows));

    TMatrix a;
    TVector b;
    std::vector<TSign> s;
    for (int i = 1; i <= rows; ++i) {
        double rhs = 0;
        TSign sign = TSign::Equal;
        switch (glp_get_row_type(problem, i)) {
        case GLP_FX:
            sign = TSign::Equal;
            rhs = glp_get_row_lb(problem, i);
            break;
        case GLP_LO:
            sign = TSign::GreaterEqual;
            rhs = glp_get_row_lb(problem, i);
            break;
        case GLP_UP:
            sign = TSign::LessEqual;
            rhs = glp_get_row_ub(problem, i);
            break;
        case GLP_DB:
            return refuse(RowLine(scan, i), text::T(text::kRange));
        default:
            return refuse(RowLine(scan, i), text::T(text::kNoSign));
        }
        if (!std::isfinite(rhs))
            return refuse(RowLine(scan, i), text::T(text::kNotFinite));

        TVector row{0, 0};
        int index[3] = {0, 0, 0};
        double value[3] = {0, 0, 0};
        const int n = glp_get_mat_row(problem, i, index, value);
        for (int k = 1; k <= n; ++k) {
            if (!std::isfinite(value[k]))
                return refuse(RowLine(scan, i), text::T(text::kNotFinite));
            row[columnOf[index[k]]] = value[k];
        }
        a.push_back(std::move(row));
        b.push_back(rhs);
        s.push_back(sign);
    }
    std::string boundsNote;
    for (const TBoundRow& r : boundRows) {
        TVector row{0, 0};
        row[r.Column] = 1;
        a.push_back(std::move(row));
        b.push_back(r.Value);
        s.push_back(r.Sign);
        const int i = static_cast<int>(s.size()) - 1;
        boundsNote += (boundsNote.empty() ? "" : ", ") + ConstraintLetter(i) + " (" +
                      (r.Column == 0 ? "x1 " : "x2 ") +
                      (r.Sign == TSign::Equal       ? "="
                       : r.Sign == TSign::LessEqual ? "<="
                                                    : ">=") +
                      " " + ShortestText(r.Value) + ")";
    }

    task.FM = static_cast<int>(s.size());
    task.FTaskType = glp_get_obj_dir(problem) == GLP_MAX ? ttMaximize : ttMinimize;
    task.A = std::move(a);
    task.B = std::move(b);
    task.C = std::move(c);
    task.S = std::move(s);
    task.FNotes.clear();
    if (!boundsNote.empty())
        task.FNotes.push_back(text::T(text::kBoundsNote, boundsNote));
    if (!scan.Rounded.empty())
        task.FNotes.push_back(RoundingNote(scan.Rounded));
    return true;
}

// A linear form in x1 and x2: "3 x1 - x2", "-2.5 x2", "x1 + 1e-07 x2".
std::string LinearForm(double c1, double c2) {
    std::string out;
    const double coefs[2] = {c1, c2};
    for (int j = 0; j < 2; ++j) {
        const double v = coefs[j];
        if (v == 0)
            continue;
        if (!out.empty())
            out += v < 0 ? " - " : " + ";
        else if (v < 0)
            out += "-";
        if (std::fabs(v) != 1)
            out += ShortestText(std::fabs(v)) + " ";
        out += j == 0 ? "x1" : "x2";
    }
    return out.empty() ? "0 x1" : out;
}

double Column(const TVector& v, std::size_t j) {
    return j < v.size() ? v[j] : 0.0;
}

} // namespace

std::string LpFileText(const TTask& task) {
    std::string out = "\\ " + Tr("LpFile", "Kvartalis: a linear-programming problem") + "\n";
    out += task.FTaskType == ttMinimize ? "minimize\n" : "maximize\n";
    out += " obj: " + LinearForm(Column(task.C, 0), Column(task.C, 1)) + "\n";
    out += "subject to\n";
    for (int i = 0; i < task.FM; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const TVector& row = r < task.A.size() ? task.A[r] : TVector{};
        const TSign sign = r < task.S.size() ? task.S[r] : TSign::Equal;
        const char* op = sign == TSign::GreaterEqual ? " >= "
                         : sign == TSign::LessEqual  ? " <= "
                                                     : " = ";
        out += " c" + std::to_string(i + 1) + ": " + LinearForm(Column(row, 0), Column(row, 1)) +
               op + ShortestText(Column(task.B, r)) + "\n";
    }
    out += "end\n";
    return out;
}

std::string ExerciseFileText(const TTask& task, const std::string& howToAnswer) {
    std::string text = LpFileText(task);
    const std::size_t firstLine = text.find('\n') + 1;
    std::string comments = std::string(kExerciseMark) + "\n";
    std::size_t start = 0;
    while (start < howToAnswer.size()) {
        std::size_t end = howToAnswer.find('\n', start);
        if (end == std::string::npos)
            end = howToAnswer.size();
        comments += "\\ " + howToAnswer.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return text.insert(firstLine, comments);
}

bool HasExerciseMark(const std::string& bytes) {
    const std::string_view mark = kExerciseMark;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line == mark)
            return true;
        start = end + 1;
    }
    return false;
}

bool IsExerciseFile(const std::string& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // The mark is among the first lines: the first mebibyte is enough.
    std::string bytes(1 << 20, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(size);
    return HasExerciseMark(bytes);
}

namespace {

// Reads from fd until its end or until more than the limit has arrived.
bool ReadAtMost(int fd, std::string& bytes, std::string& error) {
    // A problem file is a few hundred bytes: a small buffer, read as often as
    // a large file needs.
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd p{fd, POLLIN, 0};
                ::poll(&p, 1, -1);
                continue;
            }
            error = text::T(text::kCannotOpen, std::strerror(errno));
            return false;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > static_cast<std::size_t>(kMaxFileSize)) {
            error = text::T(text::kTooLarge);
            return false;
        }
    }
}

// A private copy of the bytes for GLPK, which reads only by name: a memory
// file no other name leads to. Closed by the destructor.
struct TPrivateCopy {
    int Fd = -1;
    ~TPrivateCopy() {
        if (Fd >= 0)
            ::close(Fd);
    }
    bool Make(const std::string& bytes) {
        Fd = ::memfd_create("kvartalis-problem", MFD_CLOEXEC);
        if (Fd < 0)
            return false;
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(Fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    std::string Name() const { return "/proc/self/fd/" + std::to_string(Fd); }
};

} // namespace

bool ReadLpText(const std::string& bytes, const std::string& fileName, TTask& task,
                std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(kMaxFileSize)) {
        error = fileName + ": " + text::T(text::kTooLarge);
        return false;
    }
    if (bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b') {
        error = fileName + ": " + text::T(text::kCompressed);
        return false;
    }
    TScan scan;
    if (!ScanText(bytes, fileName, scan, error))
        return false;
    TPrivateCopy copy;
    if (!copy.Make(bytes)) {
        error = fileName + ": " + text::T(text::kCannotOpen, std::strerror(errno));
        return false;
    }
    const std::string glpkName = copy.Name();

    std::string output;
    TGlpkGuard guard;
    glp_prob* problem = nullptr;
    // GLPK offers no way to read the hook in place; the program installs none
    // elsewhere, so GLPK's default (printing to stdout) is what is put back.
    glp_term_hook(CollectGlpkOutput, &output);
    // GLPK reads numbers with strtod, which follows the locale: under a locale
    // with a decimal comma "2.5" would be "out of range". Problem files are
    // written with a point whatever the user's settings.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t userLocale = cLocale ? uselocale(cLocale) : locale_t{};
    const TReadResult result = GuardedReadLp(glpkName.c_str(), &problem, &guard);
    if (cLocale)
        uselocale(userLocale);

    bool ok = false;
    switch (result) {
    case TReadResult::InternalError:
        // GLPK's state after its own error is undefined; freeing the whole
        // environment also frees the problem object.
        glp_free_env();
        error = text::T(text::kGlpkFailed, GlpkComplaint(glpkName, fileName, output, scan));
        break;
    case TReadResult::Refused:
        error = GlpkComplaint(glpkName, fileName, output, scan);
        glp_delete_prob(problem);
        break;
    case TReadResult::Ok:
        ok = TakeProblem(problem, fileName, scan, task, error);
        glp_delete_prob(problem);
        break;
    }
    glp_term_hook(nullptr, nullptr);
    return ok;
}

bool ReadLpStream(int fd, const std::string& shownName, TTask& task, std::string& error) {
    std::string bytes;
    if (!ReadAtMost(fd, bytes, error)) {
        error = shownName + ": " + error;
        return false;
    }
    return ReadLpText(bytes, shownName, task, error);
}

bool ReadLpFile(const std::string& fileName, TTask& task, std::string& error) {
    // Opened once: what is checked is what is read. Non-blocking, so that a
    // pipe or a terminal put under the name cannot hold the open; then only a
    // regular file of at most the limit is read.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = fileName + ": " + text::T(text::kCannotOpen, std::strerror(errno));
        return false;
    }
    struct stat st {};
    std::string bytes;
    bool read = false;
    if (::fstat(fd, &st) != 0)
        error = fileName + ": " + text::T(text::kCannotOpen, std::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        error = fileName + ": " + text::T(text::kNotRegular);
    else if (st.st_size > kMaxFileSize)
        error = fileName + ": " + text::T(text::kTooLarge);
    else if (!ReadAtMost(fd, bytes, error))
        error = fileName + ": " + error;
    else
        read = true;
    ::close(fd);
    return read && ReadLpText(bytes, fileName, task, error);
}

} // namespace kv
