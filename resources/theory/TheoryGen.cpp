// Build-time tool: draws the theory article's figures (TheoryFigures.h) with the program's
// own graph pass, once, and packs them with each language's page into the web
// archive that the program carries as a resource (THEORY, THEORY_EN).
//
//   kv_theorygen <folder for the figure files> <page.htm, UTF-8> <charset> <out.mht> [...]
//
// Each page is converted to its charset here (the Russian page to
// windows-1251); a character that code page lacks stops the build, and so
// does a page that names a picture the table does not draw or leaves one out.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QByteArray ToJpeg(const QImage& image, const char* name) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false); // baseline
    writer.setOptimizedWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error(std::string(name) + ": " + writer.errorString().toStdString());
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

QByteArray FromUtf8(const QByteArray& utf8, const QByteArray& charset) {
    iconv_t cd = iconv_open(charset.toUpper().constData(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no UTF-8 to " + charset.toStdString() + " converter");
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
                                 (err == EILSEQ ? " has no " + charset.toStdString() + " form"
                                                : std::string(" is not UTF-8")));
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

// The pictures the page shows, in the order it shows them.
QStringList PagePictures(const QByteArray& utf8) {
    static const QRegularExpression re("<img[^>]*\\ssrc=\"([^\"]*)\"",
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : re.globalMatch(QString::fromUtf8(utf8)))
        names << m.captured(1);
    return names;
}

int Run(const QStringList& args) {
    if (args.size() < 5 || (args.size() - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: kv_theorygen figure-folder page.htm charset out.mht ...\n");
        return 2;
    }
    RegisterProgramFonts();
    const QDir figures(args[1]);
    std::vector<TArchivePart> parts;
    QStringList drawn;
    for (const TTheoryFigure& f : TheoryFigures()) {
        const TTheoryPicture picture = DrawTheoryFigure(f);
        parts.push_back({f.Name, "image/jpeg", ToJpeg(picture.Image, f.Name)});
        drawn << f.Name;
        // The JPEG as packed, and a lossless copy to look at.
        WriteFile(figures.filePath(f.Name), parts.back().Data);
        const QString png = figures.filePath(QString(f.Name).replace(".jpg", ".png"));
        if (!picture.Image.save(png, "PNG"))
            throw std::runtime_error(png.toStdString() + ": cannot write");
    }
    for (qsizetype i = 2; i + 2 < args.size(); i += 3) {
        const QByteArray source = ReadFile(args[i]);
        if (PagePictures(source) != drawn)
            throw std::runtime_error(args[i].toStdString() + ": shows " +
                                     PagePictures(source).join(' ').toStdString() +
                                     ", the figures drawn are " + drawn.join(' ').toStdString());
        const QByteArray charset = args[i + 1].toLatin1();
        TArchivePage page{QFileInfo(args[i]).fileName().toUtf8(), charset,
                          FromUtf8(source, charset), PageTitle(source)};
        WriteFile(args[i + 2], BuildWebArchive(page, parts));
    }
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
