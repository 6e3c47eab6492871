// The graph as a picture file: PNG and BMP from the bitmap the window paints,
// SVG and PDF from the same pass drawn as vectors (VectorCanvas.h), LaTeX as a
// TikZ picture of the same pass (TikzCanvas.h). The
// window's picture commands, its clipboard copy and kvartalis-cli render all
// make and write their pictures here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "GraphView.h"
#include "Task.h"
#include "TaskGraph.h"

namespace kv {

enum class TPictureFormat { Png, Bmp, Svg, Pdf, Tex };

// What a picture is made of: the problem's graph at a size and, for a raster
// picture, the bitmap painted of it (the window's, or one painted for the file).
struct TPictureSource {
    const TTask& Task;
    const TGraphView& View; // fitted to Width x Height
    const TGraphOptions& Options;
    int Width = 0;
    int Height = 0;
    const QImage* Painted = nullptr; // raster formats only
};

// One picture format: every place that names, offers or writes picture files
// (the window's dialogs, kvartalis-cli render) reads it from this table.
struct TPictureType {
    TPictureFormat Format;
    const char* Extension; // without the dot: "png"
    const char* Filter;    // the save dialog's filter: "PNG (*.png)"
    bool Raster;           // the painted bitmap's pixels, else lines and text
    // The file's content, empty when it cannot be made.
    QByteArray (*Write)(const TPictureSource& source);
};
// The formats, in the order the save dialog offers them (the first chosen at first).
const std::vector<TPictureType>& PictureTypes();
const TPictureType& PictureTypeOf(TPictureFormat format);

// The format a file name's extension names (.png, .bmp, .svg, .pdf or .tex, in
// any case), or none.
std::optional<TPictureFormat> PictureFormatOfFileName(const QString& fileName);

// The extension of a format's files, without the dot: "png", "bmp", "svg",
// "pdf".
QString PictureExtension(TPictureFormat format);
// The extensions, with the dot, as a sentence lists them: ".png, .bmp, .svg,
// .pdf or .tex".
std::string PictureExtensionList();

// The picture a bitmap shows, painted of the problem with view and options:
// a raster format encodes the bitmap as it is, a vector format draws the same
// graph at its size. Empty for an empty bitmap.
QByteArray PictureOfPainted(TPictureFormat format, const QImage& painted, const TTask& task,
                            const TGraphView& view, const TGraphOptions& options);

// The graph of the problem as a picture of width x height pixels, in the given
// format: PNG and BMP painted on a bitmap, SVG and PDF by PaintGraphVector, LaTeX
// by TikzDocument, each as the window shows it after a repaint. view gives the scale slider; the
// picture's view is fitted to its own size. The SVG's size is the picture's in
// pixels (at 96 per inch); the PDF is one page of the picture's size at 96
// pixels per inch (rounded up to whole points), with the fonts of its texts
// embedded. Empty when the
// picture cannot be made (no memory for a bitmap of that size).
QByteArray RenderPicture(TPictureFormat format, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options, int width, int height);

// A painted picture (Format_RGB32) as a small PNG made fast, for many
// pictures at once (kvartalis-cli variants): a palette image of exactly the
// same pixels when it has at most 256 colours (the graph has a handful and no
// smoothing), of 1, 2, 4 or 8 bits a pixel as the colours need, compressed at
// zlib's fastest level; with more colours Qt's palette of 256 and writer.
// Thread-safe. Empty when it cannot be encoded.
QByteArray CompactPng(const QImage& painted);

// Writes content to fileName through WriteReplacing, so that a failed write
// keeps the old file. Returns an empty string when written, else the reason.
QString SavePicture(const QString& fileName, const QByteArray& content);

// RenderPicture, then SavePicture of its content.
QString SavePicture(const QString& fileName, TPictureFormat format, const TTask& task,
                    const TGraphView& view, const TGraphOptions& options, int width, int height);

} // namespace kv
