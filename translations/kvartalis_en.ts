<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Variants</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kvartalis-cli variants</name>
    <message numerus="yes">
        <source>a problem of kind %1 cannot be made with %n row(s): it needs %2 to %3</source>
        <translation>
            <numerusform>a problem of kind %1 cannot be made with %n row: it needs %2 to %3</numerusform>
            <numerusform>a problem of kind %1 cannot be made with %n rows: it needs %2 to %3</numerusform>
        </translation>
    </message>
</context>
</TS>
