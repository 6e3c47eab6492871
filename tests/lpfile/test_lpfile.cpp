// Problem files: what is taken over from a file GLPK reads, what is refused and
// how, and that no file at all takes the process down.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "CommaLocale.h"
#include "LpFile.h"
#include "RandomCases.h"
#include "TaskTable.h"
#include "TempDir.h"

using namespace kv;

namespace {

// Drives the problem reader and writer from the outside: short texts are written to a temporary
// folder, read into a TTask, and the task or the error message is compared with what the case
// expects. Tables of accepted and refused texts feed two parameterised tests, which start from an
// already filled task so that leftovers and unwanted writes both show. A random editor of valid
// texts then looks for crashes and for results outside the allowed shape. The writer is checked
// against one literal text and by reading its output back, once bit for bit and once by value. The
// remaining tests cover locale, notes, pipes, streams and the exercise mark.
constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;

// A private folder for the files one test writes.
using test::TempDir;

// A task with results of an earlier solve, to show a read leaves them alone.
TTask SolvedTask() {
    // The coefficients, right-hand side and objective differ from those of each accepted case, so
    // a read that failed to replace them could not pass by chance.
    TTask t;
    t.FM = 1;
    t.FTaskType = ttMinimize;
    t.A = {{7, 8}};
    t.B = {9};
    t.C = {5, 6};
    t.S = {GE};
    t.sx = 1.5;
    t.sy = 2.5;
    t.FTaskSolved = true;
    t.FTaskInfinite = false;
    t.FBestValue = 42;
    return t;
}

// One accepted text with the problem it must give. Each row of a, like c, holds the x1 coefficient
// first and the x2 coefficient second, whatever order the text uses.
struct Good {
    const char* name;
    const char* text;
    int taskType;
    TMatrix a;
    TVector b;
    TVector c;
    std::vector<TSign> s;
};

// Lists the case by its name in test output.
void PrintTo(const Good& c, std::ostream* os) {
    *os << c.name;
}

class GoodFile : public testing::TestWithParam<Good> {};

// Reads into a filled task, so two things are shown at once: the problem fields are replaced, and
// the solution fields keep the values SolvedTask gave them.
TEST_P(GoodFile, IsTakenOver) {
    const Good& g = GetParam();
    TempDir dir("kv-lpfile");
    const std::string path = dir.Write("p.lp", g.text);
    TTask t = SolvedTask();
    std::string error;
    // A failed read ends the test here, with the reader's message as the explanation; the
    // comparisons below would only add noise.
    ASSERT_TRUE(ReadLpFile(path, t, error)) << error;
    // The row count has no field of its own in Good; it follows from the length of the expected
    // right-hand side.
    EXPECT_EQ(t.FM, static_cast<int>(g.b.size()));
    EXPECT_EQ(t.FTaskType, g.taskType);
    EXPECT_EQ(t.A, g.a);
    EXPECT_EQ(t.B, g.b);
    EXPECT_EQ(t.C, g.c);
    EXPECT_EQ(t.S, g.s);
    // The results of the earlier solve stay until the next solve.
    EXPECT_EQ(t.sx, 1.5);
    EXPECT_EQ(t.sy, 2.5);
    EXPECT_TRUE(t.FTaskSolved);
    EXPECT_FALSE(t.FTaskInfinite);
    EXPECT_EQ(t.FBestValue, 42);
}

// Columns go by name: "5 x2 + 7 x1" must give the objective {7, 5}. A variable the text never uses
// still gets a column of zeros, so rows are always two wide. In BoundsBecomeRows the text gives x1
// <= 5 before x1 >= 1, yet the expected rows after the file's own are x1 >= 1, x1 <= 5, x2 <= 3:
// by variable, lower before upper. The 0 in "0 <= x2 <= 3" adds no row, since a lower bound of
// zero is what the problem already assumes.
INSTANTIATE_TEST_SUITE_P(
    LpFile, GoodFile,
    testing::Values(
        Good{"WorkedExample",
             "\\ the example of the report\nmaximize\n obj: 3 x1 + 2 x2\nsubject to\n"
             " A: x1 + x2 <= 4\n B: x1 <= 3\nend\n",
             ttMaximize,
             {{1, 1}, {1, 0}},
             {4, 3},
             {3, 2},
             {LE, LE}},
        Good{"RowsKeepFileOrderAndSigns",
             "min\n obj: x1 + x2\nst\n z: x1 >= 1\n a: 2 x1 - x2 = -0.5\n"
             " m: -x1 + 1.25 x2 <= 1e2\nend\n",
             ttMinimize,
             {{1, 0}, {2, -1}, {-1, 1.25}},
             {1, -0.5, 100},
             {1, 1},
             {GE, EQ, LE}},
        Good{"X2BeforeX1IsMappedByName",
             "maximize\n obj: 5 x2 + 7 x1\nsubject to\n c1: 2 x2 + 3 x1 <= 6\n c2: x1 <= 1\nend\n",
             ttMaximize,
             {{3, 2}, {1, 0}},
             {6, 1},
             {7, 5},
             {LE, LE}},
        Good{"X2OnlyInTheObjective",
             "max\n obj: x2\nst\n c: x2 <= 3\n d: 4 x2 >= 1\nend\n",
             ttMaximize,
             {{0, 1}, {0, 4}},
             {3, 1},
             {0, 1},
             {LE, GE}},
        Good{"MissingColumnHasZeroCoefficients",
             "max\n obj: 2 x1\nst\n c: x1 <= 3\nend\n",
             ttMaximize,
             {{1, 0}},
             {3},
             {2, 0},
             {LE}},
        Good{"MinusObjectiveWithoutCoefficient",
             "minimize\n - x2\nst\n x1 + x2 >= -4\nend\n",
             ttMinimize,
             {{1, 1}},
             {-4},
             {0, -1},
             {GE}},
        Good{"ZeroRowAndZeroObjective",
             "max\n obj: 0 x1\nst\n c: 0 x1 + 0 x2 >= -1\n d: x1 - x2 <= 0\nend\n",
             ttMaximize,
             {{0, 0}, {1, -1}},
             {-1, 0},
             {0, 0},
             {GE, LE}},
        Good{"ExplicitDefaultBoundsAndMissingEnd",
             "max\n obj: x1\nst\n c: x1 + x2 <= 2\nbounds\n x1 >= 0\n x2 >= 0\n",
             ttMaximize,
             {{1, 1}},
             {2},
             {1, 0},
             {LE}},
        Good{"TenRows",
             "max\n obj: x1 + x2\nst\n x1 <= 1\n x1 <= 2\n x1 <= 3\n x1 <= 4\n x1 <= 5\n"
             " x2 <= 6\n x2 <= 7\n x2 <= 8\n x2 <= 9\n x2 <= 10\nend\n",
             ttMaximize,
             {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
             {1, 1},
             std::vector<TSign>(10, LE)},
        // Bounds the problem can hold become rows after the file's own.
        Good{"BoundsBecomeRows",
             "max\n obj: x1 + x2\nst\n c: x1 + x2 <= 10\nbounds\n x1 <= 5\n x1 >= 1\n"
             " 0 <= x2 <= 3\nend\n",
             ttMaximize,
             {{1, 1}, {1, 0}, {1, 0}, {0, 1}},
             {10, 1, 5, 3},
             {1, 1},
             {LE, GE, LE, LE}},
        Good{"FixedBoundIsAnEquality",
             "max\n obj: x1\nst\n c: x1 + x2 <= 4\nbounds\n x2 = 2\nend\n",
             ttMaximize,
             {{1, 1}, {0, 1}},
             {4, 2},
             {1, 0},
             {LE, EQ}}),
    [](const testing::TestParamInfo<Good>& info) { return info.param.name; });

// One refused text and the parts its message must contain. Only pieces are compared, so the rest
// of the wording can change without touching the table.
struct Bad {
    const char* name;
    const char* text;
    // Pieces the message must hold besides the file name ("@:" stands for the
    // file name followed by a colon, for GLPK's FILE:LINE: messages).
    std::vector<std::string> says;
};

// Lists the case by its name in test output.
void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.name;
}

class BadFile : public testing::TestWithParam<Bad> {};

// Checks the message and the task together: a reader that reported the error properly but had
// already stored half of the problem would fail on the second part.
TEST_P(BadFile, IsRefusedWithAMessage) {
    const Bad& bad = GetParam();
    TempDir dir("kv-lpfile");
    const std::string path = dir.Write("bad.lp", bad.text);
    TTask t = SolvedTask();
    // A full copy taken before the call, so the comparison needs no second list of SolvedTask's
    // values.
    const TTask before = t;
    std::string error;
    ASSERT_FALSE(ReadLpFile(path, t, error));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: the result is 0 for a match and npos otherwise.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error; // begins with the file name
    // Taken by value because the piece may be rewritten below, and the case itself is const.
    for (std::string piece : bad.says) {
        // The path is known only at run time, so the table cannot spell it out. For "@:4:" the
        // substring from 1 is ":4:", and the piece looked for becomes the path followed by ":4:".
        if (piece.rfind("@:", 0) == 0)
            piece = path + piece.substr(1);
        EXPECT_NE(error.find(piece), std::string::npos) << "'" << piece << "' in: " << error;
    }
    // The message has to stay on one line, whatever line breaks the parser's own text had.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The task is untouched.
    EXPECT_EQ(t.FM, before.FM);
    EXPECT_EQ(t.FTaskType, before.FTaskType);
    EXPECT_EQ(t.A, before.A);
    EXPECT_EQ(t.B, before.B);
    EXPECT_EQ(t.C, before.C);
    EXPECT_EQ(t.S, before.S);
}

INSTANTIATE_TEST_SUITE_P(
    LpFile, BadFile,
    testing::Values(
        Bad{"SyntaxErrorNamesTheLine",
            "max\n obj: 3 x1 + 2 x2\nst\n c: x1 + <= 4\nend\n",
            {"@:4:", "ожидается переменная x1 или x2"}},
        Bad{"ObjectiveConstantIsASyntaxError",
            "max\n obj: x1 + 5\nst\n c: x1 <= 4\nend\n",
            {"@:3:", "постоянное слагаемое"}},
        Bad{"RangeRowIsASyntaxError", "max\n obj: x1\nst\n c: -2 <= x1 + x2 <= 4\nend\n", {"@:4:"}},
        Bad{"NumberOutOfRange",
            "max\n obj: x1\nst\n c: x1 + x2 <= 1e400\nend\n",
            {"@:4:", "1e400", "больше 1,8E+308"}},
        Bad{"NoConstraintsSection", "max\n obj: x1\nend\n", {"@:3:", "subject to"}},
        Bad{"EmptyFile", "", {"@:1:", "файл пуст"}},
        Bad{"OnlyAComment", "\\ nothing here\n", {"@:1:", "файл пуст"}},
        Bad{"NotAnLpFile",
            "\x7f"
            "ELF\x01\x01\x01 binary junk\n",
            {"@:1:"}},
        Bad{"ThirdVariable",
            "max\n obj: x1 + x3\nst\n c: x1 + x2 + x3 <= 4\nend\n",
            {"@:2:", "«x3»", "только переменные x1 и x2"}},
        Bad{"OtherVariableNames", "max\n obj: x + y\nst\n c: x + y <= 4\nend\n", {"@:2:", "«x»"}},
        Bad{"CaseMatters", "max\n obj: X1\nst\n c: X1 <= 4\nend\n", {"@:2:", "«X1»"}},
        Bad{"NanIsNoNumber", "max\n obj: x1\nst\n c: x1 <= nan\nend\n", {"@:4:", "«nan»"}},
        Bad{"SecondObjective",
            "max\n obj: x1\n obj2: x2\nst\n c: x1 <= 1\nend\n",
            {"@:3:", "одна целевая функция"}},
        Bad{"NoRows", "max\n obj: x1\nst\nend\n", {"@:4:", "нет ограничений"}},
        Bad{"OnlyBounds",
            "min\n obj: x1\nst\nbounds\n x1 >= 2\nend\n",
            {"@:4:", "нет ограничений"}},
        Bad{"GeneralInteger",
            "max\n obj: x1 + x2\nst\n c: x1 + x2 <= 4\ngeneral\n x2\nend\n",
            {"@:6:", "непрерывны"}},
        Bad{"Binary", "max\n obj: x1\nst\n c: x1 <= 4\nbinary\n x1\nend\n", {"@:6:", "непрерывны"}},
        Bad{"FreeVariable",
            "max\n obj: x1\nst\n c: x1 <= 4\nbounds\n x1 free\nend\n",
            {"@:6:", "свободная граница"}},
        Bad{"NegativeLowerBound",
            "max\n obj: x1\nst\n c: x1 <= 4\nbounds\n\n x2 >= -1\nend\n",
            {"@:7:", "отрицательная"}},
        Bad{"NoLowerBound",
            "max\n obj: x1\nst\n c: x1 <= 4\nbounds\n -inf <= x2 <= 3\nend\n",
            {"@:6:", "отрицательная"}},
        Bad{"ElevenRows",
            "max\n obj: x1\nst\n x1 <= 1\n x1 <= 2\n x1 <= 3\n x1 <= 4\n x1 <= 5\n x1 <= 6\n"
            " x1 <= 7\n x1 <= 8\n x1 <= 9\n x1 <= 10\n x1 <= 11\nend\n",
            {"@:14:", "больше 10"}},
        Bad{"BoundsMakeElevenRows",
            "max\n obj: x1\nst\n x1 <= 1\n x1 <= 2\n x1 <= 3\n x1 <= 4\n x1 <= 5\n x1 <= 6\n"
            " x1 <= 7\n x1 <= 8\n x1 <= 9\n x1 <= 10\nbounds\n x2 <= 3\nend\n",
            {"больше 10"}},
        // Non-zero numbers GLPK would take as zero or as a subnormal.
        Bad{"TinyCoefficient",
            "max\n obj: x1\nst\n c1: 1e-310 x1 >= 1e-300\nend\n",
            {"@:4:", "1e-310", "меньше 2,2E-308"}},
        Bad{"TinyObjective",
            "max\n obj: x1 + 1e-320 x2\nst\n c: x1 <= 1\nend\n",
            {"@:2:", "1e-320"}},
        Bad{"BelowEveryDouble", "max\n obj: x1\nst\n c: x1 <= 1e-400\nend\n", {"@:4:", "1e-400"}},
        Bad{"SmallestSubnormal", "max\n obj: x1\nst\n c: 4.9e-324 x1 <= 1\nend\n", {"@:4:"}},
        Bad{"Compressed", "\x1f\x8b\x08\x00 gzip", {"сжатый"}}),
    [](const testing::TestParamInfo<Bad>& info) { return info.param.name; });

// Covers names that are refused for what they are rather than for the text they hold, and a file
// refused for its size.
TEST(LpFile, FilesThatCannotBeReadAreRefused) {
    TempDir dir("kv-lpfile");
    TTask t;
    std::string error;

    const std::string missing = (dir.Path() / "missing.lp").string();
    EXPECT_FALSE(ReadLpFile(missing, t, error));
    EXPECT_EQ(error.rfind(missing, 0), 0u) << error;
    // The system's own reason has to reach the user, not merely the fact that reading failed.
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    // A folder, and names GLPK would treat as streams, never reach the reader:
    // reading a terminal or a pipe would wait for ever.
    for (const std::string& name : {dir.Path().string(), std::string("/dev/stdin"),
                                    std::string("/dev/null"), std::string("/dev/zero")}) {
        // Emptied each time, so that a message left from the previous name cannot be mistaken for
        // one about this name.
        error.clear();
        EXPECT_FALSE(ReadLpFile(name, t, error)) << name;
        EXPECT_EQ(error.rfind(name, 0), 0u) << error;
    }
    // The same task went through all the refusals above without being given a problem, so its row
    // count must still be the initial 0.
    EXPECT_EQ(t.FM, 0);

    // Far larger than any problem file: refused before GLPK builds a model.
    std::string huge = "max\n obj: x1\nst\n";
    // The shift binds tighter than the comparison, so the loop runs up to 2 MiB, 2097152 bytes. At
    // 14 bytes a row that is about 150000 rows. The expected message is the one about size, not
    // the one about more than 10 rows, which shows which check came first.
    while (huge.size() < 2u << 20)
        huge += " x1 + x2 <= 1\n";
    const std::string path = dir.Write("huge.lp", huge + "end\n");
    EXPECT_FALSE(ReadLpFile(path, t, error));
    EXPECT_NE(error.find("слишком велик"), std::string::npos) << error;
}

// Tries one accepted and one refused text, since a parser prints both progress and error messages
// and either would spoil the program's own output.
TEST(LpFile, GlpkOutputDoesNotReachTheTerminal) {
    TempDir dir("kv-lpfile");
    const std::string good = dir.Write("g.lp", "max\n obj: x1\nst\n c: x1 <= 1\nend\n");
    const std::string bad = dir.Write("b.lp", "max\n obj: x1\nst\n c: x1 <=\nend\n");
    TTask t;
    std::string error;
    // Capturing works on the file descriptor, so output printed by C code inside the library is
    // caught too. The two checks before the capture ends are EXPECT and not ASSERT: an early
    // return would leave standard output redirected for the following tests.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadLpFile(good, t, error));
    EXPECT_FALSE(ReadLpFile(bad, t, error));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The program runs under the user's locale; a file is written with a decimal
// point whatever that locale's separator is.
TEST(LpFile, NumbersReadTheSameUnderACommaLocale) {
    // Not each machine has a locale with a decimal comma, so its absence skips the test instead of
    // failing it.
    const auto& comma = test::CommaLocale();
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma can be had";
    TempDir dir("kv-lpfile");
    const std::string path =
        dir.Write("d.lp", "max\n obj: 2.5 x1 + 1e-1 x2\nst\n c: x1 + 0.5 x2 <= 1.5\nend\n");
    const test::TLocaleLeakGuard guard;
    // LOCPATH is where glibc looks for locale data, so it must be set before setlocale is asked
    // for the name. It is needed only when the locale lies in a folder of its own.
    if (!comma->LocPath.empty())
        setenv("LOCPATH", comma->LocPath.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, comma->Name.c_str()), nullptr);
    TTask t;
    std::string error;
    // The result is kept and asserted later: a failed ASSERT here would return with the comma
    // locale and LOCPATH still in force.
    const bool ok = ReadLpFile(path, t, error);
    // Has to be fetched before the switch back to "C" below, after which it would be a point
    // whatever the reader had done.
    const std::string separator = std::localeconv()->decimal_point;
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(separator, ","); // still the user's locale after the read
    ASSERT_TRUE(ok) << error;
    // Under a comma locale a plain strtod stops at the point and would make 2 of 2.5, so these
    // fractions show that the locale played no part in the reading.
    EXPECT_EQ(t.C, (TVector{2.5, 0.1}));
    EXPECT_EQ(t.A, (TMatrix{{1, 0.5}}));
    EXPECT_EQ(t.B, (TVector{1.5}));
}

// Random edits of valid files, fed to the reader: each must come back either
// as a problem of our class or as a message about the file. A crash, an abort
// inside GLPK or a sanitizer report fails the run.
TEST(LpFile, FuzzedFilesNeverCrash) {
    // The first two seeds are valid as they stand. The third holds a free bound and integer
    // sections, which the reader refuses, so edits also start from the refusing paths.
    const std::vector<std::string> seeds = {
        "maximize\n obj: 3 x1 + 2 x2\nsubject to\n A: x1 + x2 <= 4\n B: x1 <= 3\nend\n",
        "min\n - x2 + 0.5 x1\nst\n x1 + x2 >= -4\n -x1 + x2 = 0.5\n r: 2 x2 <= 1e3\n"
        "bounds\n x1 >= 0\nend\n",
        "max\n obj: x1\nst\n c: x1 <= 1\nbounds\n x2 <= 5\n x1 free\ngeneral\n x2\n"
        "binary\n x1\nend\n",
    };
    // Pieces of the format's own grammar, mixed with numbers out of range and stray bytes, get
    // deeper into the parser than random characters would. The name of 300 letters exceeds GLPK's
    // limit of 255. The zero byte needs the count-and-character constructor, because a "\0"
    // literal would give an empty string.
    const std::vector<std::string> tokens = {"x1",
                                             "x2",
                                             "x3",
                                             " ",
                                             "\n",
                                             ":",
                                             "+",
                                             "-",
                                             "<=",
                                             ">=",
                                             "=",
                                             "<",
                                             ">",
                                             "=<",
                                             "0",
                                             "1e308",
                                             "1e400",
                                             "-1e-400",
                                             "inf",
                                             "infinity",
                                             "free",
                                             "st",
                                             "bounds",
                                             "general",
                                             "binary",
                                             "end",
                                             "max",
                                             "min",
                                             "\\",
                                             "\\*",
                                             "*\\",
                                             "1.",
                                             ".5",
                                             "e",
                                             "nan",
                                             "\t",
                                             "\r",
                                             "\x01",
                                             "\xff",
                                             "obj:",
                                             std::string(300, 'y'),
                                             std::string(1, '\0')};

    TempDir dir("kv-lpfile");
    const std::string path = (dir.Path() / "f.lp").string();
    // The fixed seed makes the sequence of edits the same in each run, so a failure can be
    // repeated with the same number of iterations.
    std::mt19937 rng(20240611);
    const int iterations = test::RandomCases(3000);
    int accepted = 0, refused = 0;
    for (int iter = 0; iter < iterations; ++iter) {
        std::string text = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the length, which means the end of the text. That is valid
            // for inserting but not for touching a character, hence the tests against the size in
            // the next two cases.
            const std::size_t pos = text.empty() ? 0 : rng() % (text.size() + 1);
            switch (rng() % 4) {
            case 0: // insert a token
                text.insert(pos, tokens[rng() % tokens.size()]);
                break;
            case 1: // delete a few characters
                // Only the start needs checking: erase shortens a count that runs past the end by
                // itself.
                if (pos < text.size())
                    text.erase(pos, 1 + rng() % 6);
                break;
            case 2: // replace one character by any byte
                if (pos < text.size())
                    text[pos] = static_cast<char>(rng() % 256);
                break;
            default: // duplicate a line somewhere
                if (!text.empty()) {
                    // Finds the line around the position: the last line break at or before it,
                    // then the next one after it. The remainder keeps the index inside the text
                    // when the position is the end. If the character found is itself a line break,
                    // the line after it is copied.
                    const std::size_t from = text.rfind('\n', pos % text.size());
                    const std::size_t start = from == std::string::npos ? 0 : from + 1;
                    // May be npos for a last line without a line break; the length then computed
                    // is huge and substr cuts it to what is left. For "ab\ncd" at position 4,
                    // start is 3, "cd" is copied, and the result is "ab\nccd\nd": the copy may
                    // also split a line.
                    const std::size_t end = text.find('\n', start);
                    text.insert(pos, text.substr(start, end - start) + "\n");
                }
            }
        }
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the reader opens it. Binary mode keeps the edited bytes as they are, and
        // truncation removes the longer text of an earlier round.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        // New in each round, so the checks below see only what this read stored and nothing from
        // an earlier accepted text.
        TTask t;
        std::string error;
        if (ReadLpFile(path, t, error)) {
            ++accepted;
            // The row count is checked first, and then the sizes against it, because the loop
            // below uses it as an index limit. The text is printed on failure, as it exists
            // nowhere else once the folder is gone.
            ASSERT_GE(t.FM, 1) << text;
            ASSERT_LE(t.FM, 10) << text;
            ASSERT_EQ(t.A.size(), static_cast<std::size_t>(t.FM));
            ASSERT_EQ(t.B.size(), static_cast<std::size_t>(t.FM));
            ASSERT_EQ(t.S.size(), static_cast<std::size_t>(t.FM));
            ASSERT_EQ(t.C.size(), 2u);
            for (int i = 0; i < t.FM; ++i) {
                // Tokens such as 1e308, 1e400, inf and nan are there to provoke this: an accepted
                // problem must hold no infinity and no NaN.
                ASSERT_TRUE(std::isfinite(t.A[i][0]) && std::isfinite(t.A[i][1]) &&
                            std::isfinite(t.B[i]))
                    << text;
                ASSERT_TRUE(t.S[i] == EQ || t.S[i] == GE || t.S[i] == LE);
            }
        } else {
            ++refused;
            ASSERT_EQ(error.rfind(path, 0), 0u) << error << "\n" << text;
            // The path is followed by at least a colon and a space, so anything not longer than
            // the path plus 2 would be a message that says nothing.
            ASSERT_GT(error.size(), path.size() + 2) << text;
        }
    }
    // Both sides of the reader were exercised.
    EXPECT_GT(accepted, iterations / 100);
    // The floors follow the number of iterations. With 3000 rounds there must be more than 30
    // accepted and more than 100 refused texts; otherwise the edits would be testing only one
    // outcome.
    EXPECT_GT(refused, iterations / 30);
}

// The writer: the file it makes, and that the reader takes back exactly the
// doubles it was given.
TEST(LpFileText, WritesTheProblemInTheFormat) {
    // Pins the exact text, which reading back could not do: a change of layout that the reader
    // also accepts would go unseen there.
    TTask t;
    t.FM = 3;
    t.FTaskType = ttMinimize;
    // The surplus column of a ">=" row, as the entry dialog adds it, is not written.
    t.A = {{1, 1}, {-1, 0.5, -1}, {0, -2.5}};
    t.B = {4, -3, 0};
    t.C = {3, -1};
    t.S = {LE, GE, EQ};
    // A coefficient of 1 or -1 is written as a bare sign and name, and a zero term is left out, so
    // {0, -2.5} gives "-2.5 x2". A negative second term becomes a minus between the terms: {3, -1}
    // gives "3 x1 - x2". Rows are named c1, c2 and so on in task order.
    EXPECT_EQ(LpFileText(t), "\\ Кварталис: задача линейного программирования\n"
                             "minimize\n"
                             " obj: 3 x1 - x2\n"
                             "subject to\n"
                             " c1: x1 + x2 <= 4\n"
                             " c2: -x1 + 0.5 x2 >= -3\n"
                             " c3: -2.5 x2 = 0\n"
                             "end\n");
}

struct RoundTrip {
    const char* name;
    TTask task;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class WrittenFile : public testing::TestWithParam<RoundTrip> {};

// Gives the raw bit patterns, because == on doubles takes 0.0 and -0.0 as equal and would hide a
// lost sign.
std::vector<std::uint64_t> Bits(const TVector& v) {
    std::vector<std::uint64_t> bits;
    for (double x : v)
        bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

// The written text is the only link between the two tasks, so a digit dropped by the writer or
// rounded by the reader shows as a different bit pattern.
TEST_P(WrittenFile, ReadsBackTheSameDoubles) {
    const TTask& written = GetParam().task;
    TempDir dir("kv-lpwrite");
    const std::string path = dir.Write("p.lp", LpFileText(written));
    TTask t;
    std::string error;
    ASSERT_TRUE(ReadLpFile(path, t, error)) << error << "\n" << LpFileText(written);
    EXPECT_EQ(t.FM, written.FM);
    EXPECT_EQ(t.FTaskType, written.FTaskType);
    EXPECT_EQ(t.S, written.S);
    // Must hold before the loop below, which indexes the written rows by the size of the rows
    // read.
    ASSERT_EQ(t.A.size(), written.A.size());
    // Only the first two columns are compared: the written task may carry surplus columns, which
    // the file does not hold.
    for (std::size_t i = 0; i < t.A.size(); ++i)
        EXPECT_EQ(Bits(t.A[i]), Bits({written.A[i][0], written.A[i][1]})) << "row " << i;
    EXPECT_EQ(Bits(t.B), Bits(written.B));
    EXPECT_EQ(Bits(t.C), Bits(written.C));
}

// The extremes are the largest double and 2.2250738585072014e-308, the smallest normal one, just
// above the range the reader refuses. The right-hand side of -0.0 must come back with its sign,
// which only the comparison by bits can tell. No name generator is given here, so the test names
// carry an index and PrintTo supplies the readable name.
INSTANTIATE_TEST_SUITE_P(
    LpFileText, WrittenFile,
    testing::Values(
        RoundTrip{"WorkedExample", MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2)},
        RoundTrip{"DecimalsThatNeedAllDigits",
                  MakeTask({{0.1, 0.2, LE, 0.30000000000000004}, {1.0 / 3, 2.0 / 3, GE, 0.7}}, 0.1,
                           1e-7, ttMinimize)},
        RoundTrip{"TinyHugeAndExtreme", MakeTask({{1e-7, 1e12, LE, 1.7976931348623157e308},
                                                  {2.2250738585072014e-308, 1, GE, -1e300}},
                                                 1e22, 123456789012345680)},
        RoundTrip{"NegativeRightHandSidesAndUnitCoefficients",
                  MakeTask({{-1, -1, LE, -2}, {1, -1, GE, -8}, {-1, 1, EQ, -0.5}}, -1, 1)},
        RoundTrip{"ZeroRowZeroObjectiveAndNegativeZeroRhs",
                  MakeTask({{0, 0, LE, 5}, {0, 3, LE, -0.0}, {2, 0, GE, 0}}, 0, 0)},
        RoundTrip{
            "TenRows", [] {
                // Ten rows are the most the reader takes. The signs go round through i % 3, and
                // products such as 3 * 0.1, which is 0.30000000000000004, need all 17 digits.
                std::vector<TTaskRow> rows;
                for (int i = 1; i <= 10; ++i)
                    rows.push_back({i * 0.1, 1.0 / i, static_cast<TSign>(i % 3), 10.0 * i + 0.01});
                return MakeTask(rows, 1, 1);
            }()}));

} // namespace

// A written problem reads back as the same numbers: shortest digits that are
// still the same double, signs, zero terms, both task types, an all-zero row.
struct RoundTripCase {
    const char* name;
    TTask task;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds a task from whole matrices. The right-hand side and the signs must be as long as the
// matrix has rows; nothing here checks it.
TTask TaskOf(int taskType, TMatrix a, TVector b, TVector c, std::vector<TSign> s) {
    TTask t;
    // Read before the matrix is moved from below; afterwards its size could no longer be relied
    // on.
    t.FM = static_cast<int>(a.size());
    t.FTaskType = taskType;
    t.A = std::move(a);
    t.B = std::move(b);
    t.C = std::move(c);
    t.S = std::move(s);
    return t;
}

class WrittenProblem : public testing::TestWithParam<RoundTripCase> {};

// Compares whole matrices by value, so the expected rows must be exactly two wide and a zero's
// sign does not matter, unlike in the comparison by bits above.
TEST_P(WrittenProblem, ReadsBackTheSameProblem) {
    const TTask& want = GetParam().task;
    const TempDir dir;
    const std::string path = dir.Write("p.lp", LpFileText(want));
    TTask got;
    std::string error;
    ASSERT_TRUE(ReadLpFile(path, got, error)) << error << "\n" << LpFileText(want);
    EXPECT_EQ(got.FM, want.FM);
    EXPECT_EQ(got.FTaskType, want.FTaskType);
    EXPECT_EQ(got.A, want.A);
    EXPECT_EQ(got.B, want.B);
    EXPECT_EQ(got.C, want.C);
    EXPECT_EQ(got.S, want.S);
}

// Negative and zero coefficients are mixed with values that have no short decimal, such as 1.0 /
// 3, and with exponents from -300 to 300, where fixed-point output or too few digits would change
// the number.
INSTANTIATE_TEST_SUITE_P(
    LpFile, WrittenProblem,
    testing::Values(RoundTripCase{"whole_numbers",
                                  TaskOf(ttMaximize, {{1, 1}, {1, 0}}, {4, 3}, {3, 2}, {LE, LE})},
                    RoundTripCase{"minimise_negative_terms", TaskOf(ttMinimize, {{-1, 3}, {2, -1}},
                                                                    {-6, 0}, {-1, -4}, {GE, EQ})},
                    RoundTripCase{"decimals_need_all_digits",
                                  TaskOf(ttMaximize, {{0.1, 1.0 / 3}, {1e-7, 2.5e15}}, {0.3, 1e300},
                                         {0.7, -1e-300}, {LE, GE})},
                    RoundTripCase{"zero_row_and_zero_objective",
                                  TaskOf(ttMinimize, {{0, 0}, {0, 2}}, {-1, 5}, {0, 0}, {LE, GE})}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// A number stored as a different decimal is taken, and the task's notes say
// which, where and as what; numbers that survive are not named.
TEST(LpFile, RoundedNumbersAreNoted) {
    TempDir dir("kv-lpfile");
    const std::string path =
        dir.Write("r.lp", "min\n obj: x1\nst\n c1: x1 <= 0.3\n c2: x1 >= 0.30000000000000001\n"
                          " c3: x2 <= 0.30000000000000004\nend\n");
    TTask t;
    std::string error;
    ASSERT_TRUE(ReadLpFile(path, t, error)) << error;
    EXPECT_EQ(t.B[1], 0.3);
    ASSERT_EQ(t.FNotes.size(), 1u);
    EXPECT_NE(t.FNotes[0].find("0.30000000000000001 -> 0.3 (строка 5)"), std::string::npos)
        << t.FNotes[0];
    EXPECT_EQ(t.FNotes[0].find("0.30000000000000004"), std::string::npos) << t.FNotes[0];

    // A file without such numbers leaves no note from an earlier read.
    const std::string plain = dir.Write("p.lp", "max\n obj: x1\nst\n c: x1 <= 1\nend\n");
    // Reads into the same task on purpose: the note from the first file has to be gone after the
    // second.
    ASSERT_TRUE(ReadLpFile(plain, t, error)) << error;
    EXPECT_TRUE(t.FNotes.empty());
}

TEST(LpFile, BoundsTakenAsRowsAreNoted) {
    TempDir dir("kv-lpfile");
    const std::string path =
        dir.Write("b.lp", "max\n obj: x1\nst\n c: x1 + x2 <= 4\nbounds\n x1 <= 2.5\nend\n");
    TTask t;
    std::string error;
    ASSERT_TRUE(ReadLpFile(path, t, error)) << error;
    // Exactly one note is expected: the file's own row gives none, and the bound, which becomes
    // the second row, is named there as B with its text.
    ASSERT_EQ(t.FNotes.size(), 1u);
    EXPECT_NE(t.FNotes[0].find("B (x1 <= 2.5)"), std::string::npos) << t.FNotes[0];
}

// The bytes read are the bytes parsed: a name is opened once and GLPK never
// opens it again (nor unpacks it by its name); a pipe is refused at once.
TEST(LpFile, TheOpenedBytesAreWhatIsParsed) {
    // The .gz ending on a plain text shows that the content decides and not the name; the
    // Compressed case above is the reverse, gzip bytes under a plain name.
    TempDir dir("kv-lpfile");
    TTask t;
    std::string error;
    const std::string plain =
        dir.Write("plain.lp.gz", "max\n obj: x1\nst\n c: x1 + x2 <= 2\nend\n");
    EXPECT_TRUE(ReadLpFile(plain, t, error)) << error;
    EXPECT_EQ(t.B, TVector{2});

    const std::string fifo = (dir.Path() / "pipe.lp").string();
    // Nobody ever opens this pipe for writing, so an ordinary blocking open for reading would hang
    // the test here instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadLpFile(fifo, t, error)); // returns: no writer is waited for
    EXPECT_NE(error.find("не обычный файл"), std::string::npos) << error;

    EXPECT_TRUE(ReadLpText("max\n obj: x2\nst\n c: x2 <= 7\nend\n", "text", t, error)) << error;
    EXPECT_EQ(t.B, TVector{7});
    EXPECT_FALSE(ReadLpText("max\n obj: x2\nst\n c: x2 <=\nend\n", "text", t, error));
    EXPECT_EQ(error.rfind("text:5: ", 0), 0u) << error;
}

// A stream is read to its end up to the size limit.
TEST(LpFile, StreamsAreReadUpToTheLimit) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "max\n obj: x1\nst\n c: x1 <= 3\nend\n";
    // The text is far smaller than a pipe's buffer, so writing it before anyone reads does not
    // block. The write end is closed before the read, since the reader would otherwise wait for
    // more instead of seeing the end.
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    TTask t;
    std::string error;
    EXPECT_TRUE(ReadLpStream(fds[0], "-", t, error)) << error;
    ::close(fds[0]);
    EXPECT_EQ(t.B, TVector{3});
}

// An exercise file: the mark and the answer's comments read as comments, so
// the problem is the same; the mark is found as a line of its own only.
TEST(LpFile, ExerciseFilesCarryTheMark) {
    TTask want;
    want.FM = 2;
    want.FTaskType = ttMinimize;
    want.A = {{3, 1}, {1, 4}};
    want.B = {11, 8};
    want.C = {2, 8};
    want.S = {TSign::GreaterEqual, TSign::GreaterEqual};
    // Each line of the answer gets a backslash and a space in front and keeps its own indent, so "
    // then f V" appears with three spaces after the backslash.
    const std::string text = ExerciseFileText(want, "point X1 X2\n  then f V");
    EXPECT_NE(text.find("\n\\ kvartalis: exercise\n\\ point X1 X2\n\\   then f V\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(HasExerciseMark(text));
    TTask got;
    std::string error;
    ASSERT_TRUE(ReadLpText(text, "e.lp", got, error)) << error;
    // Comparing the written forms covers type, rows, signs and numbers in one step, and a
    // difference is shown as readable text.
    EXPECT_EQ(LpFileText(got), LpFileText(want));
    EXPECT_FALSE(HasExerciseMark(LpFileText(want)));
    // A carriage return and a trailing blank do not hide the mark, and it need not be on the first
    // line. Extra words before it or a longer last word do, as the next two checks show.
    EXPECT_TRUE(HasExerciseMark("max\r\n\\ kvartalis: exercise \r\n"));
    EXPECT_FALSE(HasExerciseMark("\\ not a kvartalis: exercise\n"));
    EXPECT_FALSE(HasExerciseMark("\\ kvartalis: exercises\n"));
    TempDir dir("kv-lpfile");
    EXPECT_TRUE(IsExerciseFile(dir.Write("e.lp", text)));
    // A file that cannot be opened counts as no exercise; the function has no other way to report
    // it here.
    EXPECT_FALSE(IsExerciseFile(dir.Path("missing.lp")));
}
