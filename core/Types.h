// Shared array types and colour values used by every subsystem.
#pragma once

#include <cstdint>
#include <vector>

namespace kv {

// A zero-based array of doubles. Arrays are shared by value: whoever takes an
// array over holds its own copy, which is equivalent because nothing writes into
// a problem's arrays after they are handed over.
using TVector = std::vector<double>;
// One TVector per constraint; a1 at index 0, a2 at index 1, further columns are
// carried along and never read by the solver or the graph.
using TMatrix = std::vector<TVector>;

// The sign of a constraint row: "=", ">=", "<=". The values are the item
// indices of the entry dialog's sign boxes.
enum class TSign { Equal = 0, GreaterEqual = 1, LessEqual = 2 };
// Task type codes (the item index of the task-type boxes).
enum : int { ttMaximize = 0, ttMinimize = 1 };

// A colour as $00BBGGRR: blue in the high byte, red in the low one, as the
// colour constants below are written.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;

constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

} // namespace kv
