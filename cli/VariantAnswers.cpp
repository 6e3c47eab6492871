// The answer key of kvartalis-cli variants as Markdown (for reading) and CSV
// (for a spreadsheet).
#include <string>

#include "NumberText.h"
#include "Translate.h"
#include "VariantFiles.h"

namespace kv::cli {

namespace {

// Turns the solved variants into two forms of the answer key and returns them as strings, leaving
// the writing to the caller. Both builders walk the variants by index and read the other vectors
// at the same index, so these must run parallel. The Markdown uses the ready-made sentences and
// vertex texts, while the CSV goes back to the numbers and fractions of the whole answer. CsvField
// keeps an answer sentence in one column even when it holds commas: it quotes the text and doubles
// each quote inside, so a"b becomes "a""b".
std::string CsvField(const std::string& s) {
    std::string out = "\"";
    for (char ch : s)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// Rows of 0 means that no single count was fixed, so the header shows a range instead of 0. The
// range is literal text and does not follow kVariantMinRows and kVariantMaxRows.
std::string RowsText(const TVariantSpec& spec) {
    if (spec.Rows != 0)
        return std::to_string(spec.Rows);
    return "2–4";
}

// A number in its shortest digits with a point; a negative zero is 0.
std::string CsvNumber(double x) {
    return ShortestText(x == 0 ? 0.0 : x);
}

} // namespace

std::string AnswersMarkdown(const std::vector<TVariant>& variants,
                            const std::vector<TSolvedVariant>& solved,
                            const std::vector<QString>& stems, const TVariantSpec& spec,
                            std::uint64_t seed) {
    std::string md = FillArgs(Tr("kvartalis-cli variants",
                                 "# Answers\n\nVariants: %1, kind: %2, constraints: %3, "
                                 "generator seed: %4\n"),
                              {std::to_string(variants.size()), VariantKindTitle(spec.Kind),
                               RowsText(spec), std::to_string(seed)});
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const TSolvedVariant& s = solved[k];
        const std::string stem = stems[k].toStdString();
        // The kind comes from the variant itself, since the header's kind is the one asked for and
        // may be mixed.
        md += FillArgs(Tr("kvartalis-cli variants", "\n## Variant %1 (%2)\n"),
                       {std::to_string(k + 1), VariantKindTitle(variants[k].Kind)}) +
              "\n```\n";
        // Inside the fence the statement keeps its line breaks, and signs such as * or < are not
        // read as Markdown.
        for (const std::string& line : s.Statement)
            md += line + "\n";
        md += "```\n\n" + std::string(VariantAnswerCaption()) + " " + s.Answer + "\n";
        for (const std::string& line : s.Key.OptimalSet)
            md += "\n" + line + "\n";
        if (!s.Key.Vertices.empty()) {
            md += "\n| " + Tr("kvartalis-cli variants", "Vertex") +
                  " | x1 | x2 | f |\n|---|---|---|---|\n";
            for (std::size_t v = 0; v < s.Key.Vertices.size(); ++v) {
                const TVariantVertexText& vt = s.Key.Vertices[v];
                md += "| " + std::to_string(v + 1) +
                      (vt.Optimal ? " " + Tr("kvartalis-cli variants", "(optimal)", "a vertex")
                                  : std::string()) +
                      " | " + vt.X1 + " | " + vt.X2 + " | " + vt.F + " |\n";
            }
        }
        md += "\n" +
              FillArgs(
                  Tr("kvartalis-cli variants", "Points (%1):", "marks for the parts of the answer"),
                  {PointsText(VariantTotalPoints())}) +
              "\n\n";
        for (const TVariantPoints& p : VariantPointsOf(variants[k].Kind))
            md += "- " + p.Part + " — " + PointsText(p.Points) + "\n";
        // The link is relative and repeats the name that WriteVariantFiles gives the picture, so
        // the two must change together.
        md += "\n![" +
              Tr("kvartalis-cli variants", "Solution", "the solution picture's alternative text") +
              "](" + stem + "-solution.png)\n";
    }
    return md;
}

std::string AnswersCsv(const std::vector<TVariant>& variants,
                       const std::vector<TSolvedVariant>& solved) {
    // A segment's second end in x1_end, x2_end; the exact fractions
    // (FractionText) of the numbers whose decimals do not end in the
    // *_exact columns.
    std::string csv = "variant,kind,answer,x1,x2,value,x1_end,x2_end,"
                      "x1_exact,x2_exact,value_exact,x1_end_exact,x2_end_exact\n";
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const TAnswer& a = solved[k].Whole;
        // Only these kinds have a first point to print, and they must come with at least one entry
        // in Points. For other kinds the fields stay empty.
        const bool hasPoint = a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
                              a.Kind == TAnswerKind::Ray;
        // A ray has no second end, so its end columns stay empty.
        const bool hasEnd = a.Kind == TAnswerKind::Segment && a.Points.size() >= 2;
        // PointsExact may be shorter than Points; an index past its end gives an empty field.
        auto exact = [&](std::size_t point, bool second) {
            if (point >= a.PointsExact.size())
                return std::string();
            return FractionText(second ? a.PointsExact[point].X2 : a.PointsExact[point].X1);
        };
        // The fields follow the header's order, and the commas are written even around empty
        // fields, so each row has 13 columns. A single point (2, 3) with value 12 gives 2,3,12,,,
        // before the exact columns.
        csv += std::to_string(k + 1) + "," + VariantKindName(variants[k].Kind) + "," +
               CsvField(solved[k].Answer) + "," + (hasPoint ? CsvNumber(a.Points[0].X1) : "") +
               "," + (hasPoint ? CsvNumber(a.Points[0].X2) : "") + "," +
               (hasPoint ? CsvNumber(a.Value) : "") + "," +
               (hasEnd ? CsvNumber(a.Points[1].X1) : "") + "," +
               (hasEnd ? CsvNumber(a.Points[1].X2) : "") + "," + (hasPoint ? exact(0, false) : "") +
               "," + (hasPoint ? exact(0, true) : "") + "," +
               (hasPoint ? FractionText(a.ValueExact) : "") + "," +
               (hasEnd ? exact(1, false) : "") + "," + (hasEnd ? exact(1, true) : "") + "\n";
    }
    return csv;
}

} // namespace kv::cli
