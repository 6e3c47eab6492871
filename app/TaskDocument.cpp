/*
 * Turns problems into text and files and back, keeps the user's settings, and remembers where the
 * current problem came from. TTaskDocument holds the source, the typed text and, for a file or an
 * example, a copy of the task as loaded; IsModified compares the task on hand with that copy
 * through SameProblem. Each settings function opens the file anew through UserSettings, and a null
 * result means defaults when reading and no write when saving.
 */
#include "TaskDocument.h"

#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "KvApplication.h"
#include "Language.h"
#include "LpFile.h"
#include "NumberText.h"
#include "ReplaceFileDevice.h"
#include "Report.h"

namespace kv {

namespace {

// A missing coefficient counts as zero, so short vectors need no padding before they are compared
// or shown.
double Column(const TVector& v, std::size_t j) {
    return j < v.size() ? v[j] : 0.0;
}

// Looks at the first two columns only: {3} equals {3, 0}, and a third entry makes no difference.
bool SameColumns(const TVector& a, const TVector& b) {
    return Column(a, 0) == Column(b, 0) && Column(a, 1) == Column(b, 1);
}

// Decodes bytes in the file system's encoding, the reverse of the encodeName in ReadProblemFile,
// so file names within a message come out readable.
QString FromLocalText(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

const QString kRecentKey = QStringLiteral("RecentFiles");
const QString kLanguageKey = QStringLiteral("language");
const QString kFitViewKey = QStringLiteral("fitView");
const QString kSafeColoursKey = QStringLiteral("SafeColours");

// Before the reader's message, which names the file (and the line) and says
// what is wrong.
QString CannotOpenProblem(const std::string& message) {
    return QCoreApplication::translate("TaskDocument", "Cannot open the problem.\n") +
           FromLocalText(message);
}

// The user's settings, or none when the file is no regular file or is larger
// than settings of this program ever grow (a recent list of 8 names is a few
// kilobytes): the program then starts with its defaults and leaves the file
// alone, instead of reading it into memory.
std::unique_ptr<QSettings> UserSettings() {
    const QString fileName = SettingsFileName();
    const QFileInfo info(fileName);
    if (info.exists() && (!info.isFile() || info.size() > kMaxSettingsBytes))
        return nullptr;
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

} // namespace

// The coefficients are compared with missing ones as zero, but B and S must match in length too.
// Numbers are compared exactly, without a tolerance.
bool SameProblem(const TTask& a, const TTask& b) {
    if (a.FM != b.FM || a.FTaskType != b.FTaskType || a.S != b.S || a.B != b.B ||
        a.A.size() != b.A.size() || !SameColumns(a.C, b.C))
        return false;
    for (std::size_t i = 0; i < a.A.size(); ++i)
        if (!SameColumns(a.A[i], b.A[i]))
            return false;
    return true;
}

// Prefers the usual rounded form, but only if reading it back gives the very same number.
// Otherwise editing and re-reading the fields would change the problem, so the shortest form takes
// over, with its point replaced by the current decimal separator.
QString ValueText(double x) {
    const std::string& sep = DecimalSeparator();
    const std::string shown = FloatToStr(x, sep);
    const std::optional<double> back = TextToFloat(shown);
    if (back && *back == x)
        return QString::fromStdString(shown);
    QString shortest = QString::fromStdString(ShortestText(x));
    shortest.replace(QLatin1Char('.'), QString::fromStdString(sep));
    return shortest;
}

// The number of rows comes from FM, not from the size of A: with FM = 2 and one stored row, the
// second is shown as zeros.
TTaskText TaskTextOf(const TTask& task) {
    TTaskText text;
    for (int i = 0; i < task.FM; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // Both outcomes of the conditional give a temporary, whose life the reference extends to
        // the end of the loop body.
        const TVector& row = r < task.A.size() ? task.A[r] : TVector{};
        text.Rows.push_back(
            {ValueText(Column(row, 0)), ValueText(Column(row, 1)), ValueText(Column(task.B, r))});
    }
    text.C1 = ValueText(Column(task.C, 0));
    text.C2 = ValueText(Column(task.C, 1));
    return text;
}

bool ReadProblemFile(const QString& fileName, TTask& task, QString& error) {
    std::string message;
    if (ReadLpFile(QFile::encodeName(fileName).toStdString(), task, message))
        return true;
    error = CannotOpenProblem(message);
    return false;
}

// The callback returns false on a short write, so a partly written file is reported as a failure
// to WriteReplacing.
void WriteProblemFile(const QString& fileName, const TTask& task) {
    const QByteArray bytes = QByteArray::fromStdString(LpFileText(task));
    WriteReplacing(fileName,
                   [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

// QT_TRANSLATE_NOOP only marks the titles for translation; the lookup happens on each call, so the
// list follows the current language. The context "Examples" has to be the same in both places.
std::vector<TExample> Examples() {
    // In the order of a course: the outcomes first, then the textbook cases.
    struct TEntry {
        const char* File;
        const char* Title;
    };
    static const TEntry entries[] = {
        {"worked-example.lp", QT_TRANSLATE_NOOP("Examples", "Single optimum at a vertex")},
        {"alternative-optima.lp",
         QT_TRANSLATE_NOOP("Examples", "Optimum on a whole segment (infinitely many solutions)")},
        {"optimal-ray.lp", QT_TRANSLATE_NOOP("Examples", "Optimum on a ray")},
        {"unbounded.lp", QT_TRANSLATE_NOOP("Examples", "Unbounded objective function")},
        {"infeasible.lp", QT_TRANSLATE_NOOP("Examples", "Inconsistent constraints")},
        {"equality.lp", QT_TRANSLATE_NOOP("Examples", "An equality constraint")},
        {"single-point.lp", QT_TRANSLATE_NOOP("Examples", "A feasible region of one point")},
        {"degenerate-vertex.lp",
         QT_TRANSLATE_NOOP("Examples", "Degenerate vertex: three lines through one point")},
        {"zero-objective.lp", QT_TRANSLATE_NOOP("Examples", "Zero objective function")},
        {"glass-works.lp", QT_TRANSLATE_NOOP("Examples", "Production problem: a glass works")},
        {"paint-mix.lp", QT_TRANSLATE_NOOP("Examples", "Production problem: paints")},
        {"cheapest-mix.lp", QT_TRANSLATE_NOOP("Examples", "Diet problem: the cheapest mix")},
        {"integer-rounding.lp",
         QT_TRANSLATE_NOOP("Examples", "Whole numbers: rounding the optimum fails")},
    };
    std::vector<TExample> examples;
    for (const TEntry& e : entries)
        examples.push_back(
            {QString::fromLatin1(e.File), QCoreApplication::translate("Examples", e.Title)});
    return examples;
}

bool ReadExample(const TExample& example, TTask& task, QString& error) {
    const QString resource = QStringLiteral(":/examples/") + example.File;
    QFile source(resource);
    // The reader parses the bytes it is given: no copy of the example is
    // written anywhere.
    if (!source.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("TaskDocument", "Cannot open example %1: %2")
                    .arg(resource, source.errorString());
        return false;
    }
    std::string message;
    // The resource path is passed along as the name for the reader's messages.
    if (ReadLpText(source.readAll().toStdString(), resource.toStdString(), task, message))
        return true;
    error = CannotOpenProblem(message);
    return false;
}

// The generic location does not depend on the application or organisation name set in Qt, so the
// folder is spelled out here.
QString SettingsFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kvartalis/kvartalis.conf");
}

// A code with no available language gives an empty string, the same as when none was saved.
QString SavedLanguage() {
    const std::unique_ptr<QSettings> settings = UserSettings();
    if (!settings)
        return {};
    const QString code = settings->value(kLanguageKey).toString();
    return IsAvailableLanguage(code) ? code : QString();
}

void SaveLanguage(const QString& code) {
    if (const std::unique_ptr<QSettings> settings = UserSettings())
        settings->setValue(kLanguageKey, code);
}

namespace {

// A yes/no setting under `key`; `fallback` when never set or unreadable.
bool SavedFlag(const QString& key, bool fallback = false) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    return settings ? settings->value(key, fallback).toBool() : fallback;
}

void SaveFlag(const QString& key, bool on) {
    if (const std::unique_ptr<QSettings> settings = UserSettings())
        settings->setValue(key, on);
}

} // namespace

bool SavedFitView() {
    return SavedFlag(kFitViewKey);
}

void SaveFitView(bool fitted) {
    SaveFlag(kFitViewKey, fitted);
}

bool SavedSafeColours() {
    return SavedFlag(kSafeColoursKey);
}

void SaveSafeColours(bool on) {
    SaveFlag(kSafeColoursKey, on);
}

// The slash puts these keys into a group of their own, apart from the top-level ones such as
// "fitView".
bool SavedViewOption(const QString& key) {
    return SavedFlag(QStringLiteral("view/") + key);
}

void SaveViewOption(const QString& key, bool on) {
    SaveFlag(QStringLiteral("view/") + key, on);
}

QStringList TRecentFiles::Files() const {
    const std::unique_ptr<QSettings> settings = UserSettings();
    if (!settings)
        return {};
    QStringList files = settings->value(kRecentKey).toStringList();
    // Drops empty entries, then the list is cut to Capacity in case the file holds more.
    files.removeAll(QString());
    return files.mid(0, Capacity);
}

// Names are made absolute first, so one file reached by different relative paths is one entry.
// Adding b to a, b, c gives b, a, c; a new name in a full list pushes out the last.
void TRecentFiles::Add(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(path);
    files.prepend(path);
    if (const std::unique_ptr<QSettings> settings = UserSettings())
        settings->setValue(kRecentKey, files.mid(0, Capacity));
}

// Compares the text as it stands, without making it absolute, so the name must be spelled as Files
// returns it.
void TRecentFiles::Remove(const QString& fileName) {
    QStringList files = Files();
    files.removeAll(fileName);
    if (const std::unique_ptr<QSettings> settings = UserSettings())
        settings->setValue(kRecentKey, files);
}

// Each of the three setters also resets the fields of the other sources, so no file name or
// example title is left over from the previous problem.
void TTaskDocument::SetTyped(const TTaskText& text) {
    FSource = TSource::Typed;
    FFileName.clear();
    FExampleFile.clear();
    FExampleTitle.clear();
    FSaved.reset();
    FText = text;
}

void TTaskDocument::SetFile(const QString& fileName, const TTask& task, const TTaskText& text) {
    FSource = TSource::File;
    // Kept absolute so that a later change of the working directory does not alter which file is
    // meant.
    FFileName = QFileInfo(fileName).absoluteFilePath();
    FExampleFile.clear();
    FExampleTitle.clear();
    FSaved = task;
    FText = text;
}

void TTaskDocument::SetExample(const TExample& example, const TTask& task) {
    FSource = TSource::Example;
    FFileName.clear();
    FExampleFile = example.File;
    FExampleTitle = example.Title;
    FSaved = task;
    FText = TaskTextOf(task);
}

// A typed problem counts as modified because no saved copy exists. For a file or an example,
// undoing an edit by hand makes it unmodified again, since the values are compared and no flag is
// kept.
bool TTaskDocument::IsModified(const TTask& task) const {
    switch (FSource) {
    case TSource::None:
        return false;
    case TSource::Typed:
        return true;
    default:
        return !FSaved || !SameProblem(task, *FSaved);
    }
}

QString TTaskDocument::Title() const {
    QString name;
    switch (FSource) {
    case TSource::None:
        return ProgramTitle();
    case TSource::Typed:
        name = QCoreApplication::translate("TaskDocument", "Untitled");
        break;
    case TSource::File:
        name = QFileInfo(FFileName).fileName();
        break;
    case TSource::Example: {
        // The title in the language shown now.
        QString title = FExampleTitle;
        // The file name identifies the example, as the stored title may be in another language. If
        // no entry matches, the stored title is used.
        for (const TExample& example : Examples())
            if (example.File == FExampleFile)
                title = example.Title;
        name = QCoreApplication::translate("TaskDocument", "Example \"%1\"").arg(title);
        break;
    }
    }
    // Qt replaces the [*] with its modified mark, or with nothing, according to the window's
    // modified state.
    return name + QStringLiteral("[*] — ") + ProgramTitle();
}

// A file suggests its full path, an example only a bare name, as its source is a resource and not
// a folder on disk.
QString TTaskDocument::SuggestedFileName() const {
    switch (FSource) {
    case TSource::File:
        return FFileName;
    case TSource::Example:
        return FExampleFile;
    default:
        return QCoreApplication::translate("TaskDocument", "problem.lp");
    }
}

} // namespace kv
