// kvartalis-cli variants: makes problems of a chosen kind for a class and
// writes each as a problem file with a picture of the question and one of the
// solution, the answer key as Markdown and CSV, and on request a worksheet and
// a key to print. Everything goes into a new folder beside the target, which
// is renamed to the target only when all of it is written.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Answer.h"
#include "AnswerText.h"
#include "Bitmap.h"
#include "Commands.h"
#include "Fonts.h"
#include "Graphics.h"
#include "LpFile.h"
#include "ReplaceFile.h"
#include "Report.h"
#include "Task.h"
#include "TaskGraph.h"
#include "VariantSheet.h"
#include "Variants.h"
#include "VectorCanvas.h"

namespace kv::cli {

namespace {

constexpr const char* kShortUsage =
    "usage: kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR"
    " [--pdf] [--force] [--jobs J] (kvartalis-cli variants --help explains it)\n";

constexpr int kMaxCount = 1000;
constexpr int kMaxJobs = 256;
// The pictures have the size of the main window's graph area.
constexpr int kPictureWidth = 684;
constexpr int kPictureHeight = 595;

struct TVariantsOptions {
    int count = 0;
    TVariantSpec spec;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string outDir;
    bool force = false;
    bool pdf = false;
    int jobs = 0;
};

int UsageError(const std::string& what) {
    Complain("kvartalis-cli variants: " + what);
    std::fputs(kShortUsage, stderr);
    return 2;
}

bool ParseSeed(const std::string& s, std::uint64_t& out) {
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    return !s.empty() && res.ec == std::errc() && res.ptr == end;
}

// Shortest text that reads back as the same double, whatever the locale.
std::string CsvNumber(double x) {
    if (x == 0)
        x = 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, res.ptr);
}

std::string CsvField(const std::string& s) {
    std::string out = "\"";
    for (char ch : s)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// What one problem gives for the worksheet and the key: the statement, the
// answer, and the key's vertices and optimal set.
struct TSolvedVariant {
    std::vector<std::string> Statement;
    std::string Answer;
    TAnswer Whole;
    TVariantKeyText Key;
};

TSolvedVariant Solve(const TVariant& v) {
    TSolvedVariant s;
    s.Statement = VariantStatement(v.Task);
    s.Whole = FindAnswer(v.Task);
    s.Answer = AnswerSentence(s.Whole, v.Task.FTaskType);
    s.Key = VariantKeyText(v.Task, s.Whole);
    return s;
}

// The question shows the rows' lines only; the solution everything the
// window shows.
TGraphOptions QuestionOptions() {
    TGraphOptions o;
    o.FShowFunctionDomain = false;
    o.FShowDirectFunctionDomain = false;
    o.FShowDirectVector = false;
    o.FShowOptimum = false;
    o.FShowOptimalSet = false;
    o.FShowVertices = false;
    o.FShowGrowthArrow = false;
    o.FShowConflictingRows = false;
    o.FShowTask = true;
    return o;
}

TGraphOptions SolutionOptions() {
    TGraphOptions o;
    o.FShowTask = true;
    return o;
}

// The picture as the window shows it.
QImage Picture(const TTask& task, const TGraphOptions& options) {
    TBitmap bitmap;
    bitmap.SetSize(kPictureWidth, kPictureHeight);
    TGraphView view;
    view.FitTo(bitmap.Width(), bitmap.Height());
    view.FScalePosition = kVariantPictureScale;
    PaintGraph(bitmap, task, view, options);
    return bitmap.Image();
}

// Every file goes into the new folder, which is synced once before it is
// renamed into place.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    WriteReplacing(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, TOnRefusal::Throw,
        TFileSync::ByCaller);
}

// The graph has a handful of colours and no smoothing, so a palette image
// holds exactly the same pixels; with it and the faster compression the PNG
// encoding takes a fraction of the time of 24-bit colour at the default level
// (and was most of the time of a run), for files of about 17 KB.
void WritePng(const QString& path, const QImage& image) {
    const QImage palette =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    WriteReplacing(
        path, [&](QIODevice& file) { return palette.save(&file, "PNG", 80); }, TOnRefusal::Throw,
        TFileSync::ByCaller);
}

void WriteText(const QString& path, const std::string& text) {
    WriteBytes(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A printable PDF of one page per variant. The worksheet: the variant and its
// points, the line for name, group and date, the task sentence and the
// statement, the question picture and an answer box. The key: the statement,
// the answer with the optimal set spelled out, the vertices with f at each and
// the points for each part, and the solution picture in the room left.
// The creation date Qt writes is replaced by a fixed one of the same length,
// so that the same variants give the same file.
QByteArray PdfOf(const std::vector<TVariant>& variants, const std::vector<TSolvedVariant>& solved,
                 const TGraphOptions& options, bool withAnswer, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("kvartalis-cli"));
        QPainter painter(&pdf);
        const int width = pdf.width();
        // One face with every sign the pages use (→, ≈, ≥, −, ·, №), at print
        // sizes: a second face (a fallback for a missing sign) would be
        // written in an order that changes from run to run.
        QFont heading(QStringLiteral("DejaVu Sans"));
        heading.setStyleStrategy(QFont::NoFontMerging);
        heading.setPointSizeF(16);
        heading.setBold(true);
        QFont body = heading;
        body.setBold(false);
        body.setPointSizeF(13);
        QFont bold = body;
        bold.setBold(true);
        for (std::size_t k = 0; k < solved.size(); ++k) {
            const TSolvedVariant& s = solved[k];
            if (k > 0)
                pdf.newPage();
            int y = 0;
            painter.setFont(heading);
            const int headingHeight = painter.fontMetrics().height();
            painter.drawText(QRect(0, y, width, headingHeight), Qt::AlignLeft,
                             QStringLiteral("Вариант %1").arg(k + 1));
            painter.setFont(body);
            painter.drawText(QRect(0, y, width, headingHeight), Qt::AlignRight | Qt::AlignVCenter,
                             withAnswer ? Q(VariantKindTitle(variants[k].Kind))
                                        : Q(PointsText(VariantTotalPoints())));
            y += headingHeight * 3 / 2;
            const int line = painter.fontMetrics().height();
            const auto text = [&](const std::string& t, int indent = 0) {
                const QRect box = painter.boundingRect(QRect(indent, y, width - indent, line * 4),
                                                       Qt::TextWordWrap, Q(t));
                painter.drawText(QRect(indent, y, width - indent, box.height()), Qt::TextWordWrap,
                                 Q(t));
                y += box.height();
            };
            if (!withAnswer) {
                text(VariantNameLine());
                y += line;
                text(VariantTaskSentence());
            }
            for (const std::string& t : s.Statement)
                text(t, line * 2);
            y += line / 2;
            if (withAnswer) {
                painter.setFont(bold);
                text(std::string(VariantAnswerCaption()) + " " + s.Answer);
                painter.setFont(body);
                for (const std::string& t : s.Key.OptimalSet)
                    text(t, line * 2);
                if (!s.Key.Vertices.empty()) {
                    y += line / 2;
                    text("Вершины области допустимых решений:");
                    const int columns[] = {line * 2, line * 5, width * 2 / 5, width * 5 / 8};
                    const auto row = [&](const QStringList& cells) {
                        for (int c = 0; c < cells.size(); ++c)
                            painter.drawText(QRect(columns[c], y, width - columns[c], line),
                                             Qt::AlignLeft, cells[c]);
                        y += line;
                    };
                    row({QStringLiteral("№"), QStringLiteral("x1"), QStringLiteral("x2"),
                         QStringLiteral("f")});
                    painter.drawLine(columns[0], y, width, y);
                    for (std::size_t v = 0; v < s.Key.Vertices.size(); ++v) {
                        const TVariantVertexText& vt = s.Key.Vertices[v];
                        painter.setFont(vt.Optimal ? bold : body);
                        row({QString::number(v + 1) + (vt.Optimal ? QStringLiteral(" *") : ""),
                             Q(vt.X1), Q(vt.X2), Q(vt.F)});
                    }
                    painter.setFont(body);
                    text("* оптимальная вершина", line * 2);
                }
                y += line / 2;
                text("Баллы:");
                for (const TVariantPoints& p : VariantPointsOf(variants[k].Kind))
                    text(p.Part + " — " + PointsText(p.Points), line * 2);
            }
            y += line / 2;
            // The picture as vectors, scaled from its pixel size to the page's
            // width (or to the room left below the text and above the answer
            // box).
            const int answerBox = withAnswer ? 0 : line * 4;
            const double room = pdf.height() - y - answerBox - line;
            const double scale =
                std::min(static_cast<double>(width) / kPictureWidth, room / kPictureHeight);
            if (scale > 0) {
                TGraphView view;
                view.FitTo(kPictureWidth, kPictureHeight);
                view.FScalePosition = kVariantPictureScale;
                painter.save();
                painter.translate((width - kPictureWidth * scale) / 2, y);
                painter.scale(scale, scale);
                PaintGraphVector(painter, kPictureWidth, kPictureHeight, variants[k].Task, view,
                                 options);
                painter.restore();
                y += static_cast<int>(kPictureHeight * scale);
            }
            if (!withAnswer) {
                y += line;
                // The rest of the page, up to eight lines.
                const QRect box(0, y, width, std::clamp(pdf.height() - y, answerBox, line * 8));
                painter.drawRect(box);
                painter.setFont(bold);
                painter.drawText(box.adjusted(line / 2, line / 4, 0, 0), Qt::AlignLeft,
                                 Q(VariantAnswerCaption()));
                painter.setFont(body);
            }
        }
    }
    // "/CreationDate (D:YYYYMMDDHHmmSS...)": the digits become a fixed date.
    const QByteArray key = "/CreationDate (D:";
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
        const qsizetype start = at + key.size();
        const QByteArray fixed = "20000101000000";
        for (qsizetype i = 0; i < fixed.size() && start + i < bytes.size(); ++i)
            if (bytes[start + i] >= '0' && bytes[start + i] <= '9')
                bytes[start + i] = fixed[i];
    }
    return bytes;
}

// Creates the new folder beside dir under a name of fixed length (so that any
// name the folder takes can be replaced), with the permissions a new folder
// gets, set through a handle on the folder made.
bool MakeWorkFolder(const std::filesystem::path& dir, std::string& work, std::string& error) {
    std::filesystem::path parent = dir.parent_path();
    if (parent.empty())
        parent = ".";
    std::string pattern = (parent / ".kvartalis-new-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot create a folder in " + parent.string() + ": " + std::strerror(errno);
        return false;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fchmod(fd, 0777 & ~mask) != 0) {
        error = "cannot set the permissions of " + pattern + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        ::rmdir(pattern.c_str());
        return false;
    }
    ::close(fd);
    work = pattern;
    return true;
}

// Everything in the folder on disk, and the folder itself.
bool SyncFolder(const std::string& work, std::string& error) {
    const int fd = ::open(work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0 && ::fsync(fd) == 0;
    if (!ok)
        error = "cannot write " + work + " to disk: " + std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Puts the finished folder in the place of dir: over an empty folder at once,
// over a full one (--force) by moving that aside first and removing it after.
// When the old folder cannot be removed (its files are read-only to us), the
// new one is in place but the old one stays under its moved-aside name: that
// is reported as a failure, with the name.
bool PutInPlace(const std::string& work, const std::filesystem::path& dir, std::string& error) {
    if (::rename(work.c_str(), dir.c_str()) == 0)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST) {
        error = "cannot rename " + work + " to " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    std::string old = work + ".old";
    if (::rename(dir.c_str(), old.c_str()) != 0 || ::rename(work.c_str(), dir.c_str()) != 0) {
        error = "cannot replace " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    std::filesystem::remove_all(old, ec);
    if (ec) {
        error = dir.string() + " holds the new files, but its old content could not be " +
                "removed and is left in " + old + ": " + ec.message();
        return false;
    }
    return true;
}

std::string RowsText(const TVariantSpec& spec) {
    if (spec.Rows != 0)
        return std::to_string(spec.Rows);
    return "2–4";
}

} // namespace

const char* VariantsUsage() {
    return "kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR\n"
           "                       [--pdf] [--force] [--jobs J]\n"
           "  Makes N different problems for a class (1 to 1000) with whole numbers\n"
           "  (coefficients up to 9, right-hand sides up to 60), the region's vertices at\n"
           "  whole or simple-fraction coordinates and no row to spare, and writes into\n"
           "  the folder DIR: variant-01.lp ... (problem files), variant-01-question.png\n"
           "  (the rows' lines only) and variant-01-solution.png (the solved graph) for\n"
           "  each, answers.md and answers.csv (number, kind, answer, optimum, value,\n"
           "  a segment's other end, and the exact fractions of those numbers).\n"
           "  --kind K   unique (one optimal point), segment or ray (of optima),\n"
           "             unbounded (objective without bound), infeasible, point (the\n"
           "             region is a single point), or mixed (default: each at random)\n"
           "  --rows R   rows of each problem, 1 to 6 as the kind allows (a single point\n"
           "             2 to 4, an infeasible system 2 or 3, a ray and an objective\n"
           "             without bound at least 2); default 2 to 4\n"
           "  --seed S   a whole number 0 to 2^64-1: the same seed gives the same files;\n"
           "             default a random one, written in answers.md\n"
           "  --pdf      also worksheet.pdf (each problem with its question picture, a\n"
           "             line for name, group and date, points and an answer box, a page\n"
           "             each) and key.pdf (problem, answer, optimal set, vertices with f,\n"
           "             points for each part and solution picture)\n"
           "  --force    replace DIR when it exists and is not empty\n"
           "  --jobs J   draw on J threads (default: all cores)\n"
           "  Nothing is left half written: the files go into a new folder beside DIR,\n"
           "  renamed to DIR at the end. Exit status 1 when DIR cannot be written.\n";
}

int RunVariants(int argc, char** argv) {
    TVariantsOptions opt;
    bool countGiven = false, rowsGiven = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        auto value = [&](const char* name, std::string& out) {
            return OptionValue(argc, argv, k, name, out);
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(VariantsUsage(), stdout);
            return 0;
        } else if (value("--count", v)) {
            if (!ParseInt(v, opt.count) || opt.count < 1 || opt.count > kMaxCount)
                return UsageError("--count wants a whole number from 1 to " +
                                  std::to_string(kMaxCount) + ", got '" + v + "'");
            countGiven = true;
        } else if (value("--kind", v)) {
            const std::optional<TVariantKind> kind = VariantKindFromName(v);
            if (!kind)
                return UsageError("unknown kind '" + v +
                                  "' (unique, segment, ray, unbounded, infeasible, point, mixed)");
            opt.spec.Kind = *kind;
        } else if (value("--rows", v)) {
            if (!ParseInt(v, opt.spec.Rows) || opt.spec.Rows < kVariantMinRows ||
                opt.spec.Rows > kVariantMaxRows)
                return UsageError("--rows wants a whole number from " +
                                  std::to_string(kVariantMinRows) + " to " +
                                  std::to_string(kVariantMaxRows) + ", got '" + v + "'");
            rowsGiven = true;
        } else if (value("--seed", v)) {
            if (!ParseSeed(v, opt.seed))
                return UsageError("--seed wants a whole number from 0 to 18446744073709551615, "
                                  "got '" +
                                  v + "'");
            opt.seedGiven = true;
        } else if (value("--out", v) || value("-o", v)) {
            opt.outDir = v;
        } else if (value("--jobs", v)) {
            if (!ParseInt(v, opt.jobs) || opt.jobs < 1 || opt.jobs > kMaxJobs)
                return UsageError("--jobs wants a whole number from 1 to " +
                                  std::to_string(kMaxJobs) + ", got '" + v + "'");
        } else if (arg == "--pdf") {
            opt.pdf = true;
        } else if (arg == "--force") {
            opt.force = true;
        } else if (arg == "--count" || arg == "--kind" || arg == "--rows" || arg == "--seed" ||
                   arg == "--out" || arg == "-o" || arg == "--jobs") {
            return UsageError(arg + " needs a value");
        } else {
            return UsageError("unknown argument '" + arg + "'");
        }
    }
    if (!countGiven)
        return UsageError("no --count given");
    if (opt.outDir.empty())
        return UsageError("no output folder given (--out DIR)");
    if (rowsGiven && !CanMakeVariant(opt.spec.Kind, opt.spec.Rows)) {
        const TVariantKind kind = opt.spec.Kind;
        return UsageError(std::string("a problem of kind ") + VariantKindName(kind) +
                          " cannot be made with " + std::to_string(opt.spec.Rows) +
                          (opt.spec.Rows == 1 ? " row" : " rows") + ": it needs " +
                          std::to_string(VariantMinRows(kind)) + " to " +
                          std::to_string(VariantMaxRows(kind)));
    }
    // "d/" (as completion writes a folder's name) is the folder d.
    std::filesystem::path dir(opt.outDir);
    while (!dir.has_filename() && dir.has_relative_path())
        dir = dir.parent_path();
    {
        std::error_code ec;
        const auto status = std::filesystem::status(dir, ec);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) {
                Complain("kvartalis-cli variants: " + opt.outDir + " exists and is not a folder");
                return 1;
            }
            if (!opt.force && !std::filesystem::is_empty(dir, ec))
                return UsageError(opt.outDir + " exists and is not empty (--force replaces it)");
        }
    }
    if (!opt.seedGiven) {
        std::random_device device;
        opt.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    if (opt.jobs == 0)
        opt.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<TVariant> variants;
    try {
        variants = MakeVariants(opt.spec, opt.count, opt.seed);
        // The solution pictures and the key draw what the solve leaves: the
        // shading's seeds, the level line, the optimum and the whole answer.
        for (TVariant& v : variants) {
            TPlainTextSink sink;
            SolveTask(v.Task, sink);
        }
    } catch (const std::exception& e) {
        Complain(std::string("kvartalis-cli variants: ") + e.what());
        return 1;
    }

    std::string work, error;
    if (!MakeWorkFolder(dir, work, error)) {
        Complain("kvartalis-cli variants: " + error);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(work.c_str());
    auto fail = [&](const std::string& message) {
        Complain("kvartalis-cli variants: " + message);
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
        return 1;
    };

    // Before the threads: registering the fonts is not thread-safe.
    const TGraphics graphics;

    const int width = std::max(2, static_cast<int>(std::to_string(opt.count).size()));
    std::vector<QString> stems;
    for (int k = 1; k <= opt.count; ++k)
        stems.push_back(QStringLiteral("variant-%1").arg(k, width, 10, QLatin1Char('0')));

    // Each problem on its own: solved, written and drawn by whichever thread
    // takes it; nothing of one depends on another.
    std::vector<TSolvedVariant> solved(variants.size());
    std::atomic<int> next{0}, done{0};
    std::atomic<bool> stop{false};
    std::mutex errorLock;
    std::string firstError;
    const bool progress = ::isatty(STDERR_FILENO);
    auto worker = [&] {
        for (;;) {
            const int k = next.fetch_add(1);
            if (k >= opt.count || stop)
                return;
            const TVariant& v = variants[static_cast<std::size_t>(k)];
            try {
                solved[static_cast<std::size_t>(k)] = Solve(v);
                const QString stem = folder + QLatin1Char('/') + stems[static_cast<std::size_t>(k)];
                WriteText(stem + QLatin1String(".lp"), LpFileText(v.Task));
                WritePng(stem + QLatin1String("-question.png"), Picture(v.Task, QuestionOptions()));
                WritePng(stem + QLatin1String("-solution.png"), Picture(v.Task, SolutionOptions()));
            } catch (const std::exception& e) {
                const std::lock_guard<std::mutex> lock(errorLock);
                if (firstError.empty())
                    firstError = e.what();
                stop = true;
                return;
            }
            const int n = ++done;
            if (progress) {
                const std::lock_guard<std::mutex> lock(errorLock);
                std::fprintf(stderr, "\rkvartalis-cli variants: %d of %d", n, opt.count);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < std::min(opt.jobs, opt.count); ++j)
        threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads)
        t.join();
    if (progress)
        std::fputs("\n", stderr);
    if (!firstError.empty())
        return fail(firstError);

    std::string md = "# Ответы\n\nВариантов: " + std::to_string(opt.count) +
                     ", вид: " + VariantKindTitle(opt.spec.Kind) +
                     ", ограничений: " + RowsText(opt.spec) +
                     ", начальное число генератора: " + std::to_string(opt.seed) + "\n";
    // A segment's second end in x1_end, x2_end; the exact fractions
    // (FractionText) of the numbers whose decimals do not end in the
    // *_exact columns.
    std::string csv = "variant,kind,answer,x1,x2,value,x1_end,x2_end,"
                      "x1_exact,x2_exact,value_exact,x1_end_exact,x2_end_exact\n";
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const TSolvedVariant& s = solved[k];
        const std::string stem = stems[k].toStdString();
        md += "\n## Вариант " + std::to_string(k + 1) + " (" + VariantKindTitle(variants[k].Kind) +
              ")\n\n```\n";
        for (const std::string& line : s.Statement)
            md += line + "\n";
        md += "```\n\n" + std::string(VariantAnswerCaption()) + " " + s.Answer + "\n";
        for (const std::string& line : s.Key.OptimalSet)
            md += "\n" + line + "\n";
        if (!s.Key.Vertices.empty()) {
            md += "\n| Вершина | x1 | x2 | f |\n|---|---|---|---|\n";
            for (std::size_t v = 0; v < s.Key.Vertices.size(); ++v) {
                const TVariantVertexText& vt = s.Key.Vertices[v];
                md += "| " + std::to_string(v + 1) + (vt.Optimal ? " (оптимальная)" : "") + " | " +
                      vt.X1 + " | " + vt.X2 + " | " + vt.F + " |\n";
            }
        }
        md += "\nБаллы (" + PointsText(VariantTotalPoints()) + "):\n\n";
        for (const TVariantPoints& p : VariantPointsOf(variants[k].Kind))
            md += "- " + p.Part + " — " + PointsText(p.Points) + "\n";
        md += "\n![Решение](" + stem + "-solution.png)\n";
        const TAnswer& a = s.Whole;
        const bool hasPoint = a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
                              a.Kind == TAnswerKind::Ray;
        const bool hasEnd = a.Kind == TAnswerKind::Segment && a.Points.size() >= 2;
        auto exact = [&](std::size_t point, bool second) {
            if (point >= a.PointsExact.size())
                return std::string();
            return FractionText(second ? a.PointsExact[point].X2 : a.PointsExact[point].X1);
        };
        csv += std::to_string(k + 1) + "," + VariantKindName(variants[k].Kind) + "," +
               CsvField(s.Answer) + "," + (hasPoint ? CsvNumber(a.Points[0].X1) : "") + "," +
               (hasPoint ? CsvNumber(a.Points[0].X2) : "") + "," +
               (hasPoint ? CsvNumber(a.Value) : "") + "," +
               (hasEnd ? CsvNumber(a.Points[1].X1) : "") + "," +
               (hasEnd ? CsvNumber(a.Points[1].X2) : "") + "," + (hasPoint ? exact(0, false) : "") +
               "," + (hasPoint ? exact(0, true) : "") + "," +
               (hasPoint ? FractionText(a.ValueExact) : "") + "," +
               (hasEnd ? exact(1, false) : "") + "," + (hasEnd ? exact(1, true) : "") + "\n";
    }
    try {
        WriteText(folder + QLatin1String("/answers.md"), md);
        WriteText(folder + QLatin1String("/answers.csv"), csv);
        if (opt.pdf) {
            const QByteArray worksheet =
                PdfOf(variants, solved, QuestionOptions(), false, QStringLiteral("Задачи"));
            WriteBytes(folder + QLatin1String("/worksheet.pdf"), worksheet);
            const QByteArray key =
                PdfOf(variants, solved, SolutionOptions(), true, QStringLiteral("Ответы"));
            WriteBytes(folder + QLatin1String("/key.pdf"), key);
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    if (!SyncFolder(work, error) || !PutInPlace(work, dir, error))
        return fail(error);
    return 0;
}

} // namespace kv::cli
