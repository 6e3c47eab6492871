#include "LpFile.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <csetjmp>
#include <cstring>
#include <locale.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include <glpk.h>

#include "NumberText.h"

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

// The part of GLPK's output that says what went wrong. GLPK writes its parse
// errors as "FILE:LINE: what"; those lines are the message as they stand. Other
// complaints (a file it cannot open, an internal error) get the file name put in
// front. Progress lines ("Reading problem data from...", "N lines were read")
// and the closing "CPLEX LP file processing error" say nothing of their own.
std::string GlpkComplaint(const std::string& fileName, const std::string& output) {
    std::vector<std::string> located, other;
    for (const std::string& line : SplitLines(output)) {
        // A warning ("lower bound of variable 'x1' redefined") is not why the
        // file was refused.
        if (StartsWith(line, fileName + ":") && line.find(": warning: ") != std::string::npos)
            continue;
        if (StartsWith(line, fileName + ":"))
            located.push_back(line);
        else if (!StartsWith(line, "Reading problem data") &&
                 line.find("lines were read") == std::string::npos &&
                 line.find("CPLEX LP file processing error") == std::string::npos)
            other.push_back(line);
    }
    const std::vector<std::string>& chosen = located.empty() ? other : located;
    if (chosen.empty())
        return fileName + ": not a problem in the CPLEX LP format";
    std::string message;
    for (const std::string& line : chosen) {
        if (!message.empty())
            message += "; ";
        message += located.empty() ? fileName + ": " + line : line;
    }
    return message;
}

std::string Quoted(const char* name) {
    return std::string("'") + (name ? name : "") + "'";
}

std::string RowName(glp_prob* problem, int i) {
    return "constraint " + std::to_string(i) + " (" + Quoted(glp_get_row_name(problem, i)) + ")";
}

// Checks the problem GLPK read and, when it is one of ours, copies it into task.
bool TakeProblem(glp_prob* problem, const std::string& fileName, TTask& task, std::string& error) {
    auto refuse = [&](const std::string& what) {
        error = fileName + ": " + what;
        return false;
    };

    // Columns, mapped by name: x1 is index 0, x2 index 1.
    const int columns = glp_get_num_cols(problem);
    int columnOf[3] = {-1, -1, -1}; // GLPK column j (1-based) -> our index
    for (int j = 1; j <= columns; ++j) {
        const char* name = glp_get_col_name(problem, j);
        int index = -1;
        if (name && std::strcmp(name, "x1") == 0)
            index = 0;
        else if (name && std::strcmp(name, "x2") == 0)
            index = 1;
        if (index < 0 || j > 2)
            return refuse("variable " + Quoted(name) +
                          " is not allowed: a problem has only the variables x1 and x2");
        columnOf[j] = index;
        if (glp_get_col_kind(problem, j) != GLP_CV)
            return refuse("variable " + Quoted(name) +
                          " is marked integer or binary: x1 and x2 are continuous");
        if (glp_get_col_type(problem, j) != GLP_LO || glp_get_col_lb(problem, j) != 0)
            return refuse("variable " + Quoted(name) + " has bounds of its own: " + name +
                          " >= 0 always holds and no other bound is allowed");
    }

    if (glp_get_obj_coef(problem, 0) != 0)
        return refuse("the objective has a constant term, which is not allowed");
    TVector c{0, 0};
    for (int j = 1; j <= columns; ++j) {
        const double v = glp_get_obj_coef(problem, j);
        if (!std::isfinite(v))
            return refuse("the objective has a coefficient that is not a finite number");
        c[columnOf[j]] = v;
    }

    const int rows = glp_get_num_rows(problem);
    if (rows < 1)
        return refuse("the problem has no constraints; it needs 1 to 10");
    if (rows > kMaxRows)
        return refuse("the problem has " + std::to_string(rows) +
                      " constraints; at most 10 are allowed");

    TMatrix a;
    TVector b;
    std::vector<int> s;
    for (int i = 1; i <= rows; ++i) {
        double rhs = 0;
        int sign = sgEqual;
        switch (glp_get_row_type(problem, i)) {
        case GLP_FX:
            sign = sgEqual;
            rhs = glp_get_row_lb(problem, i);
            break;
        case GLP_LO:
            sign = sgGreaterEqual;
            rhs = glp_get_row_lb(problem, i);
            break;
        case GLP_UP:
            sign = sgLessEqual;
            rhs = glp_get_row_ub(problem, i);
            break;
        case GLP_DB:
            return refuse(RowName(problem, i) +
                          " is a range with two bounds; each constraint has one sign, "
                          "<=, >= or =");
        default:
            return refuse(RowName(problem, i) + " has no sign; each constraint has one sign, "
                                                "<=, >= or =");
        }
        if (!std::isfinite(rhs))
            return refuse(RowName(problem, i) +
                          " has a right-hand side that is not a finite number");

        TVector row{0, 0};
        int index[3] = {0, 0, 0};
        double value[3] = {0, 0, 0};
        const int n = glp_get_mat_row(problem, i, index, value);
        for (int k = 1; k <= n; ++k) {
            if (!std::isfinite(value[k]))
                return refuse(RowName(problem, i) +
                              " has a coefficient that is not a finite number");
            row[columnOf[index[k]]] = value[k];
        }
        a.push_back(std::move(row));
        b.push_back(rhs);
        s.push_back(sign);
    }

    task.FM = rows;
    task.FTaskType = glp_get_obj_dir(problem) == GLP_MAX ? ttMaximize : ttMinimize;
    task.A = std::move(a);
    task.B = std::move(b);
    task.C = std::move(c);
    task.S = std::move(s);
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
    std::string out = "\\ Кварталис: задача линейного программирования\n";
    out += task.FTaskType == ttMinimize ? "minimize\n" : "maximize\n";
    out += " obj: " + LinearForm(Column(task.C, 0), Column(task.C, 1)) + "\n";
    out += "subject to\n";
    for (int i = 0; i < task.FM; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const TVector& row = r < task.A.size() ? task.A[r] : TVector{};
        const int sign = r < task.S.size() ? task.S[r] : sgEqual;
        const char* op = sign == sgGreaterEqual ? " >= " : sign == sgLessEqual ? " <= " : " = ";
        out += " c" + std::to_string(i + 1) + ": " + LinearForm(Column(row, 0), Column(row, 1)) +
               op + ShortestText(Column(task.B, r)) + "\n";
    }
    out += "end\n";
    return out;
}

bool ReadLpFile(const std::string& fileName, TTask& task, std::string& error) {
    // Only regular files: GLPK would wait for ever on a pipe or a terminal, and
    // it gives "/dev/stdin" a meaning of its own.
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) {
        error = fileName + ": cannot open the file: " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = fileName + ": not a regular file";
        return false;
    }
    if (st.st_size > kMaxFileSize) {
        error =
            fileName + ": too large for a problem file (" + std::to_string(st.st_size) + " bytes)";
        return false;
    }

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
    const TReadResult result = GuardedReadLp(fileName.c_str(), &problem, &guard);
    if (cLocale)
        uselocale(userLocale);

    bool ok = false;
    switch (result) {
    case TReadResult::InternalError:
        // GLPK's state after its own error is undefined; freeing the whole
        // environment also frees the problem object.
        glp_free_env();
        error = GlpkComplaint(fileName, output) + " (GLPK could not read the file)";
        break;
    case TReadResult::Refused:
        error = GlpkComplaint(fileName, output);
        glp_delete_prob(problem);
        break;
    case TReadResult::Ok:
        ok = TakeProblem(problem, fileName, task, error);
        glp_delete_prob(problem);
        break;
    }
    glp_term_hook(nullptr, nullptr);
    return ok;
}

} // namespace kv
