// Messages of kvartalis-cli: the bytes of a problem file, of GLPK's complaints
// about it and of the arguments reach stderr only as printable UTF-8.
#include <cmath>
#include <cstdio>
#include <string>

#include "Commands.h"
#include "NumberText.h"

namespace kv::cli {

namespace {

void AppendEscape(std::string& out, const char* form, unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, form, value);
    out += buf;
}

// The length of the valid UTF-8 sequence at s[i] (shortest form, no
// surrogates, at most U+10FFFF), or 0 when the byte there does not start one.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    const auto at = [&](std::size_t k) -> unsigned {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
    };
    const unsigned b = at(i);
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return at(k) >= lo && at(k) <= hi;
    };
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned b = static_cast<unsigned char>(text[i]);
        const std::size_t n = SequenceLength(text, i);
        if (n == 0 || b < 0x20 || b == 0x7F) {
            // A byte that starts no character, or a C0 control or DEL.
            AppendEscape(out, "\\x%02X", b);
            i += 1;
        } else if (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // A C1 control (U+0080..U+009F): terminals take some for commands.
            AppendEscape(out, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

void Complain(const std::string& message) {
    std::fprintf(stderr, "%s\n", Printable(message).c_str());
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char ch : s) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (ch < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += static_cast<char>(ch); // UTF-8 passes through as it is
            }
        }
    }
    return out + "\"";
}

// "-0" is a number some readers take for something else: a negative zero is 0.
std::string JsonValue(double x) {
    return std::isfinite(x) ? ShortestText(x == 0 ? 0.0 : x) : "null";
}

} // namespace kv::cli
