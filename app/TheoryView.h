// The theory view: the embedded article, shown from the bytes the program
// holds and written to "theory.mht" (the English one to "theory_en.mht") in
// the temporary folder for whoever else reads it. It is our own small layer over a rich-text
// browser, not a web engine: it reads a web archive (multipart/related, RFC 2557) with GMime, in a
// module loaded on first use (WebArchive.h), and gives the document the
// pictures under the addresses the page uses as it lays the page out. Scripts,
// styles sheets beyond what QTextDocument understands, and links out of the
// archive are not supported.
#pragma once

#include "WebArchive.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kv {

// Parses a web archive. Throws std::runtime_error when the bytes are not a
// multipart archive with an HTML page, or when the module that parses it
// (WebArchive.h) cannot be loaded; the module is loaded on the first call.
TWebArchive ReadWebArchive(const QByteArray& bytes);

// Loads the web archive module from the first of dirs that holds it and
// returns its entry point; on failure returns null with a readable reason in
// *error. ReadWebArchive calls it once, with WebArchiveModuleDirs().
TReadWebArchiveFn* LoadWebArchiveModule(const QStringList& dirs, QString* error);
// Where the program looks for the web archive module, relative to its own
// executable only: where the installation puts it and, in a build tree only
// (the program's folder holds CMake's CMakeFiles/<program>.dir), beside it,
// where the module is built or copied for the tests; never beside an
// installed program (/usr/bin). Empty before the application object exists.
QStringList WebArchiveModuleDirs();
// The same for the program at the path given.
QStringList WebArchiveModuleDirs(const QString& program);

// A picture of a web archive, decoded when first asked for, by whichever
// thread asks first (the others wait for it). At a device pixel ratio above 1
// the article's own figures are drawn again at that ratio instead (the page
// gives their size, so they show as large and crisp): known by their name and
// the size their header gives, they are never decoded.
class TArchivePicture {
public:
    TArchivePicture(TArchiveResource resource, int ratio);
    // Null when the data is not a picture.
    QImage Image() const;

private:
    QImage Decode() const;

    TArchiveResource FResource;
    int FRatio;
    mutable std::once_flag FOnce;
    mutable QImage FImage;
};

// A web archive made ready to show: its page, the page's address, and its
// pictures under every address the page may name them by (Content-Location,
// "cid:" + Content-ID). Made without widgets, so on any thread.
struct TTheoryContent {
    QString Html;
    QUrl PageLocation;
    std::vector<std::pair<QUrl, std::shared_ptr<const TArchivePicture>>> Pictures;
};
// Reads the archive with ReadWebArchive (and throws as it does); the pictures
// are decoded for a screen of that ratio when asked for.
TTheoryContent PrepareTheoryContent(const QByteArray& bytes, int ratio);
// Starts making the embedded article in that language ready for a view of
// that device pixel ratio on a worker thread (the window calls it once it is
// up), so that the first ShowTheory finds the work done. ShowTheory starts
// the worker itself when it was not started, waits for the page under way,
// and decodes the pictures the worker has not reached yet. One language and
// ratio is kept at a time, with its pictures.
void PrepareTheory(const QString& language, int ratio);
// Stops the workers PrepareTheory and ShowTheory started once each is done
// with the picture in hand, and waits for them: the figures are drawn with
// fonts and the program's texts, which a change of language replaces and the
// application object takes with it. The view decodes what they leave when it
// needs it. The main window and the view call it as they go.
void StopPreparingTheory();

// Shows a web archive (multipart/related) read from a file.
class TTheoryView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TTheoryView(QWidget* parent = nullptr);
    // Writes the file ShowTheory left to write, if any, and stops the workers
    // (StopPreparingTheory).
    ~TTheoryView() override;
    // Reads and shows the archive at path; shows it again on every call. A file
    // that cannot be read or parsed shows a short notice instead, as a browser
    // shows its error page; nothing is thrown.
    void Navigate(const QString& path);
    // Shows the embedded article in that language ("ru" or "en",
    // TheoryLanguage), made ready by PrepareTheory, and writes it with
    // WriteTheoryPage for whoever else reads it once the page has been
    // painted (the view never opens that file); when nothing can be written
    // the page is shown all the same. When the article cannot be shown, the
    // file is written first and the notice names it.
    void ShowTheory(const QString& language = QStringLiteral("ru"));
    // Shows an archive held in memory; name is what a notice calls it.
    void ShowArchive(const QByteArray& bytes, const QString& name);

    // The pictures of the page shown (the document asks as it lays the page
    // out and paints it); other resources as QTextBrowser loads them.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // The file ShowTheory left to write.
    void customEvent(QEvent* event) override;

private:
    void ShowNotice(const QString& name, const QString& reason);
    void ShowContent(const std::shared_ptr<const TTheoryContent>& content);
    // The device pixel ratio the figures are drawn for.
    int FigureRatio() const;
    void WritePending();

    std::shared_ptr<const TTheoryContent> FContent; // the page shown
    QStringList FPendingWrites;                     // the languages of the files still to write
};

} // namespace kv
