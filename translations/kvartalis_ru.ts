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
</context>
<context>
    <name>kv::TNewTaskForm</name>
    <message>
        <source>Edit the problem</source>
        <translation>Изменение задачи</translation>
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
</TS>
