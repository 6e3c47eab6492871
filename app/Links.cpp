#include "Links.h"

#include <QDesktopServices>
#include <QUrl>

namespace kv {

namespace {
TOpenLinkHandler& Handler() {
    static TOpenLinkHandler handler;
    return handler;
}
} // namespace

void OpenLink(const QString& target) {
    if (Handler()) {
        Handler()(target);
        return;
    }
    QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

TOpenLinkHandler SetOpenLinkHandler(TOpenLinkHandler handler) {
    TOpenLinkHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

} // namespace kv
