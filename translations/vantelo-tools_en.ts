<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>VanteloSim</name>
    <message>
        <source>       vantelo-sim --model ФАЙЛ [--set ИМЯ=ЧИСЛО]... [--ticks K | --until T]
                   [--print ИМЕНА] [--csv ФАЙЛ] [--png ФАЙЛ]
                   [--sweep ИМЯ=ОТ:ДО:ШАГ]... [--shard K/N] [--jobs J]

С --model выполняется модель из файла: --set задаёт её параметр (число с
точкой), затем делается до K шагов (по умолчанию 100000) или шаги до момента
T, меньше, если сработает условие остановки. Выводятся ticks=, finished= (1,
если модель остановилась сама) и ИМЯ=значение для ИМЕН из --print (t,
переменные состояния, [let], параметры, константы, подписи [readouts]; без
--print — t и переменные состояния), затем &quot;message: НАЗВАНИЕ | ТЕКСТ&quot;.
--sweep перебирает параметр. Код выхода 2 и место ошибки (файл:строка:столбец)
для ошибки в файле модели, 1 — если модель остановилась из-за значения,
которое перестало быть числом.
</source>
        <translation>       vantelo-sim --model FILE [--set NAME=NUMBER]... [--ticks K | --until T]
                   [--print NAMES] [--csv FILE] [--png FILE]
                   [--sweep NAME=FROM:TO:STEP]... [--shard K/N] [--jobs J]

With --model, a model from a file runs: --set sets one of its parameters (a
number with a point), then up to K steps are made (100000 by default), or the
steps up to the moment T, fewer if its stop condition holds. Printed are
ticks=, finished= (1 if the model stopped by itself) and NAME=value for the
NAMES of --print (t, state variables, [let], parameters, constants, [readouts]
captions; without --print, t and the state variables), then
&quot;message: TITLE | TEXT&quot;. --sweep goes through a parameter. Exit code 2 and the
place of the error (file:line:column) for an error in the model file, 1 if the
model stopped on a value that is no longer a number.
</translation>
    </message>
    <message>
        <source>не удаётся записать &quot;%1&quot;: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>vantelo-sim: не удаётся записать %1: %2
</source>
        <translation>vantelo-sim: cannot write %1: %2
</translation>
    </message>
    <message>
        <source>в стандартный вывод</source>
        <translation>to standard output</translation>
    </message>
    <message>
        <source>%1: нужно число с точкой, а не &quot;%2&quot;</source>
        <translation>%1: a number with a point is needed, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: не задано значение</source>
        <translation>%1: no value given</translation>
    </message>
    <message>
        <source>--model задаётся один раз</source>
        <translation>--model is given once</translation>
    </message>
    <message>
        <source>--set: нужно ИМЯ=ЧИСЛО, а не &quot;%1&quot;</source>
        <translation>--set: NAME=NUMBER is needed, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--ticks: нужно целое число от 0 до 1000000000</source>
        <translation>--ticks: a whole number from 0 to 1000000000 is needed</translation>
    </message>
    <message>
        <source>--jobs: нужно целое число от 1 до 1024</source>
        <translation>--jobs: a whole number from 1 to 1024 is needed</translation>
    </message>
    <message>
        <source>с --model не задаётся &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is not given with --model</translation>
    </message>
    <message>
        <source>--model: не задан файл модели</source>
        <translation>--model: no model file given</translation>
    </message>
    <message>
        <source>--ticks и --until нельзя задавать вместе</source>
        <translation>--ticks and --until cannot be given together</translation>
    </message>
    <message>
        <source>--shard делит только --sweep</source>
        <translation>--shard divides only a --sweep</translation>
    </message>
    <message>
        <source>--csv и --png пишут в файл, а не &quot;%1&quot;</source>
        <translation>--csv and --png write into a file, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--csv и --png называют один и тот же файл</source>
        <translation>--csv and --png name the same file</translation>
    </message>
    <message>
        <source>в модели нет имени для вывода &quot;%1&quot; (есть %2)</source>
        <translation>the model has no name &quot;%1&quot; to print (there are %2)</translation>
    </message>
    <message>
        <source>нет числовых значений для рисунка</source>
        <translation>no numeric values for a picture</translation>
    </message>
    <message>
        <source>и другие, без места</source>
        <translation>and others, without room</translation>
    </message>
    <message>
        <source>--sweep: нужно ИМЯ=ОТ:ДО:ШАГ, где ИМЯ одно из %1, а не &quot;%2&quot;</source>
        <translation>--sweep: NAME=FROM:TO:STEP is needed, where NAME is one of %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--sweep: ОТ, ДО и ШАГ должны быть числами с точкой: &quot;%1&quot;</source>
        <translation>--sweep: FROM, TO and STEP must be numbers with a point: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--sweep: ШАГ должен вести от ОТ к ДО, и прогонов не больше %1: &quot;%2&quot;</source>
        <translation>--sweep: STEP must lead from FROM to TO, in at most %1 runs: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--sweep: ползунок принимает целые от 0 до 100: &quot;%1&quot;</source>
        <translation>--sweep: the slider takes whole numbers from 0 to 100: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--shard: нужно K/N, где 1 &lt;= K &lt;= N, а не &quot;%1&quot;</source>
        <translation>--shard: K/N is needed, where 1 &lt;= K &lt;= N, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--sweep: в сетке больше %1 прогонов</source>
        <translation>--sweep: the grid has more than %1 runs</translation>
    </message>
    <message>
        <source>vantelo-sim: прогонов %1 из %2</source>
        <translation>vantelo-sim: %1 of %2 runs</translation>
    </message>
    <message>
        <source>Запуск: vantelo-sim N [--set ОКНО=ТЕКСТ]... [--slider P] [--no-select]
                      [--ticks K | --steps K] [--print ИМЕНА] [--csv ФАЙЛ] [--png ФАЙЛ]
                      [--sweep ИМЯ=ОТ:ДО:ШАГ]... [--shard K/N] [--jobs J]
       vantelo-sim --link vantelo:example/N?... [--ticks K | --steps K] [--print ...]

Выполняет пример просмотрщика Vantelo без окна: выбирает в списке пример N
(0..11), если не задано --no-select, пишет ТЕКСТ в ОКНО (Text3..Text6), ставит
ползунок в положение P (0..100), нажимает &quot;начать пример&quot; и делает до K тиков
таймера (по умолчанию 100000, меньше, если пример остановится сам) или ровно K
шагов кнопкой &quot;сделать 1 шаг &quot;. Выводит ticks=, Timer2.Enabled= и ИМЯ=значение
для каждого из ИМЕН через запятую (X2, Y(3), Text5, Alfa, ...), затем строку
&quot;message: ЗАГОЛОВОК | ТЕКСТ&quot; для каждого показанного сообщения. --csv пишет
строку на каждый тик с ИМЕНАМИ, --png пишет рисунок примера. -h, --help
выводят эту справку.
--link выполняет ссылку книги на пример, как окно по щелчку (выбор, окошки,
ползунок, пуск, если в ссылке start=1), вместо N, --set, --slider и --no-select.

С --sweep пример выполняется по разу для каждого значения ИМЕНИ (Text3..Text6
или Slider1) от ОТ до ДО с шагом ШАГ, несколько --sweep дают сетку; прогоны
идут на J ядрах (по умолчанию на всех). Выводится CSV: строка заголовка, затем
строка на прогон со значениями ИМЕН, ИМЕНАМИ из --print в конце прогона и
первым сообщением; --csv пишет её в ФАЙЛ, --png рисует ИМЕНА против первого
ИМЕНИ. --shard K/N выполняет K-ю из N равных частей прогонов (заголовок только
в первой), так что CSV-файлы частей по порядку складываются в целую таблицу.

Файл заменяется, только когда записан целиком; канал или устройство пишутся
напрямую, &quot;-&quot; - стандартный вывод.

Код выхода: 0 - выполнено; 1 - не удалось записать вывод или иной сбой;
2 - ошибка в командной строке или файл --csv, --png нельзя открыть для записи.
</source>
        <translation>Usage: vantelo-sim N [--set BOX=TEXT]... [--slider P] [--no-select]
                   [--ticks K | --steps K] [--print NAMES] [--csv FILE] [--png FILE]
                   [--sweep NAME=FROM:TO:STEP]... [--shard K/N] [--jobs J]
       vantelo-sim --link vantelo:example/N?... [--ticks K | --steps K] [--print ...]

Runs an example of the Vantelo viewer without a window: picks example N in the
list (0..11) unless --no-select is given, writes TEXT into BOX (Text3..Text6),
sets the slider to P (0..100), presses &quot;start example&quot; and lets the timer tick
up to K times (100000 by default, fewer if the example stops by itself), or
presses &quot;make 1 step &quot; exactly K times. Prints ticks=, Timer2.Enabled= and
NAME=value for each of the comma-separated NAMES (X2, Y(3), Text5, Alfa, ...),
then a line &quot;message: TITLE | TEXT&quot; for each message shown. --csv writes a line
with the NAMES for every tick, --png writes the example&apos;s picture. -h, --help
print this help.
--link follows a link of the book to an example as the window does on a click
(selection, boxes, slider, start if the link has start=1), instead of N, --set,
--slider and --no-select.

With --sweep the example runs once for each value of NAME (Text3..Text6 or
Slider1) from FROM to TO in steps of STEP; several --sweep make a grid; the runs
go on J cores (all by default). Printed is CSV: a header line, then a line per
run with the values of the NAMES, the NAMES of --print at the end of the run
and the first message; --csv writes it into FILE, --png plots the NAMES against
the first NAME. --shard K/N runs the K-th of N equal parts of the runs (the
header only in the first), so that the parts&apos; CSV files, in order, add up to
the whole table.

A file is replaced only when written whole; a pipe or a device is written
straight into, &quot;-&quot; is standard output.

Exit codes: 0 done; 1 the output could not be written, or another failure;
2 a mistake on the command line, or a file of --csv or --png cannot be opened
for writing.
</translation>
    </message>
    <message>
        <source>%1: нужно целое число от %2 до %3, а не &quot;%4&quot;</source>
        <translation>%1: a whole number from %2 to %3 is needed, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--set: нужно ОКНО=ТЕКСТ, где ОКНО одно из Text3..Text6, а не &quot;%1&quot;</source>
        <translation>--set: BOX=TEXT is needed, where BOX is one of Text3..Text6, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нет такого имени для вывода: &quot;%1&quot;</source>
        <translation>no such name to print: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>номер примера</source>
        <translation>example number</translation>
    </message>
    <message>
        <source>лишний аргумент &quot;%1&quot;</source>
        <translation>extra argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--link задаёт пример сам: N, --set, --slider и --no-select с ним не задаются</source>
        <translation>--link sets up the example itself: N, --set, --slider and --no-select are not given with it</translation>
    </message>
    <message>
        <source>не задан номер примера N</source>
        <translation>no example number N given</translation>
    </message>
    <message>
        <source>--ticks и --steps нельзя задавать вместе</source>
        <translation>--ticks and --steps cannot be given together</translation>
    </message>
    <message>
        <source>пустое имя файла</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>--csv и --png называют один и тот же файл &quot;%1&quot;</source>
        <translation>--csv and --png name the same file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — это стандартный вывод, а туда пишется отчёт</source>
        <translation>&quot;%1&quot; is standard output, where the report goes</translation>
    </message>
</context>
</TS>
