// Whether a UTF-8 text holds a Cyrillic letter (U+0400..U+04FF, the bytes
// 0xD0..0xD3 followed by a continuation byte): how the tests tell that an
// English text has no Russian word left in it.
#pragma once

#include <cstddef>
#include <string>

namespace kv::test {

inline bool HasCyrillic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const unsigned char b = text[i], next = text[i + 1];
        if (b >= 0xD0 && b <= 0xD3 && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

} // namespace kv::test
