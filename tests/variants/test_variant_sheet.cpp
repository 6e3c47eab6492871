// The texts of a worksheet and its key: exact numbers, the statement in the
// answer's notation, the key's vertices and optimal set, the points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Answer.h"
#include "Cyrillic.h"
#include "Language.h"
#include "TaskTable.h"
#include "VariantSheet.h"

using kv::test::HasCyrillic;

using namespace kv;

namespace {

// Looks for a substring, not a whole line, so a test can check for one point without fixing the
// words around it or which line holds it. An empty list gives false.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(VariantSheet, ExactNumbers) {
    // Each fraction is first reduced and its sign carried by the numerator: -8/6 becomes -4/3, and
    // 4/-3 gives the same text. A quotient with a short finite decimal is written as that decimal
    // alone (5/2 is 2.5). Otherwise the fraction stays, followed by a value rounded to four
    // significant digits, so 1/3 shows 0.3333 but 8/3 shows 2.667.
    const struct {
        long long P, Q;
        const char* Text;
    } cases[] = {
        {7, 1, "7"},
        {-4, 2, "-2"},
        {5, 2, "2.5"},
        {3, 4, "0.75"},
        {8, 3, "8/3 ≈ 2.667"},
        {-8, 6, "-4/3 ≈ -1.333"},
        {1, 3, "1/3 ≈ 0.3333"},
        {4, -3, "-4/3 ≈ -1.333"},
        {0, 5, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantNumberText(c.P, c.Q), c.Text) << c.P << "/" << c.Q;
}

TEST(VariantSheet, StatementInTheAnswersNotationWithoutInterceptLabels) {
    // The arguments after the rows are the objective's two coefficients and then its direction.
    // The rows between them cover all three signs, a coefficient of -1, which prints as a bare
    // minus, and a zero coefficient, whose term is dropped.
    const TTask t = MakeTask(
        {{1, 2, TSign::LessEqual, 8}, {-1, 1, TSign::GreaterEqual, 0}, {0, 1, TSign::Equal, 1}}, 3,
        -1, ttMinimize);
    const std::vector<std::string> want{"f = 3x1 - x2 → min", "при ограничениях",
                                        "x1 + 2x2 ≤ 8   (A)", "-x1 + x2 ≥ 0   (B)",
                                        "x2 = 1   (C)",       "x1 ≥ 0, x2 ≥ 0"};
    // Comparing whole vectors fixes the order and number of the lines as well as their wording.
    EXPECT_EQ(VariantStatement(t), want);
}

// The vertex (4/3; 4/3) of x1 + 2x2 <= 4 and 2x1 + x2 <= 4: its thirds exact
// in the table and in the optimal set.
TEST(VariantSheet, KeyHasExactVerticesAndTheOptimalSet) {
    // Both blocks below use these rows and change only the objective. The region has the corners
    // (0; 0), (2; 0), (4/3; 4/3) and (0; 2).
    const std::vector<TTaskRow> rows{{1, 2, TSign::LessEqual, 4}, {2, 1, TSign::LessEqual, 4}};
    {
        // With f = x1 + x2 the corners give 0, 2, 8/3 and 2, so the maximum is at (4/3; 4/3)
        // alone.
        const TTask t = MakeTask(rows, 1, 1);
        const TVariantKeyText key = VariantKeyText(t, FindAnswer(t));
        ASSERT_EQ(key.Vertices.size(), 4u);
        // The checks in the loop run only for a vertex marked optimal. Without this count they
        // would pass unnoticed if none were marked.
        int optimal = 0;
        for (const TVariantVertexText& v : key.Vertices)
            if (v.Optimal) {
                ++optimal;
                EXPECT_EQ(v.X1, "4/3 ≈ 1.333");
                EXPECT_EQ(v.X2, "4/3 ≈ 1.333");
                EXPECT_EQ(v.F, "8/3 ≈ 2.667");
            }
        EXPECT_EQ(optimal, 1);
        EXPECT_EQ(key.OptimalSet,
                  std::vector<std::string>{"x* = (4/3 ≈ 1.333; 4/3 ≈ 1.333), f* = 8/3 ≈ 2.667"});
    }
    {
        // max x1 + 2x2: the whole edge from (0; 2) to (4/3; 4/3).
        const TTask t = MakeTask(rows, 1, 2);
        // The objective is parallel to the first row, so f = 4 at both (0; 2) and (4/3; 4/3) and
        // along the edge between them.
        const TVariantKeyText key = VariantKeyText(t, FindAnswer(t));
        // An assertion rather than an expectation, because the lines below index into the vector.
        ASSERT_EQ(key.OptimalSet.size(), 2u);
        EXPECT_NE(key.OptimalSet[0].find("x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1"), std::string::npos);
        // The two ends are looked for separately, so this test accepts either of them as P.
        EXPECT_TRUE(Has(key.OptimalSet, "(0; 2)"));
        EXPECT_TRUE(Has(key.OptimalSet, "(4/3 ≈ 1.333; 4/3 ≈ 1.333)"));
        EXPECT_EQ(key.OptimalSet[1], "f* = 4 во всех точках отрезка");
    }
    {
        // An infeasible system: no vertices, no optimal set.
        const TTask t =
            MakeTask({{1, 1, TSign::LessEqual, 2}, {1, 1, TSign::GreaterEqual, 5}}, 1, 1);
        // x1 + x2 cannot be at most 2 and at least 5 at once, so the key must come back with empty
        // lists.
        const TVariantKeyText key = VariantKeyText(t, FindAnswer(t));
        EXPECT_TRUE(key.Vertices.empty());
        EXPECT_TRUE(key.OptimalSet.empty());
    }
}

TEST(VariantSheet, PointsAddUpAndAreSaidInRussian) {
    for (TVariantKind kind : VariantKinds()) {
        // The points of a kind's parts must add up to the one total shared by all kinds, so a
        // change to one part's points has to be balanced by another part or by the total.
        int sum = 0;
        for (const TVariantPoints& p : VariantPointsOf(kind))
            sum += p.Points;
        EXPECT_EQ(sum, VariantTotalPoints()) << VariantKindName(kind);
    }
    // Russian has three forms, chosen by the last digits: 1 and 21 take one, 3 and 24 another, 10
    // and 11 the third. 11 is the case that a rule looking only at the last digit would get wrong.
    // No language is installed here, so the test relies on Russian being in effect.
    EXPECT_EQ(PointsText(1), "1 балл");
    EXPECT_EQ(PointsText(3), "3 балла");
    EXPECT_EQ(PointsText(10), "10 баллов");
    EXPECT_EQ(PointsText(11), "11 баллов");
    EXPECT_EQ(PointsText(21), "21 балл");
    EXPECT_EQ(PointsText(24), "24 балла");
}

// The sheet's and the key's words in each language: Russian as always, English
// without a Cyrillic letter; the numbers the same in both.
class VariantSheetLanguage : public ::testing::Test {
protected:
    // The installed language outlives a test, and the tests above expect Russian without
    // installing it. Restoring it here also covers a test that an ASSERT ends early while English
    // is installed.
    void TearDown() override { InstallLanguage(QStringLiteral("ru")); }
};

TEST_F(VariantSheetLanguage, KeyAndPointsInBothLanguages) {
    // Each task appears once per language, with the same points and directions expected. For x1 +
    // x2 >= 2 maximising x1 + x2, f grows along both axes, so the expected text also fixes which
    // ray is reported: from (0; 2) along (0; 1).
    struct Case {
        const char* language;
        const char* name;
        TTask task;
        std::vector<std::string> optimalSet;
    } cases[] = {
        {"ru",
         "segment",
         MakeTask({{1, 2, TSign::LessEqual, 4}, {2, 1, TSign::LessEqual, 4}}, 1, 2),
         {"x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, где P = (0; 2), Q = (4/3 ≈ 1.333; 4/3 ≈ 1.333)",
          "f* = 4 во всех точках отрезка"}},
        {"en",
         "segment",
         MakeTask({{1, 2, TSign::LessEqual, 4}, {2, 1, TSign::LessEqual, 4}}, 1, 2),
         {"x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, where P = (0; 2), Q = (4/3 ≈ 1.333; 4/3 ≈ 1.333)",
          "f* = 4 at every point of the segment"}},
        {"ru",
         "ray",
         MakeTask({{0, 1, TSign::GreaterEqual, 2}}, 0, 1, ttMinimize),
         {"x = P + t·d, t ≥ 0, где P = (0; 2), d = (1; 0)", "f* = 2 во всех точках луча"}},
        {"en",
         "ray",
         MakeTask({{0, 1, TSign::GreaterEqual, 2}}, 0, 1, ttMinimize),
         {"x = P + t·d, t ≥ 0, where P = (0; 2), d = (1; 0)", "f* = 2 at every point of the ray"}},
        {"ru",
         "unbounded",
         MakeTask({{1, 1, TSign::GreaterEqual, 2}}, 1, 1),
         {"f неограниченно растёт вдоль x = P + t·d, t ≥ 0, где P = (0; 2), d = (0; 1)"}},
        {"en",
         "unbounded",
         MakeTask({{1, 1, TSign::GreaterEqual, 2}}, 1, 1),
         {"f increases without bound along x = P + t·d, t ≥ 0, where P = (0; 2), d = (0; 1)"}},
        {"ru",
         "unbounded below",
         MakeTask({{1, 1, TSign::GreaterEqual, 2}}, -1, -1, ttMinimize),
         {"f неограниченно убывает вдоль x = P + t·d, t ≥ 0, где P = (0; 2), d = (0; 1)"}},
        {"en",
         "unbounded below",
         MakeTask({{1, 1, TSign::GreaterEqual, 2}}, -1, -1, ttMinimize),
         {"f decreases without bound along x = P + t·d, t ≥ 0, where P = (0; 2), d = (0; 1)"}},
    };
    for (const Case& c : cases) {
        // The language must be in place before the key is built, since its sentences are put
        // together in that call.
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(c.language)));
        EXPECT_EQ(VariantKeyText(c.task, FindAnswer(c.task)).OptimalSet, c.optimalSet)
            << c.language << " " << c.name;
    }

    // English needs only two forms, so 21 separates the languages: "21 points" is plural, while
    // "21 балл" takes the same form as 1.
    struct Points {
        const char* language;
        int points;
        const char* text;
    } points[] = {{"ru", 1, "1 балл"},     {"ru", 3, "3 балла"},   {"ru", 11, "11 баллов"},
                  {"ru", 21, "21 балл"},   {"en", 1, "1 point"},   {"en", 3, "3 points"},
                  {"en", 11, "11 points"}, {"en", 21, "21 points"}};
    for (const Points& p : points) {
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(p.language)));
        EXPECT_EQ(PointsText(p.points), p.text) << p.language;
    }
}

TEST_F(VariantSheetLanguage, EnglishSheetHasNoRussianWord) {
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(VariantTaskSentence(),
              "Solve the linear programming problem by the graphical method:");
    EXPECT_EQ(VariantAnswerCaption(), "Answer:");
    // Gathers the sheet's texts from every source first, so that one loop can check them all and
    // print the one that fails.
    std::vector<std::string> texts{VariantNameLine(), VariantKindTitle(TVariantKind::Mixed),
                                   VariantKindText(TVariantKind::Mixed).ListTitle};
    for (TVariantKind kind : VariantKinds()) {
        texts.push_back(VariantKindTitle(kind));
        texts.push_back(VariantKindText(kind).ListTitle);
        for (const TVariantPoints& p : VariantPointsOf(kind))
            texts.push_back(p.Part);
    }
    // One row is enough to bring in the statement's fixed wording, such as the line that
    // introduces the constraints.
    const TTask t = MakeTask({{1, 1, TSign::LessEqual, 4}}, 1, 1);
    for (const std::string& line : VariantStatement(t))
        texts.push_back(line);
    for (const std::string& text : texts)
        EXPECT_FALSE(HasCyrillic(text)) << text;
    EXPECT_EQ(VariantKindText(TVariantKind::Unique).ListTitle, "Single optimum at a vertex");
    // Switching back within the same test shows that the texts follow the current language and are
    // not kept from the first call. The task built under English gives a Russian statement too.
    ASSERT_TRUE(InstallLanguage(QStringLiteral("ru")));
    EXPECT_EQ(VariantKindText(TVariantKind::Unique).ListTitle, "Единственный оптимум в вершине");
    EXPECT_EQ(VariantKindTitle(TVariantKind::Mixed), "разные");
    EXPECT_EQ(VariantStatement(t)[1], "при ограничениях");
}

} // namespace
