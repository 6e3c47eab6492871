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
</context>
</TS>
