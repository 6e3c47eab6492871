// The usage of the commands that draw (render, variants): kvartalis-cli's
// --help prints them without loading what draws (kvartalis-draw runs those
// commands).
#include <string>

#include "Commands.h"
#include "Translate.h"

namespace kv::cli {

// The text is built anew at each call, in the language installed at that moment, so the language
// has to be chosen first; Run does this before it prints any help. PrintHelp puts the result in as
// %2, between the usages of solve and variants. Its template adds a line end after that place, and
// this text already ends with one, so a blank line sets it apart from the next usage. Without the
// last \n here that blank line would be lost.
std::string RenderUsage() {
    // Three messages under one context are joined in order, so each has to end its own last line,
    // or the next option would start on it. The scale is proportional to N with 25 as the unit: 50
    // gives 50/25 = 2 times the automatic scale, and 1 gives 1/25 of it. At 96 pixels per inch the
    // default 684x595 makes a PDF page of 7.125 by about 6.2 inches. These are plain words, not
    // values read from the option table, so a changed default or range has to be changed here as
    // well.
    return Tr("kvartalis-cli render",
              "kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex\n"
              "                     [--size WxH] [--scale 1..50] [--no-grid] [--no-vector]\n"
              "                     [--no-shading] [--no-hatching] [--no-answer] [--fit]\n"
              "                     [--colours classic|safe] [--row-names]\n"
              "                     [--vertex-coordinates] [--optimum-value] [--legend]\n"
              "  Solves the problem in FILE.lp and draws it as the program's graph area shows\n"
              "  it, then writes the picture, its type by the extension: PNG for .png, a\n"
              "  24-bit Windows bitmap for .bmp, vector pictures for .svg and .pdf (lines\n"
              "  and real text; the PDF page is the picture's size at 96 pixels per inch),\n"
              "  and for .tex a LaTeX document of one TikZ picture of the same drawing\n"
              "  (standalone class; pdflatex, xelatex or lualatex make it a PDF of the\n"
              "  picture's size, for slides and handouts).\n"
              "  --size WxH      picture size in pixels (default 684x595, the graph area of\n"
              "                  the main window at its designed size); a larger picture\n"
              "                  draws its text, lines and marks larger in proportion\n"
              "  --scale N       the scale slider, 1 to 50 (default 25; 50 doubles the\n"
              "                  automatic scale, 1 shows 25 times as much of the plane)\n"
              "  --no-grid       no dotted grid lines (the tick labels stay)\n"
              "  --no-vector     no objective direction arrow and no level line\n"
              "  --no-shading    no shading of the feasible region\n"
              "  --no-hatching   no hatch marks on the allowed side of each inequality\n"
              "  --no-answer     none of the whole answer's drawing: no thick optimal\n"
              "                  segment or ray, no vertex rings, no growth arrow of an\n"
              "                  unbounded objective, no thick conflicting rows\n"
              "  --fit           the view fitted to the region: the feasible region, its\n"
              "                  vertices and the optimum fill the picture, the origin at\n"
              "                  its lower left, the grid in steps of 1, 2 or 5 times a\n"
              "                  power of ten (--scale zooms about the origin)\n"
              "  --colours safe  colours that colour-blind readers and grey print tell\n"
              "                  apart, with a dashed level line and dash-dotted\n"
              "                  conflicting rows (default: classic, the window's colours)\n"
              "  --row-names     each row's name (its letter) beside its line\n"
              "  --vertex-coordinates  the coordinates of each vertex of the region\n"
              "  --optimum-value the optimum labelled with its value, f* = ...\n"
              "  --legend        a small legend: the lines, the shading, the answer's marks\n"
              "  If the solve overflows, the message goes to stderr and the picture is\n"
              "  still written with what can be drawn (exit status 0).\n") +
           Tr("kvartalis-cli render",
              "  --sensitivity   for a single optimal point: the cone of objective\n"
              "                  directions that keep it optimal, with the gradient in it,\n"
              "                  and the lines through the vertex marked\n") +
           Tr("kvartalis-cli render",
              "  --integer       the whole-number solution: the lattice points of the region\n"
              "                  as dots, the whole-number optimum as filled squares and the\n"
              "                  level line through it dashed\n"
              "  --integer-node N  branch and bound's sub-problem N (1 the whole problem, as\n"
              "                  the report numbers them): its region hatched, its LP\n"
              "                  optimum ringed and the lines it branches along\n");
}

// This text too follows the language installed when it is called; PrintHelp puts it in as %3,
// after render's usage. The kinds are spread over both messages: six kinds and mixed stand under
// --kind in the first, integer in the second with its own row limits. Whoever adds or renames a
// kind has to look at both, and also at the limits listed under --rows.
std::string VariantsUsage() {
    // The limits of --rows depend on --kind. By this text 5 rows suit unique, segment, ray and
    // unbounded, but not point (2 to 4), infeasible (2 or 3) or integer (2 to 4), and a single row
    // is too few for ray and unbounded as well. The largest seed, 2^64-1, is 18446744073709551615,
    // the top of an unsigned 64-bit number; it is far beyond the int that ParseInt and
    // WholeNumberIn read, while a count up to 1000 fits there.
    return Tr("kvartalis-cli variants",
              "kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR\n"
              "                       [--pdf] [--latex] [--force] [--jobs J]\n"
              "  Makes N different problems for a class (1 to 1000) with whole numbers\n"
              "  (coefficients up to 9, right-hand sides up to 60), the region's vertices at\n"
              "  whole or simple-fraction coordinates and no row to spare, and writes into\n"
              "  the folder DIR: variant-01.lp ... (problem files), variant-01-question.png\n"
              "  (the rows' lines only) and variant-01-solution.png (the solved graph) for\n"
              "  each, answers.md and answers.csv (number, kind, answer, optimum, value,\n"
              "  a segment's other end, and the exact fractions of those numbers).\n"
              "  --kind K   unique (one optimal point), segment or ray (of optima),\n"
              "             unbounded (objective without bound), infeasible, point (the\n"
              "             region is a single point), or mixed (default: each at random)\n"
              "  --rows R   rows of each problem, 1 to 6 as the kind allows (a single point\n"
              "             2 to 4, an infeasible system 2 or 3, a ray and an objective\n"
              "             without bound at least 2); default 2 to 4\n"
              "  --seed S   a whole number 0 to 2^64-1: the same seed gives the same files;\n"
              "             default a random one, written in answers.md\n"
              "  --pdf      also worksheet.pdf (each problem with its question picture, a\n"
              "             line for name, group and date, points and an answer box, a page\n"
              "             each) and key.pdf (problem, answer, optimal set, vertices with f,\n"
              "             points for each part and solution picture)\n"
              "  --latex    also worksheet.tex and key.tex: the same pages as LaTeX\n"
              "             documents, each picture a TikZ picture (pdflatex, xelatex or\n"
              "             lualatex make them PDF)\n"
              "  --force    replace DIR when it exists and is not empty\n"
              "  --jobs J   draw on J threads (default: all cores)\n"
              "  Nothing is left half written: the files go into a new folder beside DIR,\n"
              "  renamed to DIR at the end. Exit status 1 when DIR cannot be written.\n") +
           Tr("kvartalis-cli variants",
              "  --kind integer makes problems with x1, x2 whole where no rounding of the\n"
              "             LP optimum is the whole-number optimum (2 to 4 rows); the key\n"
              "             gives the rounded points and the whole-number optimum\n");
}

} // namespace kv::cli
