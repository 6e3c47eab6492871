<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kvartalis</source>
        <translation>Кварталис</translation>
    </message>
    <message>
        <source>License: GNU GPL 3 or later</source>
        <translation>Лицензия: GNU GPL 3 или более поздняя</translation>
    </message>
    <message>
        <source>Teaching program for the graphical method of LP</source>
        <translation>Учебная программа по графическому методу ЛП</translation>
    </message>
    <message>
        <source>Contact the author:</source>
        <translation>Связь с автором:</translation>
    </message>
    <message>
        <source>Program home page:</source>
        <translation>Домашняя страница программы:</translation>
    </message>
    <message>
        <source>Solving optimization problems:</source>
        <translation>Решение задач оптимизации:</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Constraints %1 are inconsistent</source>
        <translation>Ограничения %1 несовместны</translation>
    </message>
    <message>
        <source>Maximum f = %1 is attained at the single point %2</source>
        <translation>Максимум f = %1 достигается в единственной точке %2</translation>
    </message>
    <message>
        <source>Minimum f = %1 is attained at the single point %2</source>
        <translation>Минимум f = %1 достигается в единственной точке %2</translation>
    </message>
    <message>
        <source>Maximum f = %1 is attained on the whole segment [%2, %3]</source>
        <translation>Максимум f = %1 достигается на всём отрезке [%2, %3]</translation>
    </message>
    <message>
        <source>Minimum f = %1 is attained on the whole segment [%2, %3]</source>
        <translation>Минимум f = %1 достигается на всём отрезке [%2, %3]</translation>
    </message>
    <message>
        <source>Maximum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0</source>
        <translation>Максимум f = %1 достигается на луче x1 = %2, x2 = %3, t ≥ 0</translation>
    </message>
    <message>
        <source>Minimum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0</source>
        <translation>Минимум f = %1 достигается на луче x1 = %2, x2 = %3, t ≥ 0</translation>
    </message>
    <message>
        <source>The objective function is unbounded above: along the direction %1 from the point %2</source>
        <translation>Целевая функция не ограничена сверху: вдоль направления %1 от точки %2</translation>
    </message>
    <message>
        <source>The objective function is unbounded below: along the direction %1 from the point %2</source>
        <translation>Целевая функция не ограничена снизу: вдоль направления %1 от точки %2</translation>
    </message>
    <message>
        <source>Constraint %1 holds at no point</source>
        <translation>Ограничение %1 не выполняется ни в одной точке</translation>
    </message>
    <message>
        <source>No objective function: every feasible point is optimal</source>
        <translation>Целевая функция не задана: оптимальна любая допустимая точка</translation>
    </message>
</context>
<context>
    <name>Arith</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислениях с плавающей точкой</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль при вычислениях с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>The kind is right, but this problem has no optimal value f: leave the value out.</source>
        <translation>Вид ответа верный, но у этой задачи нет оптимального значения f: не указывайте его.</translation>
    </message>
    <message>
        <source>The optimal set is right, but f = %1 is not its value: compute f = c1·x1 + c2·x2 at the point again.</source>
        <translation>Оптимальное множество найдено верно, но f = %1 — не его значение: вычислите f = c1·x1 + c2·x2 в точке ещё раз.</translation>
    </message>
    <message>
        <source>The point %1 is not feasible: it breaks %2.</source>
        <translation>Точка %1 недопустима: нарушено условие %2.</translation>
    </message>
    <message>
        <source>The point %1 is not feasible: it breaks row %2 (its left side is %3 there, the right side %4).</source>
        <translation>Точка %1 недопустима: нарушено ограничение %2 (левая часть в ней равна %3, правая — %4).</translation>
    </message>
    <message>
        <source>The objective is zero: every feasible point is optimal (answer &quot;all&quot;).</source>
        <translation>Целевая функция равна нулю: оптимальна любая допустимая точка (ответ «all»).</translation>
    </message>
    <message>
        <source>The point %1 is feasible, but it is not a vertex of the region: an optimum lies at a vertex, where two lines meet.</source>
        <translation>Точка %1 допустима, но не является вершиной области: оптимум достигается в вершине, где пересекаются две прямые.</translation>
    </message>
    <message>
        <source>The level line can still move along the gradient %1, towards larger f.</source>
        <translation>Линию уровня ещё можно сдвинуть по градиенту %1, в сторону больших f.</translation>
    </message>
    <message>
        <source>The level line can still move against the gradient %1, towards smaller f.</source>
        <translation>Линию уровня ещё можно сдвинуть против градиента %1, в сторону меньших f.</translation>
    </message>
    <message>
        <source>The vertex %1 is not optimal: f = %2 there, but f has no bound on the region.</source>
        <translation>Вершина %1 не оптимальна: в ней f = %2, а на области f не ограничена.</translation>
    </message>
    <message>
        <source>The vertex %1 is not optimal: f = %2 there, at the optimum f = %3.</source>
        <translation>Вершина %1 не оптимальна: в ней f = %2, а в оптимуме f = %3.</translation>
    </message>
    <message>
        <source>The region is not empty: the vertex %1 satisfies every row.</source>
        <translation>Область не пуста: вершина %1 удовлетворяет всем ограничениям.</translation>
    </message>
    <message>
        <source>The rows have no common point: the region is empty.</source>
        <translation>У ограничений нет общей точки: область пуста.</translation>
    </message>
    <message>
        <source>The objective is not zero: not every feasible point is optimal.</source>
        <translation>Целевая функция не равна нулю: не всякая допустимая точка оптимальна.</translation>
    </message>
    <message>
        <source>The point is optimal, but not the only optimal point: the optimum is a whole segment; give both its ends.</source>
        <translation>Точка оптимальна, но не единственна: оптимум — целый отрезок; укажите оба его конца.</translation>
    </message>
    <message>
        <source>The point is optimal, but not the only optimal point: the optimum is a whole ray; give its direction too.</source>
        <translation>Точка оптимальна, но не единственна: оптимум — целый луч; укажите и его направление.</translation>
    </message>
    <message>
        <source>The optimum is a single point, not a segment.</source>
        <translation>Оптимум — единственная точка, а не отрезок.</translation>
    </message>
    <message>
        <source>Both ends are the same optimal point: the optimal set is more than that point.</source>
        <translation>Оба конца — одна и та же оптимальная точка, а оптимальное множество больше этой точки.</translation>
    </message>
    <message>
        <source>The optimal set is bounded: it is not a ray.</source>
        <translation>Оптимальное множество ограничено: это не луч.</translation>
    </message>
    <message>
        <source>The start is optimal, but along the direction %1 the points do not all stay feasible and optimal.</source>
        <translation>Начало луча оптимально, но вдоль направления %1 точки не остаются допустимыми и оптимальными.</translation>
    </message>
    <message>
        <source>The objective is bounded on the region: it has an optimum.</source>
        <translation>Целевая функция на области ограничена: у неё есть оптимум.</translation>
    </message>
    <message>
        <source>Along the direction %1 the objective does not improve without end inside the region.</source>
        <translation>Вдоль направления %1 целевая функция не улучшается неограниченно, оставаясь в области.</translation>
    </message>
    <message>
        <source>no answer given</source>
        <translation>ответ не указан</translation>
    </message>
    <message>
        <source>unknown kind of answer &apos;%1&apos; (point, segment, ray, unbounded, infeasible, all)</source>
        <translation>неизвестный вид ответа «%1» (point, segment, ray, unbounded, infeasible, all)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number (a decimal such as 2.5 or 2,5, or a fraction such as 7/3)</source>
        <translation>«%1» — не число (нужна десятичная дробь, например 2.5 или 2,5, или обыкновенная, например 7/3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; wants %2 numbers, got %3</source>
        <translation>для «%1» нужно чисел: %2, указано: %3</translation>
    </message>
    <message>
        <source>a direction must not be zero</source>
        <translation>направление не может быть нулевым</translation>
    </message>
    <message>
        <source>Write the answer as one of:
  point X1 X2            the single optimal point
  segment X1 X2 Y1 Y2    a segment of optimal points: both its ends
  ray X1 X2 D1 D2        a ray of optimal points: its start and direction
  unbounded D1 D2        the objective has no bound: a direction it improves along
  infeasible             no point satisfies every row
  all                    every feasible point is optimal (no objective)
then, where there is an optimal value, f V. Numbers as decimals (2.5 or 2,5)
or fractions (7/3); rounded to 2 decimals is right too.
</source>
        <translation>Запишите ответ в одном из видов:
  point X1 X2            единственная оптимальная точка
  segment X1 X2 Y1 Y2    отрезок оптимальных точек: оба его конца
  ray X1 X2 D1 D2        луч оптимальных точек: начало и направление
  unbounded D1 D2        функция не ограничена: направление её роста
  infeasible             ни одна точка не удовлетворяет всем ограничениям
  all                    оптимальна любая допустимая точка (нет целевой функции)
затем, если есть оптимальное значение, f V. Числа — десятичные дроби (2.5 или 2,5)
или обыкновенные (7/3); верно и число, округлённое до 2 знаков.
</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Single optimum at a vertex</source>
        <translation>Единственный оптимум в вершине</translation>
    </message>
    <message>
        <source>Optimum on a whole segment (infinitely many solutions)</source>
        <translation>Оптимум на всём отрезке (бесконечно много решений)</translation>
    </message>
    <message>
        <source>Optimum on a ray</source>
        <translation>Оптимум на луче</translation>
    </message>
    <message>
        <source>Unbounded objective function</source>
        <translation>Целевая функция не ограничена</translation>
    </message>
    <message>
        <source>Inconsistent constraints</source>
        <translation>Несовместные ограничения</translation>
    </message>
    <message>
        <source>An equality constraint</source>
        <translation>Ограничение-равенство</translation>
    </message>
    <message>
        <source>A feasible region of one point</source>
        <translation>Область допустимых решений из одной точки</translation>
    </message>
    <message>
        <source>Degenerate vertex: three lines through one point</source>
        <translation>Вырожденная вершина: три прямые в одной точке</translation>
    </message>
    <message>
        <source>Zero objective function</source>
        <translation>Нулевая целевая функция</translation>
    </message>
    <message>
        <source>Production problem: a glass works</source>
        <translation>Производственная задача: стекольный завод</translation>
    </message>
    <message>
        <source>Production problem: paints</source>
        <translation>Производственная задача: краски</translation>
    </message>
    <message>
        <source>Diet problem: the cheapest mix</source>
        <translation>Задача о диете: самая дешёвая смесь</translation>
    </message>
    <message>
        <source>Whole numbers: rounding the optimum fails</source>
        <translation>Целые числа: округление оптимума не даёт ответа</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Constraint %1: 0·x1 + 0·x2 %2 %3 holds at no point</source>
        <translation>Ограничение %1: 0·x1 + 0·x2 %2 %3 не выполняется ни в одной точке</translation>
    </message>
</context>
<context>
    <name>Graph description</name>
    <message>
        <source>The graph shows no solved problem.</source>
        <translation>На графике нет решённой задачи.</translation>
    </message>
    <message>
        <source>The feasible region is empty.</source>
        <translation>Область допустимых решений пуста.</translation>
    </message>
    <message>
        <source>Vertices of the feasible region: %1.</source>
        <translation>Вершины допустимой области: %1.</translation>
    </message>
    <message>
        <source>The region is unbounded.</source>
        <translation>Область не ограничена.</translation>
    </message>
    <message>
        <source>Optimum: %1, f = %2.</source>
        <translation>Оптимум: %1, f = %2.</translation>
    </message>
</context>
<context>
    <name>Graph legend</name>
    <message>
        <source>Constraint lines %1</source>
        <translation>Линии ограничений %1</translation>
    </message>
    <message>
        <source>Feasible region</source>
        <translation>Область допустимых решений</translation>
    </message>
    <message>
        <source>Level line through the optimum</source>
        <translation>Линия уровня через оптимум</translation>
    </message>
    <message>
        <source>Optimum</source>
        <translation>Оптимум</translation>
    </message>
    <message>
        <source>Optimal set</source>
        <translation>Оптимальное множество</translation>
    </message>
    <message>
        <source>Vertex of the region</source>
        <translation>Вершина области</translation>
    </message>
    <message>
        <source>Direction of unbounded growth</source>
        <translation>Направление неограниченного роста</translation>
    </message>
    <message>
        <source>Conflicting rows</source>
        <translation>Несовместные ограничения</translation>
    </message>
</context>
<context>
    <name>Integer</name>
    <message>
        <source>branched on %1</source>
        <translation>ветвление по %1</translation>
    </message>
    <message>
        <source>pruned by bound</source>
        <translation>отсечена по границе</translation>
    </message>
    <message>
        <source>infeasible</source>
        <translation>нет допустимых точек</translation>
    </message>
    <message>
        <source>integral</source>
        <translation>целочисленная</translation>
    </message>
    <message>
        <source>not examined</source>
        <translation>не рассмотрена</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в точке %2</translation>
    </message>
    <message>
        <source>The problem has no feasible point, so no whole-number point either.</source>
        <translation>У задачи нет допустимых точек, а значит, и целочисленных.</translation>
    </message>
    <message>
        <source>The feasible region is not empty but holds no point with whole coordinates.</source>
        <translation>Область допустимых решений не пуста, но в ней нет ни одной точки с целыми координатами.</translation>
    </message>
    <message>
        <source>The objective function is unbounded on the whole-number points too: they go on from %1 in a direction in which it improves without end.</source>
        <translation>Целевая функция не ограничена и на целочисленных точках: они продолжаются от %1 в направлении, в котором она неограниченно улучшается.</translation>
    </message>
    <message>
        <source>The whole-number solution is not computed: its numbers are too large.</source>
        <translation>Целочисленное решение не найдено: его числа слишком велики.</translation>
    </message>
    <message>
        <source>The whole-number solution is not computed: branch and bound stopped at its limit of sub-problems.</source>
        <translation>Целочисленное решение не найдено: метод ветвей и границ остановился на пределе числа подзадач.</translation>
    </message>
    <message>
        <source>The whole-number optimum is %1, f = %2.</source>
        <translation>Целочисленный оптимум — %1, f = %2.</translation>
    </message>
    <message>
        <source>There are infinitely many whole-number optima, f = %1: %2 and on without end.</source>
        <translation>Целочисленных оптимумов бесконечно много, f = %1: %2 и далее без конца.</translation>
    </message>
    <message>
        <source>There are %1 whole-number optima, f = %2: %3.</source>
        <translation>Целочисленных оптимумов: %1, f = %2: %3.</translation>
    </message>
    <message>
        <source>There are %1 whole-number optima, f = %2, along the optimal line from %3 to %4.</source>
        <translation>Целочисленных оптимумов: %1, f = %2, вдоль оптимальной прямой от %3 до %4.</translation>
    </message>
    <message>
        <source>Whole-number solution (x1, x2 whole):</source>
        <translation>Целочисленное решение (x1, x2 — целые):</translation>
    </message>
    <message>
        <source>The optimum without that condition: </source>
        <translation>Оптимум без этого условия: </translation>
    </message>
    <message>
        <source>Its coordinates rounded down and up:</source>
        <translation>Его координаты, округлённые вниз и вверх:</translation>
    </message>
    <message>
        <source>feasible, f = %1</source>
        <translation>допустима, f = %1</translation>
    </message>
    <message>
        <source>not feasible</source>
        <translation>недопустима</translation>
    </message>
    <message>
        <source>Gap between the two optima: </source>
        <translation>Разрыв между оптимумами: </translation>
    </message>
    <message>
        <source>Branch and bound, %1 sub-problems (bounds added; LP optimum; what became of it):</source>
        <translation>Метод ветвей и границ, подзадач: %1 (добавленные границы; оптимум ЛП; что с подзадачей стало):</translation>
    </message>
    <message>
        <source>every sub-problem also has x1 ≤ %1, x2 ≤ %2, which holds a whole-number point of each kind</source>
        <translation>у каждой подзадачи есть ещё x1 ≤ %1, x2 ≤ %2: в этих границах есть целочисленная точка каждого вида</translation>
    </message>
</context>
<context>
    <name>KvApplication</name>
    <message>
        <source>Kvartalis</source>
        <translation>Кварталис</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Cannot open the address
%1
No program for it was found. The address can be copied from here.</source>
        <translation>Не удалось открыть адрес
%1
Программа для него не найдена. Адрес можно скопировать отсюда.</translation>
    </message>
</context>
<context>
    <name>LpFile</name>
    <message>
        <source>cannot open the file: %1</source>
        <translation>не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>this is not a regular file; open a problem file (.lp) or pass the text through &apos;-&apos;</source>
        <translation>это не обычный файл; откройте файл задачи (.lp) или передайте текст через «-»</translation>
    </message>
    <message>
        <source>too large for a problem file: over 1 MiB</source>
        <translation>слишком велик для файла задачи: больше 1 МиБ</translation>
    </message>
    <message>
        <source>a compressed file (gzip) cannot be read; unpack it and open the .lp file</source>
        <translation>сжатый файл (gzip) не читается; распакуйте его и откройте файл .lp</translation>
    </message>
    <message>
        <source>the file is empty; a problem begins with the word maximize or minimize</source>
        <translation>файл пуст; задача начинается словом maximize или minimize</translation>
    </message>
    <message>
        <source>a problem must begin with the word maximize or minimize</source>
        <translation>задача должна начинаться словом maximize или minimize</translation>
    </message>
    <message>
        <source>after the objective the constraints section &apos;subject to&apos; is expected; a problem has one objective, and its terms are written without a new label</source>
        <translation>после целевой функции ожидается раздел ограничений «subject to»; у задачи одна целевая функция, слагаемые в ней записываются без новой метки</translation>
    </message>
    <message>
        <source>the problem has no constraints; it needs 1 to 10 rows like &apos;c1: x1 + x2 &lt;= 4&apos;</source>
        <translation>в задаче нет ограничений; нужно от 1 до 10 строк вида «c1: x1 + x2 &lt;= 4»</translation>
    </message>
    <message>
        <source>more than 10 constraints (with the variables&apos; bounds); keep at most 10</source>
        <translation>ограничений (с границами переменных) больше 10; оставьте не больше 10</translation>
    </message>
    <message>
        <source>a constraint sign is expected: &lt;=, &gt;= or =</source>
        <translation>ожидается знак ограничения: &lt;=, &gt;= или =</translation>
    </message>
    <message>
        <source>the constraint&apos;s right-hand side is expected: a decimal number</source>
        <translation>ожидается правая часть ограничения: десятичное число</translation>
    </message>
    <message>
        <source>the variable x1 or x2 is expected; a constant term is not allowed in the objective or on the left-hand side of a constraint</source>
        <translation>ожидается переменная x1 или x2; постоянное слагаемое в целевой функции и в левой части ограничения не допускается</translation>
    </message>
    <message>
        <source>the word end is expected at the end of the problem</source>
        <translation>ожидается слово end в конце задачи</translation>
    </message>
    <message>
        <source>the problem has only the variables x1 and x2, and numbers are written in digits (such as 2.5 or 1e-3); replace &apos;%1&apos;</source>
        <translation>в задаче только переменные x1 и x2, а числа пишутся цифрами (например 2.5 или 1e-3); замените «%1»</translation>
    </message>
    <message>
        <source>x1 and x2 are continuous: remove the variable from the integer or binary section</source>
        <translation>x1 и x2 непрерывны: уберите переменную из раздела целых или двоичных переменных</translation>
    </message>
    <message>
        <source>a negative or free bound of a variable: x1 &gt;= 0 and x2 &gt;= 0 always hold, remove this bound</source>
        <translation>отрицательная или свободная граница переменной: x1 &gt;= 0 и x2 &gt;= 0 выполняются всегда, уберите эту границу</translation>
    </message>
    <message>
        <source>a constant term in the objective is not allowed; remove it</source>
        <translation>постоянное слагаемое в целевой функции не допускается; уберите его</translation>
    </message>
    <message>
        <source>the constraint has two signs; each constraint has one sign: &lt;=, &gt;= or =; write it as two constraints</source>
        <translation>у ограничения два знака; у каждого ограничения один знак: &lt;=, &gt;= или =; запишите его двумя ограничениями</translation>
    </message>
    <message>
        <source>the constraint has no sign; it needs one sign: &lt;=, &gt;= or =</source>
        <translation>у ограничения нет знака; нужен один знак: &lt;=, &gt;= или =</translation>
    </message>
    <message>
        <source>the number is not finite; replace it with a decimal number</source>
        <translation>число не конечно; замените его десятичным числом</translation>
    </message>
    <message>
        <source>The variables&apos; bounds from the file are written as constraints: %1.</source>
        <translation>Границы переменных из файла записаны как ограничения: %1.</translation>
    </message>
    <message>
        <source>this is not a problem in the CPLEX LP format</source>
        <translation>это не задача в формате CPLEX LP</translation>
    </message>
    <message>
        <source>%1 (GLPK could not read the file)</source>
        <translation>%1 (GLPK не смог прочитать файл)</translation>
    </message>
    <message>
        <source>line %1</source>
        <comment>where a number was typed</comment>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Kvartalis: a linear-programming problem</source>
        <translation>Кварталис: задача линейного программирования</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Kvartalis</source>
        <translation>Кварталис</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Максимизировать</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизировать</translation>
    </message>
    <message>
        <source>Buy the source code!</source>
        <translation>Купить исходники!</translation>
    </message>
    <message>
        <source>Draw the grid</source>
        <translation>Рисовать сетку</translation>
    </message>
    <message>
        <source>Shade the side each constraint allows</source>
        <translation>Рисовать области определений ограничений</translation>
    </message>
    <message>
        <source>Hatch the side each constraint allows</source>
        <translation>Рисовать направление области определений ограничений</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Теория</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>&amp;Problem</source>
        <translation>&amp;Задача</translation>
    </message>
    <message>
        <source>Exa&amp;mples</source>
        <translation>&amp;Примеры</translation>
    </message>
    <message>
        <source>&amp;Recent problems</source>
        <translation>Н&amp;едавние задачи</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New problem…</source>
        <translation>&amp;Новая задача…</translation>
    </message>
    <message>
        <source>&amp;Open problem…</source>
        <translation>&amp;Открыть задачу…</translation>
    </message>
    <message>
        <source>&amp;Edit problem…</source>
        <translation>&amp;Изменить задачу…</translation>
    </message>
    <message>
        <source>&amp;Save problem</source>
        <translation>&amp;Сохранить задачу</translation>
    </message>
    <message>
        <source>Save problem &amp;as…</source>
        <translation>Сохранить задачу к&amp;ак…</translation>
    </message>
    <message>
        <source>&amp;Theory</source>
        <translation>&amp;Теория</translation>
    </message>
    <message>
        <source>Save as *.&amp;bmp</source>
        <translation>Сохранить &amp;в *.bmp</translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation>Сохранить &amp;рисунок…</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Копировать рисунок</translation>
    </message>
    <message>
        <source>Pr&amp;int…</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Optimal set</source>
        <translation>&amp;Оптимальное множество</translation>
    </message>
    <message>
        <source>Region &amp;vertices</source>
        <translation>&amp;Вершины области</translation>
    </message>
    <message>
        <source>&amp;Direction of unbounded growth</source>
        <translation>&amp;Направление неограниченного роста</translation>
    </message>
    <message>
        <source>&amp;Conflicting constraints</source>
        <translation>Не&amp;совместные ограничения</translation>
    </message>
    <message>
        <source>Vertex &amp;table…</source>
        <translation>&amp;Таблица вершин…</translation>
    </message>
    <message>
        <source>Draw the direction vector</source>
        <translation>Рисовать направляющий вектор</translation>
    </message>
    <message>
        <source>Show the &amp;level line moving</source>
        <translation>&amp;Показать движение линии уровня</translation>
    </message>
    <message>
        <source>&amp;Fit view to region</source>
        <translation>&amp;Масштаб по области</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe colours</source>
        <translation>&amp;Цвета для всех</translation>
    </message>
    <message>
        <source>Sen&amp;sitivity table…</source>
        <translation>Таблица &amp;чувствительности…</translation>
    </message>
    <message>
        <source>Sensitivity analysis in the &amp;report</source>
        <translation>&amp;Анализ чувствительности в отчёте</translation>
    </message>
    <message>
        <source>Row &amp;names on the lines</source>
        <translation>Названия строк на &amp;линиях</translation>
    </message>
    <message>
        <source>Vertex coordinat&amp;es</source>
        <translation>&amp;Координаты вершин</translation>
    </message>
    <message>
        <source>Value at the o&amp;ptimum</source>
        <translation>&amp;Значение в оптимуме</translation>
    </message>
    <message>
        <source>Le&amp;gend</source>
        <translation>Ле&amp;генда</translation>
    </message>
    <message>
        <source>&amp;Integer solution</source>
        <translation>Целочисленное &amp;решение</translation>
    </message>
    <message>
        <source>Branc&amp;h and bound…</source>
        <translation>Мето&amp;д ветвей и границ…</translation>
    </message>
</context>
<context>
    <name>NewTaskForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Constraint coefficients:</source>
        <translation>Коэф-ты ограничений:</translation>
    </message>
    <message>
        <source>Right-hand sides:</source>
        <translation>Свободные члены:</translation>
    </message>
    <message>
        <source>Objective coefficients:</source>
        <translation>Коэф-ты целевой функции:</translation>
    </message>
    <message>
        <source>with x1&gt;=0; x2&gt;=0;</source>
        <translation>при x1&gt;=0; x2&gt;=0;</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Максимизировать</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Number &quot;%1&quot;: %2.</source>
        <translation>Число «%1»: %2.</translation>
    </message>
    <message>
        <source>Number &quot;%1&quot; (%2): %3.</source>
        <translation>Число «%1» (%2): %3.</translation>
    </message>
    <message>
        <source>coefficient of x%1 in row %2</source>
        <translation>коэффициент при x%1 в строке %2</translation>
    </message>
    <message>
        <source>right-hand side of row %1</source>
        <translation>правая часть строки %1</translation>
    </message>
    <message>
        <source>coefficient of x%1 in the objective function</source>
        <translation>коэффициент при x%1 целевой функции</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>a nonzero number below 2.2E-308 in absolute value is not stored exactly (it would become zero or lose digits); replace it with zero or a larger number</source>
        <translation>отличное от нуля число меньше 2,2E-308 по модулю не хранится точно (оно стало бы нулём или потеряло бы знаки); замените его нулём или числом побольше</translation>
    </message>
    <message>
        <source>a number above 1.8E+308 in absolute value cannot be stored; replace it with a smaller number</source>
        <translation>число больше 1,8E+308 по модулю не хранится; замените его числом поменьше</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Kvartalis</source>
        <translation>Кварталис</translation>
    </message>
</context>
<context>
    <name>RandomTaskForm</name>
    <message>
        <source>Random problem</source>
        <translation>Случайная задача</translation>
    </message>
    <message>
        <source>Kind of problem:</source>
        <translation>Вид задачи:</translation>
    </message>
    <message>
        <source>Number of constraints:</source>
        <translation>Кол-во ограничений:</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The content could not be written.</source>
        <translation>Содержимое не удалось записать.</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; was replaced while it was written.</source>
        <translation>Новый файл «%1» подменили, пока он записывался.</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>не удаётся создать папку в %1</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1</source>
        <translation>не удаётся задать права доступа к %1</translation>
    </message>
    <message>
        <source>cannot write %1 to disk</source>
        <translation>не удаётся записать %1 на диск</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation>не удаётся переименовать %1 в %2</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>не удаётся заменить %1</translation>
    </message>
    <message>
        <source>%1 holds the new files, but its old content could not be removed and is left in %2: %3</source>
        <translation>в %1 новые файлы, но прежнее содержимое удалить не удалось, оно осталось в %2: %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Constraints: </source>
        <translation>Система ограничений: </translation>
    </message>
    <message>
        <source>Objective function: </source>
        <translation>Целевая функция: </translation>
    </message>
    <message>
        <source>Numbers with 16 or more significant digits were rounded to the nearest stored value: %1.</source>
        <translation>Числа с 16 и более значащими цифрами округлены до ближайшего хранимого значения: %1.</translation>
    </message>
    <message>
        <source>The objective function is not given!</source>
        <translation>Целевая функция не задана!</translation>
    </message>
    <message>
        <source>The problem has no feasible solution because its constraints are inconsistent.</source>
        <translation>Задача не имеет допустимого решения, так как её ограничения несовместны.</translation>
    </message>
    <message>
        <source>The problem has no optimal solution because the objective function is unbounded above on the feasible region.</source>
        <translation>Задача не имеет оптимального решения, так как целевая функция не ограничена сверху на области допустимых решений.</translation>
    </message>
    <message>
        <source>The problem has no optimal solution because the objective function is unbounded below on the feasible region.</source>
        <translation>Задача не имеет оптимального решения, так как целевая функция не ограничена снизу на области допустимых решений.</translation>
    </message>
    <message>
        <source>Problem solved!</source>
        <translation>Задача решена!</translation>
    </message>
    <message>
        <source>The objective function attains its maximum at the point:</source>
        <translation>Целевая функция достигает своего максимального значения в точке:</translation>
    </message>
    <message>
        <source>The objective function attains its minimum at the point:</source>
        <translation>Целевая функция достигает своего минимального значения в точке:</translation>
    </message>
    <message>
        <source>The objective function attains its maximum on the whole segment PQ:</source>
        <translation>Целевая функция достигает своего максимального значения на всём отрезке PQ:</translation>
    </message>
    <message>
        <source>The objective function attains its minimum on the whole segment PQ:</source>
        <translation>Целевая функция достигает своего минимального значения на всём отрезке PQ:</translation>
    </message>
    <message>
        <source>The problem has infinitely many solutions because the optimum is attained on a ray.</source>
        <translation>Задача имеет бесконечное множество решений, так как оптимальное значение достигается на луче.</translation>
    </message>
    <message>
        <source>The objective function attains its maximum at every point of the ray:</source>
        <translation>Целевая функция достигает своего максимального значения в каждой точке луча:</translation>
    </message>
    <message>
        <source>The objective function attains its minimum at every point of the ray:</source>
        <translation>Целевая функция достигает своего минимального значения в каждой точке луча:</translation>
    </message>
    <message>
        <source>Value of the objective function:</source>
        <translation>Значение целевой функции:</translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Ответ: </translation>
    </message>
    <message>
        <source>Dual problem:</source>
        <translation>Двойственная задача:</translation>
    </message>
    <message>
        <source>%1 of any sign</source>
        <translation>%1 любого знака</translation>
    </message>
    <message>
        <source>The objective is unbounded, so the dual problem has no feasible point.</source>
        <translation>Целевая функция не ограничена, поэтому у двойственной задачи нет допустимых решений.</translation>
    </message>
    <message>
        <source>The problem has no feasible point, so the dual problem has none either or is unbounded.</source>
        <translation>У задачи нет допустимых решений, поэтому у двойственной задачи их тоже нет или её целевая функция не ограничена.</translation>
    </message>
    <message>
        <source>Optimal solution of the dual problem (the shadow prices):</source>
        <translation>Оптимальное решение двойственной задачи (теневые цены):</translation>
    </message>
    <message>
        <source>Complementary slackness: slack × dual value = 0</source>
        <translation>Дополняющая нежёсткость: остаток × двойственная оценка = 0</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>остаток</translation>
    </message>
    <message>
        <source>product</source>
        <translation>произведение</translation>
    </message>
    <message>
        <source>dual slack</source>
        <translation>остаток двойственного ограничения</translation>
    </message>
</context>
<context>
    <name>Sensitivity</name>
    <message>
        <source>the vertex slides along %1</source>
        <translation>вершина скользит по %1</translation>
    </message>
    <message>
        <source>the vertex slides along %1 as b decreases</source>
        <translation>при уменьшении b вершина скользит по %1</translation>
    </message>
    <message>
        <source>the vertex slides along %1 as b increases</source>
        <translation>при увеличении b вершина скользит по %1</translation>
    </message>
    <message>
        <source>the vertex slides along %1 as b decreases, along %2 as it increases</source>
        <translation>при уменьшении b вершина скользит по %1, при увеличении — по %2</translation>
    </message>
    <message>
        <source>a segment on line %1</source>
        <translation>отрезок на прямой %1</translation>
    </message>
    <message>
        <source>a ray on line %1</source>
        <translation>луч на прямой %1</translation>
    </message>
    <message>
        <source>every feasible point (no objective function)</source>
        <translation>любая допустимая точка (целевой функции нет)</translation>
    </message>
    <message>
        <source>binds</source>
        <translation>активно</translation>
    </message>
    <message>
        <source>does not bind</source>
        <translation>неактивно</translation>
    </message>
    <message>
        <source>There is nothing to analyse: the problem has no feasible solution.</source>
        <translation>Анализировать нечего: у задачи нет допустимых решений.</translation>
    </message>
    <message>
        <source>There is nothing to analyse: the objective function is unbounded, so there is no optimum.</source>
        <translation>Анализировать нечего: целевая функция не ограничена, поэтому оптимума нет.</translation>
    </message>
    <message>
        <source>There is nothing to analyse: without an objective function every feasible point is optimal.</source>
        <translation>Анализировать нечего: без целевой функции оптимальна любая допустимая точка.</translation>
    </message>
    <message>
        <source>The optimum is a whole segment, which holds only for this one ratio c1 : c2 = %1 : %2 (level lines parallel to the segment): any other ratio makes a single point optimal, so there are no ranges to give.</source>
        <translation>Оптимум — целый отрезок, и он сохраняется только при этом одном отношении c1 : c2 = %1 : %2 (линии уровня параллельны отрезку): при любом другом отношении оптимальна одна точка, поэтому диапазонов нет.</translation>
    </message>
    <message>
        <source>The optimum is a whole ray, which holds only for this one ratio c1 : c2 = %1 : %2 (level lines parallel to the ray): any other ratio makes a single point optimal or the objective function unbounded, so there are no ranges to give.</source>
        <translation>Оптимум — целый луч, и он сохраняется только при этом одном отношении c1 : c2 = %1 : %2 (линии уровня параллельны лучу): при любом другом отношении оптимальна одна точка или целевая функция не ограничена, поэтому диапазонов нет.</translation>
    </message>
    <message>
        <source>The optimum %1 lies where the lines of %2 meet.</source>
        <translation>Оптимум %1 лежит на пересечении прямых %2.</translation>
    </message>
    <message>
        <source>The optimum %1 is a degenerate vertex: the lines of %2 pass through it. There the optimal value follows a row&apos;s b at one rate as b decreases and at another as it increases, and each end of b&apos;s range holds for its own side.</source>
        <translation>Оптимум %1 — вырожденная вершина: через неё проходят прямые %2. В ней оптимальное значение меняется вместе с b строки с одной скоростью при уменьшении b и с другой при увеличении, и каждый конец диапазона b относится к своей стороне.</translation>
    </message>
    <message>
        <source>Sensitivity analysis:</source>
        <translation>Анализ чувствительности:</translation>
    </message>
    <message>
        <source>Objective function coefficients (the other one held):</source>
        <translation>Коэффициенты целевой функции (другой неизменен):</translation>
    </message>
    <message>
        <source>; at %1 = %2 the optimum becomes %3</source>
        <translation>; при %1 = %2 оптимумом становится %3</translation>
    </message>
    <message>
        <source>Constraints (slack, shadow price df/db, range of b):</source>
        <translation>Ограничения (остаток, теневая цена df/db, диапазон b):</translation>
    </message>
    <message>
        <source>slack %1</source>
        <translation>остаток %1</translation>
    </message>
    <message>
        <source>shadow price %1</source>
        <translation>теневая цена %1</translation>
    </message>
    <message>
        <source>shadow price %1 as b decreases, %2 as b increases</source>
        <translation>теневая цена %1 при уменьшении b, %2 при увеличении b</translation>
    </message>
    <message>
        <source> (now %1)</source>
        <translation> (сейчас %1)</translation>
    </message>
    <message>
        <source>none (no feasible point)</source>
        <translation>нет (нет допустимых точек)</translation>
    </message>
</context>
<context>
    <name>SensitivityForm</name>
    <message>
        <source>Sensitivity analysis</source>
        <translation>Анализ чувствительности</translation>
    </message>
    <message>
        <source>Objective function coefficients (the other one held):</source>
        <translation>Коэффициенты целевой функции (другой неизменен):</translation>
    </message>
    <message>
        <source>Constraints:</source>
        <translation>Ограничения:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>At the lower end</source>
        <translation>На нижнем конце</translation>
    </message>
    <message>
        <source>At the upper end</source>
        <translation>На верхнем конце</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Остаток</translation>
    </message>
    <message>
        <source>b from</source>
        <translation>b от</translation>
    </message>
    <message>
        <source>b to</source>
        <translation>b до</translation>
    </message>
    <message>
        <source>Vertex slides along</source>
        <translation>Вершина скользит по</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Shadow price, b↓</source>
        <translation>Теневая цена, b↓</translation>
    </message>
    <message>
        <source>Shadow price, b↑</source>
        <translation>Теневая цена, b↑</translation>
    </message>
</context>
<context>
    <name>Simplex</name>
    <message>
        <source>The basis has come back: the run goes on by Bland&apos;s rule. </source>
        <translation>Базис повторился: дальше шаги выбираются по правилу Бленда. </translation>
    </message>
    <message>
        <source>%1 enters the basis, %2 leaves; </source>
        <translation>%1 входит в базис, %2 выходит; </translation>
    </message>
    <message>
        <source>a degenerate pivot: the point stays at %1.</source>
        <translation>вырожденный шаг: точка остаётся в %1.</translation>
    </message>
    <message>
        <source>the artificial variables&apos; sum falls from %1 to %2, the point moves to %3.</source>
        <translation>сумма искусственных переменных уменьшается с %1 до %2, точка переходит в %3.</translation>
    </message>
    <message>
        <source>f grows from %1 to %2, the point moves to %3.</source>
        <translation>f растёт с %1 до %2, точка переходит в %3.</translation>
    </message>
    <message>
        <source>f falls from %1 to %2, the point moves to %3.</source>
        <translation>f убывает с %1 до %2, точка переходит в %3.</translation>
    </message>
    <message>
        <source>f stays %1, the point moves to %3.</source>
        <translation>f остаётся равной %1, точка переходит в %3.</translation>
    </message>
    <message>
        <source>%1 can grow without bound: no entry of its column is positive, so f is unbounded along %2.</source>
        <translation>%1 может расти неограниченно: в её столбце нет положительных элементов, поэтому f не ограничена вдоль направления %2.</translation>
    </message>
    <message>
        <source>Phase 1 ends with the artificial variables&apos; sum %1 &gt; 0: the problem has no feasible point.</source>
        <translation>Первая фаза закончилась с суммой искусственных переменных %1 &gt; 0: у задачи нет допустимых решений.</translation>
    </message>
    <message>
        <source>Phase 1 ends with every artificial variable at 0: a feasible basis, and phase 2 starts from it.</source>
        <translation>Первая фаза закончилась, все искусственные переменные равны 0: найден допустимый базис, с него начинается вторая фаза.</translation>
    </message>
    <message>
        <source>No reduced cost is negative: the optimum f = %1 at %2.</source>
        <translation>Отрицательных оценок нет: оптимум f = %1 в точке %2.</translation>
    </message>
    <message>
        <source> A non-basic column with a zero reduced cost has no positive entry: every point of a ray is optimal.</source>
        <translation> У небазисного столбца с нулевой оценкой нет положительных элементов: оптимальна каждая точка луча.</translation>
    </message>
    <message>
        <source> A non-basic column has a zero reduced cost: the optimum is reached along a whole edge.</source>
        <translation> У небазисного столбца нулевая оценка: оптимум достигается на всём ребре.</translation>
    </message>
    <message>
        <source>basis</source>
        <translation>базис</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>отношение</translation>
    </message>
    <message>
        <source>Phase %1, step %2</source>
        <translation>Фаза %1, шаг %2</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Invalid number format!</source>
        <translation>Неправильный формат числа!</translation>
    </message>
    <message>
        <source>The number must be in the range %1..%2</source>
        <translation>Число должно быть в диапазоне: %1..%2</translation>
    </message>
</context>
<context>
    <name>TaskDocument</name>
    <message>
        <source>Cannot open the problem.
</source>
        <translation>Не удалось открыть задачу.
</translation>
    </message>
    <message>
        <source>Cannot open example %1: %2</source>
        <translation>Не удалось открыть пример %1: %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Example &quot;%1&quot;</source>
        <translation>Пример «%1»</translation>
    </message>
    <message>
        <source>problem.lp</source>
        <translation>задача.lp</translation>
    </message>
</context>
<context>
    <name>TaskSizeForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New simplex table</source>
        <translation>Новая симплекс-таблица</translation>
    </message>
    <message>
        <source>To solve a problem by the graphical method, the number of variables must not exceed two. (n = 2)</source>
        <translation>Для решения задачи графическим методом кол-во переменных, не должно быть больше двух. (n = 2)</translation>
    </message>
    <message>
        <source>Number of constraints (m):</source>
        <translation>Кол-во ограничений (m):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TheoryFile</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать папку «%1». %2</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Single optimum at a vertex</source>
        <translation>Единственный оптимум в вершине</translation>
    </message>
    <message>
        <source>single solution</source>
        <translation>единственное решение</translation>
    </message>
    <message>
        <source>Optimum on a whole segment</source>
        <translation>Оптимум на всём отрезке</translation>
    </message>
    <message>
        <source>segment of optimal solutions</source>
        <translation>отрезок оптимальных решений</translation>
    </message>
    <message>
        <source>Optimum on a ray</source>
        <translation>Оптимум на луче</translation>
    </message>
    <message>
        <source>ray of optimal solutions</source>
        <translation>луч оптимальных решений</translation>
    </message>
    <message>
        <source>Unbounded objective function</source>
        <translation>Целевая функция не ограничена</translation>
    </message>
    <message>
        <source>objective function unbounded</source>
        <translation>целевая функция не ограничена</translation>
    </message>
    <message>
        <source>Inconsistent constraints</source>
        <translation>Несовместные ограничения</translation>
    </message>
    <message>
        <source>constraints inconsistent</source>
        <translation>ограничения несовместны</translation>
    </message>
    <message>
        <source>Feasible region of a single point</source>
        <translation>Область допустимых решений из одной точки</translation>
    </message>
    <message>
        <source>region of a single point</source>
        <translation>область из одной точки</translation>
    </message>
    <message>
        <source>Any of these kinds</source>
        <translation>Любой из этих видов</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>разные</translation>
    </message>
    <message>
        <source>Solve the linear programming problem by the graphical method:</source>
        <translation>Решите графическим методом задачу линейного программирования:</translation>
    </message>
    <message>
        <source>Name: ____________________   Group: __________   Date: __________</source>
        <translation>Фамилия, имя: ____________________   Группа: __________   Дата: __________</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ответ:</translation>
    </message>
    <message>
        <source>subject to</source>
        <translation>при ограничениях</translation>
    </message>
    <message>
        <source>the constraints&apos; lines and their half-planes</source>
        <translation>прямые ограничений и их полуплоскости</translation>
    </message>
    <message>
        <source>the constraints that cannot hold together</source>
        <translation>ограничения, которые не выполняются вместе</translation>
    </message>
    <message>
        <source>answer: there are no feasible solutions</source>
        <translation>ответ: допустимых решений нет</translation>
    </message>
    <message>
        <source>the feasible region</source>
        <translation>область допустимых решений</translation>
    </message>
    <message>
        <source>the gradient vector and a level line</source>
        <translation>вектор градиента и линия уровня</translation>
    </message>
    <message>
        <source>answer: the objective function is unbounded, the direction</source>
        <translation>ответ: целевая функция не ограничена, направление</translation>
    </message>
    <message>
        <source>the region&apos;s vertices and the values of f at them (or a level line)</source>
        <translation>вершины области и значения f в них (или линия уровня)</translation>
    </message>
    <message>
        <source>answer: the optimal set and the value of f</source>
        <translation>ответ: оптимальное множество и значение f</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n балл</numerusform>
            <numerusform>%n балла</numerusform>
            <numerusform>%n баллов</numerusform>
        </translation>
    </message>
    <message>
        <source>x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, where P = %1, Q = %2</source>
        <translation>x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, где P = %1, Q = %2</translation>
    </message>
    <message>
        <source>f* = %1 at every point of the segment</source>
        <translation>f* = %1 во всех точках отрезка</translation>
    </message>
    <message>
        <source>x = P + t·d, t ≥ 0, where P = %1, d = %2</source>
        <translation>x = P + t·d, t ≥ 0, где P = %1, d = %2</translation>
    </message>
    <message>
        <source>f* = %1 at every point of the ray</source>
        <translation>f* = %1 во всех точках луча</translation>
    </message>
    <message>
        <source>f increases without bound along x = P + t·d, t ≥ 0, where P = %1, d = %2</source>
        <translation>f неограниченно растёт вдоль x = P + t·d, t ≥ 0, где P = %1, d = %2</translation>
    </message>
    <message>
        <source>f decreases without bound along x = P + t·d, t ≥ 0, where P = %1, d = %2</source>
        <translation>f неограниченно убывает вдоль x = P + t·d, t ≥ 0, где P = %1, d = %2</translation>
    </message>
    <message>
        <source>Write the answer as one of: point X1 X2; segment X1 X2 Y1 Y2; ray X1 X2 D1 D2; unbounded D1 D2; infeasible; all. Then f V where there is an optimum. Numbers as 2.5, 2,5 or 7/3.</source>
        <translation>Запишите ответ в одном из видов: point X1 X2; segment X1 X2 Y1 Y2; ray X1 X2 D1 D2; unbounded D1 D2; infeasible; all. Затем f V, если есть оптимум. Числа — 2.5, 2,5 или 7/3.</translation>
    </message>
    <message>
        <source>Whole numbers: rounding the optimum fails</source>
        <translation>Целые числа: округление оптимума не даёт ответа</translation>
    </message>
    <message>
        <source>whole-number optimum</source>
        <translation>целочисленный оптимум</translation>
    </message>
    <message>
        <source>the feasible region and the LP optimum</source>
        <translation>область допустимых решений и оптимум ЛП</translation>
    </message>
    <message>
        <source>the LP optimum rounded, and why it fails</source>
        <translation>округление оптимума ЛП и почему оно не годится</translation>
    </message>
    <message>
        <source>answer: the whole-number optimum and the value of f</source>
        <translation>ответ: целочисленный оптимум и значение f</translation>
    </message>
</context>
<context>
    <name>VertexTableForm</name>
    <message>
        <source>Vertex table</source>
        <translation>Таблица вершин</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Прямые</translation>
    </message>
</context>
<context>
    <name>kv::TBranchBoundPanel</name>
    <message>
        <source>Branch and bound</source>
        <translation>Метод ветвей и границ</translation>
    </message>
    <message>
        <source>Sub-problem</source>
        <translation>Подзадача</translation>
    </message>
    <message>
        <source>Bounds added</source>
        <translation>Добавленная граница</translation>
    </message>
    <message>
        <source>LP bound</source>
        <translation>Граница ЛП</translation>
    </message>
    <message>
        <source>Fate</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Назад</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>Вперёд ▶</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
</context>
<context>
    <name>kv::TDocumentCommands</name>
    <message>
        <source>Random problem…</source>
        <translation>Случайная задача…</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The problem differs from the one saved in the file &quot;%1&quot;.</source>
        <translation>Задача отличается от сохранённой в файле «%1».</translation>
    </message>
    <message>
        <source>The example has been changed; it is not saved to a file yet.</source>
        <translation>Пример изменён; он ещё не сохранён в файл.</translation>
    </message>
    <message>
        <source>The problem is not saved to a file yet.</source>
        <translation>Задача ещё не сохранена в файл.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LP problems (*.lp)</source>
        <translation>Задачи LP (*.lp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not found. It has been removed from the list of recent problems.</source>
        <translation>Файл «%1» не найден. Он убран из списка недавних задач.</translation>
    </message>
</context>
<context>
    <name>kv::TExercisePanel</name>
    <message>
        <source>Your answer</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>single optimal point</source>
        <translation>единственная оптимальная точка</translation>
    </message>
    <message>
        <source>segment of optimal points</source>
        <translation>отрезок оптимальных точек</translation>
    </message>
    <message>
        <source>ray of optimal points</source>
        <translation>луч оптимальных точек</translation>
    </message>
    <message>
        <source>objective without bound</source>
        <translation>функция не ограничена</translation>
    </message>
    <message>
        <source>no feasible point</source>
        <translation>нет допустимых точек</translation>
    </message>
    <message>
        <source>every feasible point optimal</source>
        <translation>оптимальна любая допустимая точка</translation>
    </message>
    <message>
        <source>Point (x1; x2):</source>
        <translation>Точка (x1; x2):</translation>
    </message>
    <message>
        <source>Other end (x1; x2):</source>
        <translation>Другой конец (x1; x2):</translation>
    </message>
    <message>
        <source>Direction (d1; d2):</source>
        <translation>Направление (d1; d2):</translation>
    </message>
    <message>
        <source>Optimal value f:</source>
        <translation>Оптимальное значение f:</translation>
    </message>
    <message>
        <source>Numbers as 2.5, 2,5 or 7/3. A click on the graph puts the point where the nearest two lines meet.</source>
        <translation>Числа — 2.5, 2,5 или 7/3. Щелчок по графику ставит точку пересечения ближайших двух прямых.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>The answer cannot be read: %1</source>
        <translation>Ответ не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>1. Draw the level line through the origin, %1·x1 + %2·x2 = 0, and move it parallel to itself the way f improves, as far as the region allows.</source>
        <translation>1. Проведите линию уровня через начало координат, %1·x1 + %2·x2 = 0, и сдвигайте её параллельно самой себе в сторону улучшения f, пока она касается области.</translation>
    </message>
    <message>
        <source>2. The region has no vertex: no point satisfies every row.</source>
        <translation>2. У области нет вершин: ни одна точка не удовлетворяет всем ограничениям.</translation>
    </message>
    <message>
        <source>3. The gradient (%1; %2), drawn on the graph, points the way f grows.</source>
        <translation>3. Градиент (%1; %2), показанный на графике, указывает направление роста f.</translation>
    </message>
    <message>
        <source>2. The vertices of the region: %1.</source>
        <translation>2. Вершины области: %1.</translation>
    </message>
</context>
<context>
    <name>kv::TGraphArea</name>
    <message>
        <source>The picture is not saved: the extension &quot;.%1&quot; belongs to none of the formats the program can write.
Possible extensions: %2.</source>
        <translation>Рисунок не сохранён: расширение «.%1» не относится ни к одному формату, который умеет записывать программа.
Возможные расширения: %2.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. Nothing is drawn yet</source>
        <translation>Не удаётся создать файл «%1». Ещё ничего не нарисовано</translation>
    </message>
    <message>
        <source>Cannot print: the printer cannot be opened</source>
        <translation>Не удаётся напечатать: принтер не открывается</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>The problem&apos;s lines and its feasible region are drawn; the answer is hidden until the solution is shown.</source>
        <translation>На графике — прямые задачи и её область допустимых решений; ответ скрыт, пока не показано решение.</translation>
    </message>
</context>
<context>
    <name>kv::TKvApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>kv::TMainForm</name>
    <message>
        <source>Solve it &amp;yourself</source>
        <translation>Решать са&amp;мому</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>Simple&amp;x method…</source>
        <translation>С&amp;имплекс-метод…</translation>
    </message>
</context>
<context>
    <name>kv::TNewTaskForm</name>
    <message>
        <source>Edit the problem</source>
        <translation>Изменение задачи</translation>
    </message>
</context>
<context>
    <name>kv::TSimplexPanel</name>
    <message>
        <source>Enter a problem: the simplex method then solves it step by step.</source>
        <translation>Введите задачу: симплекс-метод решит её по шагам.</translation>
    </message>
    <message>
        <source>Step %1 of %2, phase %3</source>
        <translation>Шаг %1 из %2, фаза %3</translation>
    </message>
    <message>
        <source>y%1 is of any sign (row %2 is an equation): it cannot be drawn in the first quadrant, so the dual problem is not drawn.</source>
        <translation>y%1 любого знака (строка %2 — равенство): её нельзя изобразить в первой четверти, поэтому двойственная задача не строится.</translation>
    </message>
    <message>
        <source>y%1 ≤ 0: drawn as y%1&apos; = −y%1 ≥ 0.</source>
        <translation>y%1 ≤ 0: на графике y%1&apos; = −y%1 ≥ 0.</translation>
    </message>
    <message>
        <source>The graph of the dual problem: %1 along the horizontal axis, %2 along the vertical one.</source>
        <translation>График двойственной задачи: %1 по горизонтальной оси, %2 по вертикальной.</translation>
    </message>
    <message>
        <source>The marked point is the optimum read from the final tableau: (%1; %2).</source>
        <translation>Отмеченная точка — оптимум из последней симплекс-таблицы: (%1; %2).</translation>
    </message>
    <message>
        <source>Simplex method</source>
        <translation>Симплекс-метод</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Симплекс-таблица</translation>
    </message>
    <message>
        <source>Dual problem</source>
        <translation>Двойственная задача</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Правило:</translation>
    </message>
    <message>
        <source>Bland&apos;s rule</source>
        <translation>Правило Бленда</translation>
    </message>
    <message>
        <source>Dantzig&apos;s rule (largest coefficient)</source>
        <translation>Правило Данцига (наибольший коэффициент)</translation>
    </message>
    <message>
        <source>to start</source>
        <translation>к началу</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>to end</source>
        <translation>к концу</translation>
    </message>
    <message>
        <source>The dual problem has a variable per row (here %1): it is drawn when the problem has two rows.</source>
        <translation>У двойственной задачи по переменной на каждую строку (здесь %1): её график строится, когда в задаче две строки.</translation>
    </message>
</context>
<context>
    <name>kv::TTaskSizeForm</name>
    <message>
        <source>Edit the simplex table</source>
        <translation>Изменение симплекс-таблицы</translation>
    </message>
</context>
<context>
    <name>kv::TTheoryView</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kv::TWhatIf</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Sensitivity &amp;analysis</source>
        <translation>Анализ ч&amp;увствительности</translation>
    </message>
    <message>
        <source>&amp;What-if panel</source>
        <translation>Панель «что &amp;если»</translation>
    </message>
</context>
<context>
    <name>kv::TWhatIfPanel</name>
    <message>
        <source>What-if panel</source>
        <translation>Панель «что если»</translation>
    </message>
    <message>
        <source>Step the numbers, or drag the objective&apos;s arrow or a constraint&apos;s line on the graph.</source>
        <translation>Меняйте числа стрелками или перетаскивайте на графике стрелку целевой функции или прямую ограничения.</translation>
    </message>
    <message>
        <source>Enter or open a problem first.</source>
        <translation>Сначала введите или откройте задачу.</translation>
    </message>
    <message>
        <source>b of %1</source>
        <translation>b строки %1</translation>
    </message>
</context>
<context>
    <name>kvartalis</name>
    <message>
        <source>Usage: kvartalis [Qt options] [FILE.lp]

Opens the window of Kvartalis, a teaching program for the graphical method
of linear programming in two variables: enter 1 to 10 constraints
a1 x1 + a2 x2 &lt;= b, &gt;= b or = b (x1 &gt;= 0 and x2 &gt;= 0 always hold) and an
objective to maximise or minimise; the program finds the optimum, writes the
problem and its solution and draws the plane. The window speaks Russian or
English, as the user&apos;s language says, or as chosen in its Language menu.
Problems are kept in files of the CPLEX LP format, which glpsol --lp and
kvartalis-cli read too. FILE.lp, when given, is opened at start.

Options:
  --help      print this text and exit
  --version   print the version and exit
Any other arguments are Qt&apos;s own (-platform, -style, -display, ...).
</source>
        <translation>Использование: kvartalis [параметры Qt] [ФАЙЛ.lp]

Открывает окно Кварталиса, учебной программы по графическому методу
линейного программирования с двумя переменными: введите от 1 до 10 ограничений
a1 x1 + a2 x2 &lt;= b, &gt;= b или = b (условия x1 &gt;= 0 и x2 &gt;= 0 выполняются всегда)
и целевую функцию, которую нужно максимизировать или минимизировать; программа
находит оптимум, записывает задачу и её решение и рисует плоскость. Окно
говорит по-русски или по-английски, как велит язык системы или как выбрано
в его меню «Язык / Language». Задачи хранятся в файлах формата CPLEX LP,
которые читают также glpsol --lp и kvartalis-cli. ФАЙЛ.lp, если он указан,
открывается при запуске.

Параметры:
  --help      вывести этот текст и выйти
  --version   вывести версию и выйти
Остальные аргументы принадлежат Qt (-platform, -style, -display, ...).
</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>у %1 должно быть значение</translation>
    </message>
    <message>
        <source>no problem file given</source>
        <translation>не указан файл задачи</translation>
    </message>
    <message>
        <source>give exactly one problem file</source>
        <translation>укажите ровно один файл задачи</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, got &apos;%4&apos;</source>
        <translation>%1 ждёт целое число от %2 до %3, а получено «%4»</translation>
    </message>
    <message>
        <source>kvartalis-cli: cannot write the output: %1</source>
        <translation>kvartalis-cli: не удаётся записать вывод: %1</translation>
    </message>
    <message>
        <source>kvartalis-cli: cannot write the output</source>
        <translation>kvartalis-cli: не удаётся записать вывод</translation>
    </message>
    <message>
        <source>kvartalis-cli: --lang needs a value: ru or en</source>
        <translation>kvartalis-cli: у --lang должно быть значение: ru или en</translation>
    </message>
    <message>
        <source>kvartalis-cli: --lang wants ru or en, got &apos;%1&apos;</source>
        <translation>kvartalis-cli: --lang ждёт ru или en, а получено «%1»</translation>
    </message>
    <message>
        <source>kvartalis-cli: unknown command &apos;%1&apos; (try --help)</source>
        <translation>kvartalis-cli: неизвестная команда «%1» (справка: --help)</translation>
    </message>
    <message>
        <source>kvartalis-cli: solve and draw a linear-programming problem in two variables.

A problem file is in the CPLEX LP format (the format of glpsol --lp): an
objective to maximise or minimise in x1 and x2, and 1 to 10 constraints
a1 x1 + a2 x2 &lt;= b, &gt;= b or = b. x1 &gt;= 0 and x2 &gt;= 0 always hold.
For example:

  maximize
   obj: 3 x1 + 2 x2
  subject to
   A: x1 + x2 &lt;= 4
   B: x1 &lt;= 3
  end

%1
%2
%3
%4
kvartalis-cli --version prints the version.

--lang ru|en, before or after the command, chooses the language of the
messages, the help and the report; without it the system&apos;s language
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) picks Russian or English. JSON keys
are English in either language.

Exit status: 0 when done (whatever the outcome: solved, infinitely many
solutions, no feasible solution, no objective), 1 when the problem file
cannot be used, the numbers overflow, or the picture or the standard
output cannot be written (the reason goes to stderr), 2 for wrong usage.
</source>
        <translation>kvartalis-cli: решает и рисует задачу линейного программирования с двумя переменными.

Файл задачи записывается в формате CPLEX LP (формат glpsol --lp): целевая
функция от x1 и x2, которую нужно максимизировать или минимизировать, и от 1
до 10 ограничений a1 x1 + a2 x2 &lt;= b, &gt;= b или = b. Условия x1 &gt;= 0 и x2 &gt;= 0
выполняются всегда. Например:

  maximize
   obj: 3 x1 + 2 x2
  subject to
   A: x1 + x2 &lt;= 4
   B: x1 &lt;= 3
  end

%1
%2
%3
%4
kvartalis-cli --version печатает номер версии.

--lang ru|en до или после команды выбирает язык сообщений, справки и отчёта;
без него язык выбирается по языку системы (LANGUAGE, LC_ALL, LC_MESSAGES,
LANG): русский или английский. Ключи JSON английские на любом языке.

Код завершения: 0, когда работа сделана (каким бы ни был исход: решение
найдено, решений бесконечно много, допустимых решений нет, нет целевой
функции), 1, когда файл задачи нельзя использовать, числа переполняются или
не удаётся записать рисунок или стандартный вывод (причина выводится в
stderr), 2 при неверном вызове.
</translation>
    </message>
    <message>
        <source>kvartalis-cli: cannot start %1: %2</source>
        <translation>kvartalis-cli: не удаётся запустить %1: %2</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli check</name>
    <message>
        <source>usage: kvartalis-cli check [--decimals N] [--json] FILE.lp ANSWER...
       kvartalis-cli check [--decimals N] --key DIR [-o MARKS.csv] ANSWERS.csv
(kvartalis-cli check --help explains it)
</source>
        <translation>использование: kvartalis-cli check [--decimals N] [--json] ФАЙЛ.lp ОТВЕТ...
               kvartalis-cli check [--decimals N] --key ПАПКА [-o ОЦЕНКИ.csv] ОТВЕТЫ.csv
(подробнее: kvartalis-cli check --help)
</translation>
    </message>
    <message>
        <source>kvartalis-cli check: cannot read %1: %2</source>
        <translation>kvartalis-cli check: не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>kvartalis-cli check: %1 is too large</source>
        <translation>kvartalis-cli check: файл %1 слишком велик</translation>
    </message>
    <message>
        <source>kvartalis-cli check: %1 is not a folder</source>
        <translation>kvartalis-cli check: %1 — не папка</translation>
    </message>
    <message>
        <source>no variant &apos;%1&apos; in %2</source>
        <translation>нет варианта «%1» в %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>%1 answers marked, %2 right: %3</source>
        <translation>Проверено ответов: %1, верных: %2; оценки записаны в %3</translation>
    </message>
    <message>
        <source>kvartalis-cli check [--decimals N] [--json] FILE.lp ANSWER...
  Checks a student&apos;s answer to the problem in FILE.lp exactly and names the
  first mistake: a point that breaks a row (infeasible_point), one that is
  no vertex (not_vertex), a vertex that is not optimal (not_optimal), an
  optimum that is not the whole optimal set (not_unique), the wrong kind of
  answer (wrong_kind), the wrong value f (wrong_value). ANSWER is one of
    point X1 X2 | segment X1 X2 Y1 Y2 | ray X1 X2 D1 D2 | unbounded D1 D2
    | infeasible | all
  optionally followed by f V; numbers as decimals (2.5 or 2,5) or fractions
  (7/3). A number is right when it is exact or rounded to N decimals
  (--decimals, 0 to 15, default 2); a direction when it is any positive
  multiple of a right one. --json prints {&quot;correct&quot;: bool, &quot;mistake&quot;:
  &quot;not_optimal&quot; | ... | null, &quot;message&quot;: text}. Exit status 0 when the
  answer is right, 1 when it is wrong (or the file cannot be used), 2 when
  the answer cannot be read.
kvartalis-cli check [--decimals N] --key DIR [-o MARKS.csv] ANSWERS.csv
  Marks a class&apos;s answers: each line of ANSWERS.csv is student, variant,
  answer (a first line starting with &quot;student&quot; is a heading), the variant
  a number (variant-07.lp of the folder DIR that kvartalis-cli variants
  wrote) or a file name in DIR. Writes MARKS.csv (default: ANSWERS-marks.csv
  beside ANSWERS.csv) with the columns student, variant, answer, mark (1
  right, 0 not), mistake (as above, unreadable or no_variant) and message.
</source>
        <translation>kvartalis-cli check [--decimals N] [--json] ФАЙЛ.lp ОТВЕТ...
  Точно проверяет ответ учащегося к задаче из ФАЙЛ.lp и называет первую
  ошибку: точка нарушает ограничение (infeasible_point), точка не вершина
  (not_vertex), вершина не оптимальна (not_optimal), оптимум указан не
  целиком (not_unique), неверен вид ответа (wrong_kind), неверно значение f
  (wrong_value). ОТВЕТ — одно из
    point X1 X2 | segment X1 X2 Y1 Y2 | ray X1 X2 D1 D2 | unbounded D1 D2
    | infeasible | all
  и, по желанию, f V; числа — десятичные дроби (2.5 или 2,5) или
  обыкновенные (7/3). Число верно, если оно точное или округлено до N знаков
  (--decimals, от 0 до 15, по умолчанию 2); направление — если оно кратно
  верному с положительным множителем. --json выводит {&quot;correct&quot;: bool,
  &quot;mistake&quot;: &quot;not_optimal&quot; | ... | null, &quot;message&quot;: текст}. Код выхода 0,
  если ответ верен, 1, если неверен (или файл задачи непригоден), 2, если
  ответ не удаётся прочитать.
kvartalis-cli check [--decimals N] --key ПАПКА [-o ОЦЕНКИ.csv] ОТВЕТЫ.csv
  Проверяет ответы класса: каждая строка ОТВЕТЫ.csv — учащийся, вариант,
  ответ (первая строка, начинающаяся со «student», — заголовок); вариант —
  номер (variant-07.lp из ПАПКИ, записанной kvartalis-cli variants) или имя
  файла в ПАПКЕ. Записывает ОЦЕНКИ.csv (по умолчанию ОТВЕТЫ-marks.csv рядом
  с ОТВЕТЫ.csv) со столбцами student, variant, answer, mark (1 — верно,
  0 — нет), mistake (как выше, unreadable или no_variant) и message.
</translation>
    </message>
    <message>
        <source>--key DIR marks one answers file (ANSWERS.csv)</source>
        <translation>--key ПАПКА проверяет один файл ответов (ОТВЕТЫ.csv)</translation>
    </message>
    <message>
        <source>--json checks one answer, not --key</source>
        <translation>--json — для одного ответа, не для --key</translation>
    </message>
    <message>
        <source>-o is for --key</source>
        <translation>-o — только вместе с --key</translation>
    </message>
    <message>
        <source>no problem file given</source>
        <translation>не указан файл задачи</translation>
    </message>
    <message>
        <source>no answer given</source>
        <translation>не указан ответ</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Неверно: %1</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli render</name>
    <message>
        <source>--size wants WIDTHxHEIGHT, each 1 to %1 pixels, got &apos;%2&apos;</source>
        <translation>--size ждёт WIDTHxHEIGHT, каждое от 1 до %1 пикселей, а получено «%2»</translation>
    </message>
    <message>
        <source>the picture file must end in %1, got &apos;%2&apos;</source>
        <translation>имя файла рисунка должно оканчиваться на %1, а получено «%2»</translation>
    </message>
    <message>
        <source>kvartalis-cli render: no memory for a %1x%2 picture</source>
        <translation>kvartalis-cli render: не хватает памяти для рисунка %1x%2</translation>
    </message>
    <message>
        <source>--colours wants classic or safe, got &apos;%1&apos;</source>
        <translation>--colours ждёт classic или safe, а получено «%1»</translation>
    </message>
    <message>
        <source>usage: kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex [options] (kvartalis-cli render --help explains it)
</source>
        <translation>использование: kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex [параметры] (подробно: kvartalis-cli render --help)
</translation>
    </message>
    <message>
        <source>no picture file given (--out PICTURE.png, .bmp, .svg, .pdf or .tex)</source>
        <translation>не указан файл рисунка (--out PICTURE.png, .bmp, .svg, .pdf или .tex)</translation>
    </message>
    <message>
        <source>kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex
                     [--size WxH] [--scale 1..50] [--no-grid] [--no-vector]
                     [--no-shading] [--no-hatching] [--no-answer] [--fit]
                     [--colours classic|safe] [--row-names]
                     [--vertex-coordinates] [--optimum-value] [--legend]
  Solves the problem in FILE.lp and draws it as the program&apos;s graph area shows
  it, then writes the picture, its type by the extension: PNG for .png, a
  24-bit Windows bitmap for .bmp, vector pictures for .svg and .pdf (lines
  and real text; the PDF page is the picture&apos;s size at 96 pixels per inch),
  and for .tex a LaTeX document of one TikZ picture of the same drawing
  (standalone class; pdflatex, xelatex or lualatex make it a PDF of the
  picture&apos;s size, for slides and handouts).
  --size WxH      picture size in pixels (default 684x595, the graph area of
                  the main window at its designed size); a larger picture
                  draws its text, lines and marks larger in proportion
  --scale N       the scale slider, 1 to 50 (default 25; 50 doubles the
                  automatic scale, 1 shows 25 times as much of the plane)
  --no-grid       no dotted grid lines (the tick labels stay)
  --no-vector     no objective direction arrow and no level line
  --no-shading    no shading of the feasible region
  --no-hatching   no hatch marks on the allowed side of each inequality
  --no-answer     none of the whole answer&apos;s drawing: no thick optimal
                  segment or ray, no vertex rings, no growth arrow of an
                  unbounded objective, no thick conflicting rows
  --fit           the view fitted to the region: the feasible region, its
                  vertices and the optimum fill the picture, the origin at
                  its lower left, the grid in steps of 1, 2 or 5 times a
                  power of ten (--scale zooms about the origin)
  --colours safe  colours that colour-blind readers and grey print tell
                  apart, with a dashed level line and dash-dotted
                  conflicting rows (default: classic, the window&apos;s colours)
  --row-names     each row&apos;s name (its letter) beside its line
  --vertex-coordinates  the coordinates of each vertex of the region
  --optimum-value the optimum labelled with its value, f* = ...
  --legend        a small legend: the lines, the shading, the answer&apos;s marks
  If the solve overflows, the message goes to stderr and the picture is
  still written with what can be drawn (exit status 0).
</source>
        <translation>kvartalis-cli render FILE.lp --out PICTURE.png|.bmp|.svg|.pdf|.tex
                     [--size WxH] [--scale 1..50] [--no-grid] [--no-vector]
                     [--no-shading] [--no-hatching] [--no-answer] [--fit]
                     [--colours classic|safe] [--row-names]
                     [--vertex-coordinates] [--optimum-value] [--legend]
  Решает задачу из FILE.lp, рисует её так, как её показывает область графика
  программы, и записывает рисунок; его тип задаёт расширение: PNG для .png,
  24-битный точечный рисунок Windows для .bmp, векторные рисунки для .svg и
  .pdf (линии и настоящий текст; страница PDF размером с рисунок при 96
  пикселях на дюйм) и для .tex документ LaTeX из одного рисунка TikZ с тем же
  изображением (класс standalone; pdflatex, xelatex или lualatex делают из
  него PDF размером с рисунок, для слайдов и раздаточных материалов).
  --size WxH      размер рисунка в пикселях (по умолчанию 684x595, область
                  графика главного окна в его исходном размере); на рисунке
                  побольше текст, линии и отметки пропорционально крупнее
  --scale N       ползунок масштаба, от 1 до 50 (по умолчанию 25; 50 удваивает
                  автоматический масштаб, 1 показывает в 25 раз больше плоскости)
  --no-grid       без пунктирных линий сетки (подписи делений остаются)
  --no-vector     без стрелки направления целевой функции и без линии уровня
  --no-shading    без заливки области допустимых решений
  --no-hatching   без штриховки допустимой стороны каждого неравенства
  --no-answer     без рисунка всего ответа: без толстого оптимального отрезка
                  или луча, без колец вершин, без стрелки роста неограниченной
                  целевой функции, без толстых несовместных строк
  --fit           масштаб по области: область допустимых решений, её вершины
                  и оптимум заполняют рисунок, начало координат в его левом
                  нижнем углу, сетка с шагом 1, 2 или 5, умноженным на степень
                  десяти (--scale увеличивает относительно начала координат)
  --colours safe  цвета, которые различают и читатели с нарушением цветового
                  зрения, и серая печать; линия уровня штриховая, несовместные
                  строки штрихпунктирные (по умолчанию classic, цвета окна)
  --row-names     название каждой строки (её буква) рядом с её линией
  --vertex-coordinates  координаты каждой вершины области
  --optimum-value оптимум с подписью его значения, f* = ...
  --legend        небольшая легенда: линии, заливка, знаки ответа
  Если при решении возникает переполнение, сообщение выводится в stderr, а
  рисунок всё равно записывается с тем, что можно нарисовать (код
  завершения 0).
</translation>
    </message>
    <message>
        <source>  --sensitivity   for a single optimal point: the cone of objective
                  directions that keep it optimal, with the gradient in it,
                  and the lines through the vertex marked
</source>
        <translation>  --sensitivity   для единственной точки оптимума: конус направлений целевой
                  функции, при которых она остаётся оптимальной, с
                  градиентом внутри и выделенными прямыми через вершину
</translation>
    </message>
    <message>
        <source>  --integer       the whole-number solution: the lattice points of the region
                  as dots, the whole-number optimum as filled squares and the
                  level line through it dashed
  --integer-node N  branch and bound&apos;s sub-problem N (1 the whole problem, as
                  the report numbers them): its region hatched, its LP
                  optimum ringed and the lines it branches along
</source>
        <translation>  --integer       целочисленное решение: целые точки области — точками,
                  целочисленный оптимум — закрашенными квадратами, линия
                  уровня через него — штрихами
  --integer-node N  подзадача N метода ветвей и границ (1 — вся задача, как
                  их нумерует отчёт): её область заштрихована, оптимум ЛП
                  обведён, прямые ветвления проведены
</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli simplex</name>
    <message>
        <source>usage: kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] FILE.lp (kvartalis-cli simplex --help explains it)
</source>
        <translation>использование: kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] FILE.lp (подробно: kvartalis-cli simplex --help)
</translation>
    </message>
    <message>
        <source>kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] FILE.lp
  Solves the problem in FILE.lp by the simplex method, in exact fractions,
  and prints every tableau with the words of its step. A slack s, a surplus
  e and an artificial a are added per row as its sign needs (a row with a
  negative right-hand side is multiplied by -1 first); phase 1 drives the
  artificials to 0 when there are any. --rule chooses the entering column:
  bland (the default: the first with a negative reduced cost) or dantzig
  (the most negative). The last line of each tableau holds the reduced
  costs and the value; the pivot entry stands in brackets.
  --json prints one JSON object instead:
    {&quot;rule&quot;: &quot;bland&quot;, &quot;steps&quot;: [{&quot;phase&quot;: 1 | 2, &quot;basis&quot;: [names],
      &quot;point&quot;: [x1, x2], &quot;value&quot;: f, &quot;entering&quot;: name | null,
      &quot;leaving&quot;: name | null, &quot;degenerate&quot;: bool,
      &quot;tableau&quot;: [[&quot;p/q&quot;, ...], ...]}, ...],
     &quot;outcome&quot;: &quot;optimal&quot; | &quot;unbounded&quot; | &quot;infeasible&quot;, &quot;dual&quot;: [y1, ...] | null}
  where the tableau&apos;s rows are the constraints&apos; rows, then the reduced
  costs, each entry an exact fraction; &quot;dual&quot; holds the rate at which the
  optimal f follows each row&apos;s right-hand side. --latex prints the tableaux
  as LaTeX arrays (amsmath) for a handout.
</source>
        <translation>kvartalis-cli simplex [--rule bland|dantzig] [--json | --latex] ФАЙЛ.lp
  Решает задачу из ФАЙЛ.lp симплекс-методом в точных дробях и печатает
  каждую симплекс-таблицу со словами её шага. К каждой строке добавляется,
  как требует её знак, дополнительная переменная s, избыточная e или
  искусственная a (строка с отрицательной правой частью сначала умножается
  на -1); если есть искусственные переменные, первая фаза сводит их к 0.
  --rule выбирает вводимый столбец: bland (по умолчанию: первый с
  отрицательной оценкой) или dantzig (с наибольшей по модулю отрицательной
  оценкой). Последняя строка таблицы содержит оценки и значение; разрешающий
  элемент стоит в квадратных скобках.
  --json печатает вместо этого один объект JSON:
    {&quot;rule&quot;: &quot;bland&quot;, &quot;steps&quot;: [{&quot;phase&quot;: 1 | 2, &quot;basis&quot;: [имена],
      &quot;point&quot;: [x1, x2], &quot;value&quot;: f, &quot;entering&quot;: имя | null,
      &quot;leaving&quot;: имя | null, &quot;degenerate&quot;: bool,
      &quot;tableau&quot;: [[&quot;p/q&quot;, ...], ...]}, ...],
     &quot;outcome&quot;: &quot;optimal&quot; | &quot;unbounded&quot; | &quot;infeasible&quot;, &quot;dual&quot;: [y1, ...] | null}
  где строки таблицы — строки ограничений, затем строка оценок, каждый
  элемент — точная дробь; &quot;dual&quot; содержит скорость, с которой оптимальное
  значение f меняется с правой частью каждой строки. --latex печатает
  таблицы как массивы LaTeX (amsmath) для раздаточного материала.
</translation>
    </message>
    <message>
        <source>--rule wants bland or dantzig, got &apos;%1&apos;</source>
        <translation>--rule ждёт bland или dantzig, а получено «%1»</translation>
    </message>
    <message>
        <source>--json and --latex exclude each other</source>
        <translation>--json и --latex нельзя указывать вместе</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli solve</name>
    <message>
        <source>usage: kvartalis-cli solve [--json] FILE.lp (kvartalis-cli solve --help explains it)
</source>
        <translation>использование: kvartalis-cli solve [--json] FILE.lp (подробно: kvartalis-cli solve --help)
</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(стандартный ввод)</translation>
    </message>
    <message>
        <source>kvartalis-cli solve [--json] FILE.lp
  Solves the problem in FILE.lp (- or /dev/stdin: standard input, up to
  1 MiB) and prints the report, line by line, as the program&apos;s report pane
  shows it. Numbers use your locale&apos;s decimal separator. Notes on how the file
  was taken (bounds written as rows, numbers stored rounded) go to stderr.
  With --sensitivity the report ends with the sensitivity analysis: how far
  c1, c2 and each row&apos;s right-hand side may move before the optimum moves,
  each row&apos;s slack and shadow price.
  With --json it prints one JSON object instead:
    {&quot;outcome&quot;: &quot;solved&quot; | &quot;infinite&quot; | &quot;infeasible&quot; | &quot;no_objective&quot;,
     &quot;x1&quot;: ..., &quot;x2&quot;: ..., &quot;value&quot;: ..., &quot;report&quot;: &quot;the report&apos;s lines&quot;}
  where x1, x2 and value (the optimum and the objective there) appear only
  when the outcome is &quot;solved&quot;; they are written with the fewest digits
  that read back as the exact numbers. &quot;infinite&quot; means the problem has
  infinitely many solutions or an unbounded objective. Before &quot;report&quot; stand
  the whole answer:
    &quot;vertices&quot;: [{&quot;rows&quot;: [R, R], &quot;x1&quot;: ..., &quot;x2&quot;: ..., &quot;f&quot;: ...}, ...]
  the feasible region&apos;s vertices in order around its boundary
  (counterclockwise), each with the two rows that meet there, and
    &quot;answer&quot;: {&quot;kind&quot;: &quot;point&quot; | &quot;segment&quot; | &quot;ray&quot; | &quot;unbounded&quot; |
               &quot;infeasible&quot; | &quot;all&quot;, &quot;value&quot;: ..., &quot;points&quot;: [[x1, x2], ...],
               &quot;direction&quot;: [d1, d2], &quot;rows&quot;: [R, ...]}
  &quot;value&quot; (for point, segment and ray) is the optimum; &quot;points&quot; the optimal
  point, the segment&apos;s two ends, the ray&apos;s vertex, or the feasible point from
  which an unbounded objective grows (falls) along &quot;direction&quot; (for ray and
  unbounded); &quot;rows&quot; the rows that hold with equality on the whole optimal
  set, or for &quot;infeasible&quot; a smallest set of rows that cannot hold together;
  &quot;all&quot; means no objective on a feasible region. Beside numbers whose
  decimal does not end and whose exact value is a fraction with a
  denominator up to 1000, &quot;exact&quot; gives that fraction by the numbers&apos;
  keys: {&quot;x1&quot;: &quot;4/3&quot;, &quot;f&quot;: &quot;8/3&quot;} in a vertex, {&quot;value&quot;: &quot;8/3&quot;,
  &quot;points&quot;: [[&quot;4/3&quot;, null]]} in the answer (null where a coordinate has
  none), {&quot;x1&quot;: ..., &quot;value&quot;: ...} beside the outcome&apos;s numbers.
  A row R is named by its
  letter, &quot;A&quot; for the first row of the file, or &quot;x1 ≥ 0&quot;, &quot;x2 ≥ 0&quot;. A
  coordinate beyond the double range is null. If the optimum it reports has
  a number beyond the double range, it prints &quot;Floating point overflow&quot; on
  stderr, still prints the report (that number null in JSON) and exits with 1.
  Before &quot;report&quot; stands &quot;sensitivity&quot;: null unless the optimum is a single
  point, else
    {&quot;degenerate&quot;: true | false,
     &quot;objective&quot;: [{&quot;coef&quot;: &quot;c1&quot;, &quot;value&quot;: ..., &quot;low&quot;: ..., &quot;high&quot;: ...},
                   {&quot;coef&quot;: &quot;c2&quot;, ...}],
     &quot;rows&quot;: [{&quot;row&quot;: R, &quot;binding&quot;: true | false, &quot;slack&quot;: ...,
               &quot;shadow_price_down&quot;: ..., &quot;shadow_price_up&quot;: ...,
               &quot;rhs_low&quot;: ..., &quot;rhs_high&quot;: ...}, ...]}
  &quot;low&quot; and &quot;high&quot; bound the values of the coefficient (the other held) for
  which the point stays optimal; &quot;rhs_low&quot; and &quot;rhs_high&quot; those of the row&apos;s
  right-hand side for which the optimum stays where the same lines meet (for a
  row that does not bind: until it binds); null is no bound. The shadow prices
  are the rates at which the optimal value changes as the right-hand side
  decreases or increases (they differ only at a degenerate vertex, where three
  or more lines meet); null where there is then no feasible point. &quot;exact&quot;
  gives fractions as above; the rows are the problem&apos;s rows in their order.
</source>
        <translation>kvartalis-cli solve [--json] FILE.lp
  Решает задачу из FILE.lp (- или /dev/stdin: стандартный ввод, до 1 МиБ) и
  печатает отчёт строка за строкой, как его показывает панель отчёта
  программы. Числа записываются с десятичным разделителем вашей локали.
  Замечания о том, как прочитан файл (границы переменных записаны как
  ограничения, числа сохранены округлёнными), выводятся в stderr.
  С --sensitivity отчёт заканчивается анализом чувствительности: насколько
  могут измениться c1, c2 и правая часть каждой строки, пока оптимум остаётся
  на месте, остаток и теневая цена каждой строки.
  С --json вместо этого печатается один объект JSON:
    {&quot;outcome&quot;: &quot;solved&quot; | &quot;infinite&quot; | &quot;infeasible&quot; | &quot;no_objective&quot;,
     &quot;x1&quot;: ..., &quot;x2&quot;: ..., &quot;value&quot;: ..., &quot;report&quot;: &quot;строки отчёта&quot;}
  где x1, x2 и value (оптимум и значение целевой функции в нём) есть только
  при исходе &quot;solved&quot;; они записаны наименьшим числом цифр, которое читается
  обратно как точно те же числа. &quot;infinite&quot; значит, что у задачи бесконечно
  много решений или целевая функция не ограничена. Перед &quot;report&quot; стоит
  весь ответ:
    &quot;vertices&quot;: [{&quot;rows&quot;: [R, R], &quot;x1&quot;: ..., &quot;x2&quot;: ..., &quot;f&quot;: ...}, ...]
  вершины области допустимых решений по порядку обхода её границы (против
  часовой стрелки), у каждой две строки, которые в ней сходятся, и
    &quot;answer&quot;: {&quot;kind&quot;: &quot;point&quot; | &quot;segment&quot; | &quot;ray&quot; | &quot;unbounded&quot; |
               &quot;infeasible&quot; | &quot;all&quot;, &quot;value&quot;: ..., &quot;points&quot;: [[x1, x2], ...],
               &quot;direction&quot;: [d1, d2], &quot;rows&quot;: [R, ...]}
  &quot;value&quot; (для point, segment и ray) — оптимальное значение; &quot;points&quot; —
  оптимальная точка, два конца отрезка, вершина луча или допустимая точка, от
  которой неограниченная целевая функция растёт (убывает) по направлению
  &quot;direction&quot; (для ray и unbounded); &quot;rows&quot; — строки, которые выполняются
  как равенства на всём оптимальном множестве, а для &quot;infeasible&quot; —
  наименьший набор строк, которые не могут выполняться вместе; &quot;all&quot; значит,
  что целевой функции нет, а допустимая область не пуста. Рядом с числами,
  десятичная запись которых не конечна, а точное значение — дробь со
  знаменателем до 1000, &quot;exact&quot; даёт эту дробь по ключам чисел:
  {&quot;x1&quot;: &quot;4/3&quot;, &quot;f&quot;: &quot;8/3&quot;} в вершине, {&quot;value&quot;: &quot;8/3&quot;,
  &quot;points&quot;: [[&quot;4/3&quot;, null]]} в ответе (null там, где у координаты её нет),
  {&quot;x1&quot;: ..., &quot;value&quot;: ...} рядом с числами исхода.
  Строка R названа своей буквой, &quot;A&quot; — первая строка файла, или &quot;x1 ≥ 0&quot;,
  &quot;x2 ≥ 0&quot;. Координата за пределами диапазона double записывается как null.
  Если в найденном оптимуме есть число за пределами диапазона double, в stderr
  печатается «Переполнение при вычислениях с плавающей точкой», отчёт всё равно
  печатается (это число в JSON — null), а код завершения — 1.
  Перед &quot;report&quot; стоит &quot;sensitivity&quot;: null, если оптимум — не одна точка,
  иначе
    {&quot;degenerate&quot;: true | false,
     &quot;objective&quot;: [{&quot;coef&quot;: &quot;c1&quot;, &quot;value&quot;: ..., &quot;low&quot;: ..., &quot;high&quot;: ...},
                   {&quot;coef&quot;: &quot;c2&quot;, ...}],
     &quot;rows&quot;: [{&quot;row&quot;: R, &quot;binding&quot;: true | false, &quot;slack&quot;: ...,
               &quot;shadow_price_down&quot;: ..., &quot;shadow_price_up&quot;: ...,
               &quot;rhs_low&quot;: ..., &quot;rhs_high&quot;: ...}, ...]}
  &quot;low&quot; и &quot;high&quot; ограничивают значения коэффициента (другой неизменен), при
  которых точка остаётся оптимальной; &quot;rhs_low&quot; и &quot;rhs_high&quot; — значения правой
  части строки, при которых оптимум остаётся на пересечении тех же прямых
  (для неактивной строки — пока она не станет активной); null — без границы.
  Теневые цены — скорости, с которыми меняется оптимальное значение при
  уменьшении и при увеличении правой части (различаются только в вырожденной
  вершине, где сходятся три прямые или больше); null там, где тогда нет
  допустимых точек. &quot;exact&quot; даёт дроби, как выше; строки идут в порядке задачи.
</translation>
    </message>
    <message>
        <source>  With --integer x1 and x2 must be whole numbers: the report ends with the
  whole-number solution found by branch and bound (the LP optimum, its
  rounded points, the integer optimum, the gap and every sub-problem), and the
  JSON gains, before &quot;report&quot;,
    &quot;integer&quot;: {&quot;kind&quot;: &quot;point&quot; | &quot;points&quot; | &quot;none&quot; | &quot;infeasible&quot; |
                &quot;unbounded&quot;, &quot;value&quot;: ..., &quot;points&quot;: [[x1, x2], ...],
                &quot;count&quot;: n, &quot;nodes&quot;: k}
  &quot;none&quot;: the region holds no whole-number point; &quot;value&quot; the integer
  optimum (null for the other kinds), &quot;points&quot; the optimal whole-number
  points along the optimal line (at most 20), &quot;count&quot; how many there are
  (null: infinitely many), &quot;nodes&quot; the sub-problems examined. A problem
  whose whole numbers pass 2^53 gives &quot;too_large&quot;.
</source>
        <translation>  С --integer x1 и x2 должны быть целыми: отчёт заканчивается целочисленным
  решением, найденным методом ветвей и границ (оптимум ЛП, его округления,
  целочисленный оптимум, разрыв и все подзадачи), а в JSON перед &quot;report&quot;
  добавляется
    &quot;integer&quot;: {&quot;kind&quot;: &quot;point&quot; | &quot;points&quot; | &quot;none&quot; | &quot;infeasible&quot; |
                &quot;unbounded&quot;, &quot;value&quot;: ..., &quot;points&quot;: [[x1, x2], ...],
                &quot;count&quot;: n, &quot;nodes&quot;: k}
  &quot;none&quot;: в области нет ни одной целочисленной точки; &quot;value&quot; —
  целочисленный оптимум (null для остальных видов), &quot;points&quot; — оптимальные
  целочисленные точки вдоль оптимальной прямой (не больше 20), &quot;count&quot; —
  сколько их (null: бесконечно много), &quot;nodes&quot; — число рассмотренных
  подзадач. Задача, целые числа которой больше 2^53, даёт &quot;too_large&quot;.
</translation>
    </message>
</context>
<context>
    <name>kvartalis-cli variants</name>
    <message>
        <source># Answers

Variants: %1, kind: %2, constraints: %3, generator seed: %4
</source>
        <translation># Ответы

Вариантов: %1, вид: %2, ограничений: %3, начальное число генератора: %4
</translation>
    </message>
    <message>
        <source>
## Variant %1 (%2)
</source>
        <translation>
## Вариант %1 (%2)
</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>(optimal)</source>
        <comment>a vertex</comment>
        <translation>(оптимальная)</translation>
    </message>
    <message>
        <source>Points (%1):</source>
        <comment>marks for the parts of the answer</comment>
        <translation>Баллы (%1):</translation>
    </message>
    <message>
        <source>Solution</source>
        <comment>the solution picture&apos;s alternative text</comment>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>Вариант %1</translation>
    </message>
    <message>
        <source>Vertices of the feasible region:</source>
        <translation>Вершины области допустимых решений:</translation>
    </message>
    <message>
        <source>* optimal vertex</source>
        <translation>* оптимальная вершина</translation>
    </message>
    <message>
        <source>Points:</source>
        <comment>marks for the parts of the answer</comment>
        <translation>Баллы:</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos; (unique, segment, ray, unbounded, infeasible, point, mixed)</source>
        <translation>неизвестный вид «%1» (unique, segment, ray, unbounded, infeasible, point, mixed)</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 18446744073709551615, got &apos;%1&apos;</source>
        <translation>--seed ждёт целое число от 0 до 18446744073709551615, а получено «%1»</translation>
    </message>
    <message>
        <source>no --count given</source>
        <translation>не указан --count</translation>
    </message>
    <message>
        <source>no output folder given (--out DIR)</source>
        <translation>не указана папка для файлов (--out DIR)</translation>
    </message>
    <message numerus="yes">
        <source>a problem of kind %1 cannot be made with %n row(s): it needs %2 to %3</source>
        <translation>
            <numerusform>задачу вида %1 нельзя составить из %n ограничения: нужно от %2 до %3</numerusform>
            <numerusform>задачу вида %1 нельзя составить из %n ограничений: нужно от %2 до %3</numerusform>
            <numerusform>задачу вида %1 нельзя составить из %n ограничений: нужно от %2 до %3</numerusform>
        </translation>
    </message>
    <message>
        <source>kvartalis-cli variants: %1 exists and is not a folder</source>
        <translation>kvartalis-cli variants: %1 уже есть, и это не папка</translation>
    </message>
    <message>
        <source>%1 exists and is not empty (--force replaces it)</source>
        <translation>папка %1 уже есть и не пуста (--force заменяет её)</translation>
    </message>
    <message>
        <source>Problems</source>
        <comment>the worksheet PDF&apos;s title</comment>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Answers</source>
        <comment>the key PDF&apos;s title</comment>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>kvartalis-cli variants: %1 of %2</source>
        <translation>kvartalis-cli variants: %1 из %2</translation>
    </message>
    <message>
        <source>usage: kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR [--pdf] [--latex] [--force] [--jobs J] (kvartalis-cli variants --help explains it)
</source>
        <translation>использование: kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR [--pdf] [--latex] [--force] [--jobs J] (подробно: kvartalis-cli variants --help)
</translation>
    </message>
    <message>
        <source>kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR
                       [--pdf] [--latex] [--force] [--jobs J]
  Makes N different problems for a class (1 to 1000) with whole numbers
  (coefficients up to 9, right-hand sides up to 60), the region&apos;s vertices at
  whole or simple-fraction coordinates and no row to spare, and writes into
  the folder DIR: variant-01.lp ... (problem files), variant-01-question.png
  (the rows&apos; lines only) and variant-01-solution.png (the solved graph) for
  each, answers.md and answers.csv (number, kind, answer, optimum, value,
  a segment&apos;s other end, and the exact fractions of those numbers).
  --kind K   unique (one optimal point), segment or ray (of optima),
             unbounded (objective without bound), infeasible, point (the
             region is a single point), or mixed (default: each at random)
  --rows R   rows of each problem, 1 to 6 as the kind allows (a single point
             2 to 4, an infeasible system 2 or 3, a ray and an objective
             without bound at least 2); default 2 to 4
  --seed S   a whole number 0 to 2^64-1: the same seed gives the same files;
             default a random one, written in answers.md
  --pdf      also worksheet.pdf (each problem with its question picture, a
             line for name, group and date, points and an answer box, a page
             each) and key.pdf (problem, answer, optimal set, vertices with f,
             points for each part and solution picture)
  --latex    also worksheet.tex and key.tex: the same pages as LaTeX
             documents, each picture a TikZ picture (pdflatex, xelatex or
             lualatex make them PDF)
  --force    replace DIR when it exists and is not empty
  --jobs J   draw on J threads (default: all cores)
  Nothing is left half written: the files go into a new folder beside DIR,
  renamed to DIR at the end. Exit status 1 when DIR cannot be written.
</source>
        <translation>kvartalis-cli variants --count N [--kind K] [--rows R] [--seed S] --out DIR
                       [--pdf] [--latex] [--force] [--jobs J]
  Составляет N разных задач для класса (от 1 до 1000) с целыми числами
  (коэффициенты до 9, правые части до 60), вершинами области в целых или
  простых дробных координатах и без лишних строк и записывает в папку DIR:
  variant-01.lp ... (файлы задач), variant-01-question.png (только прямые
  ограничений) и variant-01-solution.png (график с решением) для каждой, answers.md и
  answers.csv (номер, вид, ответ, оптимум, значение, второй конец отрезка и
  точные дроби этих чисел).
  --kind K   unique (одна оптимальная точка), segment или ray (отрезок или луч
             оптимумов), unbounded (целевая функция не ограничена), infeasible
             (несовместная система), point (область — одна точка) или mixed
             (по умолчанию: каждая задача случайного вида)
  --rows R   строк в каждой задаче, от 1 до 6, сколько допускает вид (одна
             точка — от 2 до 4, несовместная система — 2 или 3, луч и
             неограниченная целевая функция — не меньше 2); по умолчанию от 2 до 4
  --seed S   целое число от 0 до 2^64-1: одно и то же число даёт одни и те же
             файлы; по умолчанию случайное, оно записывается в answers.md
  --pdf      ещё worksheet.pdf (каждая задача с рисунком условия, строкой для
             имени, группы и даты, баллами и полем для ответа, по странице на
             задачу) и key.pdf (задача, ответ, оптимальное множество, вершины
             со значениями f, баллы за каждую часть и рисунок решения)
  --latex    ещё worksheet.tex и key.tex: те же страницы в виде документов
             LaTeX, каждый рисунок — рисунок TikZ (pdflatex, xelatex или
             lualatex делают из них PDF)
  --force    заменить папку DIR, если она есть и не пуста
  --jobs J   рисовать в J потоков (по умолчанию: на всех ядрах)
  Ничего не остаётся записанным наполовину: файлы пишутся в новую папку рядом
  с DIR и в конце переименовываются в DIR. Код завершения 1, если в DIR
  нельзя записать.
</translation>
    </message>
    <message>
        <source>  --kind integer makes problems with x1, x2 whole where no rounding of the
             LP optimum is the whole-number optimum (2 to 4 rows); the key
             gives the rounded points and the whole-number optimum
</source>
        <translation>  --kind integer составляет задачи с целыми x1, x2, в которых ни одно
             округление оптимума ЛП не даёт целочисленного оптимума (от 2 до 4
             строк); в ответах — округлённые точки и целочисленный оптимум
</translation>
    </message>
</context>
</TS>
