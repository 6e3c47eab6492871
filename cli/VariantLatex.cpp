// The worksheet and the key of kvartalis-cli variants as LaTeX documents: the
// pages of the PDF ones, with each picture a TikZ picture of the same graph
// pass, for a teacher who sets handouts in LaTeX.
#include <algorithm>

#include "TikzCanvas.h"
#include "Translate.h"
#include "VariantFiles.h"

namespace kv::cli {

namespace {

bool HasCyrillic(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        return b >= 0xD0 && b <= 0xD3;
    });
}

// A paragraph of text, indented as the PDF indents it.
std::string Paragraph(const std::string& text, bool indented = false) {
    return std::string(indented ? "\\hspace*{2em}" : "") + LatexText(text) + "\\par\n";
}

} // namespace

// As the PDF: one page per variant. The worksheet: the variant and its points,
// the line for name, group and date, the task sentence and the statement, the
// question picture and an answer box. The key: the statement, the answer with
// the optimal set spelled out, the vertices with f at each and the points for
// each part, and the solution picture. The pictures are scaled to half the
// page's height (on A4 narrower than the line), text and pens with them.
std::string VariantsLatex(const std::vector<TVariant>& variants,
                          const std::vector<TSolvedVariant>& solved, const TGraphOptions& options,
                          bool withAnswer, const std::string& title) {
    std::string body;
    for (std::size_t k = 0; k < solved.size(); ++k) {
        const TSolvedVariant& s = solved[k];
        if (k > 0)
            body += "\\newpage\n";
        body += "\\noindent{\\Large\\bfseries " +
                LatexText(
                    FillArgs(Tr("kvartalis-cli variants", "Variant %1"), {std::to_string(k + 1)})) +
                "}\\hfill " +
                LatexText(withAnswer ? VariantKindTitle(variants[k].Kind)
                                     : PointsText(VariantTotalPoints())) +
                "\\par\\medskip\n";
        if (!withAnswer) {
            body += Paragraph(VariantNameLine());
            body += "\\medskip\n" + Paragraph(VariantTaskSentence());
        }
        for (const std::string& t : s.Statement)
            body += Paragraph(t, true);
        body += "\\medskip\n";
        if (withAnswer) {
            body += "\\textbf{" + LatexText(VariantAnswerCaption()) + "} " + LatexText(s.Answer) +
                    "\\par\n";
            for (const std::string& t : s.Key.OptimalSet)
                body += Paragraph(t, true);
            if (!s.Key.Vertices.empty()) {
                body += "\\medskip\n" +
                        Paragraph(Tr("kvartalis-cli variants", "Vertices of the feasible region:"));
                body += "\\hspace*{2em}\\begin{tabular}{llll}\n"
                        "\\textnumero{} & x1 & x2 & f\\\\\n\\hline\n";
                for (std::size_t v = 0; v < s.Key.Vertices.size(); ++v) {
                    const TVariantVertexText& vt = s.Key.Vertices[v];
                    const auto cell = [&](const std::string& t) {
                        return vt.Optimal ? "\\textbf{" + LatexText(t) + "}" : LatexText(t);
                    };
                    body += cell(std::to_string(v + 1) + (vt.Optimal ? " *" : "")) + " & " +
                            cell(vt.X1) + " & " + cell(vt.X2) + " & " + cell(vt.F) + "\\\\\n";
                }
                body += "\\end{tabular}\\par\n" +
                        Paragraph(Tr("kvartalis-cli variants", "* optimal vertex"), true);
            }
            body += "\\medskip\n" + Paragraph(Tr("kvartalis-cli variants",
                                                 "Points:", "marks for the parts of the answer"));
            for (const TVariantPoints& p : VariantPointsOf(variants[k].Kind))
                body += Paragraph(p.Part + " — " + PointsText(p.Points), true);
        }
        TGraphView view;
        view.FitTo(kPictureWidth, kPictureHeight);
        view.FScalePosition = kVariantPictureScale;
        TTikzCanvas canvas(kPictureWidth, kPictureHeight);
        PaintCanvas(canvas, variants[k].Task, view, options);
        body += "\\medskip\n\\begin{center}\n\\resizebox{!}{0.5\\textheight}{%\n" +
                canvas.Picture() + "}\n\\end{center}\n";
        if (!withAnswer)
            body += "\\noindent\\fbox{\\parbox[t][8\\baselineskip]{\\dimexpr\\linewidth-2"
                    "\\fboxsep-2\\fboxrule}{\\textbf{" +
                    LatexText(VariantAnswerCaption()) + "}\\par\\vfill{\\footnotesize " +
                    LatexText(VariantAnswerSyntaxLine()) + "}}}\n";
    }
    std::string document = "% " + title + "\n\\documentclass[12pt]{article}\n" +
                           "\\usepackage[a4paper,margin=15mm]{geometry}\n" +
                           "\\usepackage{graphicx}\n" + LatexPreamble(HasCyrillic(body)) +
                           "\\pagestyle{empty}\n\\begin{document}\n" + body + "\\end{document}\n";
    return document;
}

} // namespace kv::cli
