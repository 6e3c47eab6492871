// Build-time tool: draws the theory article's figures (TheoryFigures.h) with the program's
// own graph pass and packs them with the page into the web archive that the
// program carries as the resource THEORY.
//
//   kv_theorygen <page.htm, UTF-8> <out.mht> [<folder for the JPEG files>]
//
// The page is converted to windows-1251 here; a character that code page lacks
// stops the build.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>
#include <string>

#include "Fonts.h"
#include "MhtmlWriter.h"
#include "TheoryFigures.h"

namespace kv {
namespace {

QByteArray DrawFigure(const TTheoryFigure& f) {
    const QImage image = DrawTheoryFigure(f).Image;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false); // baseline
    writer.setOptimizedWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error(std::string(f.Name) + ": " + writer.errorString().toStdString());
    return jpeg;
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(name.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

void WriteFile(const QString& name, const QByteArray& data) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        throw std::runtime_error(name.toStdString() + ": " + file.errorString().toStdString());
}

QByteArray Utf8ToCp1251(const QByteArray& utf8) {
    iconv_t cd = iconv_open("WINDOWS-1251", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no UTF-8 to windows-1251 converter");
    QByteArray in = utf8;
    QByteArray out(in.size() + 1, '\0'); // never longer than its UTF-8 source
    char* src = in.data();
    char* dst = out.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    size_t dstLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const int err = errno;
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1)) {
        const qsizetype at = src - in.data();
        throw std::runtime_error("page: byte " + std::to_string(at) +
                                 (err == EILSEQ ? " has no windows-1251 form" : " is not UTF-8"));
    }
    out.truncate(dst - out.data());
    return out;
}

QString PageTitle(const QByteArray& utf8) {
    static const QRegularExpression re("<title>(.*)</title>",
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(utf8));
    if (!m.hasMatch())
        throw std::runtime_error("page: no <title>");
    return m.captured(1).simplified();
}

int Run(const QStringList& args) {
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kv_theorygen page.htm out.mht [figure-folder]\n");
        return 2;
    }
    RegisterProgramFonts();
    const QByteArray source = ReadFile(args[1]);
    TArchivePage page{"theory.htm", "windows-1251", Utf8ToCp1251(source), PageTitle(source)};

    std::vector<TArchivePart> parts;
    for (const TTheoryFigure& f : TheoryFigures()) {
        parts.push_back({f.Name, "image/jpeg", DrawFigure(f)});
        if (args.size() > 3) {
            // The JPEG as packed, and a lossless copy to look at.
            WriteFile(QDir(args[3]).filePath(f.Name), parts.back().Data);
            const QString png = QDir(args[3]).filePath(QString(f.Name).replace(".jpg", ".png"));
            if (!DrawTheoryFigure(f).Image.save(png, "PNG"))
                throw std::runtime_error(png.toStdString() + ": cannot write");
        }
    }
    WriteFile(args[2], BuildWebArchive(page, parts));
    return 0;
}

} // namespace
} // namespace kv

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    try {
        return kv::Run(app.arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv_theorygen: %s\n", e.what());
        return 1;
    }
}
