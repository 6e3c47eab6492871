#include "VariantSheet.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "NumberText.h"
#include "Report.h"

namespace kv {

namespace {

// "3x1", "-x2", "x1": a coefficient and its variable as the first term.
std::string FirstTerm(double a, const char* x) {
    return CoefToStr(a) + x;
}

// "3x1 + 2x2", "x1 - 4x2", "5x2".
std::string LeftSide(double a1, double a2) {
    if (a1 == 0)
        return FirstTerm(a2, "x2");
    std::string s = FirstTerm(a1, "x1");
    if (a2 != 0)
        s += (a2 < 0 ? " - " : " + ") + CoefToStr(std::fabs(a2)) + "x2";
    return s;
}

const char* SignText(TSign sign) {
    return sign == TSign::Equal ? " = " : sign == TSign::GreaterEqual ? " ≥ " : " ≤ ";
}

} // namespace

const char* VariantKindTitle(TVariantKind kind) {
    return VariantKindText(kind).KeyTitle;
}

const char* VariantTaskSentence() {
    return "Решите графическим методом задачу линейного программирования:";
}

const char* VariantNameLine() {
    return "Фамилия, имя: ____________________   Группа: __________   Дата: __________";
}

const char* VariantAnswerCaption() {
    return "Ответ:";
}

std::vector<std::string> VariantStatement(const TTask& task) {
    std::vector<std::string> lines;
    const std::string f = task.C[0] == 0 && task.C[1] == 0 ? "0" : LeftSide(task.C[0], task.C[1]);
    lines.push_back("f = " + f + (task.FTaskType == ttMaximize ? " → max" : " → min"));
    lines.push_back("при ограничениях");
    for (int i = 0; i < task.FM; ++i)
        lines.push_back(LeftSide(task.A[i][0], task.A[i][1]) + SignText(task.S[i]) +
                        FloatToStr(task.B[i]) + "   (" + ConstraintLetter(i) + ")");
    lines.push_back("x1 ≥ 0, x2 ≥ 0");
    return lines;
}

std::vector<TVariantPoints> VariantPointsOf(TVariantKind kind) {
    switch (kind) {
    case TVariantKind::Infeasible:
        return {{"прямые ограничений и их полуплоскости", 4},
                {"ограничения, которые не выполняются вместе", 3},
                {"ответ: допустимых решений нет", 3}};
    case TVariantKind::Unbounded:
        return {{"область допустимых решений", 4},
                {"вектор градиента и линия уровня", 3},
                {"ответ: целевая функция не ограничена, направление", 3}};
    default:
        return {{"область допустимых решений", 4},
                {"вершины области и значения f в них (или линия уровня)", 3},
                {"ответ: оптимальное множество и значение f", 3}};
    }
}

int VariantTotalPoints() {
    return 10;
}

std::string PointsText(int points) {
    const int last = points % 10, lastTwo = points % 100;
    const char* word = lastTwo >= 11 && lastTwo <= 14 ? "баллов"
                       : last == 1                    ? "балл"
                       : last >= 2 && last <= 4       ? "балла"
                                                      : "баллов";
    return std::to_string(points) + " " + word;
}

std::string VariantNumberText(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long g = std::gcd(p, q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    return ExactNumberText(static_cast<double>(p) / static_cast<double>(q), TFraction{p, q});
}

TVariantKeyText VariantKeyText(const TTask& task, const TAnswer& answer) {
    TVariantKeyText key;
    for (const TAnswerVertex& v : answer.Vertices)
        key.Vertices.push_back({ExactNumberText(v.X1, v.X1Exact), ExactNumberText(v.X2, v.X2Exact),
                                ExactNumberText(v.F, v.FExact), v.Optimal});
    // The answer's points are vertices of the region: their exact texts.
    const auto pointText = [&](const TPoint2& p) {
        for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
            if (answer.Vertices[k].X1 == p.X1 && answer.Vertices[k].X2 == p.X2)
                return "(" + key.Vertices[k].X1 + "; " + key.Vertices[k].X2 + ")";
        return "(" + FloatToStr(p.X1) + "; " + FloatToStr(p.X2) + ")";
    };
    const auto directionText = [](const TPoint2& d) {
        return "(" + FloatToStr(d.X1) + "; " + FloatToStr(d.X2) + ")";
    };
    std::string value;
    for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
        if (answer.Vertices[k].Optimal)
            value = key.Vertices[k].F;
    switch (answer.Kind) {
    case TAnswerKind::Point:
        key.OptimalSet.push_back("x* = " + pointText(answer.Points[0]) + ", f* = " + value);
        break;
    case TAnswerKind::Segment:
        key.OptimalSet.push_back(
            "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, где P = " + pointText(answer.Points[0]) +
            ", Q = " + pointText(answer.Points[1]));
        key.OptimalSet.push_back("f* = " + value + " во всех точках отрезка");
        break;
    case TAnswerKind::Ray:
        key.OptimalSet.push_back("x = P + t·d, t ≥ 0, где P = " + pointText(answer.Points[0]) +
                                 ", d = " + directionText(answer.Direction));
        key.OptimalSet.push_back("f* = " + value + " во всех точках луча");
        break;
    case TAnswerKind::Unbounded:
        key.OptimalSet.push_back(
            "f неограниченно " + std::string(task.FTaskType == ttMaximize ? "растёт" : "убывает") +
            " вдоль x = P + t·d, t ≥ 0, где P = " + pointText(answer.Points[0]) +
            ", d = " + directionText(answer.Direction));
        break;
    default:
        break;
    }
    return key;
}

} // namespace kv
