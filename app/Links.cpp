/*
 * Hands an address to a replaceable handler or, when none is set, to the desktop, and separately
 * makes a widget clickable through an event filter. The two parts do not call each other: the
 * onClick given to OnLinkClick decides what a click opens. The handler is one object shared by the
 * whole program.
 */
#include "Links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include "ErrorBox.h"

namespace kv {

namespace {

// Watches one widget's mouse releases; a child of the widget.
class TLinkClickFilter : public QObject {
public:
    TLinkClickFilter(QWidget* widget, std::function<void()> onClick)
        : QObject(widget), FWidget(widget), FOnClick(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != FWidget || event->type() != QEvent::MouseButtonRelease)
            return false;
        // The release comes to the widget that had the press, wherever the
        // pointer is by then.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton ||
            !FWidget->rect().contains(mouse->position().toPoint()))
            return false;
        // Returning true afterwards keeps this release from the widget's own mouse handling.
        FOnClick();
        return true;
    }

private:
    QWidget* FWidget;
    std::function<void()> FOnClick;
};

// Built on the first call. An empty handler tests false, which sends OpenLink to the desktop.
TOpenLinkHandler& Handler() {
    static TOpenLinkHandler handler;
    return handler;
}
} // namespace

void OpenLink(const QString& target) {
    const bool opened =
        Handler() ? Handler()(target) : QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
    if (!opened)
        ShowErrorMessage(
            QCoreApplication::translate("Links", "Cannot open the address\n%1\nNo program for it "
                                                 "was found. The address can be "
                                                 "copied from here.")
                .arg(target));
}

void OnLinkClick(QWidget* widget, std::function<void()> onClick) {
    // The widget owns the filter as its parent, so nothing here deletes it.
    widget->installEventFilter(new TLinkClickFilter(widget, std::move(onClick)));
}

TOpenLinkHandler SetOpenLinkHandler(TOpenLinkHandler handler) {
    TOpenLinkHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

} // namespace kv
