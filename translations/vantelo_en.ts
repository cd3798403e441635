<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>FormRWindow</name>
    <message>
        <source>Контрастные цвета рисунка</source>
        <translation type="vanished">High-contrast picture colours</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>T = %1 с, L = %2 м</source>
        <translation type="vanished">T = %1 s, L = %2 m</translation>
    </message>
    <message>
        <source>T = %1 с</source>
        <translation type="vanished">T = %1 s</translation>
    </message>
    <message>
        <source>T = %1 м/с, L = %2 м/с</source>
        <translation type="vanished">T = %1 m/s, L = %2 m/s</translation>
    </message>
    <message>
        <source>Ахиллес: x = %1 м, скорость %2 м/с; черепаха: x = %3 м, скорость %4 м/с.</source>
        <translation type="vanished">Achilles: x = %1 m, speed %2 m/s; tortoise: x = %3 m, speed %4 m/s.</translation>
    </message>
    <message>
        <source>Марс: x = %1 м, y = %2 м от Солнца, скорость %3 м/с.</source>
        <translation type="vanished">Mars: x = %1 m, y = %2 m from the Sun, speed %3 m/s.</translation>
    </message>
    <message>
        <source>Снаряд: x = %1 м, высота %2 м, скорость %3 м/с.</source>
        <translation type="vanished">Shell: x = %1 m, height %2 m, speed %3 m/s.</translation>
    </message>
    <message>
        <source>Тело на прямой: x = %1 м, скорость %2 м/с; тело на брахистохроне: x = %3 м, скорость %4 м/с.</source>
        <translation type="vanished">Body on the straight line: x = %1 m, speed %2 m/s; body on the brachistochrone: x = %3 m, speed %4 m/s.</translation>
    </message>
    <message>
        <source>Первый шар: x = %1 м, y = %2 м; второй шар: x = %3 м, y = %4 м.</source>
        <translation type="vanished">First ball: x = %1 m, y = %2 m; second ball: x = %3 m, y = %4 m.</translation>
    </message>
    <message>
        <source>Рисунок примера</source>
        <translation type="vanished">Example picture</translation>
    </message>
    <message>
        <source>Рисунок примера %1</source>
        <translation type="vanished">Example picture %1</translation>
    </message>
    <message>
        <source>Пример запущен: %1</source>
        <translation type="vanished">Example started: %1</translation>
    </message>
    <message>
        <source>Пример остановлен</source>
        <translation type="vanished">Example stopped</translation>
    </message>
    <message>
        <source>Пример остановлен: %1</source>
        <translation type="vanished">Example stopped: %1</translation>
    </message>
    <message>
        <source>Остановлен.</source>
        <translation type="vanished">Stopped.</translation>
    </message>
    <message>
        <source>Пример продолжен</source>
        <translation type="vanished">Example continued</translation>
    </message>
    <message>
        <source>Пример закрыт</source>
        <translation type="vanished">Example closed</translation>
    </message>
    <message>
        <source>Пример закончен</source>
        <translation type="vanished">Example finished</translation>
    </message>
    <message>
        <source>Пример закончен: %1</source>
        <translation type="vanished">Example finished: %1</translation>
    </message>
    <message>
        <source>Закончен.</source>
        <translation type="vanished">Finished.</translation>
    </message>
</context>
</TS>
