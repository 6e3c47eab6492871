#include "NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kv {

namespace {
std::string& SeparatorStorage() {
    static std::string sep = ".";
    return sep;
}
} // namespace

const std::string& DecimalSeparator() { return SeparatorStorage(); }
void SetDecimalSeparator(std::string sep) { SeparatorStorage() = std::move(sep); }

std::string FloatToStr(double x, const std::string& sep) {
    if (x == 0 || std::isnan(x))
        return "0";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    const bool negative = x < 0;
    // glibc prints the exact binary value; 800 digits cover every double, so the
    // half-up rounding below sees the true digits.
    char buf[1100];
    std::snprintf(buf, sizeof buf, "%.800e", std::fabs(x));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    int exp10 = std::atoi(p + 1); // value = d1.d2d3... * 10^exp10

    std::string kept = digits.substr(0, 15);
    if (digits.size() > 15 && digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exp10;
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();

    const int e = exp10 + 1; // value = 0.d1d2... * 10^e
    const int n = static_cast<int>(kept.size());
    std::string out = negative ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e > 0) {
            if (n <= e) {
                out += kept;
                out.append(e - n, '0');
            } else {
                out += kept.substr(0, e);
                out += sep;
                out += kept.substr(e);
            }
        } else {
            out += "0";
            out += sep;
            out.append(-e, '0');
            out += kept;
        }
    } else {
        out += kept[0];
        if (n > 1) {
            out += sep;
            out += kept.substr(1);
        }
        out += "E";
        out += std::to_string(e - 1);
    }
    return out;
}

} // namespace kv
