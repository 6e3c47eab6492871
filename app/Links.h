// Opening web addresses and mail links. Everything the program opens goes
// through OpenLink, never through a shell; tests replace the handler.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace kv {

// Hands the target on; returns whether it was taken.
using TOpenLinkHandler = std::function<bool(const QString& target)>;

// Hands the target to the desktop (default browser or mail program). When
// nothing takes it (no browser), the error box says so, with the address to
// copy by hand.
void OpenLink(const QString& target);

// Makes the widget a link: onClick runs when the left mouse button, pressed on
// the widget, is released over it. A press dragged off the widget and released
// elsewhere does nothing, as with any button.
void OnLinkClick(QWidget* widget, std::function<void()> onClick);

// Replaces the handler (an empty one restores the desktop's); returns the old one.
TOpenLinkHandler SetOpenLinkHandler(TOpenLinkHandler handler);

} // namespace kv
