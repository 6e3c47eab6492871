// The graph as a picture file: PNG and BMP from the bitmap the window paints,
// SVG and PDF from the same pass drawn as vectors (VectorCanvas.h). The
// window's picture commands, its clipboard copy and kvartalis-cli render all
// make and write their pictures here.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "GraphView.h"
#include "Task.h"
#include "TaskGraph.h"

namespace kv {

enum class TPictureFormat { Png, Bmp, Svg, Pdf };

// The format a file name's extension names (.png, .bmp, .svg or .pdf, in any
// case), or none.
std::optional<TPictureFormat> PictureFormatOfFileName(const QString& fileName);

// The extension of a format's files, without the dot: "png", "bmp", "svg",
// "pdf".
QString PictureExtension(TPictureFormat format);

// A painted bitmap as a PNG or BMP file's content (empty for the vector
// formats, or when encoding fails).
QByteArray EncodeImage(const QImage& image, TPictureFormat format);

// The graph of the problem as a picture of width x height pixels, in the given
// format: PNG and BMP painted on a bitmap, SVG and PDF by PaintGraphVector, each
// as the window shows it after a repaint. view gives the scale slider; the
// picture's view is fitted to its own size. The SVG's size is the picture's in
// pixels (at 96 per inch); the PDF is one page of the picture's size at 96
// pixels per inch (rounded up to whole points), with the fonts of its texts
// embedded. Empty when the
// picture cannot be made (no memory for a bitmap of that size).
QByteArray RenderPicture(TPictureFormat format, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options, int width, int height);

// Writes content to fileName through WriteReplacing, so that a failed write
// keeps the old file. Returns an empty string when written, else the reason.
QString SavePicture(const QString& fileName, const QByteArray& content);

// RenderPicture, then SavePicture of its content.
QString SavePicture(const QString& fileName, TPictureFormat format, const TTask& task,
                    const TGraphView& view, const TGraphOptions& options, int width, int height);

} // namespace kv
