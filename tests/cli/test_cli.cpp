// kvartalis-cli solve, run as a separate process the way a user or a script
// runs it: what reaches stdout and stderr, and the exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Answer.h"
#include "AnswerText.h"
#include "CommaLocale.h"
#include "Cyrillic.h"
#include "LpFile.h"
#include "NumberText.h"
#include "OtherUser.h"
#include "TaskBuilder.h"
#include "TempDir.h"

using kv::test::HasCyrillic;

using namespace kv;

namespace {

using test::TempDir;

// Opens in binary, so the bytes come back unchanged and can be compared one for one with what a
// run wrote. The stream's state is not looked at: a file that cannot be opened reads as an empty
// string. A test that must tell a missing file from an empty one has to ask the file system.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wraps the text in single quotes, inside which a POSIX shell gives no character a meaning. The
// one character that cannot stand there, the apostrophe, closes the quote, is written escaped, and
// opens the quote again: a'b becomes 'a'\''b'. An empty string becomes '' and so still counts as
// an argument.
std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char ch : s)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

// Status is the exit status, or -1 when the shell started by std::system did not exit normally.
// Out and Err are copies, so they outlive the next run.
struct TRun {
    int Status = -1;
    std::string Out, Err;
};

// Runs kvartalis-cli with the given arguments (and environment assignments or
// shell commands put in front, e.g. "LC_ALL=C" or "ulimit -f 8;"), its
// standard output going to stdoutPath when one is given.
TRun RunCli(const std::vector<std::string>& args, const std::string& env = "",
            const std::string& stdoutPath = "") {
    // One folder serves all calls and lives until the test process ends. Each call overwrites the
    // same "out" and "err" files, so the results are copied into TRun before returning, and two
    // calls must not run at once in one process.
    static const TempDir io("kv-cli");
    // The prefix goes in unquoted because the shell has to interpret it: an assignment, a "cd ...
    // &&" or the left side of a pipe. The program's path and its arguments are quoted, so spaces,
    // apostrophes or Cyrillic letters in them reach the program unchanged. Text put into env by a
    // caller has to be quoted by that caller.
    std::string cmd = env + " " + ShellQuote(KV_CLI_PATH);
    for (const std::string& a : args)
        cmd += " " + ShellQuote(a);
    // The redirections stand last and so belong to kvartalis-cli alone. With a prefix such as "cat
    // 'p.lp' |" the output of cat still goes into the pipe.
    cmd += " >" + ShellQuote(stdoutPath.empty() ? io.Path("out") : stdoutPath) + " 2>" +
           ShellQuote(io.Path("err"));
    // With standard output sent elsewhere nothing writes "out" in this run, and without emptying
    // it here r.Out would hold what the previous call printed.
    if (!stdoutPath.empty())
        std::ofstream(io.Path("out"), std::ios::trunc);
    TRun r;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit status, so it has to be taken apart. For a
    // pipeline the shell reports the status of its last command, which is kvartalis-cli.
    r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.Out = ReadAll(io.Path("out"));
    r.Err = ReadAll(io.Path("err"));
    return r;
}

// A JSON value as the solve command writes it: strings, numbers (kept as the
// text written), true and false, null, arrays and objects.
struct TJsonValue {
    enum TType { Null, String, Number, Bool, Array, Object } Type = Null;
    // For a Bool this is the word itself, "true" or "false", so tests compare it as text. It stays
    // empty for null, arrays and objects.
    std::string Text; // a string's value or a number's text
    std::vector<TJsonValue> Items;
    std::map<std::string, TJsonValue> Members;

    // An absent key gives a shared null value instead of throwing or adding a member, so lookups
    // can be chained, as in Root["answer"]["kind"].Text. The price is that an absent key and a
    // written null look the same here; where the difference matters, ask Members.count(key).
    const TJsonValue& operator[](const std::string& key) const {
        static const TJsonValue missing;
        const auto it = Members.find(key);
        return it == Members.end() ? missing : it->second;
    }
    // Anything but a number gives NaN, which compares unequal to every number and to itself, so an
    // EXPECT_EQ on a null or absent member fails instead of passing as zero.
    double Num() const { return Type == Number ? std::strtod(Text.c_str(), nullptr) : NAN; }
};

// The one JSON object the solve command prints; its string and number
// members also by name.
struct TJson {
    // Filled from the top level only; nested members are reached through Root. These are plain
    // maps, so indexing an absent name adds an empty entry. A check with count() therefore has to
    // come before the same name is indexed.
    std::map<std::string, std::string> Strings;
    std::map<std::string, std::string> Numbers; // the number's text as written
    TJsonValue Root;
};

// A strict reader of that shape; fails the test on anything else.
bool ParseJson(const std::string& text, TJson& json) {
    std::size_t p = 0;
    // The character at i, or NUL past the end (the text holds no NUL).
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    // Between tokens a space and a newline are let through; a tab or a carriage return there makes
    // the parse fail.
    auto ws = [&] {
        while (at(p) == ' ' || at(p) == '\n')
            ++p;
    };
    // Expects the cursor on the opening quote and, on success, leaves it after the closing one.
    // The decoded text is appended to out. A raw control character inside the string is refused,
    // so the writer has to escape it, while bytes from 0x80 up pass through as they are, which
    // keeps Cyrillic text intact.
    auto str = [&](std::string& out) {
        if (at(p) != '"')
            return false;
        for (++p; p < text.size() && text[p] != '"'; ++p) {
            // Taken as unsigned because char may be signed: a UTF-8 byte such as 0xD0 would then
            // be negative and fall under the control character test below.
            const unsigned char ch = text[p];
            if (ch < 0x20)
                return false;
            if (ch != '\\') {
                out += static_cast<char>(ch);
                continue;
            }
            // Steps from the backslash onto the escape letter; the loop's own ++p then steps past
            // it. A backslash at the very end of the text yields NUL here, matches no branch and
            // is refused.
            const char e = at(++p);
            if (e == 'n')
                out += '\n';
            else if (e == '"' || e == '\\' || e == '/')
                out += e;
            else if (e == 't')
                out += '\t';
            else if (e == 'r')
                out += '\r';
            else if (e == 'u') {
                if (p + 4 >= text.size())
                    return false;
                const unsigned code = std::stoul(text.substr(p + 1, 4), nullptr, 16);
                if (code >= 0x80)
                    return false; // the writer escapes only control characters
                out += static_cast<char>(code);
                p += 4;
            } else
                return false;
        }
        // The loop stops either on the closing quote or at the end of the text. The comparison
        // tells the two apart, and the increment takes the cursor past the quote in the same step.
        return p++ < text.size();
    };
    // A std::function rather than auto, because the body calls itself by name for nested arrays
    // and objects, and a lambda cannot refer to a variable whose type is still being deduced from
    // it.
    std::function<bool(TJsonValue&)> value = [&](TJsonValue& v) -> bool {
        ws();
        if (at(p) == '"') {
            v.Type = TJsonValue::String;
            return str(v.Text);
        }
        // compare() throws for a position beyond the end, but every path that steps past the end
        // has returned false before a value is read again, so p is at most text.size() here.
        // Matching the prefix is enough: in "nullx" the x is then neither a separator, a closing
        // bracket nor the end, and the parse fails.
        if (text.compare(p, 4, "null") == 0) {
            p += 4;
            v.Type = TJsonValue::Null;
            return true;
        }
        for (const char* word : {"true", "false"})
            if (text.compare(p, std::strlen(word), word) == 0) {
                p += std::strlen(word);
                v.Type = TJsonValue::Bool;
                v.Text = word;
                return true;
            }
        const char open = at(p);
        // Arrays and objects share this branch, since they differ only in the brackets and in the
        // key read before each value.
        if (open == '[' || open == '{') {
            ++p;
            v.Type = open == '[' ? TJsonValue::Array : TJsonValue::Object;
            const char close = open == '[' ? ']' : '}';
            ws();
            // The empty array or object is settled before the loop, because the loop demands an
            // element first. For the same reason a trailing comma is refused: in "[1,]" the loop
            // goes round again and finds no value at the bracket.
            if (at(p) == close) {
                ++p;
                return true;
            }
            for (;;) {
                ws();
                if (open == '[') {
                    // The element is added first and then filled in place. The reference stays
                    // valid during the recursion, because a nested call adds only to the child's
                    // own Items and Members.
                    v.Items.emplace_back();
                    if (!value(v.Items.back()))
                        return false;
                } else {
                    std::string key;
                    if (!str(key))
                        return false;
                    ws();
                    // The order of the three tests matters. The colon is consumed first, then a
                    // key seen before is refused, and only then does Members[key] create the
                    // entry. Were the entry created earlier, count() would find every key already
                    // there.
                    if (at(p++) != ':' || v.Members.count(key) || !value(v.Members[key]))
                        return false;
                }
                ws();
                if (at(p) == ',') {
                    ++p;
                    continue;
                }
                // Neither a comma nor the matching bracket means a malformed list: "[1}" and "[1
                // 2" both end here with false.
                return at(p++) == close;
            }
        }
        // The text is kept as written, so tests can compare digits as well as values. A value
        // starting with other letters, such as nan or inf, takes no characters at all and is
        // refused below.
        const std::size_t start = p;
        // at(p) is tested first because strchr also finds the terminating NUL of its string: at
        // the end of the text the loop would otherwise never stop.
        while (at(p) && std::strchr("0123456789+-.eE", at(p)))
            ++p;
        if (p == start)
            return false;
        v.Type = TJsonValue::Number;
        v.Text = text.substr(start, p - start);
        return true;
    };
    // A bare string, number or array is valid JSON but not what these tests expect of the command,
    // so it counts as a failure.
    if (!value(json.Root) || json.Root.Type != TJsonValue::Object)
        return false;
    ws();
    // Only spaces and newlines may follow the object. A second object or a stray message printed
    // on standard output fails the parse here.
    if (p != text.size())
        return false;
    // Members that are null, true, false, arrays or objects are left out of both maps. A
    // coordinate written as null is therefore absent from Numbers and visible only through Root.
    for (const auto& [key, member] : json.Root.Members) {
        if (member.Type == TJsonValue::String)
            json.Strings[key] = member.Text;
        else if (member.Type == TJsonValue::Number)
            json.Numbers[key] = member.Text;
    }
    return true;
}

// Puts newlines between the lines and none after the last. The "report" member in the JSON has
// this form, while plain output ends with one more newline, which the tests add themselves.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t k = 0; k < lines.size(); ++k)
        s += (k ? "\n" : "") + lines[k];
    return s;
}

// text is the content of the problem file, outcome the word expected in the JSON, and lastLine a
// piece of the report that must be followed by a newline.
struct OutcomeCase {
    const char* name;
    const char* text;
    const char* outcome;
    const char* lastLine;
};

// Lists the case by its name in test output.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveOutcome : public testing::TestWithParam<OutcomeCase> {};

// Every outcome exits with 0; plain output is the report's lines, --json names
// the outcome and carries the same report.
TEST_P(SolveOutcome, PlainAndJson) {
    const OutcomeCase& c = GetParam();
    TempDir dir("kv-cli");
    const std::string file = dir.Write("p.lp", c.text);

    // The expected report comes from reading and solving the same file inside the test process.
    // The command has to print exactly those lines, so a change in wording needs no change here
    // apart from the lastLine texts.
    TTask task;
    std::string error;
    ASSERT_TRUE(ReadLpFile(file, task, error)) << error;
    const TPlainTextSink sink = test::Solve(task);

    const TRun plain = RunCli({"solve", file}, "LC_ALL=C");
    EXPECT_EQ(plain.Status, 0) << plain.Err;
    EXPECT_EQ(plain.Err, "");
    EXPECT_EQ(plain.Out, Join(sink.Lines()) + "\n");
    // The comparison above would also hold if both sides had the same wrong text; this fixed line
    // ties the report to a known answer.
    EXPECT_NE(plain.Out.find(std::string(c.lastLine) + "\n"), std::string::npos) << plain.Out;

    const TRun js = RunCli({"solve", "--json", file}, "LC_ALL=C");
    EXPECT_EQ(js.Status, 0) << js.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(js.Out, json)) << js.Out;
    EXPECT_EQ(json.Strings["outcome"], c.outcome);
    EXPECT_EQ(json.Strings["report"], Join(sink.Lines()));
    // Coordinates and value belong to a solved problem only; for the other outcomes the keys must
    // be absent altogether. count() is asked before any of these names is indexed, since indexing
    // would add them.
    const bool solved = std::string(c.outcome) == "solved";
    EXPECT_EQ(json.Numbers.count("x1"), solved ? 1u : 0u);
    EXPECT_EQ(json.Numbers.count("x2"), solved ? 1u : 0u);
    EXPECT_EQ(json.Numbers.count("value"), solved ? 1u : 0u);
}

// In the solved case x1 = 3 and x2 = 1 give 3 * 3 + 2 * 1 = 11. The second grows without end: on
// x1 = x2 + 1 the objective is 2 x2 + 1. The third asks for a sum both at least 5 and at most 2.
// The last has only a zero coefficient. The generator's names must be plain letters, digits or
// underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Cli, SolveOutcome,
    testing::Values(
        OutcomeCase{"Solved",
                    "maximize\n obj: 3 x1 + 2 x2\nsubject to\n A: x1 + x2 <= 4\n B: x1 <= 3\nend\n",
                    "solved", "f(x1, x2) = 11"},
        OutcomeCase{"Infinite", "max\n obj: x1 + x2\nst\n c: x1 - x2 <= 1\nend\n", "infinite",
                    "Задача не имеет оптимального решения, так как целевая функция не "
                    "ограничена сверху на области допустимых решений."},
        OutcomeCase{"Infeasible", "max\n obj: x1\nst\n c: x1 + x2 >= 5\n d: x1 + x2 <= 2\nend\n",
                    "infeasible",
                    "Задача не имеет допустимого решения, так как её ограничения несовместны."},
        OutcomeCase{"NoObjective", "min\n obj: 0 x1\nst\n c: x1 + x2 <= 4\nend\n", "no_objective",
                    "Целевая функция не задана!"}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// Beside numbers whose decimals do not end, --json gives their exact fractions.
TEST(Cli, JsonCarriesExactFractions) {
    // Both rows bind at the optimum: x1 + 2 x2 = 4 and 2 x1 + x2 = 4 give x1 = x2 = 4/3 and the
    // value 8/3.
    TempDir dir("kv-cli");
    const std::string file =
        dir.Write("f.lp", "max\n obj: x1 + x2\nst\n a: x1 + 2 x2 <= 4\n b: 2 x1 + x2 <= 4\nend\n");
    const TRun r = RunCli({"solve", "--json", file}, "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The raw text is searched instead of the parsed object, because the place of "exact" right
    // after the numbers is part of what is checked. The pieces come from the top level, a vertex,
    // the answer and a vertex with whole coordinates. In the last, the closing brace straight
    // after "f" proves that no "exact" follows.
    for (const char* part :
         {"\"value\": 2.6666666666666665, \"exact\": {\"x1\": \"4/3\", \"x2\": \"4/3\", "
          "\"value\": \"8/3\"}",
          "\"f\": 2.6666666666666665, \"exact\": {\"x1\": \"4/3\", \"x2\": \"4/3\", \"f\": "
          "\"8/3\"}}",
          "\"exact\": {\"value\": \"8/3\", \"points\": [[\"4/3\", \"4/3\"]]}}",
          // (0; 2) and (2; 0) have no fraction to show.
          "\"x1\": 0, \"x2\": 2, \"f\": 2}"})
        EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n" << r.Out;
}

// "sensitivity" in --json: the block of a single optimal point, rows in the
// problem's order by their letters, null for no bound; fractions in "exact".
TEST(Cli, JsonSensitivityBlock) {
    // At the optimum (3, 1) of 3 x1 + 2 x2 the vertex stays best while c1 is at least c2 = 2, with
    // no upper end, hence the null. In the same way c2 may run from 0 to c1 = 3.
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/worked-example.lp";
    const TRun r = RunCli({"solve", "--json", file}, "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    const TJsonValue& s = json.Root["sensitivity"];
    ASSERT_EQ(s.Type, TJsonValue::Object) << r.Out;
    EXPECT_EQ(s["degenerate"].Text, "false");
    const TJsonValue& c = s["objective"];
    ASSERT_EQ(c.Items.size(), 2u);
    EXPECT_EQ(c.Items[0]["coef"].Text, "c1");
    EXPECT_EQ(c.Items[0]["value"].Text, "3");
    EXPECT_EQ(c.Items[0]["low"].Text, "2");
    EXPECT_EQ(c.Items[0]["high"].Type, TJsonValue::Null);
    EXPECT_EQ(c.Items[1]["coef"].Text, "c2");
    EXPECT_EQ(c.Items[1]["low"].Text, "0");
    EXPECT_EQ(c.Items[1]["high"].Text, "3");
    const TJsonValue& rows = s["rows"];
    ASSERT_EQ(rows.Items.size(), 2u);
    // Columns follow the keys array below. With both rows binding, x1 = b2 and x2 = b1 - b2, so f
    // = 2 b1 + b2 and the shadow prices are 2 and 1. They hold while x2 stays non-negative: b1
    // from 3 up without end, b2 from 0 to 4.
    const char* expected[][7] = {{"A", "true", "0", "2", "2", "3", "null"},
                                 {"B", "true", "0", "1", "1", "0", "4"}};
    const char* keys[] = {"row",     "binding", "slack", "shadow_price_down", "shadow_price_up",
                          "rhs_low", "rhs_high"};
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t f = 0; f < 7; ++f) {
            // A bound that does not exist is written as null and has no text, so it is turned into
            // the word "null" to compare with the table like the other entries.
            const TJsonValue& v = rows.Items[k][keys[f]];
            EXPECT_EQ(v.Type == TJsonValue::Null ? std::string("null") : v.Text, expected[k][f])
                << k << " " << keys[f];
        }

    // A degenerate vertex: one-sided prices, their fractions beside them.
    const TRun d = RunCli(
        {"solve", "--json", std::string(KV_EXAMPLES_DIR) + "/degenerate-vertex.lp"}, "LC_ALL=C");
    ASSERT_EQ(d.Status, 0) << d.Err;
    EXPECT_NE(d.Out.find("\"sensitivity\": {\"degenerate\": true, "), std::string::npos) << d.Out;
    // Lowering the right side costs 4/3 a unit and raising it gains 1, so the two prices differ.
    // Only 4/3 has decimals that do not end, and so it alone is repeated under "exact".
    EXPECT_NE(d.Out.find("{\"row\": \"B\", \"binding\": true, \"slack\": 0, "
                         "\"shadow_price_down\": 1.3333333333333333, \"shadow_price_up\": 1, "
                         "\"rhs_low\": 3, \"rhs_high\": 8, \"exact\": {\"shadow_price_down\": "
                         "\"4/3\"}}"),
              std::string::npos)
        << d.Out;
}

// No single optimal point, no analysis: "sensitivity" is null.
TEST(Cli, JsonSensitivityNullWithoutASinglePoint) {
    for (const char* name :
         {"alternative-optima", "optimal-ray", "unbounded", "infeasible", "zero-objective"}) {
        const TRun r = RunCli(
            {"solve", "--json", std::string(KV_EXAMPLES_DIR) + "/" + name + ".lp"}, "LC_ALL=C");
        TJson json;
        ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
        // The lookup below gives null for an absent key too, so the key's presence has to be
        // established first.
        ASSERT_EQ(json.Root.Members.count("sensitivity"), 1u) << name;
        EXPECT_EQ(json.Root["sensitivity"].Type, TJsonValue::Null) << name;
    }
}

// The text report prints the section only with --sensitivity, in the
// language chosen; the help names the option in both languages.
TEST(Cli, SensitivitySectionOnRequest) {
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/worked-example.lp";
    // Run without the option, this output serves as the reference: the other runs must differ from
    // it only by what they add.
    const TRun plain = RunCli({"solve", file});
    EXPECT_EQ(plain.Out.find("Анализ чувствительности"), std::string::npos) << plain.Out;
    const TRun ru = RunCli({"solve", "--sensitivity", file});
    ASSERT_EQ(ru.Status, 0) << ru.Err;
    // The section comes after the whole plain report and alters nothing before it, so the plain
    // output has to be an exact prefix of the longer one.
    EXPECT_EQ(ru.Out.substr(0, plain.Out.size()), plain.Out);
    EXPECT_NE(ru.Out.find("\n-------------------------\nАнализ чувствительности:\n"),
              std::string::npos)
        << ru.Out;
    EXPECT_NE(ru.Out.find("A: активно; остаток 0; теневая цена 2; 3 ≤ b < +∞ (сейчас 4)"),
              std::string::npos)
        << ru.Out;
    // The option stands after the file name here and before it in the run above; both places have
    // to work.
    const TRun en = RunCli({"--lang", "en", "solve", file, "--sensitivity"});
    ASSERT_EQ(en.Status, 0) << en.Err;
    EXPECT_NE(en.Out.find("B: binds; slack 0; shadow price 1; 0 ≤ b ≤ 4 (now 3)"),
              std::string::npos)
        << en.Out;
    EXPECT_FALSE(HasCyrillic(en.Out));
    for (const char* lang : {"ru", "en"}) {
        const TRun help = RunCli({"--lang", lang, "solve", "--help"});
        EXPECT_NE(help.Out.find("--sensitivity"), std::string::npos) << lang;
        EXPECT_NE(help.Out.find("\"shadow_price_down\""), std::string::npos) << lang;
    }
}

// The answer key keeps both ends of a segment of optima.
TEST(Cli, VariantsKeyKeepsBothEndsOfASegment) {
    const TempDir dir("kv-variants");
    const TRun r = RunCli(
        {"variants", "--count", "3", "--kind", "segment", "--seed", "3", "--out", dir.Path("v")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string csv = ReadAll(dir.Path("v/answers.csv"));
    std::vector<std::string> lines;
    // Cuts the text at each newline. end gets its value in the condition before the body uses it,
    // and anything after the last newline would be left out, so the count below also requires the
    // last record to be ended.
    for (std::size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(csv.substr(at, end - at));
    // The header and one record for each of the three variants.
    ASSERT_EQ(lines.size(), 4u) << csv;
    EXPECT_EQ(lines[0], "variant,kind,answer,x1,x2,value,x1_end,x2_end,x1_exact,x2_exact,"
                        "value_exact,x1_end_exact,x2_end_exact");
    for (std::size_t k = 1; k < lines.size(); ++k) {
        // After the quoted answer: x1, x2, value, x1_end, x2_end, all given.
        const std::string tail = lines[k].substr(lines[k].rfind('"') + 2);
        std::vector<std::string> fields;
        std::size_t at = 0;
        for (std::size_t end; (end = tail.find(',', at)) != std::string::npos; at = end + 1)
            fields.push_back(tail.substr(at, end - at));
        // The last field has no comma after it and is added here. It is added even when empty,
        // which keeps the count right for a record ending in a comma.
        fields.push_back(tail.substr(at));
        // The header names thirteen columns; without variant, kind and answer ten remain: five
        // numbers and their five exact forms. Only the numbers are required to be filled below.
        ASSERT_EQ(fields.size(), 10u) << lines[k];
        for (std::size_t f = 0; f < 5; ++f)
            EXPECT_FALSE(fields[f].empty()) << f << ": " << lines[k];
        // Were the same vertex written twice, all columns would be filled and the checks above
        // would still pass, so the two ends are compared as well.
        EXPECT_NE(fields[0] + "," + fields[1], fields[3] + "," + fields[4]) << lines[k];
    }
}

// The numbers in --json read back as exactly the doubles the solve produced.
TEST(Cli, JsonNumbersRoundTrip) {
    TempDir dir("kv-cli");
    // The cases pick values whose short decimal form is easily got wrong: a third, sums of
    // decimals that binary cannot hold, and magnitudes near both ends of the scale.
    struct {
        const char* text;
    } cases[] = {
        // optimum (1/3, 5/3), value 1/3
        {"max\n obj: x1\nst\n c: x1 + x2 <= 2\n d: -5 x1 + x2 >= 0\nend\n"},
        // value 0.1 + 0.2 style rounding and a negative value
        {"min\n obj: -0.1 x1 - 0.2 x2\nst\n c: x1 <= 1\n d: x2 <= 1\nend\n"},
        // large and tiny magnitudes
        {"max\n obj: 1e-7 x1 + 3e200 x2\nst\n c: 7 x1 + 3 x2 <= 1e100\n d: x1 <= 1e99\nend\n"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.Write("n.lp", c.text);
        TTask task;
        std::string error;
        ASSERT_TRUE(ReadLpFile(file, task, error)) << error;
        // The result is left in task: sx, sy and FBestValue are the doubles that the command's
        // output has to reproduce.
        test::Solve(task);
        ASSERT_TRUE(task.FTaskSolved) << c.text;

        // A comma locale must not leak into JSON numbers either.
        std::vector<std::string> envs = {"LC_ALL=C"};
        // The comma locale is optional: on a machine that has none, the check runs under the C
        // locale alone.
        if (test::CommaLocale())
            envs.push_back(test::CommaLocale()->ShellEnv());
        for (const std::string& env : envs) {
            const TRun r = RunCli({"solve", "--json", file}, env);
            ASSERT_EQ(r.Status, 0) << r.Err;
            TJson json;
            ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
            // Exact equality of doubles is meant here, with no tolerance: a number printed with
            // too few digits reads back as a neighbouring double and fails. Equality alone would
            // also accept needless digits, which the text comparisons below rule out.
            EXPECT_EQ(std::strtod(json.Numbers["x1"].c_str(), nullptr), task.sx) << r.Out;
            EXPECT_EQ(std::strtod(json.Numbers["x2"].c_str(), nullptr), task.sy) << r.Out;
            EXPECT_EQ(std::strtod(json.Numbers["value"].c_str(), nullptr), task.FBestValue)
                << r.Out;
            // In the fewest digits that do.
            EXPECT_EQ(json.Numbers["x1"], ShortestText(task.sx)) << r.Out;
            EXPECT_EQ(json.Numbers["value"], ShortestText(task.FBestValue)) << r.Out;
        }
    }
}

// The optimum is x1 = 1.5 with x2 = 0, so f = 2.5 * 1.5 = 3.75: the coefficients, the right side
// and the result all have a decimal separator to show.
TEST(Cli, DecimalSeparatorFollowsTheLocale) {
    TempDir dir("kv-cli");
    const std::string file =
        dir.Write("d.lp", "max\n obj: 2.5 x1\nst\n c: x1 + 0.5 x2 <= 1.5\nend\n");
    const TRun c = RunCli({"solve", file}, "LC_ALL=C");
    EXPECT_NE(c.Out.find("x1+0.5x2 ≤ 1.5"), std::string::npos) << c.Out;
    EXPECT_NE(c.Out.find("f(x1, x2) = 3.75\n"), std::string::npos) << c.Out;
    const auto& comma = test::CommaLocale();
    // Skipping only at this point lets the checks under the C locale run on machines without such
    // a locale.
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma can be had";
    // The file itself is read with a point whatever the locale.
    const TRun r = RunCli({"solve", file}, comma->ShellEnv());
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("x1+0,5x2 ≤ 1,5"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("f(x1, x2) = 3,75\n"), std::string::npos) << r.Out;
}

// Status 1 is for work that could not be done with arguments that were themselves in order; wrong
// arguments give 2, as the Usage cases show.
TEST(Cli, BadFileAndOverflowExitWithOne) {
    TempDir dir("kv-cli");
    const std::string syntax = dir.Write("s.lp", "max\n obj: x1\nst\n c: x1 + <= 4\nend\n");
    TRun r = RunCli({"solve", syntax});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    // The broken row "c: x1 + <= 4" is the fourth line of the file, and the message has to name
    // the file and that line.
    EXPECT_NE(r.Err.find(syntax + ":4:"), std::string::npos) << r.Err;

    // Path only composes the name; nothing is written, so the file does not exist.
    const std::string missing = dir.Path("missing.lp");
    r = RunCli({"solve", "--json", missing});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find(missing), std::string::npos) << r.Err;

    // The optimum's x1, 1e300 / 1e-300, does not fit a double: the verdict is
    // printed all the same, with null for that coordinate.
    const std::string huge =
        dir.Write("o.lp", "max\n obj: x1\nst\n c: 1e-300 x1 + x2 <= 1e300\nend\n");
    // Both forms are checked because each reports the overflow in its own way: 1e600 is far above
    // the largest double, about 1.8e308, so the JSON has null for x1 while x2 is still 0, and the
    // plain report keeps its verdict. The message and status 1 are the same for both.
    for (const bool json : {false, true}) {
        r = RunCli(json ? std::vector<std::string>{"solve", "--json", huge}
                        : std::vector<std::string>{"solve", huge},
                   "LC_ALL=C");
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, "Переполнение при вычислениях с плавающей точкой\n");
        EXPECT_NE(r.Out.find(json ? "\"x1\": null, \"x2\": 0" : "Задача решена!"),
                  std::string::npos)
            << r.Out;
    }
}

// Answers that show no number beyond the double range exit 0, whatever the
// size of the vertices the search passes.
struct HugeCliCase {
    const char* name;
    const char* text;
    const char* outcome;
};

// googletest finds this by argument lookup, so it has to be in the namespace of the type. Without
// it a failing case would be listed as raw bytes.
void PrintTo(const HugeCliCase& c, std::ostream* os) {
    *os << c.name;
}

class HugeVertex : public testing::TestWithParam<HugeCliCase> {};

TEST_P(HugeVertex, VerdictWithoutOverflow) {
    TempDir dir("kv-cli");
    const std::string file = dir.Write("h.lp", GetParam().text);
    const TRun r = RunCli({"solve", "--json", file}, "LC_ALL=C");
    EXPECT_EQ(r.Status, 0) << r.Err;
    // Searching for the opening brace together with the key also fixes "outcome" as the first
    // member of an object.
    EXPECT_NE(r.Out.find(std::string("{\"outcome\": \"") + GetParam().outcome + "\""),
              std::string::npos)
        << r.Out;
}

// In the first case the vertex at x1 = 1e308 has f = 2e308, above the largest double, yet x2 alone
// already makes the objective unbounded. In the second x1 must be at least 1e400, while the
// minimum of x2 is simply 0 along a ray. Neither answer has to show the number that does not fit.
INSTANTIATE_TEST_SUITE_P(
    Cli, HugeVertex,
    testing::Values(
        HugeCliCase{"Unbounded", "max\n obj: 2 x1 + x2\nst\n c: x1 <= 1e308\nend\n", "infinite"},
        HugeCliCase{"Ray", "min\n obj: x2\nst\n c: 1e-200 x1 >= 1e200\nend\n", "infinite"}),
    [](const testing::TestParamInfo<HugeCliCase>& info) { return info.param.name; });

// The version; standard input as "-" and as /dev/stdin through a pipe.
TEST(Cli, VersionAndStandardInput) {
    TRun r = RunCli({"--version"});
    EXPECT_EQ(r.Status, 0);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // version itself open.
    EXPECT_EQ(r.Out.rfind("kvartalis-cli ", 0), 0u) << r.Out;

    TempDir dir("kv-cli");
    const std::string file = dir.Write("p.lp", "max\n obj: x1\nst\n c: x1 + x2 <= 2\nend\n");
    for (const char* name : {"-", "/dev/stdin"}) {
        // The prefix ends in a pipe followed by an assignment, so the shell feeds the file to the
        // command's standard input and the assignment applies to the command, not to cat.
        r = RunCli({"solve", "--json", name}, "cat " + ShellQuote(file) + " | LC_ALL=C");
        EXPECT_EQ(r.Status, 0) << name << ": " << r.Err;
        EXPECT_NE(r.Out.find("\"x1\": 2"), std::string::npos) << name << ": " << r.Out;
    }
    // More than the limit through a pipe is refused, not read for ever.
    r = RunCli({"solve", "-"}, "head -c 2000000 /dev/zero |");
    // The input is two million zero bytes, which is no problem file either way; the text looked
    // for below makes sure it was refused for its size and not for its content.
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("слишком велик"), std::string::npos) << r.Err;
}

// Numbers stored rounded are named on standard error; the report's statement
// says the same.
TEST(Cli, RoundedNumbersAreNotedOnStandardError) {
    TempDir dir("kv-cli");
    const std::string file = dir.Write(
        "r.lp", "min\n obj: x1\nst\n c1: x1 <= 0.3\n c2: x1 >= 0.30000000000000001\nend\n");
    const TRun r = RunCli({"solve", file}, "LC_ALL=C");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Err.find("0.30000000000000001 -> 0.3 (строка 5)"), std::string::npos) << r.Err;
    EXPECT_NE(r.Out.find("0.30000000000000001 -> 0.3"), std::string::npos) << r.Out;
}

// A negative zero (here the objective -x1 - x2 at the origin) is written 0.
TEST(Cli, JsonWritesNoNegativeZero) {
    TempDir dir("kv-cli");
    const std::string file = dir.Write("z.lp", "max\n obj: -x1 - x2\nst\n c: x1 + x2 <= 4\nend\n");
    TTask task;
    std::string error;
    ASSERT_TRUE(ReadLpFile(file, task, error)) << error;
    // The optimum's value, -0 - 0, once came out as a negative zero; the
    // exact search rounds it to +0 now, and the JSON writer writes 0 for either.
    test::Solve(task);
    ASSERT_TRUE(task.FTaskSolved);
    const TRun r = RunCli({"solve", "--json", file});
    ASSERT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    // The texts are compared, not the values: -0.0 == 0.0 is true for doubles, so a comparison of
    // numbers would not notice "-0".
    EXPECT_EQ(json.Numbers["x1"], "0");
    EXPECT_EQ(json.Numbers["x2"], "0");
    EXPECT_EQ(json.Numbers["value"], "0");
}

// Bytes of a problem file or a file name that are no text reach stderr as
// escapes: the message is valid UTF-8 without control characters, and Russian
// text passes as it is.
struct MessageCase {
    const char* name;
    const char* fileName; // in the test's folder
    const char* content;  // nullptr: no such file
    const char* says;     // in stderr, after the folder
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, EscapeWhatIsNotText) {
    const MessageCase& c = GetParam();
    TempDir dir("kv-cli");
    // Without content only the path is built, and the message is then about a file that cannot be
    // opened; the odd bytes are in its name.
    const std::string file = c.content ? dir.Write(c.fileName, c.content) : dir.Path(c.fileName);
    const TRun r = RunCli({"solve", file}, "LC_ALL=C.UTF-8");
    EXPECT_EQ(r.Status, 1);
    // The folder part of the path differs from run to run, so it is taken from dir and the table
    // holds only what follows it.
    EXPECT_NE(r.Err.find(dir.Path("") + c.says), std::string::npos) << r.Err;
    // Bytes of UTF-8 letters are 0x80 and above and are allowed; without the cast a signed char
    // would make them negative and they would count as control characters. The newline ending a
    // message is the one exception below 0x20.
    for (const char ch : r.Err)
        EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 || ch == '\n')
            << "control character " << int(ch) << " in " << r.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Messages,
    testing::Values(
        MessageCase{"ByteOrderMark", "bom.lp",
                    "\xEF\xBB\xBFmaximize\n obj: x1\nsubject to\n c: x1 <= 1\nend\n",
                    "bom.lp:1: character '\\xEF' not recognized\n"},
        MessageCase{"JunkByte", "junk.lp", "max\n obj: x1\nst\n c: x1 + \xFF <= 1\nend\n",
                    "junk.lp:4: character '\\xFF' not recognized\n"},
        MessageCase{"ControlsInTheFileName", "a\x1B[2J\xC2\x9B\xFF\t.lp", nullptr,
                    "a\\x1B[2J\\u009B\\xFF\\x09.lp: не удаётся открыть файл"},
        MessageCase{"RussianFileName", "задача.lp", nullptr, "задача.lp: не удаётся открыть файл"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// Standard output that cannot take the report (a full disk) is a failure:
// exit 1 and a message on stderr.
TEST(Cli, FailedStandardOutputExitsWithOne) {
    TempDir dir("kv-cli");
    const std::string file = dir.Write("p.lp", "max\n obj: x1\nst\n c: x1 + x2 <= 2\nend\n");
    // The plain report, the JSON and the help are tried in turn, so that a failed write is noticed
    // whichever of them is being printed.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"solve", file},
          std::vector<std::string>{"solve", "--json", file}, std::vector<std::string>{"--help"}}) {
        // On Linux every write to /dev/full fails with "No space left on device", which makes a
        // full disk without filling one.
        const TRun r = RunCli(args, "LC_ALL=C", "/dev/full");
        EXPECT_EQ(r.Status, 1) << args[0] << " " << args.back();
        EXPECT_NE(r.Err.find("kvartalis-cli: не удаётся записать вывод: No space left on device"),
                  std::string::npos)
            << r.Err;
    }
}

// A picture cut short by a file size limit: exit 1 with the reason, the old
// picture whole and no other file left. kvartalis-cli ignores SIGXFSZ, so the
// limit shows as a failed write rather than ending the process.
struct RenderFailureCase {
    const char* name;
    const char* picture;
};

void PrintTo(const RenderFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderFailure : public testing::TestWithParam<RenderFailureCase> {};

TEST_P(RenderFailure, KeepsTheOldPicture) {
    const RenderFailureCase& c = GetParam();
    TempDir dir("kv-cli");
    const std::string problem = dir.Write(
        "p.lp", "maximize\n obj: 3 x1 + 2 x2\nsubject to\n A: x1 + x2 <= 4\n B: x1 <= 3\nend\n");
    // The target exists before the run, so that the test can tell whether a failed write damages
    // it.
    const std::string picture = dir.Write(c.picture, "an older picture");
    // 4 blocks: 2 KiB in dash, 4 KiB in bash; either picture is larger.
    const TRun r = RunCli({"render", problem, "--out", picture}, "ulimit -f 4;");
    EXPECT_EQ(r.Status, 1) << r.Err;
    // The system's words for "File too large" follow, in the language of the
    // environment (LANGUAGE=ru gives Russian ones where the C library has them).
    EXPECT_NE(r.Err.find("Не удаётся создать файл «" + picture + "». "), std::string::npos)
        << r.Err;
    EXPECT_TRUE(r.Err.find("File too large") != std::string::npos ||
                r.Err.find("Файл слишком") != std::string::npos)
        << r.Err;
    // Had the command written straight into the target, the old bytes would already be gone when
    // the limit was reached.
    EXPECT_EQ(ReadAll(picture), "an older picture");
    // The folder is listed to catch a partly written file under another name. Sorting is needed
    // because directory_iterator promises no order; "graph" with any extension comes before
    // "p.lp", which gives the expected order.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{c.picture, "p.lp"}));

    // Without the limit the same command replaces the old picture, with a
    // file of the type its extension names.
    const TRun ok = RunCli({"render", problem, "--out", picture});
    EXPECT_EQ(ok.Status, 0) << ok.Err;
    // Five bytes are enough for the longest signature compared below; the shorter ones are matched
    // against as many bytes as they have.
    const std::string head = ReadAll(picture).substr(0, 5);
    const std::string ext = std::string(c.picture).substr(std::string(c.picture).rfind('.'));
    const std::string magic = ext == ".png"   ? "\x89PNG"
                              : ext == ".bmp" ? "BM"
                              : ext == ".svg" ? "<?xml"
                              : ext == ".tex" ? "\\docu"
                                              : "%PDF-";
    EXPECT_EQ(head.substr(0, magic.size()), magic);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RenderFailure,
    testing::Values(RenderFailureCase{"Png", "graph.png"}, RenderFailureCase{"Bmp", "graph.bmp"},
                    RenderFailureCase{"Svg", "graph.svg"}, RenderFailureCase{"Pdf", "graph.pdf"},
                    RenderFailureCase{"Tex", "graph.tex"}),
    [](const testing::TestParamInfo<RenderFailureCase>& info) { return info.param.name; });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* says; // in stdout for status 0, in stderr otherwise
};

// Lists the case by its name in test output.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class Usage : public testing::TestWithParam<UsageCase> {};

// The cases are about which argument is wrong and the exit status, their texts
// in the program's source language (the Russian ones: CliLanguage below).
TEST_P(Usage, ExitStatusAndText) {
    const UsageCase& c = GetParam();
    const TRun r = RunCli(c.args, "LANGUAGE=en");
    EXPECT_EQ(r.Status, c.status) << r.Out << r.Err;
    // Help that was asked for belongs on standard output and a complaint on standard error.
    // Looking in the wrong stream would find nothing, so the choice itself is checked.
    const std::string& where = c.status == 0 ? r.Out : r.Err;
    EXPECT_NE(where.find(c.says), std::string::npos) << where;
    if (c.status != 0) {
        // After a usage error standard output stays empty, so a script reading it never mistakes
        // the message for a result.
        EXPECT_EQ(r.Out, "");
    }
}

// The tests do not create a.lp or b.lp. A file that cannot be opened gives status 1, so the status
// 2 expected here also shows that the arguments are judged before a problem file is opened.
INSTANTIATE_TEST_SUITE_P(
    Cli, Usage,
    testing::Values(UsageCase{"NoCommand", {}, 2, "solve [--json] FILE.lp"},
                    UsageCase{"UnknownCommand", {"frobnicate"}, 2, "frobnicate"},
                    UsageCase{"NoFile", {"solve"}, 2, "no problem file"},
                    UsageCase{"OnlyJson", {"solve", "--json"}, 2, "no problem file"},
                    UsageCase{"TwoFiles", {"solve", "a.lp", "b.lp"}, 2, "exactly one"},
                    UsageCase{"UnknownOption", {"solve", "--xml", "a.lp"}, 2, "--xml"},
                    UsageCase{"PictureOfUnknownType",
                              {"render", "a.lp", "--out", "graph.jpg"},
                              2,
                              ".png, .bmp, .svg, .pdf or .tex"},
                    UsageCase{"Help", {"--help"}, 0, "Exit status"},
                    UsageCase{"SolveHelp", {"solve", "--help"}, 0, "--json"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// The options of each command, read by its table: spellings, values, and the
// first wrong argument reported.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Usage,
    testing::Values(
        // One dash is no long option, nor a run of short ones.
        UsageCase{
            "SingleDashLongOption", {"solve", "-json", "a.lp"}, 2, "solve: unknown option '-json'"},
        UsageCase{"ValueForAFlag", {"solve", "--json=1", "a.lp"}, 2, "unknown option '--json=1'"},
        UsageCase{"RenderHelp", {"render", "--help"}, 0, "--no-answer"},
        UsageCase{"VariantsHelp", {"variants", "--help"}, 0, "--jobs J"},
        UsageCase{"ValueMissing", {"render", "a.lp", "--out"}, 2, "--out needs a value"},
        UsageCase{
            "ShortOptionWithEquals", {"render", "a.lp", "-o=graph.jpg"}, 2, "got 'graph.jpg'"},
        UsageCase{"ValueWithEquals",
                  {"render", "a.lp", "--out=g.png", "--scale=51"},
                  2,
                  "--scale wants a whole number from 1 to 50, got '51'"},
        UsageCase{"BadSize",
                  {"render", "a.lp", "--out", "g.png", "--size", "0x5"},
                  2,
                  "--size wants WIDTHxHEIGHT, each 1 to 16384 pixels, got '0x5'"},
        // The first wrong argument is the one reported.
        UsageCase{"FirstWrongArgumentWins",
                  {"render", "a.lp", "--scale", "0", "--bogus", "--help"},
                  2,
                  "render: --scale wants"},
        UsageCase{"HelpBeforeAWrongArgument", {"render", "--help", "--bogus"}, 0, "--no-answer"},
        UsageCase{"NoPictureFile", {"render", "a.lp"}, 2, "no picture file given"},
        UsageCase{"RenderTwoFiles",
                  {"render", "a.lp", "b.lp", "--out", "g.png"},
                  2,
                  "render: give exactly one problem file"},
        // variants takes no files, so "--" ends nothing.
        UsageCase{"VariantsDoubleDash",
                  {"variants", "--count", "1", "--", "x"},
                  2,
                  "variants: unknown argument '--'"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST(Cli, DoubleDashAllowsAFileNamedLikeAnOption) {
    TempDir dir("kv-cli");
    // The file's name is exactly that of an option. Given by its full path it would start with the
    // folder and never look like one.
    dir.Write("--json", "max\n obj: x1\nst\n c: x1 + x2 <= 2\nend\n");
    // Changing into the folder lets the bare name reach the file, and && keeps the command from
    // running anywhere else if cd fails.
    const std::string cmd = "cd " + ShellQuote(dir.Path("")) + " &&";
    // The first "--json" is still the option; the one after "--" is the file. The parse below
    // fails if the option was lost, and the value 2, the largest x1 with x1 + x2 <= 2, shows that
    // the file was read.
    const TRun r = RunCli({"solve", "--json", "--", "--json"}, cmd);
    EXPECT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    EXPECT_EQ(json.Numbers["value"], "2");
}

} // namespace

namespace {

struct ExampleCase {
    const char* file;
    const char* outcome;
    double x1, x2, value; // when solved
};

// Lists the case by its name in test output.
void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.file;
}

class Examples : public testing::TestWithParam<ExampleCase> {};

// The sample problems: textbook problems with their textbook answers, and the
// outcomes where this program and a simplex code put it differently.
TEST_P(Examples, SolveAsExpected) {
    const ExampleCase& c = GetParam();
    const TRun r = RunCli({"solve", "--json", std::string(KV_EXAMPLES_DIR) + "/" + c.file});
    ASSERT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    EXPECT_EQ(json.Strings["outcome"], c.outcome);
    if (std::string(c.outcome) == "solved") {
        // The allowed error grows with the number wanted: 1e-12 for 0 and about 3.7e-11 for 36.
        // Answers such as 1.6 have no exact double, so equality would test the rounding rather
        // than the answer.
        auto near = [](const std::string& text, double want) {
            const double got = std::strtod(text.c_str(), nullptr);
            return std::fabs(got - want) <= 1e-12 * (1 + std::fabs(want));
        };
        EXPECT_TRUE(near(json.Numbers["x1"], c.x1)) << json.Numbers["x1"];
        EXPECT_TRUE(near(json.Numbers["x2"], c.x2)) << json.Numbers["x2"];
        EXPECT_TRUE(near(json.Numbers["value"], c.value)) << json.Numbers["value"];
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, Examples,
                         testing::Values(ExampleCase{"worked-example.lp", "solved", 3, 1, 11},
                                         ExampleCase{"glass-works.lp", "solved", 2, 6, 36},
                                         ExampleCase{"paint-mix.lp", "solved", 3, 1.5, 21},
                                         ExampleCase{"cheapest-mix.lp", "solved", 0, 4, 8},
                                         ExampleCase{"equality.lp", "solved", 1.6, 1.2, 2.8},
                                         // The first optimal vertex in the search order: (3, 1).
                                         ExampleCase{"alternative-optima.lp", "solved", 3, 1, 10},
                                         ExampleCase{"unbounded.lp", "infinite", 0, 0, 0},
                                         ExampleCase{"optimal-ray.lp", "infinite", 0, 0, 0},
                                         ExampleCase{"infeasible.lp", "infeasible", 0, 0, 0}),
                         [](const testing::TestParamInfo<ExampleCase>& info) {
                             // googletest allows no hyphen or dot in a test name, so only letters
                             // and digits up to the first dot are kept: "worked-example.lp"
                             // becomes "workedexample". Two files that differ only in punctuation
                             // would get the same name, which is not allowed either.
                             std::string name;
                             for (const char* p = info.param.file; *p && *p != '.'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace

namespace {

// Either file or text gives the problem, the other being nullptr. value and direction are vectors
// so that "not present in the JSON" can be written as an empty one; value holds at most one
// number.
struct AnswerJsonCase {
    const char* name;
    const char* file; // an example, or nullptr for text
    const char* text;
    const char* kind;
    std::vector<double> value; // empty: no "value"
    std::vector<std::vector<double>> points;
    std::vector<double> direction; // empty: no "direction"
    std::vector<std::string> rows;
    const char* lastLine; // of the plain output, LC_ALL=C
};

void PrintTo(const AnswerJsonCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerJson : public testing::TestWithParam<AnswerJsonCase> {};

// An absent or null member has no Items and gives an empty vector, which is how a missing
// "direction" comes to equal the empty one in the table. An element that is not a number becomes
// NaN and makes the comparison fail.
std::vector<double> Numbers(const TJsonValue& array) {
    std::vector<double> out;
    for (const TJsonValue& v : array.Items)
        out.push_back(v.Num());
    return out;
}

// --json carries the whole answer and the region's vertices (the same doubles
// the solve found, in boundary order); the plain report ends with the answer.
TEST_P(AnswerJson, KindSetAndVertices) {
    const AnswerJsonCase& c = GetParam();
    TempDir dir("kv-cli");
    const std::string file =
        c.file ? std::string(KV_EXAMPLES_DIR) + "/" + c.file : dir.Write("p.lp", c.text);
    TTask task;
    std::string error;
    ASSERT_TRUE(ReadLpFile(file, task, error)) << error;
    // Solving here fills task.FAnswer, whose vertices are the reference for those in the JSON.
    test::Solve(task);

    const TRun r = RunCli({"solve", "--json", file}, "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    EXPECT_EQ(json.Strings.count("outcome"), 1u); // the fields from before stay
    const TJsonValue& answer = json.Root["answer"];
    ASSERT_EQ(answer.Type, TJsonValue::Object) << r.Out;
    EXPECT_EQ(answer["kind"].Text, c.kind);
    // The vector's size, 0 or 1, is at the same time the number of "value" keys expected.
    EXPECT_EQ(answer.Members.count("value"), c.value.size()) << r.Out;
    if (!c.value.empty()) {
        EXPECT_EQ(answer["value"].Num(), c.value[0]);
    }
    std::vector<std::vector<double>> points;
    for (const TJsonValue& p : answer["points"].Items)
        points.push_back(Numbers(p));
    // The type is checked because an absent "points" would also give the empty list that some
    // cases expect; it has to be written as an array even then.
    EXPECT_EQ(answer["points"].Type, TJsonValue::Array);
    // The order of the points counts as well: for a segment the ends must come as the table lists
    // them.
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(answer.Members.count("direction"), c.direction.empty() ? 0u : 1u) << r.Out;
    EXPECT_EQ(Numbers(answer["direction"]), c.direction);
    std::vector<std::string> rows;
    for (const TJsonValue& v : answer["rows"].Items)
        rows.push_back(v.Text);
    EXPECT_EQ(rows, c.rows);

    const TJsonValue& vertices = json.Root["vertices"];
    ASSERT_EQ(vertices.Type, TJsonValue::Array);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same k.
    ASSERT_EQ(vertices.Items.size(), task.FAnswer.Vertices.size());
    for (std::size_t k = 0; k < vertices.Items.size(); ++k) {
        const TJsonValue& v = vertices.Items[k];
        const TAnswerVertex& want = task.FAnswer.Vertices[k];
        // No tolerance: the JSON has to carry the very doubles found by the solve, not values
        // close to them.
        EXPECT_EQ(v["x1"].Num(), want.X1) << k;
        EXPECT_EQ(v["x2"].Num(), want.X2) << k;
        EXPECT_EQ(v["f"].Num(), want.F) << k;
        ASSERT_EQ(v["rows"].Items.size(), 2u);
        EXPECT_EQ(v["rows"].Items[0].Text, AnswerRowName(want.Row1));
        EXPECT_EQ(v["rows"].Items[1].Text, AnswerRowName(want.Row2));
    }

    const TRun plain = RunCli({"solve", file}, "LC_ALL=C");
    EXPECT_EQ(plain.Status, 0) << plain.Err;
    // The answer has to stand directly under a separator line and, by the check after it, at the
    // very end, so nothing may be printed behind it.
    EXPECT_NE(plain.Out.find("\n-------------------------\n" + std::string(c.lastLine) + "\n"),
              std::string::npos)
        << plain.Out;
    EXPECT_TRUE(plain.Out.ends_with(std::string(c.lastLine) + "\n")) << plain.Out;
}

// The cases cover six kinds of answer. For "all" there is neither a value nor a point, and for
// "infeasible" the rows name the constraints that contradict each other, which may include a sign
// condition such as x1 ≥ 0.
INSTANTIATE_TEST_SUITE_P(
    Cli, AnswerJson,
    testing::Values(
        AnswerJsonCase{"Point",
                       "worked-example.lp",
                       nullptr,
                       "point",
                       {11},
                       {{3, 1}},
                       {},
                       {"A", "B"},
                       "Ответ: Максимум f = 11 достигается в единственной точке (3; 1)"},
        AnswerJsonCase{"Segment",
                       "alternative-optima.lp",
                       nullptr,
                       "segment",
                       {10},
                       {{0, 2.5}, {3, 1}},
                       {},
                       {"A"},
                       "Ответ: Максимум f = 10 достигается на всём отрезке [(0; 2.5), (3; 1)]"},
        AnswerJsonCase{"Ray",
                       "optimal-ray.lp",
                       nullptr,
                       "ray",
                       {2},
                       {{0, 2}},
                       {1, 0},
                       {"B"},
                       "Ответ: Минимум f = 2 достигается на луче x1 = t, x2 = 2, t ≥ 0"},
        AnswerJsonCase{"Unbounded",
                       "unbounded.lp",
                       nullptr,
                       "unbounded",
                       {},
                       {{20, 10}},
                       {0, 1},
                       {"B"},
                       "Ответ: Целевая функция не ограничена сверху: вдоль направления (0; 1) "
                       "от точки (20; 10)"},
        AnswerJsonCase{"Infeasible",
                       "infeasible.lp",
                       nullptr,
                       "infeasible",
                       {},
                       {},
                       {},
                       {"A", "B", "x1 ≥ 0"},
                       "Ответ: Ограничения A, B и x1 ≥ 0 несовместны"},
        AnswerJsonCase{"All",
                       nullptr,
                       "min\n obj: 0 x1\nst\n c: x1 + x2 <= 4\nend\n",
                       "all",
                       {},
                       {},
                       {},
                       {},
                       "Ответ: Целевая функция не задана: оптимальна любая допустимая точка"}),
    [](const testing::TestParamInfo<AnswerJsonCase>& info) { return info.param.name; });

// A vertex beyond the double range (the x1 intercept 1e600) is null; the
// optimal segment on the x2 axis is exact.
TEST(Cli, JsonNullForAVertexBeyondRange) {
    TempDir dir("kv-cli");
    const std::string file =
        dir.Write("h.lp", "min\n obj: x1\nst\n c: 1e-300 x1 + x2 <= 1e300\nend\n");
    const TRun r = RunCli({"solve", "--json", file}, "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    const TJsonValue& vertices = json.Root["vertices"];
    // The region is a triangle: the origin, the intercept on the x1 axis and (0, 1e300). In
    // boundary order the intercept is the middle one, so index 1 is the vertex that does not fit;
    // its f equals x1 and is null for the same reason.
    ASSERT_EQ(vertices.Items.size(), 3u) << r.Out;
    EXPECT_EQ(vertices.Items[1]["x1"].Type, TJsonValue::Null) << r.Out;
    EXPECT_EQ(vertices.Items[1]["f"].Type, TJsonValue::Null) << r.Out;
    EXPECT_EQ(vertices.Items[1]["x2"].Num(), 0);
    EXPECT_EQ(json.Root["answer"]["kind"].Text, "segment");
    // The answer is the edge from the origin to (0, 1e300), so its second point shows the large
    // but representable number. As no answer number overflows, the status above is 0, unlike in
    // the test that maximizes x1 over the same region.
    EXPECT_EQ(json.Root["answer"]["points"].Items[1].Items[1].Num(), 1e300);
}

// kvartalis-cli variants with bad arguments or a folder it cannot write: one
// message, the exit status, and nothing left beside the target. In the
// arguments, "{dir}" stands for a fresh folder of the test.
struct VariantsFailureCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* says;
};

void PrintTo(const VariantsFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class VariantsFailure : public testing::TestWithParam<VariantsFailureCase> {};

// Gives the bare names of one level, sorted, because directory_iterator promises no order and the
// lists are compared as vectors.
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(VariantsFailure, SaysWhatAndLeavesNothing) {
    const VariantsFailureCase& c = GetParam();
    const TempDir dir("kv-variants");
    // Three targets are prepared: an ordinary file where a folder is wanted, a folder with
    // something in it, and, by not creating it, the name "v" for a folder that is not there yet.
    dir.Write("file", "not a folder");
    std::filesystem::create_directory(dir.Path("full"));
    dir.Write("full/keep.txt", "mine");
    std::vector<std::string> args{"variants"};
    // The argument is copied because the placeholder is replaced in it; the table is shared by the
    // cases and cannot know the folder, which is made anew for each test.
    for (std::string a : c.args) {
        if (const auto at = a.find("{dir}"); at != std::string::npos)
            a.replace(at, 5, dir.Path().string());
        args.push_back(a);
    }
    // Taken after the set-up and before the run, so that any difference later was made by the
    // command.
    const std::vector<std::string> before = FilesIn(dir.Path().string());
    // The texts in the program's source language (the Russian ones:
    // CliLanguage below).
    const TRun r = RunCli(args, "LANGUAGE=en");
    EXPECT_EQ(r.Status, c.status) << r.Err;
    EXPECT_NE(r.Err.find(c.says), std::string::npos) << r.Err;
    // A usage error has two lines, the reason and the short usage. Any other failure has the
    // reason alone.
    EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), c.status == 2 ? 2 : 1) << r.Err;
    EXPECT_EQ(FilesIn(dir.Path().string()), before);
    // The names alone would not show that a file inside the folder was emptied or rewritten.
    EXPECT_EQ(ReadAll(dir.Path("full/keep.txt")), "mine");
}

// Wrong arguments give 2, and so does a folder with content when --force is absent. A path that
// the file system itself rules out gives 1. The range for --rows depends on the kind: 4 rows pass
// the general limit of 1 to 6 but not that of infeasible, which takes 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Cli, VariantsFailure,
    testing::Values(
        VariantsFailureCase{"CountZero", {"--count", "0", "--out", "{dir}/v"}, 2, "--count"},
        VariantsFailureCase{
            "CountAboveLimit", {"--count", "1001", "--out", "{dir}/v"}, 2, "1 to 1000"},
        VariantsFailureCase{"CountNotANumber", {"--count=3x", "--out", "{dir}/v"}, 2, "'3x'"},
        VariantsFailureCase{"NoCount", {"--out", "{dir}/v"}, 2, "no --count"},
        VariantsFailureCase{"NoFolder", {"--count", "3"}, 2, "--out DIR"},
        VariantsFailureCase{"UnknownKind",
                            {"--count", "3", "--kind", "round", "--out", "{dir}/v"},
                            2,
                            "unknown kind 'round'"},
        VariantsFailureCase{"RowsZero",
                            {"--count", "3", "--rows", "0", "--out", "{dir}/v"},
                            2,
                            "--rows wants a whole number from 1 to 6"},
        VariantsFailureCase{
            "RowsSeven", {"--count", "3", "--rows", "7", "--out", "{dir}/v"}, 2, "--rows"},
        VariantsFailureCase{"RayWithOneRow",
                            {"--count", "3", "--kind", "ray", "--rows", "1", "--out", "{dir}/v"},
                            2,
                            "kind ray cannot be made with 1 row: it needs 2 to 6"},
        VariantsFailureCase{
            "InfeasibleWithFourRows",
            {"--count", "3", "--kind", "infeasible", "--rows", "4", "--out", "{dir}/v"},
            2,
            "kind infeasible cannot be made with 4 rows: it needs 2 to 3"},
        VariantsFailureCase{"PointWithFiveRows",
                            {"--count", "3", "--kind", "point", "--rows", "5", "--out", "{dir}/v"},
                            2,
                            "needs 2 to 4"},
        VariantsFailureCase{
            "SeedNegative", {"--count", "3", "--seed", "-1", "--out", "{dir}/v"}, 2, "--seed"},
        VariantsFailureCase{
            "JobsZero", {"--count", "3", "--jobs", "0", "--out", "{dir}/v"}, 2, "--jobs"},
        VariantsFailureCase{
            "UnknownOption", {"--count", "3", "--colour", "--out", "{dir}/v"}, 2, "'--colour'"},
        VariantsFailureCase{
            "FullFolderWithoutForce", {"--count", "3", "--out", "{dir}/full"}, 2, "--force"},
        VariantsFailureCase{
            "FolderIsAFile", {"--count", "3", "--out", "{dir}/file"}, 1, "not a folder"},
        VariantsFailureCase{"ParentIsAFile",
                            {"--count", "3", "--out", "{dir}/file/v"},
                            1,
                            "cannot create a folder"}),
    [](const testing::TestParamInfo<VariantsFailureCase>& info) { return info.param.name; });

// Folder names as a shell's completion writes them ("d/"), and names as long
// as the parent folder takes: written where they say, nothing left beside.
TEST(Cli, VariantsOutFolderNames) {
    const TempDir dir("kv-variants");
    std::filesystem::create_directory(dir.Path("empty"));
    // A file name on the usual Linux file systems has at most 255 bytes. With 250 used, a
    // temporary name made by adding more than five characters to this one could not be created.
    const std::string longName(250, 'v');
    for (const std::string& out : {std::string("new/"), std::string("empty/"), longName}) {
        const TRun r = RunCli({"variants", "--count", "1", "--seed", "3", "--out", dir.Path(out)});
        EXPECT_EQ(r.Status, 0) << out << ": " << r.Err;
        const std::string folder = dir.Path(out);
        EXPECT_TRUE(std::filesystem::exists(folder + "/variant-01.lp")) << out;
    }
    // Besides the three folders nothing may remain, such as a working folder under another name.
    // The long name consists of the letter v and sorts last.
    EXPECT_EQ(FilesIn(dir.Path().string()), (std::vector<std::string>{"empty", "new", longName}));
    // The new folder has the permissions a new folder gets.
    struct stat st {};
    ASSERT_EQ(::stat(dir.Path("new").c_str(), &st), 0);
    // umask can be read only by setting it, so it is set to 0 and put back at once. It belongs to
    // the whole process, and nothing may be created between the two calls.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this expects 0755. A folder made private, 0700, and then moved into place
    // would fail here. The 07777 strips the file type from st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0777 & ~mask);
}

// --force over a folder whose old content cannot be removed (a read-only
// folder in it): the new files are in place, and the run says where the old
// content was left and exits 1 instead of leaving it hidden.
TEST(Cli, VariantsForceReportsOldContentItCannotRemove) {
    const TempDir dir("kv-variants");
    const std::string full = dir.Path("full");
    std::filesystem::create_directories(full + "/ro");
    dir.Write("full/ro/keep.txt", "mine");
    std::string env;
    // Permission bits do not stop root, for whom the read-only folder would be removed without
    // trouble. The tree is therefore given to another user, and the command is started as that
    // user through setpriv. The top folder is included, because the new files have to be made in
    // it.
    if (test::CanActForOtherUsers()) {
        // Root may remove anything: the run is another user's.
        for (const std::string& p :
             {dir.Path().string(), full, full + "/ro", full + "/ro/keep.txt"})
            ASSERT_EQ(::chown(p.c_str(), test::kOtherUid, test::kOtherUid), 0);
        env = "setpriv --reuid=" + std::to_string(test::kOtherUid) +
              " --regid=" + std::to_string(test::kOtherUid) + " --clear-groups";
    }
    // Removing a file needs write permission on the folder holding it, so without it keep.txt
    // cannot go. The mode is set last, after the file has been written and the owner changed.
    ASSERT_EQ(::chmod((full + "/ro").c_str(), 0555), 0);
    const TRun r =
        RunCli({"variants", "--count", "1", "--seed", "3", "--force", "--out", full}, env);
    ::chmod((full + "/ro").c_str(), 0755);
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_TRUE(std::filesystem::exists(full + "/variant-01.lp"));
    // The leftover's name is the program's choice, so it is found by elimination: apart from
    // "full" it is what remains in the folder.
    std::string left;
    for (const std::string& name : FilesIn(dir.Path().string()))
        if (name != "full")
            left = name;
    ASSERT_FALSE(left.empty());
    // A user can only clean up what the message points to, so the full path has to be there, and
    // the old file must still be whole inside it.
    EXPECT_NE(r.Err.find(dir.Path(left)), std::string::npos) << r.Err;
    EXPECT_EQ(ReadAll(dir.Path(left) + "/ro/keep.txt"), "mine");
}

// Maps each name to its bytes, so that comparing two maps compares whole folders: a file missing,
// added or changed makes them unequal.
std::map<std::string, std::string> FolderContents(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const std::string& name : FilesIn(dir))
        files[name] = ReadAll(dir + "/" + name);
    return files;
}

// Every file a run writes, the same bytes again for the same seed (the PDFs
// too: no date in them), other problems for another seed; --force replaces a
// full folder.
TEST(Cli, VariantsWritesTheSameFilesForTheSameSeed) {
    const TempDir dir("kv-variants");
    const std::string a = dir.Path("a"), b = dir.Path("b"), c = dir.Path("c");
    std::filesystem::create_directory(b);
    // Makes the second target a folder with content, so that its run needs --force. The comparison
    // further down then also shows that old.txt is gone.
    dir.Write("b/old.txt", "old");
    const std::vector<std::string> common{"variants", "--count", "4", "--kind", "mixed", "--pdf"};
    // Adds the target, the seed and the further options to the common arguments, so the runs
    // differ only in what is passed here.
    auto run = [&](const std::string& out, const std::string& seed, std::vector<std::string> more) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--seed", seed, "--out", out});
        args.insert(args.end(), more.begin(), more.end());
        return RunCli(args);
    };
    // The same seed is run with one job and with three: the bytes must not depend on how the work
    // was divided.
    ASSERT_EQ(run(a, "11", {"--jobs", "1"}).Status, 0);
    const TRun forced = run(b, "11", {"--jobs", "3", "--force"});
    ASSERT_EQ(forced.Status, 0) << forced.Err;
    ASSERT_EQ(run(c, "12", {}).Status, 0);

    const std::map<std::string, std::string> first = FolderContents(a);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : first)
        names.push_back(name);
    // Four files for the whole set and three for each of the four variants, sixteen in all; sorted
    // before the comparison, since the listing is.
    std::vector<std::string> want{"answers.csv", "answers.md", "key.pdf", "worksheet.pdf"};
    for (int k = 1; k <= 4; ++k)
        for (const char* suffix : {".lp", "-question.png", "-solution.png"})
            want.push_back("variant-0" + std::to_string(k) + suffix);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names, want);
    // Compared inside EXPECT_TRUE so that a failure prints the short note and not the bytes of all
    // the pictures and PDFs.
    EXPECT_TRUE(FolderContents(b) == first) << "the same seed gave other bytes";
    const std::map<std::string, std::string> other = FolderContents(c);
    EXPECT_NE(other.at("variant-01.lp"), first.at("variant-01.lp"));
    // Nothing else beside the three folders.
    EXPECT_EQ(FilesIn(dir.Path().string()), (std::vector<std::string>{"a", "b", "c"}));

    // Each problem file reads back and its answer is the key's.
    const std::string csv = first.at("answers.csv");
    // One line for the header and one for each variant, which also means that no field contains a
    // line break.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
    for (int k = 1; k <= 4; ++k) {
        TTask task;
        std::string error;
        ASSERT_TRUE(ReadLpFile(a + "/variant-0" + std::to_string(k) + ".lp", task, error)) << error;
        // The answer is worked out again from the written problem file. It is thus the file handed
        // out, and not the program's memory of it, that has to agree with the key.
        const std::string sentence = AnswerSentence(FindAnswer(task), task.FTaskType);
        EXPECT_NE(csv.find(std::to_string(k) + ","), std::string::npos);
        EXPECT_NE(csv.find("\"" + sentence + "\""), std::string::npos) << sentence << "\n" << csv;
        EXPECT_NE(first.at("answers.md").find("Ответ: " + sentence), std::string::npos);
    }
}

// The worksheet and the key have a page per variant.
TEST(Cli, VariantsPdfHasAPagePerVariant) {
    // command -v asks the shell whether the tool exists; its output is thrown away because only
    // the status matters.
    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdfinfo is not installed";
    const TempDir dir("kv-variants");
    const TRun r = RunCli({"variants", "--count", "7", "--kind", "segment", "--seed", "3", "--pdf",
                           "--out", dir.Path("v")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    for (const char* pdf : {"worksheet.pdf", "key.pdf"}) {
        const std::string info = dir.Path("info");
        const std::string cmd = "pdfinfo " + ShellQuote(dir.Path("v/") + pdf) + " >" + info;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // The spaces are those with which pdfinfo lines up its columns. Seven pages for seven
        // variants means that neither document has a title page or runs over.
        EXPECT_NE(ReadAll(info).find("Pages:           7"), std::string::npos) << ReadAll(info);
    }
}

// --latex: the worksheet and the key as LaTeX documents, a page and a TikZ
// picture for each variant, the key with each variant's answer.
TEST(Cli, VariantsLatexHasEachVariant) {
    const TempDir dir("kv-variants");
    const TRun r = RunCli({"variants", "--count", "3", "--kind", "mixed", "--seed", "5", "--latex",
                           "--out", dir.Path("v")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string worksheet = ReadAll(dir.Path("v/worksheet.tex"));
    const std::string key = ReadAll(dir.Path("v/key.tex"));
    for (const std::string& tex : {worksheet, key}) {
        EXPECT_NE(tex.find("\\documentclass[12pt]{article}"), std::string::npos);
        // Russian texts: the Cyrillic font encoding and hyphenation.
        EXPECT_NE(tex.find("\\usepackage[T2A,T1]{fontenc}"), std::string::npos);
        EXPECT_NE(tex.find("russian]{babel}"), std::string::npos);
        // Equal numbers of opening and closing braces are a cheap sign that the document is
        // complete, without needing LaTeX on the machine.
        EXPECT_EQ(std::count(tex.begin(), tex.end(), '{'), std::count(tex.begin(), tex.end(), '}'));
        std::size_t pictures = 0;
        for (std::size_t at = 0; (at = tex.find("\\begin{tikzpicture}", at)) != std::string::npos;
             ++at)
            ++pictures;
        EXPECT_EQ(pictures, 3u);
        for (int k = 1; k <= 3; ++k)
            EXPECT_NE(tex.find("{\\Large\\bfseries Вариант " + std::to_string(k) + "}"),
                      std::string::npos)
                << k;
        // The ending, newline included, is 15 characters long: 14 for the command and one for the
        // line break. Nothing may follow it.
        EXPECT_EQ(tex.substr(tex.size() - 15), "\\end{document}\n");
    }
    EXPECT_NE(worksheet.find("Ответ:"), std::string::npos);
    for (int k = 1; k <= 3; ++k) {
        TTask task;
        std::string error;
        ASSERT_TRUE(ReadLpFile(dir.Path("v/variant-0" + std::to_string(k) + ".lp"), task, error))
            << error;
        std::string sentence;
        // Repeats the escaping expected in the document. LaTeX joins adjacent hyphens into a dash,
        // so each is followed by an empty group: -3 becomes -{}3. Going byte by byte does no harm
        // to Cyrillic, as no byte of a multi-byte UTF-8 character equals a hyphen.
        for (const char ch : AnswerSentence(FindAnswer(task), task.FTaskType))
            sentence += ch == '-' ? std::string("-{}") : std::string(1, ch);
        // Signs outside the font are written as math commands. The search resumes at the same
        // place after a replacement; it still ends, because the commands do not contain the sign
        // they replace.
        for (const auto& [sign, latex] :
             {std::pair<std::string, std::string>{"≈", "\\ensuremath{\\approx}"},
              {"≥", "\\ensuremath{\\geq}"}})
            for (std::size_t at = 0; (at = sentence.find(sign, at)) != std::string::npos;)
                sentence.replace(at, sign.size(), latex);
        EXPECT_NE(key.find(sentence), std::string::npos) << sentence;
    }
    // Written with the other files of the folder, nothing else.
    EXPECT_EQ(FilesIn(dir.Path().string()), (std::vector<std::string>{"v"}));
}

// kvartalis-cli in each language: chosen by --lang (before or after the
// command, and winning over the environment) or by LANGUAGE. The English
// texts hold no Cyrillic letter; the Russian ones are the texts the program
// has always printed; JSON is the same in both.
struct CliLanguageCase {
    const char* name;
    std::vector<std::string> before, after; // arguments around the command's own
    const char* env;
    bool russian;
};

void PrintTo(const CliLanguageCase& c, std::ostream* os) {
    *os << c.name;
}

// The JSON object without its "report" (the last key), the report's lines
// being in the chosen language.
std::string JsonWithoutReport(const std::string& json) {
    return json.substr(0, json.find(", \"report\": "));
}

class CliLanguage : public testing::TestWithParam<CliLanguageCase> {};

TEST_P(CliLanguage, MessagesHelpAndJson) {
    const CliLanguageCase& c = GetParam();
    TempDir dir("kv-cli");
    // The bound is given in a bounds section on purpose, because rewriting it as a constraint
    // makes the command leave a note. Row A is taken, so the bound becomes B.
    const std::string problem = dir.Write("p.lp", "maximize\n obj: 3 x1 + 2 x2\nsubject to\n"
                                                  " A: x1 + x2 <= 4\nbounds\n x1 <= 3\nend\n");
    const std::string bad = dir.Write("bad.lp", "maximize\n obj: 3 x1 + 2 y\nsubject to\n"
                                                " A: x1 + y <= 4\nend\n");
    // Takes its own copy of the arguments, since the language option of the case is put before or
    // after them.
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), c.before.begin(), c.before.end());
        args.insert(args.end(), c.after.begin(), c.after.end());
        return RunCli(args, c.env);
    };
    // Looks for the sentence in the language of the case. For English the whole text must also be
    // free of Cyrillic, which catches a single untranslated part anywhere in it. The reverse
    // cannot be asked of Russian texts, as commands and options stay in Latin letters.
    const auto inLanguage = [&](const std::string& text, const std::string& russian,
                                const std::string& english) {
        EXPECT_NE(text.find(c.russian ? russian : english), std::string::npos) << text;
        if (!c.russian) {
            EXPECT_FALSE(HasCyrillic(text)) << text;
        }
    };

    // The solve: the note on how the file was taken goes to stderr.
    TRun r = run({"solve", problem});
    EXPECT_EQ(r.Status, 0) << r.Err;
    inLanguage(
        r.Err, problem + ": Границы переменных из файла записаны как ограничения: B (x1 <= 3).\n",
        problem +
            ": The variables' bounds from the file are written as constraints: B (x1 <= 3).\n");
    EXPECT_FALSE(r.Out.empty());

    // JSON: the same keys and values in either language.
    r = run({"solve", "--json", problem});
    EXPECT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    // A run with the language fixed to English is the reference for all the cases, whatever their
    // own options and environment.
    const TRun english = RunCli({"--lang", "en", "solve", "--json", problem});
    EXPECT_EQ(JsonWithoutReport(r.Out), JsonWithoutReport(english.Out));
    EXPECT_EQ(json.Strings["outcome"], "solved");
    EXPECT_EQ(json.Numbers["value"], "11");

    // A file that cannot be used: FILE:LINE: what to change.
    r = run({"solve", bad});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    inLanguage(r.Err,
               bad + ":2: в задаче только переменные x1 и x2, а числа пишутся цифрами (например "
                     "2.5 или 1e-3); замените «y»\n",
               bad + ":2: the problem has only the variables x1 and x2, and numbers are written "
                     "in digits (such as 2.5 or 1e-3); replace 'y'\n");
    r = run({"solve", dir.Path("missing.lp")});
    EXPECT_EQ(r.Status, 1);
    inLanguage(r.Err, dir.Path("missing.lp") + ": не удаётся открыть файл: ",
               dir.Path("missing.lp") + ": cannot open the file: ");

    // The help, the program's and each command's.
    r = run({"--help"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    inLanguage(r.Out, "Код завершения: 0, когда работа сделана", "Exit status: 0 when done");
    inLanguage(r.Out, "kvartalis-cli solve [--json] FILE.lp\n  Решает задачу",
               "kvartalis-cli solve [--json] FILE.lp\n  Solves the problem");
    r = run({"solve", "--help"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    inLanguage(r.Out, "С --json вместо этого печатается один объект JSON",
               "With --json it prints one JSON object instead");
    r = run({"render", "--help"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    inLanguage(r.Out, "--no-grid       без пунктирных линий сетки",
               "--no-grid       no dotted grid lines");
    r = run({"variants", "--help"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    inLanguage(r.Out, "--force    заменить папку DIR", "--force    replace DIR");

    // A usage error: what is wrong and the short usage.
    r = run({"solve"});
    EXPECT_EQ(r.Status, 2);
    inLanguage(r.Err,
               "kvartalis-cli solve: не указан файл задачи\nиспользование: kvartalis-cli solve "
               "[--json] FILE.lp (подробно: kvartalis-cli solve --help)\n",
               "kvartalis-cli solve: no problem file given\nusage: kvartalis-cli solve [--json] "
               "FILE.lp (kvartalis-cli solve --help explains it)\n");
}

// The cases with --lang against a contrary LANGUAGE show which one wins. GNU gettext ignores
// LANGUAGE under the C locale, so the two cases with LC_ALL=C make sure that the choice works
// there too.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliLanguage,
    testing::Values(
        CliLanguageCase{"LangEnFirst", {"--lang", "en"}, {}, "", false},
        CliLanguageCase{"LangEnLast", {}, {"--lang=en"}, "", false},
        CliLanguageCase{"LangEnOverLanguageRu", {"--lang", "en"}, {}, "LANGUAGE=ru", false},
        CliLanguageCase{"LanguageEn", {}, {}, "LANGUAGE=en", false},
        CliLanguageCase{"LanguageEnUnderCLocale", {}, {}, "LANGUAGE=en LC_ALL=C", false},
        CliLanguageCase{"LangRuFirst", {"--lang=ru"}, {}, "LANGUAGE=en", true},
        CliLanguageCase{"LangRuLast", {}, {"--lang", "ru"}, "LANGUAGE=en", true},
        CliLanguageCase{"LanguageRu", {}, {}, "LANGUAGE=ru", true},
        CliLanguageCase{"LanguageRuUnderCLocale", {}, {}, "LANGUAGE=ru LC_ALL=C", true}),
    [](const testing::TestParamInfo<CliLanguageCase>& info) { return info.param.name; });

// The report of solve in English holds no Cyrillic letter either.
TEST(Cli, EnglishReportHasNoCyrillic) {
    TempDir dir("kv-cli");
    const std::string problem = dir.Write("p.lp", "maximize\n obj: 3 x1 + 2 x2\nsubject to\n"
                                                  " A: x1 + x2 <= 4\n B: x1 <= 3\nend\n");
    for (const char* env : {"LANGUAGE=en", "LANGUAGE=ru"}) {
        const TRun r = RunCli({"--lang", "en", "solve", problem}, env);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_FALSE(r.Out.empty());
        EXPECT_FALSE(HasCyrillic(r.Out)) << r.Out;
        // With the bounds written as ordinary rows there is nothing to note, so standard error
        // stays empty.
        EXPECT_EQ(r.Err, "");
    }
}

// --lang takes ru or en only: anything else, or no value, is wrong usage.
TEST(Cli, LangWithAWrongValueIsAUsageError) {
    // A bad --lang is reported even when --help comes first, unlike a wrong option after "render
    // --help", which is passed over. In the last case the value is missing altogether.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--lang", "de", "--help"},
                                                 std::vector<std::string>{"--help", "--lang="},
                                                 std::vector<std::string>{"solve", "--lang"}}) {
        const TRun ru = RunCli(args, "LANGUAGE=ru");
        EXPECT_EQ(ru.Status, 2) << args[0];
        EXPECT_EQ(ru.Out, "");
        EXPECT_NE(ru.Err.find("kvartalis-cli: "), std::string::npos) << ru.Err;
        // The option asked for no language that exists, so the message about it has to follow the
        // environment; hence the same arguments are run under both.
        EXPECT_TRUE(HasCyrillic(ru.Err)) << ru.Err;
        const TRun en = RunCli(args, "LANGUAGE=en");
        EXPECT_EQ(en.Status, 2) << args[0];
        EXPECT_NE(en.Err.find("--lang"), std::string::npos) << en.Err;
        EXPECT_FALSE(HasCyrillic(en.Err)) << en.Err;
    }
    EXPECT_EQ(RunCli({"--lang", "de", "--help"}, "LANGUAGE=en").Err,
              "kvartalis-cli: --lang wants ru or en, got 'de'\n");
    EXPECT_EQ(RunCli({"--lang", "de", "--help"}, "LANGUAGE=ru").Err,
              "kvartalis-cli: --lang ждёт ru или en, а получено «de»\n");
}

// After "--" a file may be named --lang.
TEST(Cli, LangAfterDoubleDashIsAFile) {
    TempDir dir("kv-cli");
    dir.Write("--lang", "max\n obj: x1\nst\n c: x1 + x2 <= 2\nend\n");
    const std::string cmd = "cd " + ShellQuote(dir.Path("")) + " && LANGUAGE=en";
    // As the last argument, "--lang" taken for the option would lack its value and end in a usage
    // error with status 2.
    const TRun r = RunCli({"solve", "--json", "--", "--lang"}, cmd);
    EXPECT_EQ(r.Status, 0) << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    EXPECT_EQ(json.Numbers["value"], "2");
}

// simplex --json ends where solve --json does, on every example and by both
// rules: the outcome, the optimal value at the last step, and that point.
TEST(CliSimplex, AgreesWithSolveOnEveryExample) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR)) {
        if (e.path().extension() != ".lp")
            continue;
        ++files;
        const std::string file = e.path().string();
        SCOPED_TRACE(file);
        const TRun solved = RunCli({"solve", "--json", file});
        TJson answer;
        ASSERT_TRUE(ParseJson(solved.Out, answer)) << solved.Out;
        const std::string kind = answer.Root["answer"]["kind"].Text;
        // The two pivot rules may take different paths, but both have to end at the same outcome
        // and value.
        for (const char* rule : {"bland", "dantzig"}) {
            const TRun r = RunCli({"simplex", "--json", "--rule", rule, file});
            ASSERT_EQ(r.Status, 0) << r.Err;
            TJson json;
            ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
            EXPECT_EQ(json.Root["rule"].Text, rule);
            const std::string outcome = json.Root["outcome"].Text;
            const TJsonValue& last = json.Root["steps"].Items.back();
            // In an unbounded problem the last step still names the variable that could enter,
            // since it can grow without end. Otherwise the search stops because no variable is
            // left to enter, and the member is null.
            EXPECT_EQ(last["entering"].Type,
                      outcome == "unbounded" ? TJsonValue::String : TJsonValue::Null);
            // Without an optimum there is no dual solution to show and no final value or point to
            // compare, so the remaining checks are passed over.
            if (kind == "infeasible" || kind == "unbounded") {
                EXPECT_EQ(outcome, kind);
                EXPECT_EQ(json.Root["dual"].Type, TJsonValue::Null);
                continue;
            }
            EXPECT_EQ(outcome, "optimal");
            // When any feasible point is optimal the answer has no "value"; the objective is zero
            // everywhere, and so is the last step's value.
            const double value = kind == "all" ? 0 : answer.Root["answer"]["value"].Num();
            EXPECT_EQ(last["value"].Num(), value);
            // The coordinates are compared only for a single optimal point. On a segment or a ray
            // several points share the optimal value, so a vertex reached by simplex need not be
            // the first one in the answer.
            if (kind == "point") {
                EXPECT_EQ(last["point"].Items[0].Num(),
                          answer.Root["answer"]["points"].Items[0].Items[0].Num());
                EXPECT_EQ(last["point"].Items[1].Num(),
                          answer.Root["answer"]["points"].Items[0].Items[1].Num());
            }
            // Every tableau row has a fraction per column and the value.
            const std::size_t width = last["tableau"].Items[0].Items.size();
            for (const TJsonValue& row : last["tableau"].Items)
                EXPECT_EQ(row.Items.size(), width);
        }
    }
    // Guards against a wrong or empty folder, for which the loop would check nothing and the test
    // would still pass.
    EXPECT_GE(files, 10);
}

// The text and LaTeX forms in both languages, and wrong usage.
TEST(CliSimplex, TextLatexAndUsage) {
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/worked-example.lp";
    const TRun en = RunCli({"--lang", "en", "simplex", file});
    ASSERT_EQ(en.Status, 0) << en.Err;
    // x1 has the coefficient 3 and can grow to 3 before row B stops it, so s2 leaves the basis and
    // f rises by 3 * 3 = 9.
    EXPECT_NE(en.Out.find("x1 enters the basis, s2 leaves; f grows from 0 to 9"), std::string::npos)
        << en.Out;
    EXPECT_NE(en.Out.find("[1]"), std::string::npos);
    EXPECT_FALSE(HasCyrillic(en.Out));
    const TRun ru = RunCli({"--lang", "ru", "simplex", file});
    ASSERT_EQ(ru.Status, 0) << ru.Err;
    EXPECT_NE(ru.Out.find("x1 входит в базис, s2 выходит"), std::string::npos) << ru.Out;
    // The dual problem after the tableaux: g = 4y1 + 3y2 -> min, solved by
    // the shadow prices y1 = 2, y2 = 1.
    for (const char* line : {"g = 4y1+3y2 → min", "y1+y2 ≥ 3 (x1)", "y1 = 2; y2 = 1", "g = 11 = f"})
        EXPECT_NE(en.Out.find(line), std::string::npos) << line << "\n" << en.Out;
    const TRun latex = RunCli({"simplex", "--latex", file});
    ASSERT_EQ(latex.Status, 0);
    std::size_t arrays = 0;
    for (std::size_t at = 0; (at = latex.Out.find("\\begin{array}", at)) != std::string::npos; ++at)
        ++arrays;
    // One tableau for the start and one after each of the two pivots, in which f goes from 0 to 9
    // and then to 11.
    EXPECT_EQ(arrays, 3u);
    EXPECT_NE(latex.Out.find("\\boxed{1}"), std::string::npos);
    // An unknown rule, two output forms at once and no file at all are mistakes in the arguments
    // and give 2. A file that does not exist gives 1.
    EXPECT_EQ(RunCli({"simplex", "--rule", "fastest", file}).Status, 2);
    EXPECT_EQ(RunCli({"simplex", "--json", "--latex", file}).Status, 2);
    EXPECT_EQ(RunCli({"simplex"}).Status, 2);
    EXPECT_EQ(RunCli({"simplex", std::string(KV_EXAMPLES_DIR) + "/missing.lp"}).Status, 1);
}

// The commands that need no pictures start without anything graphical: the
// dynamic loader opens no Qt Gui, Qt SVG, D-Bus, font or X library for them
// (the drawing commands run in kvartalis-draw).
TEST(Cli, CommandsWithoutPicturesLoadNoQt) {
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/worked-example.lp";
    const std::vector<std::vector<std::string>> commands = {
        {"solve", file}, {"solve", "--json", file}, {"simplex", file}, {"--help"}, {"--version"}};
    for (const auto& args : commands) {
        // LD_DEBUG=files makes the glibc loader list the libraries it opens on standard error. The
        // trace is first shown to exist, by finding the C library in it; without that, searching
        // for the unwanted names would succeed on an empty trace.
        const TRun r = RunCli(args, "LD_DEBUG=files");
        EXPECT_EQ(r.Status, 0) << args[0];
        // The loader's trace is there.
        ASSERT_NE(r.Err.find("libc.so"), std::string::npos) << args[0] << "\n" << r.Err;
        // No Qt at all (the texts come from the program's own catalogue), nor
        // what Qt Core brings.
        for (const char* lib : {"libQt6", "libicu", "libglib", "libpcre2", "libfontconfig",
                                "libfreetype", "libxcb", "libEGL", "libGL", "libpng"})
            EXPECT_EQ(r.Err.find(lib), std::string::npos) << args[0] << " loads " << lib;
    }
}

// A kvartalis-cli without its kvartalis-draw (a copy elsewhere) still solves,
// and says why it cannot draw.
TEST(Cli, DrawingWithoutTheDrawingProgramIsReported) {
    const TempDir dir("kv-cli-alone");
    // Only the one program is copied, so the folder has no kvartalis-draw next to it.
    const std::string copy = dir.Path("kvartalis-cli");
    std::filesystem::copy_file(KV_CLI_PATH, copy);
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/worked-example.lp";
    const std::string out = dir.Path("out.txt"), err = dir.Path("err.txt");
    // RunCli starts the program at KV_CLI_PATH, so the copy needs a runner of its own. The
    // arguments come as one string that the caller has already quoted.
    const auto run = [&](const std::string& args) {
        const int raw = std::system(("LANGUAGE=en " + ShellQuote(copy) + " " + args + " >" +
                                     ShellQuote(out) + " 2>" + ShellQuote(err))
                                        .c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(run("solve " + ShellQuote(file)), 0);
    EXPECT_NE(ReadAll(out).find("11"), std::string::npos) << ReadAll(out);
    EXPECT_EQ(run("render " + ShellQuote(file) + " --out " + ShellQuote(dir.Path("g.png"))), 1);
    EXPECT_NE(ReadAll(err).find("kvartalis-cli: cannot start "), std::string::npos) << ReadAll(err);
    EXPECT_NE(ReadAll(err).find("kvartalis-draw: No such file or directory"), std::string::npos)
        << ReadAll(err);
    // A picture that could not be drawn must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("g.png")));
}

} // namespace

// ---- kvartalis-cli check ----------------------------------------------

namespace {

// The records of a CSV file as check writes it (quoted fields may hold commas).
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Has to be tested before the lone quote, which would otherwise end the quoted part at the
        // first of the two.
        if (quoted && ch == '"' && i + 1 < text.size() && text[i + 1] == '"')
            records.back().back() += text[++i];
        else if (ch == '"')
            quoted = !quoted;
        else if (!quoted && ch == ',')
            records.back().emplace_back();
        else if (!quoted && ch == '\n')
            records.emplace_back(1);
        else
            records.back().back() += ch;
    }
    // The newline ending the text has already opened another record; with nothing in it, that
    // record is dropped. An empty text gives no records for the same reason.
    if (records.back() == std::vector<std::string>(1))
        records.pop_back();
    return records;
}

// args must not be empty: its first entry is joined to the class folder, and the others are passed
// on as they are.
struct CheckCliCase {
    const char* name;
    std::vector<std::string> args; // after "check", the problem file first
    int status;
    const char* mistake; // the JSON word; nullptr: null
};

void PrintTo(const CheckCliCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckCli : public testing::TestWithParam<CheckCliCase> {};

// The verdict as text and as JSON, and the exit status: 0 right, 1 wrong.
TEST_P(CheckCli, VerdictJsonAndStatus) {
    const CheckCliCase& c = GetParam();
    std::vector<std::string> args{"check", "--json", std::string(KV_CLASS_DIR) + "/" + c.args[0]};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    const TRun r = RunCli(args, "LANGUAGE=en");
    EXPECT_EQ(r.Status, c.status) << r.Out << r.Err;
    TJson json;
    ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
    // The lookup alone cannot tell an absent member from null, so the type is checked before the
    // word.
    EXPECT_EQ(json.Root["correct"].Type, TJsonValue::Bool);
    EXPECT_EQ(json.Root["correct"].Text, c.status == 0 ? "true" : "false");
    if (c.mistake)
        EXPECT_EQ(json.Strings["mistake"], c.mistake) << r.Out;
    else
        EXPECT_EQ(json.Root["mistake"].Type, TJsonValue::Null) << r.Out;
    EXPECT_FALSE(json.Strings["message"].empty());

    // Without --json: one line, "Right." or "Wrong: " and the same message.
    args.erase(args.begin() + 1);
    const TRun plain = RunCli(args, "LANGUAGE=en");
    EXPECT_EQ(plain.Status, c.status);
    // Ties the two forms together: a right answer is printed as the message itself, a wrong one
    // with "Wrong: " in front, and in both cases it is the same text as in the JSON.
    EXPECT_EQ(plain.Out, (c.status == 0 ? "" : "Wrong: ") + json.Strings["message"] + "\n");
}

// Numbers are judged at the precision asked for: 1.29 passes at two decimals, while at three the
// same answer is refused and 1.286 is right. A decimal comma is accepted as well as a point, and
// options may stand before or after the answer's words.
INSTANTIATE_TEST_SUITE_P(
    Cli, CheckCli,
    testing::Values(
        CheckCliCase{"Right", {"variant-01.lp", "point", "3", "1", "f", "11"}, 0, nullptr},
        CheckCliCase{"RoundedWithComma", {"variant-02.lp", "point", "1,29", "1.57"}, 0, nullptr},
        CheckCliCase{"MoreDecimalsAsked",
                     {"variant-02.lp", "--decimals", "3", "point", "1.29", "1.57"},
                     1,
                     "infeasible_point"},
        CheckCliCase{"ThreeDecimalsRight",
                     {"variant-02.lp", "point", "1.286", "1.571", "--decimals=3"},
                     0,
                     nullptr},
        CheckCliCase{"NotVertex", {"variant-01.lp", "point", "2", "2"}, 1, "not_vertex"},
        CheckCliCase{"NotOptimal", {"variant-01.lp", "point", "0", "4"}, 1, "not_optimal"},
        CheckCliCase{"NotUnique", {"variant-03.lp", "point", "0", "4"}, 1, "not_unique"},
        CheckCliCase{"WrongKind", {"variant-05.lp", "all"}, 1, "wrong_kind"},
        CheckCliCase{
            "WrongValue", {"variant-01.lp", "point", "3", "1", "f", "12"}, 1, "wrong_value"},
        // Negative numbers are answer words, not options.
        CheckCliCase{
            "NegativeNumbers", {"variant-03.lp", "ray", "3", "1", "-1", "1"}, 1, "wrong_kind"},
        CheckCliCase{
            "NegativeFraction", {"variant-01.lp", "point", "-1/2", "0"}, 1, "infeasible_point"},
        CheckCliCase{"Unbounded", {"variant-04.lp", "unbounded", "1", "0"}, 0, nullptr}),
    [](const testing::TestParamInfo<CheckCliCase>& info) { return info.param.name; });

// An answer that cannot be read exits with 2, the reason on stderr; a
// problem file that cannot be used with 1.
TEST(Cli, CheckRefusesWhatItCannotRead) {
    const std::string file = std::string(KV_CLASS_DIR) + "/variant-01.lp";
    // In turn a point with one coordinate missing, a kind that does not exist and a coordinate
    // that is no number. They must not be confused with wrong answers, which give 1 and a verdict
    // on standard output.
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{"point", "3"}, {"dot", "3", "1"}, {"point", "3", "x"}}) {
        std::vector<std::string> args{"check", "--json", file};
        args.insert(args.end(), answer.begin(), answer.end());
        const TRun r = RunCli(args, "LANGUAGE=en");
        EXPECT_EQ(r.Status, 2) << answer[0];
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find("kvartalis-cli check: "), std::string::npos) << r.Err;
    }
    // No answer at all, too many decimals and an unknown option are all usage errors.
    EXPECT_EQ(RunCli({"check", file}, "LANGUAGE=en").Status, 2);
    EXPECT_EQ(RunCli({"check", "--decimals", "16", file, "all"}, "LANGUAGE=en").Status, 2);
    EXPECT_EQ(RunCli({"check", "--bogus", file, "all"}, "LANGUAGE=en").Status, 2);
    const TRun missing = RunCli({"check", std::string(KV_CLASS_DIR) + "/none.lp", "all"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("none.lp"), std::string::npos);
    const TRun help = RunCli({"check", "--help"}, "LANGUAGE=en");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("--key DIR"), std::string::npos);
    EXPECT_NE(RunCli({"--help"}, "LANGUAGE=en").Out.find("kvartalis-cli check"), std::string::npos);
}

// A class of 30 answers marked in one command against a folder of five
// variants: every outcome, unreadable answers and a variant that is not there.
TEST(Cli, CheckMarksAClass) {
    const TempDir dir("kv-check");
    // The answers are copied into the test's folder because the marks are written next to them by
    // default, which would otherwise put a file among the test data.
    const std::string answers =
        dir.Write("answers.csv", ReadAll(std::string(KV_CLASS_DIR) + "/answers.csv"));
    const TRun r = RunCli({"check", "--key", KV_CLASS_DIR, answers}, "LANGUAGE=en");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Without -o the marks go beside the answers.
    const std::string marksFile = dir.Path("answers-marks.csv");
    EXPECT_NE(r.Out.find("30 answers marked, 10 right: " + marksFile), std::string::npos) << r.Out;
    const auto marks = CsvRecords(ReadAll(marksFile));
    // One header and thirty records; the loop below relies on this when it indexes marks.
    ASSERT_EQ(marks.size(), 31u);
    EXPECT_EQ(marks[0], (std::vector<std::string>{"student", "variant", "answer", "mark", "mistake",
                                                  "message"}));
    // Pairs of a student and the mistake expected, in the order of the answers file. An empty
    // mistake means a right answer; there are ten of those, as the summary line says.
    const std::vector<std::pair<std::string, std::string>> want{{"Ann", ""},
                                                                {"Boris", "wrong_value"},
                                                                {"Vera", "not_optimal"},
                                                                {"Gleb", "not_vertex"},
                                                                {"Dina", "infeasible_point"},
                                                                {"Egor", ""},
                                                                {"Zoya", ""},
                                                                {"Ivan", ""},
                                                                {"Kira", "infeasible_point"},
                                                                {"Lev", "not_vertex"},
                                                                {"Maria", "wrong_kind"},
                                                                {"Nikita", "not_optimal"},
                                                                {"Olga", ""},
                                                                {"Pavel", ""},
                                                                {"Rita", "not_unique"},
                                                                {"Semyon", "not_optimal"},
                                                                {"Tanya", "wrong_kind"},
                                                                {"Ulyana", ""},
                                                                {"Fyodor", "not_optimal"},
                                                                {"Khariton", "not_optimal"},
                                                                {"Tsvetana", "wrong_value"},
                                                                {"Chulpan", ""},
                                                                {"Sasha", "infeasible_point"},
                                                                {"Eva", "wrong_kind"},
                                                                {"Yuri", "unreadable"},
                                                                {"Yana", "unreadable"},
                                                                {"Adam", "no_variant"},
                                                                {"Bella", ""},
                                                                {"Cyril", ""},
                                                                {"Daria", "wrong_value"}};
    for (std::size_t k = 0; k < want.size(); ++k) {
        const std::vector<std::string>& row = marks[k + 1];
        ASSERT_EQ(row.size(), 6u) << k;
        EXPECT_EQ(row[0], want[k].first);
        // An unreadable answer or an unknown variant also gets the mark 0 and a message, so one
        // bad record does not stop the marking of the others.
        EXPECT_EQ(row[3], want[k].second.empty() ? "1" : "0") << row[0];
        EXPECT_EQ(row[4], want[k].second) << row[0] << ": " << row[5];
        EXPECT_FALSE(row[5].empty()) << row[0];
    }
    // Row 0 is the header, so index 8 is the eighth answer. It contains decimal commas, so the
    // writer has to quote it for it to come back as one field.
    EXPECT_EQ(marks[8][2], "point 1,29 1,57 f 2,86"); // the quoted answer comes back as it was

    // -o names the file; a folder that is not there fails with 1 and writes nothing.
    const TRun named = RunCli({"check", "--key", KV_CLASS_DIR, "-o", dir.Path("m.csv"), answers});
    EXPECT_EQ(named.Status, 0) << named.Err;
    EXPECT_EQ(ReadAll(dir.Path("m.csv")).size() > 0, true);
    const TRun noFolder =
        RunCli({"check", "--key", dir.Path("none"), "-o", dir.Path("x.csv"), answers});
    EXPECT_EQ(noFolder.Status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.csv")));
}

// The variants' problem files carry the exercise mark and the answer syntax,
// read as the same problems, and the key's answer passes check for each.
TEST(Cli, VariantsAreExercisesThatCheckAccepts) {
    const TempDir dir("kv-check");
    const std::string out = dir.Path("v");
    ASSERT_EQ(RunCli({"variants", "--count", "12", "--kind", "mixed", "--seed", "26", "--out", out})
                  .Status,
              0);
    std::string csv = "student,variant,answer\n";
    // Writes the exact fraction where there is one, such as 4/3, and falls back to the shortest
    // decimal when the denominator is not positive. A rounded decimal is thus sent only where no
    // fraction is to be had.
    auto number = [](const TFraction& q, double x) {
        return q.Den > 0 ? std::to_string(q.Num) + "/" + std::to_string(q.Den) : ShortestText(x);
    };
    for (int k = 1; k <= 12; ++k) {
        const std::string file =
            out + "/variant-" + (k < 10 ? "0" : "") + std::to_string(k) + ".lp";
        // The mark has to be recognized in the file, and the read below shows that it does not get
        // in the way of the problem.
        EXPECT_TRUE(IsExerciseFile(file)) << file;
        TTask task;
        std::string error;
        ASSERT_TRUE(ReadLpFile(file, task, error)) << error;
        const TAnswer a = FindAnswer(task);
        // Formats one point of the answer. It is called only in the branches whose kind has a
        // point with that index.
        auto point = [&](std::size_t i) {
            return number(a.PointsExact[i].X1, a.Points[i].X1) + " " +
                   number(a.PointsExact[i].X2, a.Points[i].X2);
        };
        const std::string value = " f " + number(a.ValueExact, a.Value);
        const std::string direction =
            ShortestText(a.Direction.X1) + " " + ShortestText(a.Direction.X2);
        std::string answer;
        // Builds the answer in the words a student would type: the kind, then points, direction
        // and value as that kind needs them. An unbounded problem has no value, so f is left out
        // there.
        switch (a.Kind) {
        case TAnswerKind::Point:
            answer = "point " + point(0) + value;
            break;
        case TAnswerKind::Segment:
            answer = "segment " + point(0) + " " + point(1) + value;
            break;
        case TAnswerKind::Ray:
            answer = "ray " + point(0) + " " + direction + value;
            break;
        case TAnswerKind::Unbounded:
            answer = "unbounded " + direction;
            break;
        default:
            answer = "infeasible";
        }
        csv += "s" + std::to_string(k) + "," + std::to_string(k) + "," + answer + "\n";
    }
    const std::string answers = dir.Write("a.csv", csv);
    const TRun r = RunCli({"check", "--key", out, "-o", dir.Path("m.csv"), answers}, "LANGUAGE=en");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The program's own answers go through the same reading as a student's, so a mismatch between
    // the syntax it offers and the one it accepts shows up as fewer than 12 right.
    EXPECT_NE(r.Out.find("12 answers marked, 12 right"), std::string::npos)
        << r.Out << ReadAll(dir.Path("m.csv"));
}

} // namespace

// --integer: the "integer" block as the issue fixes it, absent without the
// option, and in agreement with a brute-force count on seeded bounded problems.
TEST(Cli, IntegerJsonBlock) {
    const std::string file = std::string(KV_EXAMPLES_DIR) + "/integer-rounding.lp";
    const TRun r = RunCli({"solve", "--json", "--integer", file}, "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The text searched for stops after "nodes", because the number of nodes visited depends on
    // how the search goes and is not part of what is promised.
    EXPECT_NE(r.Out.find("\"integer\": {\"kind\": \"point\", \"value\": 40, \"points\": [[0, 5]], "
                         "\"count\": 1, \"nodes\": "),
              std::string::npos)
        << r.Out;
    const TRun plain = RunCli({"solve", "--json", file}, "LC_ALL=C");
    TJson json;
    ASSERT_TRUE(ParseJson(plain.Out, json)) << plain.Out;
    // The block is absent, not null, without the option, so the key is counted instead of looked
    // up.
    EXPECT_EQ(json.Root.Members.count("integer"), 0u);

    const TRun text = RunCli({"--lang", "en", "solve", "--integer", file}, "LC_ALL=C");
    EXPECT_NE(text.Out.find("The whole-number optimum is (0; 5), f = 40."), std::string::npos)
        << text.Out;
    EXPECT_NE(text.Out.find("(2; 4) — not feasible"), std::string::npos) << text.Out;
    const TRun ru = RunCli({"--lang", "ru", "solve", "--integer", file}, "LC_ALL=C");
    EXPECT_EQ(ru.Out.find("whole-number"), std::string::npos) << ru.Out;
}

TEST(Cli, IntegerJsonAgreesWithBruteForce) {
    const TempDir dir("kv-cli-integer");
    // A fixed seed repeats the same problems from run to run. The standard leaves the algorithm of
    // uniform_int_distribution open, so another library may give other problems; the test compares
    // against its own count and does not depend on which they are.
    std::mt19937 rng(7);
    // Divided by two below, these give coefficients from -4 to 4 and right sides from 0 to 20 in
    // steps of a half. Halves are exact in binary, so sums and products in the brute force are
    // exact too.
    std::uniform_int_distribution<int> coef(-8, 8), rhs(0, 40), sign(0, 2), obj(-5, 5);
    for (int k = 0; k < 20; ++k) {
        std::vector<kv::TTaskRow> rows;
        for (int i = 0; i < 2; ++i)
            rows.push_back({coef(rng) / 2.0, coef(rng) / 2.0, static_cast<kv::TSign>(sign(rng)),
                            rhs(rng) / 2.0});
        // The last row bounds the region: its right side is at most 20, so with non-negative
        // variables neither can exceed 20, and the scan from 0 to 20 misses no whole point.
        rows.push_back({1, 1, kv::TSign::LessEqual, rhs(rng) / 2.0});
        // The second coefficient is a whole number plus a half and so never zero, which keeps out
        // problems without an objective.
        const kv::TTask t = kv::MakeTask(rows, obj(rng), obj(rng) + 0.5);
        const std::string file = dir.Write("p" + std::to_string(k) + ".lp", kv::LpFileText(t));
        const TRun r = RunCli({"solve", "--json", "--integer", file}, "LC_ALL=C");
        TJson json;
        ASSERT_TRUE(ParseJson(r.Out, json)) << r.Out;
        const TJsonValue& in = json.Root["integer"];
        // Brute force over a box holding the region (x1 + x2 <= 20).
        long long count = 0;
        double best = 0;
        std::vector<std::pair<long long, long long>> optimal;
        for (long long x1 = 0; x1 <= 20; ++x1)
            for (long long x2 = 0; x2 <= 20; ++x2) {
                if (!t.CheckConstraints(true, static_cast<double>(x1), static_cast<double>(x2)))
                    continue;
                const double f = t.C[0] * x1 + t.C[1] * x2; // exact: halves of small numbers
                // The first feasible point sets best whatever its value; compared with the initial
                // 0, a problem whose values are all negative would get no optimum. A better point
                // discards the list gathered so far, and equal ones are added below.
                if (count++ == 0 || f > best) {
                    best = f;
                    optimal.clear();
                }
                if (f == best)
                    optimal.push_back({x1, x2});
            }
        SCOPED_TRACE(kv::LpFileText(t));
        if (count == 0) {
            // Without a whole point two answers are right: the region may be empty, or it may hold
            // points but none with whole coordinates. The scan cannot tell which.
            EXPECT_TRUE(in["kind"].Text == "none" || in["kind"].Text == "infeasible");
            continue;
        }
        EXPECT_EQ(in["kind"].Text, optimal.size() == 1 ? "point" : "points");
        EXPECT_EQ(in["value"].Num(), best);
        EXPECT_EQ(in["count"].Num(), static_cast<double>(optimal.size()));
        // "count" gives the number of all optimal points, while "points" lists the first 20 of
        // them at most.
        ASSERT_EQ(in["points"].Items.size(), std::min<std::size_t>(optimal.size(), 20));
        for (std::size_t p = 0; p < in["points"].Items.size(); ++p) {
            // The scan runs through x1 and, within it, x2, both upwards, so the comparison also
            // fixes the order in which the command lists the points.
            EXPECT_EQ(in["points"].Items[p].Items[0].Num(), static_cast<double>(optimal[p].first));
            EXPECT_EQ(in["points"].Items[p].Items[1].Num(), static_cast<double>(optimal[p].second));
        }
    }
}

TEST(Cli, VariantsOfKindInteger) {
    const TempDir dir("kv-cli-int-variants");
    // The global --lang stands before the command, and with it the key is written in English,
    // which the texts looked for below rely on.
    const TRun r = RunCli({"--lang", "en", "variants", "--count", "2", "--kind", "integer",
                           "--seed", "3", "--out", dir.Path("out")},
                          "LC_ALL=C");
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string md = ReadAll(dir.Path("out") + "/answers.md");
    EXPECT_NE(md.find("The whole-number optimum is"), std::string::npos) << md;
    EXPECT_NE(md.find("rounded down and up"), std::string::npos) << md;
}
