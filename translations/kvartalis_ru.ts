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
</context>
</TS>
