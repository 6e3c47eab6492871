// A canvas decorator that logs every call in a compact text form
// ("LineTo(684,491)", "SetPenWidth(2)", "TextOut(322,149,A1)") and passes it on
// to the canvas it wraps, so a test can compare the exact coordinates and
// settings a drawing step produced and still look at the pixels.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "Canvas.h"

namespace kv::test {

class TRecordingCanvas final : public TCanvas {
public:
    explicit TRecordingCanvas(TCanvas& inner) : FInner(inner) {}

    std::vector<std::string> Log;
    // The font's boldness at each TextOut, in the order of the texts.
    std::vector<std::pair<std::string, bool>> Texts;

    // The logged calls whose text starts with one of the prefixes.
    std::vector<std::string> Calls(std::initializer_list<const char*> prefixes) const {
        std::vector<std::string> out;
        for (const std::string& s : Log)
            for (const char* p : prefixes)
                if (s.rfind(p, 0) == 0) {
                    out.push_back(s);
                    break;
                }
        return out;
    }

    int Width() const override { return FInner.Width(); }
    int Height() const override { return FInner.Height(); }

    void SetPenColor(TColor c) override {
        Add("SetPenColor(" + Hex(c) + ")");
        FInner.SetPenColor(c);
    }
    void SetPenWidth(int w) override {
        Add("SetPenWidth(" + std::to_string(w) + ")");
        FInner.SetPenWidth(w);
    }
    void SetPenStyle(TPenStyle s) override {
        Add(s == TPenStyle::psDot ? "SetPenStyle(psDot)" : "SetPenStyle(psSolid)");
        FInner.SetPenStyle(s);
    }
    void SetBrushColor(TColor c) override {
        Add("SetBrushColor(" + Hex(c) + ")");
        FInner.SetBrushColor(c);
    }
    void SetBrushStyle(TBrushStyle s) override {
        Add(s == TBrushStyle::bsClear ? "SetBrushStyle(bsClear)" : "SetBrushStyle(bsSolid)");
        FInner.SetBrushStyle(s);
    }
    void SetFontColor(TColor c) override {
        Add("SetFontColor(" + Hex(c) + ")");
        FInner.SetFontColor(c);
    }
    void SetFontBold(bool bold) override {
        Add(bold ? "SetFontBold(1)" : "SetFontBold(0)");
        FInner.SetFontBold(bold);
    }

    TColor PenColor() const override { return FInner.PenColor(); }
    int PenWidth() const override { return FInner.PenWidth(); }
    TPenStyle PenStyle() const override { return FInner.PenStyle(); }
    TColor BrushColor() const override { return FInner.BrushColor(); }
    TBrushStyle BrushStyle() const override { return FInner.BrushStyle(); }
    TColor FontColor() const override { return FInner.FontColor(); }
    bool FontBold() const override { return FInner.FontBold(); }

    void MoveTo(int x, int y) override {
        Add("MoveTo" + Pt(x, y));
        FInner.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        Add("LineTo" + Pt(x, y));
        FInner.LineTo(x, y);
    }
    void Rectangle(int l, int t, int r, int b) override {
        Add("Rectangle" + Box(l, t, r, b));
        FInner.Rectangle(l, t, r, b);
    }
    void Ellipse(int l, int t, int r, int b) override {
        Add("Ellipse" + Box(l, t, r, b));
        FInner.Ellipse(l, t, r, b);
    }
    void TextOut(int x, int y, const std::string& text) override {
        Add("TextOut(" + std::to_string(x) + "," + std::to_string(y) + "," + text + ")");
        Texts.emplace_back(text, FInner.FontBold());
        FInner.TextOut(x, y, text);
    }
    // Measuring draws nothing: not logged.
    TTextExtent TextExtent(const std::string& text, bool bold) override {
        return FInner.TextExtent(text, bold);
    }
    void ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) override {
        std::string s = "ShadeRegion(";
        for (const TCanvasPoint& p : polygon)
            s += Num(p.x) + " " + Num(p.y) + ",";
        Add(s + Hex(c) + ")");
        FInner.ShadeRegion(polygon, c);
    }
    // The flood fills of the shading go to the wrapped canvas's pixels
    // unlogged.
    TImageCanvas* Raster() override { return FInner.Raster(); }

    static std::string Hex(TColor c) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "$%06X", static_cast<unsigned>(c));
        return buf;
    }

private:
    void Add(std::string s) { Log.push_back(std::move(s)); }
    static std::string Num(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    static std::string Pt(int x, int y) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
    static std::string Box(int l, int t, int r, int b) {
        return "(" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
               std::to_string(b) + ")";
    }

    TCanvas& FInner;
};

} // namespace kv::test
