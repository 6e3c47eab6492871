<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кварталис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL 3 или более поздняя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учебная программа по графическому методу ЛП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с автором:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Домашняя страница программы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение задач оптимизации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Кварталис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимизировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимизировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Купить исходники!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать сетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать направляющий вектор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать области определений ограничений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать направление области определений ограничений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Н&amp;едавние задачи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Новая задача…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть задачу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Изменить задачу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить задачу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить задачу к&amp;ак…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Теория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;в *.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Копировать рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пе&amp;чать…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Оптимальное множество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вершины области</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Направление неограниченного роста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не&amp;совместные ограничения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Таблица вершин…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Показать движение линии уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewTaskForm</name>
    <message>
        <source>Новая задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэф-ты ограничений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободные члены:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэф-ты целевой функции:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>при x1&gt;=0; x2&gt;=0;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимизировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимизировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomTaskForm</name>
    <message>
        <source>Случайная задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид задачи:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во ограничений:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskSizeForm</name>
    <message>
        <source>Новая симплекс-таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для решения задачи графическим методом кол-во переменных, не должно быть больше двух. (n = 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во ограничений (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertexTableForm</name>
    <message>
        <source>Таблица вершин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
