// kvartalis-cli variants: makes problems of a chosen kind for a class and
// writes each as a problem file with a picture of the question and one of the
// solution, the answer key as Markdown and CSV, and on request a worksheet and
// a key to print (as PDF, as LaTeX). Everything goes into a new folder beside
// the target, which is renamed to the target only when all of it is written
// (TReplacingFolder).
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "Graphics.h"
#include "ReplaceFile.h"
#include "Report.h"
#include "Task.h"
#include "Translate.h"
#include "VariantFiles.h"
#include "Variants.h"

namespace kv::cli {

namespace {

// Runs the command from its arguments to its exit status. The options are gathered in one
// TVariantsOptions and checked, together with the target folder, before any problem is made. The
// problems are then generated and solved in place, and the same variants and solved vectors,
// matched by index, feed each output. The outputs go to a folder that replaces the target in the
// last step, so an exception on the way ends in a message and status 1 without reaching that step.
std::string ShortUsage() {
    return Tr(
        "kvartalis-cli variants",
        "usage: kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR"
        " [--pdf] [--latex] [--force] [--jobs J] (kvartalis-cli variants --help explains it)\n");
}
constexpr int kMaxCount = 1000;
constexpr int kMaxJobs = 256;

// The zeros are not all real values: jobs of 0 means that the number of threads is still to be
// chosen, and count must be given. Since 0 is a valid seed, seedGiven tells a given 0 from none.
struct TVariantsOptions {
    int count = 0;
    TVariantSpec spec;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string outDir;
    bool force = false;
    bool pdf = false;
    bool latex = false;
    int jobs = 0;
};

// True only when the whole text is one number that fits 64 bits. For "12x" from_chars stops at the
// x, so ptr is not end; "-1" fails because an unsigned parse takes no sign. Use out only after
// true: "12x" has already stored 12 there.
bool ParseSeed(const std::string& s, std::uint64_t& out) {
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    return !s.empty() && res.ec == std::errc() && res.ptr == end;
}

} // namespace

int RunVariants(int argc, char** argv) {
    TVariantsOptions opt;
    bool countGiven = false, rowsGiven = false;
    // A handler returns an empty string when it accepts the value, otherwise the message to show.
    // The handlers write straight into opt and the two flags through references.
    const TCommandLine command{
        "variants",
        VariantsUsage(),
        ShortUsage(),
        false,
        {
            {{"--count"},
             true,
             [&](const std::string& v) {
                 countGiven = true;
                 return WholeNumberIn("--count", v, 1, kMaxCount, opt.count);
             }},
            {{"--kind"},
             true,
             [&](const std::string& v) {
                 const std::optional<TVariantKind> kind = VariantKindFromName(v);
                 if (!kind)
                     return FillArgs(Tr("kvartalis-cli variants",
                                        "unknown kind '%1' (unique, segment, ray, "
                                        "unbounded, infeasible, point, mixed)"),
                                     {v});
                 opt.spec.Kind = *kind;
                 return std::string();
             }},
            {{"--rows"},
             true,
             [&](const std::string& v) {
                 rowsGiven = true;
                 return WholeNumberIn("--rows", v, kVariantMinRows, kVariantMaxRows, opt.spec.Rows);
             }},
            {{"--seed"},
             true,
             [&](const std::string& v) {
                 if (!ParseSeed(v, opt.seed))
                     return FillArgs(Tr("kvartalis-cli variants",
                                        "--seed wants a whole number from 0 to "
                                        "18446744073709551615, got '%1'"),
                                     {v});
                 opt.seedGiven = true;
                 return std::string();
             }},
            Text({"--out", "-o"}, opt.outDir),
            {{"--jobs"},
             true,
             [&](const std::string& v) {
                 return WholeNumberIn("--jobs", v, 1, kMaxJobs, opt.jobs);
             }},
            Flag("--pdf", opt.pdf, true),
            Flag("--latex", opt.latex, true),
            Flag("--force", opt.force, true),
        }};
    std::vector<std::string> arguments;
    // A value here means that the command is already over, and it is the exit status; without one,
    // opt holds what was read.
    if (const auto done = ReadCommandLine(command, argc, argv, arguments))
        return *done;
    if (!countGiven)
        return UsageError(command, Tr("kvartalis-cli variants", "no --count given"));
    if (opt.outDir.empty())
        return UsageError(command,
                          Tr("kvartalis-cli variants", "no output folder given (--out DIR)"));
    // Checked after the whole line is read, not in the --rows handler, because --kind may come
    // later and changes which counts are possible. Without --rows there is no fixed count to
    // check.
    if (rowsGiven && !CanMakeVariant(opt.spec.Kind, opt.spec.Rows)) {
        const TVariantKind kind = opt.spec.Kind;
        return UsageError(
            command,
            FillArgs(Tr("kvartalis-cli variants",
                        "a problem of kind %1 cannot be made with %n row(s): it needs %2 to %3",
                        nullptr, opt.spec.Rows),
                     {VariantKindName(kind), std::to_string(VariantMinRows(kind)),
                      std::to_string(VariantMaxRows(kind))}));
    }
    // "d/" (as completion writes a folder's name) is the folder d.
    std::filesystem::path dir(opt.outDir);
    // The path "d/" has no file name, and its parent is "d". The second condition ends the loop at
    // "/", which is its own parent and would otherwise repeat forever.
    while (!dir.has_filename() && dir.has_relative_path())
        dir = dir.parent_path();
    {
        // With an error code, a missing path gives a status instead of an exception, and the
        // checks below are skipped. A target that exists but is no folder is refused even with
        // --force.
        std::error_code ec;
        const auto status = std::filesystem::status(dir, ec);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) {
                Complain(FillArgs(Tr("kvartalis-cli variants",
                                     "kvartalis-cli variants: %1 exists and is not a folder"),
                                  {opt.outDir}));
                return 1;
            }
            // An empty folder needs no --force. When is_empty fails it returns false, so a folder
            // that cannot be read counts as not empty.
            if (!opt.force && !std::filesystem::is_empty(dir, ec))
                return UsageError(command,
                                  FillArgs(Tr("kvartalis-cli variants",
                                              "%1 exists and is not empty (--force replaces it)"),
                                           {opt.outDir}));
        }
    }
    // Two 32-bit draws fill the upper and the lower half of the seed. AnswersMarkdown prints it,
    // so a run without --seed can still be repeated.
    if (!opt.seedGiven) {
        std::random_device device;
        opt.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    // hardware_concurrency may return 0 when the number is unknown, hence at least 1.
    if (opt.jobs == 0)
        opt.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<TVariant> variants;
    try {
        variants = MakeVariants(opt.spec, opt.count, opt.seed, opt.jobs);
        // The solution pictures and the key draw what the solve leaves: the
        // shading's seeds, the level line, the optimum and the whole answer.
        for (TVariant& v : variants) {
            // The sink's text is dropped with each pass. What counts is the state SolveTask leaves
            // in v.Task: the worker threads later take FAnswer from there and do not solve again,
            // so this loop must come before WriteVariantFiles.
            TPlainTextSink sink;
            SolveTask(v.Task, sink);
        }
    } catch (const std::exception& e) {
        Complain(std::string("kvartalis-cli variants: ") + Tr("Arith", e.what()));
        return 1;
    }

    // Numbers are padded to the digits of the count, at least two, so that the names sort in
    // order: a count of 5 gives variant-01, a count of 100 gives variant-001.
    const int width = std::max(2, static_cast<int>(std::to_string(opt.count).size()));
    std::vector<QString> stems;
    for (int k = 1; k <= opt.count; ++k)
        stems.push_back(QStringLiteral("variant-%1").arg(k, width, 10, QLatin1Char('0')));

    try {
        TReplacingFolder out(dir);
        // Before the threads: registering the fonts is not thread-safe.
        const TGraphics graphics;
        const QString folder = QString::fromLocal8Bit(out.Path().c_str());
        // This comes first among the outputs because the answer key, the PDFs and the LaTeX all
        // read solved.
        const std::vector<TSolvedVariant> solved =
            WriteVariantFiles(variants, folder, stems, opt.jobs);
        WriteText(folder + QLatin1String("/answers.md"),
                  AnswersMarkdown(variants, solved, stems, opt.spec, opt.seed));
        WriteText(folder + QLatin1String("/answers.csv"), AnswersCsv(variants, solved));
        if (opt.pdf) {
            // The key on a thread of its own while this one makes the
            // worksheet: the two are independent, and each takes as long as
            // the other.
            QByteArray key;
            // An exception that leaves a thread's function ends the program, so it is kept here
            // and thrown again on the calling thread.
            std::exception_ptr keyError;
            std::thread keyThread([&] {
                try {
                    key = VariantsPdf(variants, solved, SolutionOptions(), true,
                                      QString::fromStdString(Tr("kvartalis-cli variants", "Answers",
                                                                "the key PDF's title")));
                } catch (...) {
                    keyError = std::current_exception();
                }
            });
            QByteArray worksheet;
            std::exception_ptr worksheetError;
            // The worksheet's exception is held back too: leaving this block before the join would
            // destroy a joinable thread, which calls std::terminate.
            try {
                worksheet =
                    VariantsPdf(variants, solved, QuestionOptions(), false,
                                QString::fromStdString(Tr("kvartalis-cli variants", "Problems",
                                                          "the worksheet PDF's title")));
            } catch (...) {
                worksheetError = std::current_exception();
            }
            // key and keyError belong to the other thread until this join; read them only after
            // it.
            keyThread.join();
            // When both failed, the worksheet's error is the one reported.
            for (const std::exception_ptr& error : {worksheetError, keyError})
                if (error)
                    std::rethrow_exception(error);
            WriteBytes(folder + QLatin1String("/worksheet.pdf"), worksheet);
            WriteBytes(folder + QLatin1String("/key.pdf"), key);
        }
        // As for the PDFs, the question options go with false and the solution options with true;
        // a mixed pair would draw the solution on the worksheet.
        if (opt.latex) {
            WriteText(folder + QLatin1String("/worksheet.tex"),
                      VariantsLatex(
                          variants, solved, QuestionOptions(), false,
                          Tr("kvartalis-cli variants", "Problems", "the worksheet PDF's title")));
            WriteText(
                folder + QLatin1String("/key.tex"),
                VariantsLatex(variants, solved, SolutionOptions(), true,
                              Tr("kvartalis-cli variants", "Answers", "the key PDF's title")));
        }
        // Must stay after the last write: a failure above jumps to the catch and skips it, so an
        // incomplete folder is not put in place.
        out.PutInPlace();
    } catch (const std::exception& e) {
        Complain(std::string("kvartalis-cli variants: ") + Tr("Arith", e.what()));
        return 1;
    }
    return 0;
}

} // namespace kv::cli
