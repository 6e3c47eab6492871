// The theory article: the archives the program carries (Russian and
// English), the file it writes, the folder it writes to, and what the view
// shows.

// GLib names a struct member "signals", which Qt defines as a keyword: GMime
// must be read before any Qt header.
#include <gmime/gmime.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "OtherUser.h"
#include "TheoryFigures.h"
#include "TheoryFile.h"
#include "TheoryView.h"

extern char** environ;

using namespace kv;

namespace {

const QString Title =
    QStringLiteral("Решение задач линейного программирования графическим методом");

// The article in each language: its code, title, the page's name and code
// page in the archive, the bytes of a word of its title in that code page,
// and how its captions name a figure.
struct TLanguage {
    QString Code;
    QString Title;
    QString Page;
    QString Charset;
    QByteArray TitleBytes;
    QString Figure; // "Рис. %1." / "Figure %1."
};
const TLanguage Languages[] = {
    {"ru", Title, "theory.htm", "windows-1251", "\xD0\xE5\xF8\xE5\xED\xE8\xE5" /* Решение */,
     QStringLiteral("Рис. %1.")},
    {"en", "Solving Linear Programming Problems by the Graphical Method", "theory_en.htm", "utf-8",
     "Solving", "Figure %1."},
};
const TLanguage& Language(const QString& code) {
    return code == "en" ? Languages[1] : Languages[0];
}
// A data column "language" with a row for each.
void LanguageRows() {
    QTest::addColumn<QString>("language");
    for (const TLanguage& l : Languages)
        QTest::newRow(qPrintable(l.Code)) << l.Code;
}
// The figures as the tool that draws them lists them: names and sizes.
const std::vector<TTheoryFigure> Figures = TheoryFigures();
const int FigureCount = int(Figures.size());

QSize FigureSize(int i) {
    return {Figures[size_t(i)].Width, Figures[size_t(i)].Height};
}

QByteArray Resource(const QString& language = "ru") {
    QFile f(language == "ru" ? ":/THEORY" : ":/THEORY_EN");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TUnref {
    void operator()(gpointer p) const {
        if (p)
            g_object_unref(p);
    }
};

// The archive as GMime reads it; the message owns the parts.
struct TParsed {
    std::unique_ptr<GMimeMessage, TUnref> Message;
    GMimeMultipart* Parts = nullptr;
};

TParsed Parse(const QByteArray& bytes) {
    g_mime_init();
    std::unique_ptr<GMimeStream, TUnref> stream(
        g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    std::unique_ptr<GMimeParser, TUnref> parser(g_mime_parser_new_with_stream(stream.get()));
    TParsed p;
    p.Message.reset(g_mime_parser_construct_message(parser.get(), nullptr));
    if (p.Message) {
        GMimeObject* top = g_mime_message_get_mime_part(p.Message.get());
        if (top && GMIME_IS_MULTIPART(top))
            p.Parts = GMIME_MULTIPART(top);
    }
    return p;
}

QStringList HeaderNames(GMimeObject* object) {
    QStringList names;
    GMimeHeaderList* list = g_mime_object_get_header_list(object);
    for (int i = 0; i < g_mime_header_list_get_count(list); ++i)
        names << g_mime_header_get_name(g_mime_header_list_get_header_at(list, i));
    return names;
}

QString Header(GMimeObject* object, const char* name) {
    return QString::fromUtf8(g_mime_object_get_header(object, name)).simplified();
}

// The raw bodies between the delimiter lines, for checks on the bytes themselves.
QList<QByteArray> RawBodies(const QByteArray& archive, const QByteArray& boundary) {
    QList<QByteArray> bodies;
    const QByteArray delimiter = "\r\n--" + boundary;
    qsizetype at = archive.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        if (archive.mid(start, 2) == "--")
            break;
        const qsizetype next = archive.indexOf(delimiter, start);
        const QByteArray part =
            archive.mid(start + 2, (next < 0 ? archive.size() : next) - start - 2);
        bodies << part.mid(part.indexOf("\r\n\r\n") + 4);
        at = next;
    }
    return bodies;
}

// Removes every spelling of "temp" from the environment and puts it back after.
class TTempEnv {
public:
    TTempEnv() {
        for (char** e = environ; e && *e; ++e)
            if (std::strlen(*e) > 4 && (*e)[4] == '=' && strncasecmp(*e, "temp", 4) == 0)
                FSaved << QByteArray(*e);
        FTmpdir = qgetenv("TMPDIR");
        FHadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
        FRuntime = qgetenv("XDG_RUNTIME_DIR");
        FHadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        for (const QByteArray& s : FSaved)
            unsetenv(s.left(4).constData());
    }
    ~TTempEnv() {
        Clear();
        for (const QByteArray& s : FSaved)
            setenv(s.left(4).constData(), s.mid(5).constData(), 1);
        if (FHadTmpdir)
            qputenv("TMPDIR", FTmpdir);
        else
            qunsetenv("TMPDIR");
        if (FHadRuntime)
            qputenv("XDG_RUNTIME_DIR", FRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    void Clear() {
        for (const char* n : {"temp", "TEMP", "Temp", "TeMp", "tEMP"})
            unsetenv(n);
    }

private:
    QList<QByteArray> FSaved;
    QByteArray FTmpdir;
    bool FHadTmpdir = false;
    QByteArray FRuntime;
    bool FHadRuntime = false;
};

// The folder of the user's own in the system's temporary folder.
QString OwnFolderInSystemTemp() {
    return QStringLiteral(P_tmpdir "/kvartalis-%1").arg(qulonglong(::geteuid()));
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A folder that every user may write, with the sticky bit, as the system's
// temporary folder is; removed with what is in it.
struct TSharedFolder {
    TSharedFolder() { ::chmod(QFile::encodeName(Dir.path()).constData(), 01777); }
    QString Folder() const { return WithTrailingSeparator(Dir.path()); }
    // Plants a file of that name owned by test::kForeignUid.
    bool Plant(const QString& name) const {
        const QByteArray path = QFile::encodeName(Folder() + name);
        QFile f(Folder() + name);
        return f.open(QIODevice::WriteOnly) && f.write("theirs") == 6 &&
               ::chown(path.constData(), test::kForeignUid, test::kForeignUid) == 0 &&
               ::chmod(path.constData(), 0644) == 0;
    }
    // In the system's temporary folder, which every user may pass through.
    QTemporaryDir Dir{QStringLiteral(P_tmpdir "/kv-shared-XXXXXX")};
};

} // namespace

class TestTheory : public QObject {
    Q_OBJECT
private slots:
    // ---- The archive carried as ":/THEORY" ----

    void archiveLinesEndInCrLf_data() { LanguageRows(); }
    void archiveLinesEndInCrLf() {
        QFETCH(QString, language);
        const QByteArray a = Resource(language);
        QVERIFY(a.size() > 10000);
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] == '\n')
                QVERIFY2(i > 0 && a[i - 1] == '\r', qPrintable(QString("bare LF at %1").arg(i)));
            if (a[i] == '\r')
                QVERIFY2(i + 1 < a.size() && a[i + 1] == '\n',
                         qPrintable(QString("bare CR at %1").arg(i)));
        }
    }

    void archiveTopLevel_data() { LanguageRows(); }
    void archiveTopLevel() {
        QFETCH(QString, language);
        const QByteArray a = Resource(language);
        TParsed p = Parse(a);
        QVERIFY(p.Message && p.Parts);
        GMimeObject* msg = GMIME_OBJECT(p.Message.get());
        // GMime files the top-level Content-* fields under the body, so the
        // order is read from the bytes.
        QStringList names;
        for (const QByteArray& line : a.left(a.indexOf("\r\n\r\n")).split('\n'))
            if (!line.startsWith(' '))
                names << line.left(line.indexOf(':'));
        QCOMPARE(names,
                 (QStringList{"Content-Type", "Content-Location", "Subject", "MIME-Version"}));
        QCOMPARE(QString::fromUtf8(g_mime_message_get_subject(p.Message.get())),
                 Language(language).Title);
        QCOMPARE(Header(msg, "MIME-Version"), QStringLiteral("1.0"));

        GMimeObject* top = GMIME_OBJECT(p.Parts);
        QVERIFY(g_mime_content_type_is_type(g_mime_object_get_content_type(top), "multipart",
                                            "related"));
        const QByteArray boundary = g_mime_multipart_get_boundary(p.Parts);
        QVERIFY2(QRegularExpression("^-{10}[A-Za-z0-9]{22}$").match(boundary).hasMatch(),
                 boundary.constData());
        // The closing delimiter ends the file.
        QVERIFY(a.endsWith("\r\n--" + boundary + "--\r\n"));
        QCOMPARE(g_mime_multipart_get_count(p.Parts), 1 + FigureCount);
        // "start" names the page part, which comes first.
        const QString start = g_mime_object_get_content_type_parameter(top, "start");
        GMimeObject* page = g_mime_multipart_get_part(p.Parts, 0);
        QCOMPARE(start, QStringLiteral("<%1>").arg(g_mime_object_get_content_id(page)));
        QCOMPARE(Header(top, "Content-Location"), Header(page, "Content-Location"));
    }

    void archivePagePart_data() { LanguageRows(); }
    void archivePagePart() {
        QFETCH(QString, language);
        TParsed p = Parse(Resource(language));
        QVERIFY(p.Parts);
        GMimeObject* page = g_mime_multipart_get_part(p.Parts, 0);
        QCOMPARE(HeaderNames(page),
                 (QStringList{"Content-Disposition", "Content-Type", "Content-ID",
                              "Content-Location", "Content-Transfer-Encoding"}));
        const TLanguage& l = Language(language);
        QCOMPARE(Header(page, "Content-Disposition"), "inline; filename=" + l.Page);
        QCOMPARE(Header(page, "Content-Type"),
                 QStringLiteral("text/html; charset=%1; name=%2").arg(l.Charset, l.Page));
        QCOMPARE(Header(page, "Content-Transfer-Encoding"), QStringLiteral("quoted-printable"));

        // The page is really in its code page (the title's bytes), and decodes
        // to the title.
        GMimeDataWrapper* w = g_mime_part_get_content(GMIME_PART(page));
        std::unique_ptr<GMimeStream, TUnref> mem(g_mime_stream_mem_new());
        g_mime_data_wrapper_write_to_stream(w, mem.get());
        GByteArray* raw = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.get()));
        const QByteArray bytes(reinterpret_cast<const char*>(raw->data), qsizetype(raw->len));
        QVERIFY(bytes.contains(l.TitleBytes));
        char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(page));
        const QString html = QString::fromUtf8(text);
        g_free(text);
        QVERIFY(html.contains("<title>"));
        QVERIFY(html.simplified().contains(l.Title));
        for (int i = 1; i <= FigureCount; ++i) {
            QVERIFY(html.contains(l.Figure.arg(i)));
            QVERIFY(html.contains(QStringLiteral("src=\"img%1.jpg\"").arg(i)));
        }
        // No picture from a local drive, no local address anywhere.
        QVERIFY(!html.contains("background", Qt::CaseInsensitive));
        QVERIFY(!html.contains("file:", Qt::CaseInsensitive));
    }

    void archiveFigureParts_data() { LanguageRows(); }
    void archiveFigureParts() {
        QFETCH(QString, language);
        const QByteArray a = Resource(language);
        TParsed p = Parse(a);
        QVERIFY(p.Parts);
        const QString base = Header(g_mime_multipart_get_part(p.Parts, 0), "Content-Location");
        QVERIFY(!base.startsWith("file:"));
        for (int i = 1; i <= FigureCount; ++i) {
            const QString name = QStringLiteral("img%1.jpg").arg(i);
            GMimeObject* part = g_mime_multipart_get_part(p.Parts, i);
            QCOMPARE(HeaderNames(part),
                     (QStringList{"Content-Disposition", "Content-Type", "Content-Location",
                                  "Content-Transfer-Encoding"}));
            QCOMPARE(Header(part, "Content-Disposition"), "inline; filename=" + name);
            QCOMPARE(Header(part, "Content-Type"), "image/jpeg; name=" + name);
            // The page's relative name resolves to the part's address.
            QCOMPARE(QUrl(base).resolved(QUrl(name)).toString(), Header(part, "Content-Location"));
            QCOMPARE(Header(part, "Content-Transfer-Encoding"), QStringLiteral("Base64"));
        }
    }

    void archiveLineLengths_data() { LanguageRows(); }
    void archiveLineLengths() {
        QFETCH(QString, language);
        const QByteArray a = Resource(language);
        TParsed p = Parse(a);
        QVERIFY(p.Parts);
        const QList<QByteArray> bodies = RawBodies(a, g_mime_multipart_get_boundary(p.Parts));
        QCOMPARE(bodies.size(), 1 + FigureCount);
        // The page: seven-bit lines of at most 76 characters.
        for (const QByteArray& line : bodies[0].split('\n')) {
            QVERIFY2(line.size() <= 77, line.constData());
            QVERIFY(std::all_of(line.begin(), line.end(), [](char c) { return c > 0; }));
        }
        for (int i = 1; i <= FigureCount; ++i) {
            // The last content line is followed by an empty line, whose line end
            // belongs to the delimiter.
            QList<QByteArray> lines = bodies[i].split('\n');
            QVERIFY(lines.size() >= 2);
            QCOMPARE(lines.takeLast(), QByteArray());
            for (qsizetype k = 0; k < lines.size(); ++k) {
                QVERIFY(lines[k].endsWith('\r'));
                const qsizetype len = lines[k].size() - 1;
                if (k + 1 < lines.size())
                    QCOMPARE(len, 64);
                else
                    QVERIFY(len > 0 && len <= 64);
                QVERIFY(QRegularExpression("^[A-Za-z0-9+/=]*\r$").match(lines[k]).hasMatch());
            }
        }
    }

    void archiveFiguresAreBaselineJpegs_data() { LanguageRows(); }
    void archiveFiguresAreBaselineJpegs() {
        QFETCH(QString, language);
        const TWebArchive archive = ReadWebArchive(Resource(language));
        QCOMPARE(int(archive.Resources.size()), FigureCount);
        for (int i = 0; i < FigureCount; ++i) {
            const TArchiveResource& r = archive.Resources[size_t(i)];
            QCOMPARE(r.MimeType, QByteArray("image/jpeg"));
            QVERIFY(r.Data.startsWith("\xFF\xD8"));
            QVERIFY2(r.Data.contains("\xFF\xC0"), "no baseline frame header");
            QVERIFY2(!r.Data.contains("\xFF\xC2"), "progressive frame header");
            const QImage image = QImage::fromData(r.Data, "JPEG");
            QCOMPARE(image.size(), FigureSize(i));
            // A picture of the graph, not an empty frame: several colours.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    colours.insert(image.pixel(x, y) & 0xF0F0F0);
            QVERIFY2(colours.size() > 4, qPrintable(r.Location.toString()));
            // The pictures carry no words: every language shows the same ones.
            QCOMPARE(r.Data, ReadWebArchive(Resource("ru")).Resources[size_t(i)].Data);
        }
    }

    void readWebArchiveRejectsWhatIsNotOne_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("hello\r\n");
        QTest::newRow("single part") << QByteArray("Content-Type: text/html\r\n\r\n<p>x</p>\r\n");
        QTest::newRow("multipart without a page")
            << QByteArray("Content-Type: multipart/related; boundary=b\r\n\r\n--b\r\n"
                          "Content-Type: image/jpeg\r\n\r\nxx\r\n--b--\r\n");
        QTest::newRow("truncated archive") << Resource().left(3000);
    }
    void readWebArchiveRejectsWhatIsNotOne() {
        QFETCH(QByteArray, bytes);
        try {
            const TWebArchive archive = ReadWebArchive(bytes);
            // A truncated archive still has its page; it must not crash.
            QVERIFY(!archive.Html.isEmpty());
        } catch (const std::runtime_error&) {
        }
    }

    // ---- The web archive module ----

    // Folders given by name: "empty" (no module), "not a library" (a file of
    // the module's name that is no library), "module" (the build's module).
    void loadWebArchiveModule_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("loads");
        QTest::newRow("no folders") << QStringList{} << false;
        QTest::newRow("folder without the module") << QStringList{"empty"} << false;
        QTest::newRow("a file that is not a library") << QStringList{"not a library"} << false;
        QTest::newRow("found after a folder without it") << QStringList{"empty", "module"} << true;
    }
    void loadWebArchiveModule() {
        QFETCH(QStringList, folders);
        QFETCH(bool, loads);
        QTemporaryDir empty;
        QTemporaryDir bad;
        {
            QFile junk(QDir(bad.path()).filePath(KV_WEBARCHIVE_FILE));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a shared library\n");
        }
        const QMap<QString, QString> paths{{"empty", empty.path()},
                                           {"not a library", bad.path()},
                                           {"module", QCoreApplication::applicationDirPath()}};
        QStringList dirs;
        for (const QString& f : folders)
            dirs << paths[f];

        QString error;
        TReadWebArchiveFn* read = LoadWebArchiveModule(dirs, &error);
        if (!loads) {
            QVERIFY(!read);
            // The reason names the module, and the folder where it was looked
            // for or the file that failed to load.
            QVERIFY2(error.contains(KV_WEBARCHIVE_FILE), qPrintable(error));
            for (const QString& d : dirs)
                QVERIFY2(error.contains(d), qPrintable(error));
            return;
        }
        QVERIFY2(read, qPrintable(error));
        const QByteArray bytes = Resource();
        TWebArchive archive;
        QVERIFY2(read(&bytes, &archive, &error), qPrintable(error));
        QCOMPARE(archive.Resources.size(), Figures.size());
        // Refusals come back as text, not as an exception across the boundary.
        const QByteArray notOne("hello\r\n");
        QVERIFY(!read(&notOne, &archive, &error));
        QVERIFY(!error.isEmpty());
    }

    // The module is looked for only relative to the executable: in the
    // library folder of the installation and, in a build tree only, beside
    // it; never at a path of the machine the program was built on, and never
    // beside an installed program (whatever stands in /usr/bin).
    void webArchiveModuleOnlyBesideTheProgram() {
        const QString appDir = QCoreApplication::applicationDirPath();
        const QStringList dirs = WebArchiveModuleDirs();
        QCOMPARE(dirs.size(), 2);
        QCOMPARE(dirs[0], appDir);
        QVERIFY2(dirs[1].startsWith(QDir::cleanPath(appDir + "/..") + "/"), qPrintable(dirs[1]));
        QVERIFY2(dirs[1].endsWith("/kvartalis"), qPrintable(dirs[1]));

        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("usr/bin"));
        const QStringList installed = WebArchiveModuleDirs(root.filePath("usr/bin/kvartalis"));
        QCOMPARE(installed.size(), 1);
        QVERIFY2(installed[0].startsWith(root.filePath("usr/lib")), qPrintable(installed[0]));
        QVERIFY(QDir(root.path()).mkpath("usr/bin/CMakeFiles/kvartalis.dir"));
        QCOMPARE(WebArchiveModuleDirs(root.filePath("usr/bin/kvartalis")).value(0),
                 root.filePath("usr/bin"));
    }

    // ---- The folder: GetTempDir and WithTrailingSeparator ----

    void addBackslash_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString longPath = "/" + QString(300, 'x');
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("control chars only") << "\t\r\n\x01"
                                            << "";
        QTest::newRow("folder") << "/tmp/a"
                                << "/tmp/a/";
        QTest::newRow("trailing separator") << "/tmp/a/"
                                            << "/tmp/a/";
        QTest::newRow("blanks around, trailing separator") << "  /tmp/a/ \t"
                                                           << "/tmp/a/";
        QTest::newRow("blanks inside kept") << " /tmp/my dir "
                                            << "/tmp/my dir/";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("relative") << "tmp"
                                  << "tmp/";
        QTest::newRow("longer than 255") << longPath << longPath + "/";
        QTest::newRow("non-ASCII") << " /tmp/Теория"
                                   << "/tmp/Теория/";
    }
    void addBackslash() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(WithTrailingSeparator(path), expected);
    }

    void getTempDir_data() {
        QTest::addColumn<QByteArray>("name"); // empty: "temp" unset
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("tmpdir"); // empty: TMPDIR unset
        QTest::addColumn<QString>("expected");  // "own": the user's own folder
        // XDG_RUNTIME_DIR: "" unset, "private" a folder of the user's only,
        // "open" one that others may write, "missing" a path with nothing at it.
        QTest::addColumn<QString>("runtime");
        const QByteArray longValue = "/var/" + QByteArray(400, 'q');
        QTest::newRow("lower case")
            << QByteArray("temp") << QByteArray("/srv/t") << QByteArray() << "/srv/t"
            << "private";
        QTest::newRow("upper case")
            << QByteArray("TEMP") << QByteArray("/srv/u") << QByteArray() << "/srv/u"
            << "";
        QTest::newRow("mixed case")
            << QByteArray("TeMp") << QByteArray("/srv/m") << QByteArray() << "/srv/m"
            << "";
        QTest::newRow("value kept as set")
            << QByteArray("temp") << QByteArray(" /srv/b/ ") << QByteArray() << " /srv/b/ "
            << "";
        QTest::newRow("longer than 255") << QByteArray("temp") << longValue << QByteArray()
                                         << QString::fromLatin1(longValue) << "";
        QTest::newRow("unset, TMPDIR")
            << QByteArray() << QByteArray() << QByteArray("/srv/d") << "/srv/d"
            << "private";
        QTest::newRow("empty, TMPDIR")
            << QByteArray("temp") << QByteArray() << QByteArray("/srv/e") << "/srv/e"
            << "";
        QTest::newRow("blank, TMPDIR")
            << QByteArray("TEMP") << QByteArray(" \t ") << QByteArray("/srv/f") << "/srv/f"
            << "";
        QTest::newRow("nothing named, private runtime folder")
            << QByteArray() << QByteArray() << QByteArray() << "runtime"
            << "private";
        QTest::newRow("nothing named, runtime folder open to others")
            << QByteArray() << QByteArray() << QByteArray() << "own"
            << "open";
        QTest::newRow("nothing named, runtime folder missing")
            << QByteArray() << QByteArray() << QByteArray() << "own"
            << "missing";
        QTest::newRow("nothing named, no runtime folder")
            << QByteArray() << QByteArray() << QByteArray() << "own"
            << "";
        QTest::newRow("blank, blank TMPDIR")
            << QByteArray("temp") << QByteArray("  ") << QByteArray(" ") << "own"
            << "";
    }
    void getTempDir() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, tmpdir);
        QFETCH(QString, expected);
        QFETCH(QString, runtime);
        TTempEnv env;
        if (!name.isEmpty())
            setenv(name.constData(), value.constData(), 1);
        if (tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        QTemporaryDir runtimeDir;
        if (runtime == "open")
            QFile::setPermissions(runtimeDir.path(), QFileDevice::Permissions(0x7777));
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR",
                    QFile::encodeName(runtime == "missing" ? runtimeDir.filePath("gone")
                                                           : runtimeDir.path()));
        if (expected == "runtime")
            expected = runtimeDir.path();
        else if (expected == "own")
            expected = OwnFolderInSystemTemp();
        QCOMPARE(GetTempDir(), expected);
    }

    // The folder of the user's own: made private when missing, taken when it
    // is a real folder of this user's that nobody else may write, refused
    // otherwise (a link is not followed).
    void ownTempDir_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: made") << "missing" << true;
        QTest::newRow("private folder") << "private" << true;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("link to a private folder") << "link" << false;
        QTest::newRow("a plain file") << "file" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
    }
    void ownTempDir() {
        QFETCH(QString, scene);
        QFETCH(bool, usable);
        if (scene == "foreign" && !test::CanActForOtherUsers())
            QSKIP("planting another user's folder needs root");
        QTemporaryDir base;
        QTemporaryDir elsewhere;
        const QString own =
            base.filePath(QStringLiteral("kvartalis-%1").arg(qulonglong(::geteuid())));
        const QByteArray path = QFile::encodeName(own);
        if (scene == "private" || scene == "open" || scene == "foreign")
            QVERIFY(::mkdir(path.constData(), 0700) == 0);
        if (scene == "open")
            QVERIFY(::chmod(path.constData(), 0777) == 0);
        if (scene == "foreign")
            QVERIFY(::chown(path.constData(), test::kForeignUid, test::kForeignUid) == 0);
        if (scene == "link")
            QVERIFY(QFile::link(elsewhere.path(), own));
        if (scene == "file")
            QVERIFY(QFile(own).open(QIODevice::WriteOnly));

        const mode_t oldMask = ::umask(022);
        QString got, error;
        try {
            got = OwnTempDir(base.path());
        } catch (const std::runtime_error& e) {
            error = QString::fromUtf8(e.what());
        }
        ::umask(oldMask);
        if (!usable) {
            QVERIFY2(error.contains(own), qPrintable(error));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(got, own);
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    // ---- The file written ----

    void writesTheResourceByteForByte() {
        QTemporaryDir dir;
        const QString folder = WithTrailingSeparator(dir.path());
        const QString path = WriteTheoryFile(folder);
        QCOMPARE(path, folder + "theory.mht");
        QCOMPARE(ReadAll(path), Resource());
        // The English beside it, under its own name; the Russian stays.
        const QString english = WriteTheoryFile(folder, "en");
        QCOMPARE(english, folder + "theory_en.mht");
        QCOMPARE(ReadAll(english), Resource("en"));
        QCOMPARE(ReadAll(path), Resource());
        QVERIFY(Resource("en") != Resource());
    }

    // The language codes the program may hand in: Russian for Russian,
    // English for anything else.
    void theoryLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << "ru"
                            << "ru";
        QTest::newRow("en") << "en"
                            << "en";
        QTest::newRow("locale name ru_RU") << "ru_RU"
                                           << "ru";
        QTest::newRow("BCP 47 ru-RU") << "ru-RU"
                                      << "ru";
        QTest::newRow("upper case, blanks") << " RU "
                                            << "ru";
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("another language") << "de"
                                          << "en";
        QTest::newRow("a language starting with ru") << "rue"
                                                     << "en";
        QTest::newRow("empty") << ""
                               << "en";
    }
    void theoryLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(TheoryLanguage(code), expected);
        QCOMPARE(TheoryArchive(code), Resource(expected));
        QCOMPARE(TheoryFileName(code), expected == "ru" ? "theory.mht" : "theory_en.mht");
    }

    void twoWritesInARow() {
        QTemporaryDir dir;
        const QString folder = WithTrailingSeparator(dir.path());
        WriteTheoryFile(folder);
        QFile::remove(folder + "theory.mht");
        QFile(folder + "theory.mht").open(QIODevice::WriteOnly); // an empty leftover
        const QString path = WriteTheoryFile(folder);
        QCOMPARE(ReadAll(path), Resource());
        WriteTheoryFile(folder);
        QCOMPARE(ReadAll(path), Resource());
        // No half-written or temporary files left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"theory.mht"});
    }

    void plantedLinkIsReplacedNotFollowed() {
        QTemporaryDir dir;
        QTemporaryDir other;
        const QString folder = WithTrailingSeparator(dir.path());
        const QString victim = other.filePath("precious.txt");
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        QVERIFY(QFile::link(victim, folder + "theory.mht"));
        const QString path = WriteTheoryFile(folder);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(ReadAll(path), Resource());
        QCOMPARE(ReadAll(victim), QByteArray("keep me"));
    }

    void danglingLinkIsReplaced() {
        QTemporaryDir dir;
        const QString folder = WithTrailingSeparator(dir.path());
        const QString nowhere = dir.filePath("no/such/file");
        QVERIFY(QFile::link(nowhere, folder + "theory.mht"));
        WriteTheoryFile(folder);
        QVERIFY(!QFileInfo(folder + "theory.mht").isSymLink());
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void unwritableFolderRaisesReadableError_data() {
        QTest::addColumn<QString>("sub"); // under a fresh temporary folder
        QTest::newRow("no such folder") << "missing/";
        QTest::newRow("target is a folder") << "";
    }
    void unwritableFolderRaisesReadableError() {
        QFETCH(QString, sub);
        QTemporaryDir dir;
        const QString folder = WithTrailingSeparator(dir.path()) + sub;
        if (sub.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir("theory.mht"));
        try {
            WriteTheoryFile(folder);
            QFAIL("no error raised");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(folder + "theory.mht"), e.what());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A shared folder with the sticky bit where another user's files hold the
    // name: the page still comes, from a private folder of the session's own,
    // the same on every click.
    void anotherUsersFileInASharedFolder() {
        if (!test::CanActForOtherUsers())
            QSKIP("planting another user's file needs root");
        TSharedFolder shared;
        QVERIFY(shared.Plant("theory.mht"));
        const QString folder = shared.Folder();
        const QString record = folder + "shown";

        const int status = test::RunAsOtherUser([&] {
            TTempEnv env;
            qputenv("TMPDIR", QFile::encodeName(folder));
            QStringList paths;
            for (int click = 0; click < 3; ++click) {
                try {
                    const TTheoryPage page = WriteTheoryPage();
                    if (page.Bytes != Resource() || ReadAll(page.Path) != Resource())
                        return false;
                    paths << page.Path;
                } catch (const std::exception&) {
                    return false;
                }
            }
            QFile f(record);
            return f.open(QIODevice::WriteOnly) && f.write(paths.join('\n').toUtf8()) > 0;
        });
        if (status == 2)
            QSKIP("cannot change to another user");
        QCOMPARE(status, 0);
        const QStringList paths = QString::fromUtf8(ReadAll(record)).split('\n');
        QCOMPARE(paths.size(), 3);
        QCOMPARE(paths[1], paths[0]);
        QCOMPARE(paths[2], paths[0]);
        QVERIFY2(paths[0].startsWith(folder + "kvartalis-"), qPrintable(paths[0]));
        QCOMPARE(ReadAll(folder + "theory.mht"), QByteArray("theirs"));
        QCOMPARE(Entries(shared.Dir.path()), (QStringList{"shown", "theory.mht"}));
    }

    // Another account can plant what it likes where the file usually goes (a
    // folder or link at kvartalis-<uid>, a folder or FIFO at theory.mht): the
    // page is written into a fresh folder nobody else may enter, made once for
    // the session, and nothing planted is followed or touched.
    void fallsBackToAPrivateFolder_data() {
        QTest::addColumn<QString>("scene");
        QTest::newRow("own folder is a link") << "link";
        QTest::newRow("own folder open to others") << "open";
        QTest::newRow("own folder is a file") << "file";
        QTest::newRow("theory.mht is a folder") << "folder at name";
        QTest::newRow("theory.mht is a FIFO") << "fifo at name";
    }
    void fallsBackToAPrivateFolder() {
        QFETCH(QString, scene);
        TTempEnv env;
        qunsetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        QTemporaryDir elsewhere;
        const QString folder = WithTrailingSeparator(base.path());
        const QString own = folder + QStringLiteral("kvartalis-%1").arg(qulonglong(::geteuid()));
        const QByteArray ownPath = QFile::encodeName(own);
        if (scene.endsWith("at name")) {
            // The environment names the folder: the name is planted in it.
            qputenv("TMPDIR", QFile::encodeName(base.path()));
            const QByteArray name = QFile::encodeName(folder + "theory.mht");
            if (scene == "folder at name")
                QVERIFY(::mkdir(name.constData(), 0777) == 0);
            else
                QVERIFY(::mkfifo(name.constData(), 0666) == 0);
        } else {
            qunsetenv("TMPDIR");
            if (scene == "link")
                QVERIFY(QFile::link(elsewhere.path(), own));
            if (scene == "open") {
                QVERIFY(::mkdir(ownPath.constData(), 0700) == 0);
                QVERIFY(::chmod(ownPath.constData(), 0777) == 0);
            }
            if (scene == "file")
                QVERIFY(QFile(own).open(QIODevice::WriteOnly));
        }
        const QStringList before =
            QDir(base.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

        TTheoryPage first, second;
        try {
            first = WriteTheoryPage(base.path());
            second = WriteTheoryPage(base.path());
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(first.Bytes, Resource());
        QCOMPARE(ReadAll(first.Path), Resource());
        QCOMPARE(second.Path, first.Path);
        const QFileInfo made(QFileInfo(first.Path).path());
        QCOMPARE(made.path(), base.path());
        QVERIFY2(made.fileName().startsWith("kvartalis-") && !made.isSymLink(),
                 qPrintable(first.Path));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(made.filePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(st.st_uid, ::geteuid());
        QVERIFY(QDir(elsewhere.path()).isEmpty());

        // What the program made goes when it ends; what was planted stays.
        RemoveTheoryFiles();
        QCOMPARE(
            QDir(base.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            before);
    }

    // In the normal case too, nothing the program made outlives it: the file,
    // and the folder of the user's own when this run created it. A file that
    // is no longer the one written (replaced by someone) stays.
    void removesWhatItMade_data() {
        QTest::addColumn<QString>("scene");
        QTest::newRow("own folder made") << "own";
        QTest::newRow("named folder") << "named";
        QTest::newRow("file replaced since") << "replaced";
    }
    void removesWhatItMade() {
        QFETCH(QString, scene);
        TTempEnv env;
        qunsetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        if (scene == "own")
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", QFile::encodeName(base.path()));
        const TTheoryPage page = WriteTheoryPage(base.path());
        QCOMPARE(ReadAll(page.Path), Resource());
        if (scene == "replaced") {
            // Made while the written file still exists, so it is another file.
            const QString other = base.filePath("other");
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("someone's") == 9);
            f.close();
            QVERIFY(::rename(QFile::encodeName(other).constData(),
                             QFile::encodeName(page.Path).constData()) == 0);
        }
        RemoveTheoryFiles();
        const QStringList left =
            QDir(base.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (scene == "replaced")
            QCOMPARE(left, QStringList{"theory.mht"});
        else
            QCOMPARE(left, QStringList{});
    }

    // ---- The view ----

    void viewShowsTitleAndAllFigures_data() { LanguageRows(); }
    void viewShowsTitleAndAllFigures() {
        QFETCH(QString, language);
        const TLanguage& l = Language(language);
        QTemporaryDir dir;
        TTheoryView view;
        view.resize(684, 595);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Two clicks: the file is written twice and the page shown each time.
        for (int click = 0; click < 2; ++click) {
            view.Navigate(WriteTheoryFile(WithTrailingSeparator(dir.path()), language));
            QCOMPARE(view.documentTitle().simplified(), l.Title);
            QVERIFY(view.toPlainText().contains(l.Title));
            QTextDocument* doc = view.document();
            // Every picture the page names resolves to its figure.
            QList<QString> names;
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat())
                        names << it.fragment().charFormat().toImageFormat().name();
            QCOMPARE(names.size(), FigureCount);
            for (int i = 0; i < FigureCount; ++i) {
                const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(names[i]));
                QVERIFY2(r.canConvert<QImage>(), qPrintable(names[i]));
                QCOMPARE(r.value<QImage>().size(), FigureSize(i));
            }
        }
        // Scrolled to each figure, the view shows its colours (a missing
        // picture is drawn as a small grey placeholder).
        for (int i = 0; i < FigureCount; ++i) {
            QTextCursor c(view.document());
            c.setPosition(view.toPlainText().indexOf(l.Figure.arg(i + 1)));
            view.setTextCursor(c);
            view.ensureCursorVisible();
            const QImage shot = view.grab().toImage();
            int coloured = 0;
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2) {
                    const QColor px = shot.pixelColor(x, y);
                    if (std::abs(px.red() - px.green()) > 40 ||
                        std::abs(px.green() - px.blue()) > 40)
                        ++coloured;
                }
            QVERIFY2(coloured > 50, qPrintable(QString("figure %1: %2").arg(i + 1).arg(coloured)));
        }
    }

    // The view shows the bytes it wrote: the file is never opened again by
    // name, where whoever may write the folder could have swapped it for a
    // page of theirs or a FIFO. inotify sees every open of the folder's files.
    void viewShowsTheBytesWrittenWithoutReopening_data() { LanguageRows(); }
    void viewShowsTheBytesWrittenWithoutReopening() {
        QFETCH(QString, language);
        const TLanguage& l = Language(language);
        const QString name = TheoryFileName(language);
        TTempEnv env;
        QTemporaryDir dir;
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        QVERIFY(::inotify_add_watch(fd, QFile::encodeName(dir.path()).constData(),
                                    IN_OPEN | IN_MOVED_TO) >= 0);
        TTheoryView view;
        if (language == "ru")
            view.ShowTheory(); // the default
        else
            view.ShowTheory(language);
        QCOMPARE(view.documentTitle().simplified(), l.Title);
        // The file is written once the page is out (events of the loop).
        QTRY_VERIFY(QFileInfo::exists(dir.filePath(name)));
        QStringList opened, movedIn;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                (e->mask & IN_OPEN ? opened : movedIn) << name;
                p += sizeof(inotify_event) + e->len;
            }
        ::close(fd);
        QCOMPARE(movedIn, QStringList{name});
        QVERIFY2(!opened.contains(name), qPrintable(opened.join(", ")));
        QCOMPARE(ReadAll(dir.filePath(name)), Resource(language));
        RemoveTheoryFiles();
    }

    // The file is written after the page is shown, but always: for every
    // language shown before the event loop ran, and when the view goes first.
    void viewWritesEveryLanguageShown_data() {
        QTest::addColumn<bool>("viewGoesAtOnce");
        QTest::newRow("event loop") << false;
        QTest::newRow("view goes at once") << true;
    }
    void viewWritesEveryLanguageShown() {
        QFETCH(bool, viewGoesAtOnce);
        TTempEnv env;
        QTemporaryDir dir;
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        auto view = std::make_unique<TTheoryView>();
        view->ShowTheory("ru");
        view->ShowTheory("en");
        QCOMPARE(view->documentTitle().simplified(), Language("en").Title);
        if (viewGoesAtOnce) {
            view.reset();
            QCOMPARE(Entries(dir.path()), (QStringList{"theory.mht", "theory_en.mht"}));
        } else {
            QTRY_COMPARE(Entries(dir.path()), (QStringList{"theory.mht", "theory_en.mht"}));
        }
        QCOMPARE(ReadAll(dir.filePath("theory.mht")), Resource("ru"));
        QCOMPARE(ReadAll(dir.filePath("theory_en.mht")), Resource("en"));
        view.reset();
        RemoveTheoryFiles();
        QCOMPARE(Entries(dir.path()), QStringList{});
    }

    void viewOfAMissingFileShowsANotice() {
        TTheoryView view;
        view.Navigate("/nonexistent/theory.mht");
        QVERIFY(view.toPlainText().contains("/nonexistent/theory.mht"));
    }
};

QTEST_MAIN(TestTheory)
#include "test_theory.moc"
