// Web addresses the program opens. They are set at build time (CMake cache
// variables KVARTALIS_BUY_URL, KVARTALIS_HOME_URL, KVARTALIS_OPT_URL,
// KVARTALIS_MAIL); this is the one place the code reads them.
#pragma once

namespace kv::settings {

inline constexpr const char* BuyUrl = KVARTALIS_BUY_URL;
inline constexpr const char* HomeUrl = KVARTALIS_HOME_URL;
inline constexpr const char* OptimizationUrl = KVARTALIS_OPT_URL;
inline constexpr const char* AuthorMail = KVARTALIS_MAIL;
inline constexpr const char* Version = KVARTALIS_VERSION;

} // namespace kv::settings
