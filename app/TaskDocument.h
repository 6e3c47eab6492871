// The problem on hand as a document: where it came from (a problem file, one
// of the examples carried in the program, or the entry dialog), whether it
// differs from that, and the cells' texts as the user last typed them. Also
// the problem files themselves (reading, writing), the examples and the list
// of recent files. No widgets: the main window asks the questions and shows
// the messages.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "Task.h"
#include "TaskText.h"

namespace kv {

// Whether two tasks hold the same problem: count, task type, signs, and
// columns 0 and 1 of every row and of the objective, compared exactly. The
// surplus columns the entry dialog adds and the results of a solve do not count.
bool SameProblem(const TTask& a, const TTask& b);

// A cell's text for a value the user did not type: the number text with the
// user's decimal separator when it reads back as exactly the value, otherwise
// the shortest text that does (with the same separator). So OK in the entry
// dialog, with nothing changed, gives the very same doubles.
QString ValueText(double x);
// The texts of a problem that came from a file or an example.
TTaskText TaskTextOf(const TTask& task);

// Reads a problem file with the command-line tool's reader (ReadLpFile). On
// failure returns false, leaves task untouched and sets error to a message
// that names the file and says what is wrong.
bool ReadProblemFile(const QString& fileName, TTask& task, QString& error);
// Writes the problem (LpFileText) through WriteReplacing: a failure leaves an
// existing file whole and throws std::runtime_error naming the file.
void WriteProblemFile(const QString& fileName, const TTask& task);

// A problem carried in the program, from examples/ (Qt resources under
// ":/examples/"), with the title its menu item shows: what it teaches.
struct TExample {
    QString File;  // "glass-works.lp"
    QString Title; // "Production problem: a glass works", in the language shown
};
// The examples, their titles in the installed language.
std::vector<TExample> Examples();
// Reads an example as a problem file; false with the reader's message in
// error should the resource not be one.
bool ReadExample(const TExample& example, TTask& task, QString& error);

// The user's settings file: kvartalis/kvartalis.conf in the configuration
// folder (XDG_CONFIG_HOME, else ~/.config).
QString SettingsFileName();
// The language the user chose in the window's Language menu, kept in the
// settings under "language"; empty when none was chosen or the one kept is
// not a language the program speaks.
QString SavedLanguage();
void SaveLanguage(const QString& code);
// View › Fit view to region, kept in the settings under "fitView"; the
// classic view (false) when none was kept.
bool SavedFitView();
void SaveFitView(bool fitted);
// Whether the graph is drawn in the colour-blind safe colours (the View menu's
// "Colour-blind safe colours"), kept in the settings under "SafeColours"; off
// when never chosen.
bool SavedSafeColours();
void SaveSafeColours(bool on);
// A check item of the View menu kept in the settings under "view/<key>";
// false when it was never set.
bool SavedViewOption(const QString& key);
void SaveViewOption(const QString& key, bool on);
// Settings files beyond this size are not read: the defaults hold instead.
inline constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// The last opened or saved problem files, newest first, at most Capacity,
// kept in the user's settings (SettingsFileName). Every call reads or writes
// the settings, so two windows share one list.
class TRecentFiles {
public:
    static constexpr int Capacity = 8;
    QStringList Files() const;
    // Puts the file first (once; its absolute path) and drops the oldest
    // beyond Capacity.
    void Add(const QString& fileName);
    void Remove(const QString& fileName);
};

class TTaskDocument {
public:
    // Where the problem on hand came from.
    enum class TSource { None, Typed, File, Example };

    TSource Source() const { return FSource; }
    const QString& FileName() const { return FFileName; }
    const QString& ExampleFile() const { return FExampleFile; }
    // The texts of the problem's cells, as last typed or as filled in.
    const TTaskText& Text() const { return FText; }

    // A problem typed in the entry dialog (New task): in no file yet.
    void SetTyped(const TTaskText& text);
    // The problem on hand was changed in the entry dialog (Edit): the source
    // stays, and so does what it is compared with.
    void SetEdited(const TTaskText& text) { FText = text; }
    // The problem was read from or written to the file: it is the file's now.
    void SetFile(const QString& fileName, const TTask& task, const TTaskText& text);
    void SetExample(const TExample& example, const TTask& task);

    // Whether the problem on hand differs from its file or example; a typed
    // problem always does, no problem never does.
    bool IsModified(const TTask& task) const;
    // The window title, with Qt's "[*]" mark: "Kvartalis" without a problem,
    // "name.lp[*] — Kvartalis", "Example "..."[*] — Kvartalis",
    // "Untitled[*] — Kvartalis" (in the language shown).
    QString Title() const;
    // The name the save dialog offers: the file, the example's file name, or
    // "problem.lp" in the language shown.
    QString SuggestedFileName() const;

private:
    TSource FSource = TSource::None;
    QString FFileName;    // absolute; Source File
    QString FExampleFile; // Source Example
    QString FExampleTitle;
    std::optional<TTask> FSaved; // the problem as in the file or example
    TTaskText FText;
};

} // namespace kv
