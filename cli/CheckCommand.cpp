// kvartalis-cli check: a student's answer to a problem file checked exactly,
// with the first mistake named; or a class's answers (a CSV of student,
// variant, answer) marked against a folder of variants.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Check.h"
#include "CommandLine.h"
#include "Commands.h"
#include "LpFile.h"
#include "ReplaceFile.h"
#include "Task.h"
#include "Translate.h"

namespace kv::cli {

namespace {

// Runs the check subcommand in two modes that share the options and the exact checker. A single
// answer is parsed from the words after the problem file, checked, and reported as text or JSON,
// with the verdict in the exit status. With --key, a CSV is split into records, each record's
// variant is resolved to a problem file in the folder, and the marks are gathered in memory and
// written in one go at the end. In that mode a bad record becomes a row with mark 0 and does not
// stop the run.
std::string ShortUsage() {
    return Tr("kvartalis-cli check",
              "usage: kvartalis-cli check [--decimals N] [--json] FILE.lp ANSWER...\n"
              "       kvartalis-cli check [--decimals N] --key DIR [-o MARKS.csv] ANSWERS.csv\n"
              "(kvartalis-cli check --help explains it)\n");
}

// The largest answers file read (a class's answers take a few kilobytes).
constexpr std::size_t kMaxAnswersBytes = 16 << 20;

// An answer word that looks like an option: a negative number.
bool NegativeNumber(const std::string& arg) {
    // Parsing decides, not the dash: "-7/3" and "-2,5" count as numbers, while "-o" and a lone "-"
    // do not and stay with the option reader.
    return arg.size() > 1 && arg[0] == '-' && ParseExactNumber(arg).has_value();
}

// MistakeWord returns nullptr for None, and that becomes a bare JSON null, so a right answer reads
// {"correct": true, "mistake": null, "message": ...}.
std::string JsonVerdict(const TCheckResult& r) {
    const char* mistake = MistakeWord(r.Mistake);
    return std::string("{\"correct\": ") + (r.Correct ? "true" : "false") +
           ", \"mistake\": " + (mistake ? JsonString(mistake) : std::string("null")) +
           ", \"message\": " + JsonString(r.Message) + "}\n";
}

// The records of a CSV file (RFC 4180: fields in double quotes may hold
// commas, quotes doubled and line ends); empty lines are left out.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false, any = false;
    // Closes the current record at a line end or at the end of the text. The flag any remembers
    // that a quote or comma was seen, so a line holding just "" is kept as one empty field, while
    // a truly empty line adds nothing.
    auto endRecord = [&] {
        if (any || !field.empty() || !record.empty()) {
            record.push_back(field);
            records.push_back(record);
        }
        record.clear();
        field.clear();
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, and the extra ++i skips
            // its second half. Inside quotes, a""b therefore gives a"b and the field stays open.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
            any = true;
        } else if (ch == ',') {
            record.push_back(field);
            field.clear();
            any = true;
        } else if (ch == '\n') {
            // Line ends reach this branch only outside quotes; a quoted one is added to the field
            // above. The carriage return of a CRLF line end is dropped by the next branch.
            endRecord();
        } else if (ch != '\r') {
            field += ch;
        }
    }
    // The last line may have no line end, so its record is closed here. After a final newline this
    // call finds nothing and adds nothing.
    endRecord();
    return records;
}

// Quotes a field only when a comma, quote or line end would otherwise break the row: 2,5 becomes
// "2,5" and a"b becomes "a""b". ReadCsv turns both back into the original text.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char ch : s)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    // Text of blanks alone has to leave here, because substr would throw when given npos as its
    // start.
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The problem file of a variant as the answers name it: its number ("7",
// "07": the folder's variant-NN.lp of that number) or its file name with or
// without ".lp"; nothing when the folder has none.
std::optional<std::string> VariantFile(const std::string& dir, const std::string& variant) {
    // A slash is refused because the name is appended to the folder's path, and "../x" would
    // otherwise name a file outside it.
    if (variant.empty() || variant.find('/') != std::string::npos)
        return std::nullopt;
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    int number = 0;
    // Text that is wholly a number is looked up by value in the listing and never falls through to
    // the file name branch, so "7" does not find a file called 7.lp. "07.lp" is no whole number
    // and is taken as a file name.
    if (ParseInt(variant, number)) {
        DIR* listing = ::opendir(dir.c_str());
        if (!listing)
            return std::nullopt;
        std::optional<std::string> found;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            const std::string prefix = "variant-";
            int n = 0;
            // The length test guarantees at least one character between "variant-" and ".lp", and
            // keeps the subtraction below from wrapping. For "variant-07.lp" that is 13 - 8 - 3 =
            // 2 characters, "07", which equals the number 7.
            if (name.size() > prefix.size() + 3 && name.rfind(prefix, 0) == 0 &&
                name.ends_with(".lp") &&
                ParseInt(name.substr(prefix.size(), name.size() - prefix.size() - 3), n) &&
                n == number) {
                found = folder + name;
                break;
            }
        }
        ::closedir(listing);
        return found;
    }
    std::string file = folder + variant;
    if (!variant.ends_with(".lp"))
        file += ".lp";
    struct stat st {};
    // Only a regular file is accepted, so a folder whose name ends in ".lp" counts as no variant.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return file;
}

// Where the marks go unless the command names a file: beside the answers,
// their name without its extension and "-marks.csv".
std::string MarksFileFor(const std::string& answers) {
    // The folder is split off first so that a dot in its name is not taken for the extension:
    // "v1.2/answers" gives "v1.2/answers-marks.csv", and "group.a.csv" gives "group.a-marks.csv".
    // A name whose only dot comes first, like ".csv", is kept whole.
    const std::size_t slash = answers.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : answers.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? answers : answers.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot != 0 && name != "..")
        name.resize(dot);
    return folder + name + "-marks.csv";
}

// The file's bytes, read until there are more than kMaxAnswersBytes (a file
// too large to mark); false with errno set when it cannot be read.
bool ReadAnswers(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    char buffer[1 << 16];
    // Reading goes on while the size is at or below the limit, so a file of exactly 16 MiB is read
    // to its end and a larger one stops at most one buffer past it. The result is true in both
    // cases, so the caller must test the size.
    while (bytes.size() <= kMaxAnswersBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close may overwrite errno, and the caller builds its message from it, so the read's
            // error is kept across the call.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Checks the answers file and the key folder before marking, so an unusable one ends with status 1
// and no marks written. Once the marks are written the status is 0, however many answers are
// wrong.
int MarkClass(const std::string& keyDir, const std::string& answers, std::string out,
              int decimals) {
    std::string bytes;
    if (!ReadAnswers(answers, bytes)) {
        Complain(FillArgs(Tr("kvartalis-cli check", "kvartalis-cli check: cannot read %1: %2"),
                          {answers, std::strerror(errno)}));
        return 1;
    }
    if (bytes.size() > kMaxAnswersBytes) {
        Complain(
            FillArgs(Tr("kvartalis-cli check", "kvartalis-cli check: %1 is too large"), {answers}));
        return 1;
    }
    struct stat keyStat {};
    if (::stat(keyDir.c_str(), &keyStat) != 0 || !S_ISDIR(keyStat.st_mode)) {
        Complain(FillArgs(Tr("kvartalis-cli check", "kvartalis-cli check: %1 is not a folder"),
                          {keyDir}));
        return 1;
    }
    if (out.empty())
        out = MarksFileFor(answers);

    // Problems already read, by file path, so a variant shared by many students is loaded once. An
    // empty optional records a failed read, which also keeps its error from being printed again
    // for each student. "7" and "07" resolve to the same path and share an entry.
    std::map<std::string, std::optional<TTask>> tasks;
    std::string csv = "student,variant,answer,mark,mistake,message\n";
    int total = 0, right = 0;
    std::vector<std::vector<std::string>> records = ReadCsv(bytes);
    for (std::size_t k = 0; k < records.size(); ++k) {
        std::vector<std::string> r = records[k];
        // A short record is padded so that r[1] and r[2] exist; fields past the third are ignored.
        // An answer with a decimal comma must therefore be quoted in the CSV, as in Anna,7,"point
        // 2,5 1".
        r.resize(std::max<std::size_t>(r.size(), 3));
        for (std::string& f : r)
            f = Trimmed(f);
        if (k == 0) {
            std::string first = r[0];
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which the bytes of a non-ASCII name can have as plain char.
            for (char& ch : first)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // Only the first record can be a heading, and it is skipped before total is counted.
            if (first == "student")
                continue;
        }
        ++total;
        std::string mark = "0", mistake, message;
        const auto file = VariantFile(keyDir, r[1]);
        if (!file) {
            mistake = "no_variant";
            message = FillArgs(Tr("kvartalis-cli check", "no variant '%1' in %2"), {r[1], keyDir});
        } else {
            // fresh is true only the first time a path appears; later records reuse the stored
            // problem or the stored failure.
            auto [it, fresh] = tasks.try_emplace(*file);
            if (fresh) {
                TTask task;
                std::string error;
                if (ReadLpFile(*file, task, error))
                    it->second = task;
                else
                    Complain(error);
            }
            std::string error;
            const auto answer = ParseAnswerText(r[2], error);
            // The problem is tested before the answer, so a row where neither can be read is
            // reported as no_variant, not unreadable.
            if (!it->second) {
                mistake = "no_variant";
                message = FillArgs(Tr("kvartalis-cli check", "cannot read %1"), {*file});
            } else if (!answer) {
                mistake = "unreadable";
                message = error;
            } else {
                const TCheckResult result = CheckAnswer(*it->second, *answer, decimals);
                mark = result.Correct ? "1" : "0";
                right += result.Correct ? 1 : 0;
                // A std::string cannot be assigned from the nullptr that MistakeWord gives for
                // None, so a right answer gets empty text instead.
                mistake = result.Correct ? "" : MistakeWord(result.Mistake);
                message = result.Message;
            }
        }
        csv += CsvField(r[0]) + "," + CsvField(r[1]) + "," + CsvField(r[2]) + "," + mark + "," +
               mistake + "," + CsvField(message) + "\n";
    }
    // An exception while writing becomes a message and status 1, so the summary below is printed
    // only when no exception was thrown.
    try {
        WriteReplacing(out, [&](TFileOutput& file) { return file.Write(csv); });
    } catch (const std::exception& e) {
        Complain(std::string("kvartalis-cli check: ") + e.what());
        return 1;
    }
    // The total includes rows marked unreadable or no_variant, since each was counted before its
    // variant was looked up.
    std::printf("%s\n", FillArgs(Tr("kvartalis-cli check", "%1 answers marked, %2 right: %3"),
                                 {std::to_string(total), std::to_string(right), out})
                            .c_str());
    return 0;
}

} // namespace

// The range 0 to 15 and the default 2 are written out in this text, so it has to be changed
// together with kMaxCheckDecimals and kDefaultCheckDecimals, as well as with the exit statuses of
// RunCheck.
std::string CheckUsage() {
    return Tr("kvartalis-cli check",
              "kvartalis-cli check [--decimals N] [--json] FILE.lp ANSWER...\n"
              "  Checks a student's answer to the problem in FILE.lp exactly and names the\n"
              "  first mistake: a point that breaks a row (infeasible_point), one that is\n"
              "  no vertex (not_vertex), a vertex that is not optimal (not_optimal), an\n"
              "  optimum that is not the whole optimal set (not_unique), the wrong kind of\n"
              "  answer (wrong_kind), the wrong value f (wrong_value). ANSWER is one of\n"
              "    point X1 X2 | segment X1 X2 Y1 Y2 | ray X1 X2 D1 D2 | unbounded D1 D2\n"
              "    | infeasible | all\n"
              "  optionally followed by f V; numbers as decimals (2.5 or 2,5) or fractions\n"
              "  (7/3). A number is right when it is exact or rounded to N decimals\n"
              "  (--decimals, 0 to 15, default 2); a direction when it is any positive\n"
              "  multiple of a right one. --json prints {\"correct\": bool, \"mistake\":\n"
              "  \"not_optimal\" | ... | null, \"message\": text}. Exit status 0 when the\n"
              "  answer is right, 1 when it is wrong (or the file cannot be used), 2 when\n"
              "  the answer cannot be read.\n"
              "kvartalis-cli check [--decimals N] --key DIR [-o MARKS.csv] ANSWERS.csv\n"
              "  Marks a class's answers: each line of ANSWERS.csv is student, variant,\n"
              "  answer (a first line starting with \"student\" is a heading), the variant\n"
              "  a number (variant-07.lp of the folder DIR that kvartalis-cli variants\n"
              "  wrote) or a file name in DIR. Writes MARKS.csv (default: ANSWERS-marks.csv\n"
              "  beside ANSWERS.csv) with the columns student, variant, answer, mark (1\n"
              "  right, 0 not), mistake (as above, unreadable or no_variant) and message.\n");
}

// Reads the options, rejects combinations that do not belong together, then either hands over to
// MarkClass or checks one answer. The single check exits with 0 for right, 1 for wrong or an
// unusable problem file, and 2 for an unreadable answer.
int RunCheck(int argc, char** argv) {
    bool json = false;
    int decimals = kDefaultCheckDecimals;
    std::string keyDir, out;
    TCommandLine command{"check", CheckUsage(), ShortUsage(), true, {}};
    command.Options = {
        Flag("--json", json, true),
        {{"--decimals"},
         true,
         [&](const std::string& v) {
             return WholeNumberIn("--decimals", v, 0, kMaxCheckDecimals, decimals);
         }},
        Text({"--key"}, keyDir),
        Text({"--out", "-o"}, out),
    };
    // The answer's negative numbers ("-1", "-7/3") are no options: each goes
    // through the option reader as a marker that takes it back in its place.
    static char marker[] = "\x01";
    std::vector<char*> withMarks{argv[0]};
    std::vector<std::string> negatives;
    bool optionsDone = false;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // From "--" on, words are passed through as typed, with no markers.
        optionsDone = optionsDone || a == "--";
        if (!optionsDone && NegativeNumber(a)) {
            negatives.push_back(a);
            withMarks.push_back(marker);
        } else {
            withMarks.push_back(argv[k]);
        }
    }
    // Keeps the shape of argv, with a null pointer after the last word; the count passed on leaves
    // it out, hence the - 1.
    withMarks.push_back(nullptr);
    std::vector<std::string> files;
    if (const auto done = ReadCommandLine(command, static_cast<int>(withMarks.size()) - 1,
                                          withMarks.data(), files))
        return *done;
    // Numbers go back in the order they were taken out: "point -1 -7/3" travels as point and two
    // markers, and the first becomes -1, the second -7/3.
    std::size_t negative = 0;
    for (std::string& f : files)
        if (f == marker)
            f = negatives[negative++];

    // The --key mode takes exactly one file and returns from this block, so the checks after it
    // concern a single answer only.
    if (!keyDir.empty()) {
        if (files.size() != 1)
            return UsageError(command, Tr("kvartalis-cli check",
                                          "--key DIR marks one answers file (ANSWERS.csv)"));
        if (json)
            return UsageError(command,
                              Tr("kvartalis-cli check", "--json checks one answer, not --key"));
        return MarkClass(keyDir, files[0], out, decimals);
    }
    if (!out.empty())
        return UsageError(command, Tr("kvartalis-cli check", "-o is for --key"));
    if (files.empty())
        return UsageError(command, Tr("kvartalis-cli check", "no problem file given"));
    if (files.size() < 2)
        return UsageError(command, Tr("kvartalis-cli check", "no answer given"));

    // The problem is loaded before the answer is parsed, so an unusable file gives status 1 even
    // when the answer is unreadable too.
    TTask task;
    if (!LoadProblem(files[0], task))
        return 1;
    std::string error;
    const std::vector<std::string> answerWords(files.begin() + 1, files.end());
    const auto answer = ParseAnswer(answerWords, error);
    if (!answer) {
        Complain("kvartalis-cli check: " + error);
        return 2;
    }
    const TCheckResult result = CheckAnswer(task, *answer, decimals);
    if (json)
        std::fputs(JsonVerdict(result).c_str(), stdout);
    else if (result.Correct)
        std::printf("%s\n", result.Message.c_str());
    else
        std::printf("%s\n",
                    FillArgs(Tr("kvartalis-cli check", "Wrong: %1"), {result.Message}).c_str());
    return result.Correct ? 0 : 1;
}

} // namespace kv::cli
