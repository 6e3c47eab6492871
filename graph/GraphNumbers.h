// How the view and the steps of the graph pass store a computed value, and
// how the clean grid writes its tick labels (not part of the interface). No
// Qt: the scale rule (GraphScale.h) uses it too.
#pragma once

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "Arith.h"
#include "NumberText.h"

namespace kv::graph_detail {

// A value as the drawing stores it: rounded to a double when it fits one. A
// value beyond the double range is kept in extended precision instead of
// raising, so that far points can still be compared and clipped.
inline Extended Stored(Extended x) {
    if (std::fabs(x) <= Extended(DBL_MAX))
        return static_cast<double>(x);
    return x;
}

inline bool FitsDouble(Extended x) {
    return std::fabs(x) <= Extended(DBL_MAX);
}

// The tick label of units * 10^exponent (units a whole number of at most a
// few digits, so the decimal is exact): ShortestText of the nearest double,
// in fixed notation ("0.0005", "120") or with a short exponent ("2e-7",
// "1.5e12"), the decimal point as the user writes it (DecimalSeparator).
inline std::string TickText(long long units, int exponent, bool exponentForm) {
    if (units == 0)
        return "0";
    const std::string decimal = std::to_string(units) + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    std::string text = ShortestText(value, exponentForm ? std::chars_format::scientific
                                                        : std::chars_format::fixed);
    // "2e-07" and "1.5e+12" written "2e-7" and "1.5e12".
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::string mantissa = text.substr(0, e), power = text.substr(e + 1);
        const bool negative = !power.empty() && power[0] == '-';
        if (!power.empty() && (power[0] == '-' || power[0] == '+'))
            power.erase(0, 1);
        power.erase(0, std::min(power.find_first_not_of('0'), power.size() - 1));
        text = mantissa + "e" + (negative ? "-" : "") + power;
    }
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}

} // namespace kv::graph_detail
