// The parts of kvartalis-cli variants: the problems solved, written and drawn
// on worker threads (VariantWorkers.cpp), the worksheet and key as PDF
// (VariantPdf.cpp) and as LaTeX (VariantLatex.cpp), and the answer key as Markdown and CSV
// (VariantAnswers.cpp). The command itself (VariantsCommand.cpp) reads the
// options and writes everything into a TReplacingFolder.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "Answer.h"
#include "TaskGraph.h"
#include "VariantSheet.h"
#include "Variants.h"

namespace kv::cli {

// The pictures have the size of the main window's graph area.
inline constexpr int kPictureWidth = 684;
inline constexpr int kPictureHeight = 595;

// What one problem gives for the worksheet and the key: the statement, the
// answer, and the key's vertices and optimal set.
struct TSolvedVariant {
    std::vector<std::string> Statement;
    std::string Answer;
    TAnswer Whole;
    TVariantKeyText Key;
};

// The question shows the rows' lines only; the solution everything the
// window shows. Both in the fitted view (the question's framed by the rows'
// intercepts, the solution's by the region).
TGraphOptions QuestionOptions();
TGraphOptions SolutionOptions();

// Writes a file of the new folder (WriteReplacing, synced with the folder);
// throws std::runtime_error when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);
void WriteText(const QString& path, const std::string& text);

// Solves each variant and writes folder/STEM.lp, STEM-question.png and
// STEM-solution.png, on jobs threads (the calling one among them), with the
// progress on stderr when it is a terminal. Returns what each problem gave for
// the key; throws std::runtime_error with the first failure, after which no
// thread takes another problem.
std::vector<TSolvedVariant> WriteVariantFiles(const std::vector<TVariant>& variants,
                                              const QString& folder,
                                              const std::vector<QString>& stems, int jobs);

// A printable PDF of one page per variant: the worksheet (withAnswer false)
// or the key, with the pictures drawn with these options. The same variants
// give the same bytes.
QByteArray VariantsPdf(const std::vector<TVariant>& variants,
                       const std::vector<TSolvedVariant>& solved, const TGraphOptions& options,
                       bool withAnswer, const QString& title);

// The same pages as a LaTeX document (article class, A4), each picture a TikZ
// picture (TikzCanvas.h); title goes into its first line, a comment.
std::string VariantsLatex(const std::vector<TVariant>& variants,
                          const std::vector<TSolvedVariant>& solved, const TGraphOptions& options,
                          bool withAnswer, const std::string& title);

// The answer key as Markdown (answers.md) and as CSV (answers.csv); stems are
// the variants' file names without extension.
std::string AnswersMarkdown(const std::vector<TVariant>& variants,
                            const std::vector<TSolvedVariant>& solved,
                            const std::vector<QString>& stems, const TVariantSpec& spec,
                            std::uint64_t seed);
std::string AnswersCsv(const std::vector<TVariant>& variants,
                       const std::vector<TSolvedVariant>& solved);

} // namespace kv::cli
