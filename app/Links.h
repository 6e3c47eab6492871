// Opening web addresses and mail links. Everything the program opens goes
// through OpenLink, never through a shell; tests replace the handler.
#pragma once

#include <functional>

#include <QString>

namespace kv {

using TOpenLinkHandler = std::function<void(const QString& target)>;

// Hands the target to the desktop (default browser or mail program). The
// result is not looked at.
void OpenLink(const QString& target);

// Replaces the handler (an empty one restores the desktop's); returns the old one.
TOpenLinkHandler SetOpenLinkHandler(TOpenLinkHandler handler);

} // namespace kv
