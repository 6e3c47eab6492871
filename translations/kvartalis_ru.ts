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
        <source>Vertex coo&amp;rdinates</source>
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
</context>
<context>
    <name>kv::TKvApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
</context>
</TS>
