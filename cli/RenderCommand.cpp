// kvartalis-cli render: reads a problem file, solves it and paints it as the
// main window would (the same graph pass on a bitmap of the same size, or drawn
// as vectors), then writes the picture as PNG, BMP, SVG, PDF or LaTeX (TikZ).
#include <QGuiApplication>
#include <QString>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Fonts.h"
#include "Graphics.h"
#include "LpFile.h"
#include "Picture.h"
#include "Task.h"
#include "TaskGraph.h"
#include "Translate.h"

namespace kv::cli {

namespace {

std::string ShortUsage() {
    return Tr("kvartalis-cli render",
              "usage: kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex [options]"
              " (kvartalis-cli render --help explains it)\n");
}
// Pictures larger than this many pixels are refused: nothing on a screen needs
// them, and the memory would be the first thing to give out.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
constexpr int kMaxSide = 16384;

struct TRenderOptions {
    std::string problemFile;
    std::string outFile;
    int width = 684; // the graph area of the main window at its designed size
    int height = 595;
    int scale = 25;
    bool grid = true, vector = true, shading = true, hatching = true, answer = true, fit = false;
    bool safeColours = false;
    bool rowNames = false, vertexCoordinates = false, optimumValue = false, legend = false;
    bool sensitivity = false;
    bool integer = false;
    int integerNode = 0; // 1-based; 0 none
};

bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find_first_of("xX");
    return x != std::string::npos && ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h);
}

} // namespace

int RunRender(int argc, char** argv) {
    TRenderOptions opt;
    const TCommandLine command{
        "render",
        RenderUsage(),
        ShortUsage(),
        true,
        {
            Text({"--out", "-o"}, opt.outFile),
            {{"--size"},
             true,
             [&](const std::string& v) {
                 if (!ParseSize(v, opt.width, opt.height) || opt.width < 1 || opt.height < 1 ||
                     opt.width > kMaxSide || opt.height > kMaxSide ||
                     static_cast<long long>(opt.width) * opt.height > kMaxPixels)
                     return FillArgs(Tr("kvartalis-cli render",
                                        "--size wants WIDTHxHEIGHT, each 1 to %1 pixels, got '%2'"),
                                     {std::to_string(kMaxSide), v});
                 return std::string();
             }},
            {{"--scale"},
             true,
             [&](const std::string& v) { return WholeNumberIn("--scale", v, 1, 50, opt.scale); }},
            Flag("--no-grid", opt.grid, false),
            Flag("--no-vector", opt.vector, false),
            Flag("--no-shading", opt.shading, false),
            Flag("--no-hatching", opt.hatching, false),
            Flag("--no-answer", opt.answer, false),
            Flag("--fit", opt.fit, true),
            {{"--colours"},
             true,
             [&](const std::string& v) {
                 if (v != "classic" && v != "safe")
                     return FillArgs(
                         Tr("kvartalis-cli render", "--colours wants classic or safe, got '%1'"),
                         {v});
                 opt.safeColours = v == "safe";
                 return std::string();
             }},
            Flag("--row-names", opt.rowNames, true),
            Flag("--vertex-coordinates", opt.vertexCoordinates, true),
            Flag("--optimum-value", opt.optimumValue, true),
            Flag("--legend", opt.legend, true),
            Flag("--sensitivity", opt.sensitivity, true),
            Flag("--integer", opt.integer, true),
            {{"--integer-node"},
             true,
             [&](const std::string& v) {
                 return WholeNumberIn("--integer-node", v, 1, 1000000, opt.integerNode);
             }},
        }};
    std::vector<std::string> files;
    if (const auto done = ReadCommandLine(command, argc, argv, files))
        return *done;
    if (const auto wrong = OneFile(command, files))
        return *wrong;
    opt.problemFile = files[0];
    if (opt.outFile.empty())
        return UsageError(
            command, Tr("kvartalis-cli render",
                        "no picture file given (--out PICTURE.png, .bmp, .svg, .pdf or .tex)"));
    const QString outFile = QString::fromLocal8Bit(opt.outFile.c_str());
    const std::optional<TPictureFormat> format = PictureFormatOfFileName(outFile);
    if (!format)
        return UsageError(command, FillArgs(Tr("kvartalis-cli render",
                                               "the picture file must end in %1, got '%2'"),
                                            {PictureExtensionList(), opt.outFile}));

    TTask task;
    TPlainTextSink sink;
    // After an overflow the window shows the error and still paints what the
    // solve left behind; so does the picture.
    if (ReadAndSolve(opt.problemFile, task, sink) == TSolveStatus::BadFile)
        return 1;

    const TGraphics graphics;

    TGraphView view;
    view.FScalePosition = opt.scale;
    view.FDrawScale = DesignDrawScale(opt.width, opt.height);
    TGraphOptions options;
    options.FShowGrid = opt.grid;
    options.FShowGradientArrow = opt.vector;
    options.FShowShading = opt.shading;
    options.FShowHatching = opt.hatching;
    options.FShowOptimalSet = options.FShowVertices = options.FShowGrowthArrow =
        options.FShowConflictingRows = opt.answer;
    options.FShowRowNames = opt.rowNames;
    options.FShowVertexCoordinates = opt.vertexCoordinates;
    options.FShowOptimumValue = opt.optimumValue;
    options.FShowLegend = opt.legend;
    options.FShowSensitivity = opt.sensitivity;
    options.FShowInteger = opt.integer;
    options.FIntegerNode = opt.integerNode - 1;
    options.FShowTask = true;
    options.FFitToRegion = opt.fit;
    options.FPalette = opt.safeColours ? TPaletteKind::ColourBlindSafe : TPaletteKind::Classic;

    const QByteArray content = RenderPicture(*format, task, view, options, opt.width, opt.height);
    if (content.isEmpty()) {
        Complain(FillArgs(
            Tr("kvartalis-cli render", "kvartalis-cli render: no memory for a %1x%2 picture"),
            {std::to_string(opt.width), std::to_string(opt.height)}));
        return 1;
    }
    // Through a new file and a rename: a write that fails (a full disk, a file
    // size limit) leaves the old picture as it was and no broken file.
    if (const QString error = SavePicture(outFile, content); !error.isEmpty()) {
        Complain(error.toStdString());
        return 1;
    }
    return 0;
}

} // namespace kv::cli
