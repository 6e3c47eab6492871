// kvartalis-cli variants on several threads: each problem solved, written as
// a problem file and drawn as the question and the solution picture by
// whichever thread takes it.
#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "AnswerText.h"
#include "Bitmap.h"
#include "Check.h"
#include "LpFile.h"
#include "Picture.h"
#include "ReplaceFileDevice.h"
#include "Task.h"
#include "Threads.h"
#include "Translate.h"
#include "VariantFiles.h"

namespace kv::cli {

namespace {

// From a problem that SolveTask has solved: its answer is the solve's.
TSolvedVariant Solve(const TVariant& v) {
    TSolvedVariant s;
    s.Statement = VariantStatement(v.Task);
    s.Whole = v.Task.FAnswer;
    s.Answer = AnswerSentence(s.Whole, v.Task.FTaskType);
    s.Key = VariantKeyText(v.Task, s.Whole);
    if (v.Kind == TVariantKind::Integer)
        AddIntegerKey(v.Task, s.Key);
    return s;
}

// The picture as the window shows it in the fitted view, painted over the
// last one as the window repaints its bitmap: each thread keeps one, since a
// new bitmap a picture costs the mapping of its memory and its first fill.
// The picture stays valid until the next paint.
const QImage& Picture(TBitmap& bitmap, const TTask& task, const TGraphOptions& options) {
    bitmap.SetSize(kPictureWidth, kPictureHeight);
    TGraphView view;
    view.FitTo(bitmap.Width(), bitmap.Height());
    PaintGraph(bitmap, task, view, options);
    return bitmap.Image();
}

} // namespace

// The question shows the rows' lines only; the solution everything the
// window shows.
TGraphOptions QuestionOptions() {
    TGraphOptions o;
    o.FShowShading = false;
    o.FShowHatching = false;
    o.FShowGradientArrow = false;
    o.FShowOptimum = false;
    o.FShowOptimalSet = false;
    o.FShowVertices = false;
    o.FShowGrowthArrow = false;
    o.FShowConflictingRows = false;
    o.FShowTask = true;
    o.FFitToRegion = true;
    return o;
}

TGraphOptions SolutionOptions() {
    TGraphOptions o;
    o.FShowTask = true;
    o.FFitToRegion = true;
    return o;
}

// Every file goes into the new folder, which is synced once before it is
// renamed into place.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    WriteReplacing(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, TOnRefusal::Throw,
        TFileSync::ByCaller);
}

namespace {

// CompactPng (Picture.h): a palette image of the same pixels, 2 or 4 bits a
// pixel, at zlib's fastest level, for files of about 10 KB; encoded in memory
// and written at once.
void WritePng(const QString& path, const QImage& image) {
    const QByteArray png = CompactPng(image);
    WriteReplacing(
        path, [&](QIODevice& file) { return !png.isEmpty() && file.write(png) == png.size(); },
        TOnRefusal::Throw, TFileSync::ByCaller);
}

} // namespace

void WriteText(const QString& path, const std::string& text) {
    WriteBytes(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

std::vector<TSolvedVariant> WriteVariantFiles(const std::vector<TVariant>& variants,
                                              const QString& folder,
                                              const std::vector<QString>& stems, int jobs) {
    // Each problem on its own: solved, written and drawn by whichever thread
    // takes it; nothing of one depends on another.
    const int count = static_cast<int>(variants.size());
    std::vector<TSolvedVariant> solved(variants.size());
    std::atomic<int> next{0}, done{0};
    std::atomic<bool> stop{false};
    std::mutex errorLock;
    std::string firstError;
    const bool progress = ::isatty(STDERR_FILENO);
    // Looked up before the threads start.
    const std::string progressText =
        Tr("kvartalis-cli variants", "kvartalis-cli variants: %1 of %2");
    const std::string howToAnswer = AnswerSyntaxText();
    auto worker = [&] {
        TBitmap bitmap;
        for (;;) {
            const int k = next.fetch_add(1);
            if (k >= count || stop)
                return;
            const TVariant& v = variants[static_cast<std::size_t>(k)];
            try {
                solved[static_cast<std::size_t>(k)] = Solve(v);
                const QString stem = folder + QLatin1Char('/') + stems[static_cast<std::size_t>(k)];
                // Marked as an exercise: the window opens it with the answer
                // hidden; its comments say how to answer for kvartalis-cli check.
                WriteText(stem + QLatin1String(".lp"), ExerciseFileText(v.Task, howToAnswer));
                WritePng(stem + QLatin1String("-question.png"),
                         Picture(bitmap, v.Task, QuestionOptions()));
                WritePng(stem + QLatin1String("-solution.png"),
                         Picture(bitmap, v.Task, SolutionOptions()));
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
                const std::string line =
                    FillArgs(progressText, {std::to_string(n), std::to_string(count)});
                std::fprintf(stderr, "\r%s", line.c_str());
            }
        }
    };
    RunOnThreads(std::min(jobs, count), worker);
    if (progress)
        std::fputs("\n", stderr);
    if (!firstError.empty())
        throw std::runtime_error(firstError);
    return solved;
}

} // namespace kv::cli
