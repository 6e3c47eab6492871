// Placeholder until the theory view lands.
#include "TheoryView.h"

#include <QDir>

namespace kv {

QString GetTempDir() { return QDir::tempPath(); }
QString AddBackslash(const QString& path) {
    const QString t = path.trimmed();
    if (t.isEmpty())
        return {};
    return t.endsWith('/') ? t : t + '/';
}
QString WriteTheoryFile(const QString& folder) { return folder + "theory.mht"; }
TTheoryView::TTheoryView(QWidget* parent) : QTextBrowser(parent) {}
void TTheoryView::Navigate(const QString&) {}

} // namespace kv
