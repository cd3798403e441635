<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>BookNavigation</name>
    <message>
        <source>Открыть в книге</source>
        <translation>Open in the book</translation>
    </message>
    <message>
        <source>В книге нет места «%1», куда ведёт эта ссылка.</source>
        <translation>The book has no place “%1” that this link leads to.</translation>
    </message>
    <message>
        <source>
Модель: </source>
        <translation>
Model: </translation>
    </message>
    <message>
        <source>
Не выполнится: </source>
        <translation>
Will not run: </translation>
    </message>
    <message>
        <source>
Пример: </source>
        <translation>
Example: </translation>
    </message>
    <message>
        <source>
Место в этой книге</source>
        <translation>
A place in this book</translation>
    </message>
    <message>
        <source>
Откроется в почтовой программе, после вопроса</source>
        <translation>
Opens in the mail program, after a question</translation>
    </message>
    <message>
        <source>
Откроется в браузере, после вопроса</source>
        <translation>
Opens in the browser, after a question</translation>
    </message>
    <message>
        <source>
Не откроется. </source>
        <translation>
Will not open. </translation>
    </message>
    <message>
        <source>Открыть ссылку в другой программе?

%1</source>
        <translation>Open the link in another program?

%1</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Больше не спрашивать для этой книги</source>
        <translation>Do not ask again for this book</translation>
    </message>
</context>
<context>
    <name>BookPart</name>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>BookView</name>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Найти назад</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Открыть книгу…</source>
        <translation>Open book…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить как PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Не удалось открыть книгу «%1»: %2</source>
        <translation>Could not open the book “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не книга: это не книга Vantelo и не документ RTF.</source>
        <translation>The file “%1” is not a book: it is neither a Vantelo book nor an RTF document.</translation>
    </message>
    <message>
        <source>Книга «%1» закрыта другим паролем.
Введите её пароль:</source>
        <translation>The book “%1” is sealed with another password.
Enter its password:</translation>
    </message>
    <message>
        <source>Пароль книги</source>
        <translation>Book password</translation>
    </message>
    <message>
        <source>Пароль не подошёл (или файл «%1» повреждён).
Введите пароль книги ещё раз:</source>
        <translation>The password did not fit (or the file “%1” is damaged).
Enter the book&apos;s password again:</translation>
    </message>
    <message>
        <source>Крупнее нельзя: книга слишком длинная, текст перестал бы помещаться в окно просмотра.</source>
        <translation>No larger: the book is too long, its text would no longer fit the viewer.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Открыть книгу</source>
        <translation>Open book</translation>
    </message>
    <message>
        <source>Книги (*.oco *.rtf);;Все файлы (*)</source>
        <translation>Books (*.oco *.rtf);;All files (*)</translation>
    </message>
    <message>
        <source>Печать книги</source>
        <translation>Print the book</translation>
    </message>
    <message>
        <source>Не удалось напечатать книгу: принтер сообщил об ошибке.</source>
        <translation>Could not print the book: the printer reported an error.</translation>
    </message>
    <message>
        <source>Не удалось сохранить PDF «%1»: %2</source>
        <translation>Could not save the PDF “%1”: %2</translation>
    </message>
    <message>
        <source>книга.pdf</source>
        <translation>book.pdf</translation>
    </message>
    <message>
        <source>Сохранить книгу как PDF</source>
        <translation>Save the book as PDF</translation>
    </message>
</context>
<context>
    <name>ContentsPane</name>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Содержание книги</source>
        <translation>The book&apos;s contents</translation>
    </message>
    <message>
        <source>В этой книге нет заголовков.</source>
        <translation>This book has no headings.</translation>
    </message>
</context>
<context>
    <name>ExampleLink</name>
    <message>
        <source>ссылка на пример начинается с «vantelo:»</source>
        <translation>a link to an example begins with “vantelo:”</translation>
    </message>
    <message>
        <source>в ссылке на пример не бывает «#»</source>
        <translation>a link to an example has no “#”</translation>
    </message>
    <message>
        <source>нужно vantelo:example/N, где N — номер примера</source>
        <translation>vantelo:example/N is needed, where N is the number of an example</translation>
    </message>
    <message>
        <source>нет примера «%1»: номер примера — от 0 до %2</source>
        <translation>there is no example “%1”: an example’s number is 0 to %2</translation>
    </message>
    <message>
        <source>неверная %-запись в «%1»</source>
        <translation>a faulty %-escape in “%1”</translation>
    </message>
    <message>
        <source>«%1» без знака «=» и значения</source>
        <translation>“%1” without “=” and a value</translation>
    </message>
    <message>
        <source>у «%1» пустое значение</source>
        <translation>“%1” has an empty value</translation>
    </message>
    <message>
        <source>окошко %1 задано дважды</source>
        <translation>the box %1 is given twice</translation>
    </message>
    <message>
        <source>«%1» для %2 — не число</source>
        <translation>“%1” for %2 is not a number</translation>
    </message>
    <message>
        <source>положение движка задано дважды</source>
        <translation>the slider’s position is given twice</translation>
    </message>
    <message>
        <source>положение движка «%1» — не целое число от 0 до 100</source>
        <translation>the slider’s position “%1” is not a whole number from 0 to 100</translation>
    </message>
    <message>
        <source>«start» задан дважды</source>
        <translation>“start” is given twice</translation>
    </message>
    <message>
        <source>start может быть только 0 или 1, а не «%1»</source>
        <translation>start can only be 0 or 1, not “%1”</translation>
    </message>
    <message>
        <source>неизвестное окошко или параметр «%1» (есть Text3..Text6, Alfa0, T, L, slider, start)</source>
        <translation>unknown box or parameter “%1” (there are Text3..Text6, Alfa0, T, L, slider, start)</translation>
    </message>
    <message>
        <source>пример </source>
        <translation>example </translation>
    </message>
    <message>
        <source>движок </source>
        <translation>slider </translation>
    </message>
    <message>
        <source>пуск</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Ссылка «%1» не выполнена: %2.</source>
        <translation>The link “%1” was not followed: %2.</translation>
    </message>
    <message>
        <source>Ссылка на пример</source>
        <translation>Link to an example</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>В этом примере можно задать конечный или бесконечный размер источников заряда в электрической схеме q(0) или воды в гидравлической и выбрать вариант конца этих схем, когда дальнейшее движение зарядов или воды или не возможно или возможно, что для электрической схемы будет равнозначно тому, что напряжение в точке после последнего сопротивления соответственно равно U(3), т.е. напряжению на 3-ем конденсаторе или 0. <byte value="xd"/>
Итого возможны 4-е варианта, которые Вам надо задать в окошке Alfa0 прежде чем Вы нажмете кнопку &lt;начать пример&gt;<byte value="xd"/>
1- q(0) =10   U(3)<byte value="xd"/>
2- q(0) =10    0<byte value="xd"/>
3- q(0) &gt;&gt;10  U(3)<byte value="xd"/>
4- q(0) &gt;&gt;10   0<byte value="xd"/>
При этом в окошке T выводится текущее время вычислительного эксперимента, а на рисунке две осцилограммы изменения давления воды (высоты водяного столба) в трех сосудах и напряжения на обкладках трех конденсаторов (цвет кривых совпадает с цветом конденсаторов на схеме). </source>
        <translation>In this example you can choose a finite or an infinite size of the sources of charge q(0) in the electric circuit, or of water in the hydraulic one, and choose how these chains end: further motion of the charges or of the water is either impossible or possible, which for the electric circuit means that the voltage after the last resistor equals U(3), i.e. the voltage on the 3rd capacitor, or 0. 
Thus there are 4 variants, which you have to enter in the box Alfa0 before you press the button &lt;start example&gt;
1- q(0) =10   U(3)
2- q(0) =10    0
3- q(0) &gt;&gt;10  U(3)
4- q(0) &gt;&gt;10   0
The box T shows the current time of the computational experiment, and the picture two oscillograms of the water pressure (the height of the water column) in three vessels and of the voltage on the plates of three capacitors (the colours of the curves match the colours of the capacitors in the scheme). </translation>
    </message>
    <message>
        <source>5-Аналоговые</source>
        <translation>5-Analogs</translation>
    </message>
    <message>
        <source>В этом примере изменяется начальная суммарная скорость тел в начале траектории, а когда последнее тело достигнет конечной точки, т.е. координата X будет больше 9 м, то в окошке T будет показано время движения последнего тела до точки с координатами X=9 м и Y=-2.45 м, а во время движения в окошке L выводится текущая координата X тела движущегося по прямой и в окошке T текущее время. На рисунке также выводятся два графика изменения скорости тел движущихся по разным траекториям в функции времени. </source>
        <translation>In this example you change the total initial speed of the bodies at the start of their paths. When the last body reaches the end point, i.e. its X coordinate exceeds 9 m, the box T shows the travel time of the last body to the point X=9 m, Y=-2.45 m; during the motion the box L shows the current X coordinate of the body moving along the straight line and the box T the current time. The picture also shows two plots of the speed of the bodies moving along different paths against time. </translation>
    </message>
    <message>
        <source>4-Брахистохрона</source>
        <translation>4-Brachistochrone</translation>
    </message>
    <message>
        <source>В этом примере изменяется начальная скорость вращения маховика (кривошипа) V0 в рад/сек и момент сопротивления MC в н*м (в окошке Alfa0), т.е. нагрузка, которая снимается с маховика, а в окошках T и L мы можем изменить соответственно момент инерции маховика в кг*м^2 и максимальную силу давления газов на поршень в н. При этом двигатель у нас двухтактный,  т.е. весь рабочий цикл происходит за 1 оборот коленвала (маховика) и в верхней части рисунка дан график изменения силы давления газов на поршень (зеленая гистограмма), а чуть ниже (черная линия) выводится частота вращения маховика. На анимации КШМ синии линии соответствуют вертикальным силам приложенным к кривошипу, а красная горизонтальной силе давления шатуна. А под анимацией приведены асциллограммы изменения вертикальной и горизонтальной сил действующих на кривошип со стороны шатуна.</source>
        <translation>In this example you change the initial speed of the flywheel (crank) V0 in rad/s and the resisting moment MC in N*m (in the box Alfa0), i.e. the load taken off the flywheel; in the boxes T and L you can change the flywheel&apos;s moment of inertia in kg*m^2 and the peak gas force on the piston in N. Our engine is a two-stroke one, i.e. the whole working cycle takes one revolution of the crankshaft (flywheel). The top of the picture shows the gas force on the piston (green histogram), and just below it (black line) the speed of the flywheel. In the animation of the crank mechanism the blue lines are the vertical forces on the crank and the red one the horizontal force of the connecting rod. Below the animation are the oscillograms of the vertical and horizontal forces the connecting rod exerts on the crank.</translation>
    </message>
    <message>
        <source>8-КШМ</source>
        <translation>8-Crank</translation>
    </message>
    <message>
        <source>В этом примере изменяется начальная суммарная скорость 2-го шара V0, т.е. летящего снизу вверх и жесткость шаров C1=C2=C, которую можно задать в окошке Alfa0 с размерностью н/м. При этом скорость первого шара летящего слева направо всегда 1 м/с, а массы обоих шаров по 1 кг, а при C1=C2=C суммарная жесткость шаров при ударе будет C/2.Синие линии - это суммарная сила при ударе и ее проекции на оси X и Y, а красные линии это скорости шаров при ударе. </source>
        <translation>In this example you change the total initial speed V0 of the 2nd ball, i.e. the one flying upwards, and the stiffness of the balls C1=C2=C, which you can set in the box Alfa0 in N/m. The first ball, flying from left to right, always moves at 1 m/s, both balls weigh 1 kg each, and with C1=C2=C the combined stiffness of the balls at impact is C/2. The blue lines are the total force at impact and its projections on the X and Y axes, and the red lines are the speeds of the balls at impact. </translation>
    </message>
    <message>
        <source>7-Удар</source>
        <translation>7-Impact</translation>
    </message>
    <message>
        <source>В этом примере изменяется начальная суммарная скорость Марса в точке его перегелия, т.е. точке траектории когда он максимально приближен к Солнцу (это будет скорость по оси Y). Синие линии это суммарная сила взаимодействия между Марсом и Солнцем и ее проекции на оси X и Y, а красные линии это суммарная скорость Марса и ее проекции по осям. </source>
        <translation>In this example you change the total initial speed of Mars at its perihelion, i.e. the point of its path closest to the Sun (this is the speed along the Y axis). The blue lines are the total force between Mars and the Sun and its projections on the X and Y axes, and the red lines are the total speed of Mars and its projections on the axes. </translation>
    </message>
    <message>
        <source>2-Марс</source>
        <translation>2-Mars</translation>
    </message>
    <message>
        <source>В этом примере изменяется скорость вращения ротора V0 в рад/сек и коэффициент трения в окошке Alfa0, а на рисунке выводится амплитуда колебаний двигателя (синяя линия) внизу экрана и амплитуды изменения силы упругости пружины (красная линия, масштаб 1:1), силы трения в плоскости скольжения (черная линия, масштаб увеличен в 10 раз) и горизонтальной составляющей центробежной силы от дисбаланса ротора (зеленая линия, масштаб увеличен в 2 раза) вверху экрана. А к центру масс электродвигателя приложена суммарная сила в плоскости X (синяя линия) от этих сил и скорость массы электродвигателя в плоскости X (красная линия). </source>
        <translation>In this example you change the rotor speed V0 in rad/s and the friction coefficient in the box Alfa0. The picture shows the amplitude of the motor&apos;s vibration (blue line) at the bottom of the screen and, at the top, the amplitudes of the spring force (red line, scale 1:1), of the friction force in the sliding plane (black line, scale magnified 10 times) and of the horizontal component of the centrifugal force from the rotor&apos;s unbalance (green line, scale magnified 2 times). Applied to the motor&apos;s centre of mass are the total force along X (blue line) of these forces and the speed of the motor&apos;s mass along X (red line). </translation>
    </message>
    <message>
        <source>1-Двигатель</source>
        <translation>1-Motor</translation>
    </message>
    <message>
        <source>Нет примера</source>
        <translation>No example</translation>
    </message>
    <message>
        <source>9-нет примера</source>
        <translation>9-no example</translation>
    </message>
    <message>
        <source>10-нет примера</source>
        <translation>10-no example</translation>
    </message>
    <message>
        <source>11-нет примера</source>
        <translation>11-no example</translation>
    </message>
    <message>
        <source>В этом примере изменяется начальная суммарная скорость вылета снаряда из ствола орудия V0 и угол (в градусах) наклона ствола к горизонту, который можно задать в окошке Alfa0 , а в окошке T будет показано время когда снаряд коснется земли и в окошке L будет выведена максимальная дальность полета в метрах. </source>
        <translation>In this example you change the total muzzle speed V0 of the shell and the angle (in degrees) of the barrel to the horizon, which you can set in the box Alfa0; the box T will show the time when the shell touches the ground and the box L the maximum range of flight in metres. </translation>
    </message>
    <message>
        <source>3-Снаряд</source>
        <translation>3-Shell</translation>
    </message>
    <message>
        <source>В этом примере изменяется скорость автомобиля V0, которая влияет на шаг решения в метрах, т.е. принимая решение через 1 секунду мы принимаем решение об изменении угла поворота рулевого колеса через расстояние равное 1*V0 м. А, изменяя в окошке Alfa0 угол направления первоначального движения и в окошках T и L его начальные координаты X и Y, мы задаем начальные условия движения. </source>
        <translation>In this example you change the speed of the truck V0, which sets the step of the solution in metres: deciding once a second, we decide on turning the steering wheel every 1*V0 m. By changing the initial heading in the box Alfa0 and its initial coordinates X and Y in the boxes T and L, we set the initial conditions of the motion. </translation>
    </message>
    <message>
        <source>6-Грузовик</source>
        <translation>6-Truck</translation>
    </message>
    <message>
        <source>В этом примере изменяется скорость Ахилеса = V0 (скорость черепахи всегда 1 м/с) и в окошке T выводится текущее время вычислительного эксперимента, а в окошке L координата на оси X Ахилеса (при T=0 у Ахилеса X=-100 м, а у черепахи X=0 м). А на рисунке Вы видете не только непосредственно перемещение по оси X Ахилеса и черепахи (кружки с красными линиями, длинна которых пропорциональна скоростям участников забега), но и осцилограмму этого вычислительного эксперимента, т.е. их перемещения с разверткой по времени забега (две пересекающиеся линии внизу).</source>
        <translation>In this example you change the speed of Achilles = V0 (the tortoise always runs at 1 m/s); the box T shows the current time of the computational experiment and the box L the X coordinate of Achilles (at T=0 Achilles is at X=-100 m and the tortoise at X=0 m). The picture shows not only how Achilles and the tortoise move along the X axis (circles with red lines whose length is proportional to the runners&apos; speeds) but also the oscillogram of this computational experiment, i.e. their positions swept over the time of the race (the two crossing lines at the bottom).</translation>
    </message>
    <message>
        <source>0-Зенон</source>
        <translation>0-Zeno</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>кг·м/с</source>
        <translation>kg·m/s</translation>
    </message>
    <message>
        <source>кг·м²/с</source>
        <translation>kg·m²/s</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>напряжение U(1)</source>
        <translation>voltage U(1)</translation>
    </message>
    <message>
        <source>напряжение U(2)</source>
        <translation>voltage U(2)</translation>
    </message>
    <message>
        <source>напряжение U(3)</source>
        <translation>voltage U(3)</translation>
    </message>
    <message>
        <source>уровень h(1)</source>
        <translation>level h(1)</translation>
    </message>
    <message>
        <source>уровень h(2)</source>
        <translation>level h(2)</translation>
    </message>
    <message>
        <source>уровень h(3)</source>
        <translation>level h(3)</translation>
    </message>
    <message>
        <source>напряжение U(0)</source>
        <translation>voltage U(0)</translation>
    </message>
    <message>
        <source>уровень h(0)</source>
        <translation>level h(0)</translation>
    </message>
    <message>
        <source>скорость тела на прямой</source>
        <translation>speed of the body on the line</translation>
    </message>
    <message>
        <source>скорость тела на циклоиде</source>
        <translation>speed of the body on the cycloid</translation>
    </message>
    <message>
        <source>x тела на прямой</source>
        <translation>x of the body on the line</translation>
    </message>
    <message>
        <source>y тела на прямой</source>
        <translation>y of the body on the line</translation>
    </message>
    <message>
        <source>x тела на циклоиде</source>
        <translation>x of the body on the cycloid</translation>
    </message>
    <message>
        <source>y тела на циклоиде</source>
        <translation>y of the body on the cycloid</translation>
    </message>
    <message>
        <source>частота вращения маховика</source>
        <translation>speed of the flywheel</translation>
    </message>
    <message>
        <source>сила давления газов</source>
        <translation>gas force</translation>
    </message>
    <message>
        <source>угол поворота кривошипа</source>
        <translation>angle of the crank</translation>
    </message>
    <message>
        <source>x поршня</source>
        <translation>x of the piston</translation>
    </message>
    <message>
        <source>горизонтальная сила в шарнире кривошипа</source>
        <translation>horizontal force in the crank pin</translation>
    </message>
    <message>
        <source>вертикальная сила в шарнире кривошипа</source>
        <translation>vertical force in the crank pin</translation>
    </message>
    <message>
        <source>импульс</source>
        <translation>momentum</translation>
    </message>
    <message>
        <source>энергия</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>дрейф импульса</source>
        <translation>drift of the momentum</translation>
    </message>
    <message>
        <source>дрейф энергии</source>
        <translation>drift of the energy</translation>
    </message>
    <message>
        <source>скорость шара 1</source>
        <translation>speed of ball 1</translation>
    </message>
    <message>
        <source>скорость шара 2</source>
        <translation>speed of ball 2</translation>
    </message>
    <message>
        <source>сила удара F</source>
        <translation>impact force F</translation>
    </message>
    <message>
        <source>x шара 1</source>
        <translation>x of ball 1</translation>
    </message>
    <message>
        <source>y шара 1</source>
        <translation>y of ball 1</translation>
    </message>
    <message>
        <source>x шара 2</source>
        <translation>x of ball 2</translation>
    </message>
    <message>
        <source>y шара 2</source>
        <translation>y of ball 2</translation>
    </message>
    <message>
        <source>vx шара 1</source>
        <translation>vx of ball 1</translation>
    </message>
    <message>
        <source>vy шара 1</source>
        <translation>vy of ball 1</translation>
    </message>
    <message>
        <source>vx шара 2</source>
        <translation>vx of ball 2</translation>
    </message>
    <message>
        <source>vy шара 2</source>
        <translation>vy of ball 2</translation>
    </message>
    <message>
        <source>момент импульса</source>
        <translation>angular momentum</translation>
    </message>
    <message>
        <source>дрейф момента импульса</source>
        <translation>drift of the angular momentum</translation>
    </message>
    <message>
        <source>расстояние до Солнца r</source>
        <translation>distance from the Sun r</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>скорость v</source>
        <translation>speed v</translation>
    </message>
    <message>
        <source>vx</source>
        <translation>vx</translation>
    </message>
    <message>
        <source>vy</source>
        <translation>vy</translation>
    </message>
    <message>
        <source>сила притяжения F</source>
        <translation>gravitational force F</translation>
    </message>
    <message>
        <source>x точное</source>
        <translation>x exact</translation>
    </message>
    <message>
        <source>ошибка x</source>
        <translation>error of x</translation>
    </message>
    <message>
        <source>смещение x</source>
        <translation>displacement x</translation>
    </message>
    <message>
        <source>сила пружины</source>
        <translation>spring force</translation>
    </message>
    <message>
        <source>сила трения</source>
        <translation>friction force</translation>
    </message>
    <message>
        <source>центробежная сила по x</source>
        <translation>centrifugal force along x</translation>
    </message>
    <message>
        <source>ошибка положения</source>
        <translation>error of the position</translation>
    </message>
    <message>
        <source>ошибка дальности</source>
        <translation>error of the range</translation>
    </message>
    <message>
        <source>курс</source>
        <translation>heading</translation>
    </message>
    <message>
        <source>угол поворота руля</source>
        <translation>steering angle</translation>
    </message>
    <message>
        <source>номер правила</source>
        <translation>rule number</translation>
    </message>
    <message>
        <source>ошибка x Ахиллеса</source>
        <translation>error of Achilles&apos; x</translation>
    </message>
    <message>
        <source>ошибка времени встречи</source>
        <translation>error of the meeting time</translation>
    </message>
    <message>
        <source>x Ахиллеса</source>
        <translation>x of Achilles</translation>
    </message>
    <message>
        <source>x черепахи</source>
        <translation>x of the tortoise</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Предыдущее</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Закрыть поиск</source>
        <translation>Close the search</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Описание просмотрщика Vantelo</source>
        <translation>About the Vantelo viewer</translation>
    </message>
    <message>
        <source>Описание просмотрщика</source>
        <translation>About the viewer</translation>
    </message>
    <message>
        <source>© 2026 Команда Vantelo. Текст книги и программа охраняются авторским правом.</source>
        <translation>© 2026 The Vantelo team. The book’s text and the program are protected by copyright.</translation>
    </message>
    <message>
        <source>Данная программа просмотрщик электронных книг Vantelo позволяет просматривать текст книги //Квелинор// и запускать несколько примеров, иллюстрирующих материал книги на выполнение. Для просмотра текста книги необходимо нажать кнопку //Загрузить текст//, а для работы с примерами надо сначала выбрать номер примера, а потом нажать кнопку //Начать//. Чтобы остановить пример, надо нажать кнопку //остановить//, а, чтобы его продолжить нажать кнопку //продолжить// или кнопку //сделать 1 шаг//.Чтбы начать новый пример, надо закончить предыдущий - нажать кнопку //закрыть пример//, а затем выбрать номер нового примера. При этом, во время выполнения примеров Вы можете изменять некоторые начальные данные (смотрите описание к примеру в окошке ниже) и видеть не только на графике изменение параметров функционирования системы, но и в текстовых окошках (какие смотрите также в описание конкретного примера).</source>
        <translation>This program, the Vantelo e-book viewer, lets you read the text of the book //Kvelinor// and run several examples that illustrate the book&apos;s material. To read the book, press the button //Load text//; to work with the examples, first choose the number of an example and then press the button //Start//. To stop an example, press the button //stop//, and to continue it press the button //continue// or the button //make 1 step//. To begin a new example, finish the previous one by pressing the button //close example//, then choose the number of the new example. While an example runs you can change some of its initial data (see the example&apos;s description in the box below) and watch the system&apos;s parameters change not only in the plot but also in the text boxes (which ones, see the description of the example).</translation>
    </message>
</context>
<context>
    <name>FormR</name>
    <message>
        <source>                Несовместимость параметров</source>
        <translation>                Incompatible parameters</translation>
    </message>
    <message>
        <source>Быстрее всего получились слишком большие ускорения</source>
        <translation>Most likely the accelerations came out too large</translation>
    </message>
    <message>
        <source>    и следоватедьно скорости и координаты, что при</source>
        <translation>    and therefore the speeds and coordinates, which at</translation>
    </message>
    <message>
        <source>заданных масштабах не позволяет вывести их на зкран</source>
        <translation>the given scales cannot be shown on the screen</translation>
    </message>
    <message>
        <source>Ошибка решения уравнений</source>
        <translation>Error solving the equations</translation>
    </message>
    <message>
        <source> Если в тексте книги вас заинтересует конкретный пример, то выбрав его № из списка, вы можете запустить его для просмотра в  разных вариантах, а после просмотра закрыть. При этом Вы можете в любой момент остановить пример, а затем продолжить его или сделать один шаг решения.</source>
        <translation> If an example in the book&apos;s text interests you, choose its number in the list to run it in different variants and close it when you are done. You can stop the example at any moment, then continue it or make one step of the solution.</translation>
    </message>
    <message>
        <source> м/с</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>начальная скорость</source>
        <translation>initial speed</translation>
    </message>
</context>
<context>
    <name>FormRWindow</name>
    <message>
        <source>Контрастные цвета рисунка</source>
        <translation>High-contrast picture colours</translation>
    </message>
    <message>
        <source>как можно быстрее</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>Загрузить текст</source>
        <translation>Load text</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>начать пример</source>
        <translation>start example</translation>
    </message>
    <message>
        <source>остановить</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>закрыть пример</source>
        <translation>close example</translation>
    </message>
    <message>
        <source>продолжить</source>
        <translation>continue</translation>
    </message>
    <message>
        <source>сделать 1 шаг </source>
        <translation>make 1 step </translation>
    </message>
    <message>
        <source>№ примера</source>
        <translation>Example no.</translation>
    </message>
    <message>
        <source>Alfa0, град</source>
        <translation>Alfa0, deg</translation>
    </message>
    <message>
        <source>начальная скорость</source>
        <translation>initial speed</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Описание примера</source>
        <translation>Description of the example</translation>
    </message>
    <message>
        <source>Список примеров</source>
        <translation>List of examples</translation>
    </message>
    <message>
        <source>Книга</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Загрузка книги</source>
        <translation>Loading the book</translation>
    </message>
    <message>
        <source>Эмблема Vantelo</source>
        <translation>Vantelo emblem</translation>
    </message>
    <message>
        <source>Щелчок показывает девиз</source>
        <translation>A click shows the motto</translation>
    </message>
    <message>
        <source>Прокрутка правой колонки</source>
        <translation>Scrolling of the right column</translation>
    </message>
    <message>
        <source>Клавиша </source>
        <translation>Key </translation>
    </message>
    <message>
        <source>Клавиши программы</source>
        <translation>Keys of the program</translation>
    </message>
    <message>
        <source>Темп примера</source>
        <translation>Pace of the example</translation>
    </message>
    <message>
        <source>Темп примера: </source>
        <translation>Pace of the example: </translation>
    </message>
    <message>
        <source>Данные этого прогона не будут сохранены: </source>
        <translation>The data of this run will not be saved: </translation>
    </message>
    <message>
        <source>Любите книгу - источник знаний</source>
        <translation>Love the book, the source of knowledge</translation>
    </message>
    <message>
        <source>
Правая кнопка мыши: выбор темпа; %1 и %2: быстрее и медленнее, %3: x1</source>
        <translation>
Right mouse button: choose the pace; %1 and %2: faster and slower, %3: x1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Клавиши Vantelo</source>
        <translation>Vantelo keys</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Пример без мыши: Tab и Shift+Tab переходят от кнопки к кнопке, к списку и окошкам. В списке примеров стрелки вверх и вниз выбирают пример. Впишите начальные данные в окошки, затем F5 начинает пример, F6 останавливает, F7 продолжает, F8 делает один шаг, F9 закрывает пример. Рисунок примера тоже получает фокус клавишей Tab; клавиша меню или Shift+F10 открывает его меню (темп, сохранение, график). Enter нажимает кнопку с фокусом, Esc закрывает это окно.</source>
        <translation>An example without a mouse: Tab and Shift+Tab move from button to button, to the list and the boxes. In the list of examples the up and down arrows choose an example. Type the initial values into the boxes, then F5 starts the example, F6 stops it, F7 continues it, F8 makes one step, F9 closes the example. The example’s picture takes the focus with Tab too; the Menu key or Shift+F10 opens its menu (pace, saving, plot). Enter presses the button that has the focus, Esc closes this window.</translation>
    </message>
</context>
<context>
    <name>InstrumentActions</name>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранить данные…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Копировать значения</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>График…</source>
        <translation>Plot…</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл
</source>
        <translation>Could not save the picture to the file
</translation>
    </message>
    <message>
        <source>Нет данных: сначала запустите пример.</source>
        <translation>No data: start an example first.</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить данные в файл
%1
%2</source>
        <translation>Could not save the data to the file
%1
%2</translation>
    </message>
    <message>
        <source>Данные: записано шагов %1, запись остановлена</source>
        <translation>Data: %1 steps recorded, recording stopped</translation>
    </message>
    <message>
        <source>Данные: последние %1 шагов, до %2, в %3</source>
        <translation>Data: the last %1 steps, up to %2, in %3</translation>
    </message>
</context>
<context>
    <name>LinkPolicy</name>
    <message>
        <source>Ссылка длиннее %1 знаков: такой адрес не проверить глазами.</source>
        <translation>The link is longer than %1 characters: no eye can check such an address.</translation>
    </message>
    <message>
        <source>В ссылке есть управляющие или невидимые знаки.</source>
        <translation>The link holds control or invisible characters.</translation>
    </message>
    <message>
        <source>Ссылка начинается со знака «-»: программа, которая открывает ссылки, приняла бы её за свой параметр.</source>
        <translation>The link starts with “-”: the program that opens links would take it for an option of its own.</translation>
    </message>
    <message>
        <source>Ссылка не говорит, куда ведёт: в ней нет схемы вроде «https:», и она вела бы к файлу в той папке, где запущена программа.</source>
        <translation>The link does not say where it leads: it has no scheme such as “https:”, and it would lead to a file in the folder the program runs in.</translation>
    </message>
    <message>
        <source>Ссылки вида «%1:» не открываются: открываются только ссылки на примеры и места в книге, «http:», «https:» и «mailto:».</source>
        <translation>Links of the kind “%1:” are not opened: only links to examples and places in the book, “http:”, “https:” and “mailto:” are.</translation>
    </message>
    <message>
        <source>Адрес в ссылке записан с ошибкой.</source>
        <translation>The address in the link is malformed.</translation>
    </message>
    <message>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Ссылка «%1» не открыта.
%2</source>
        <translation>The link “%1” was not opened.
%2</translation>
    </message>
    <message>
        <source>
(адрес сервера: %1)</source>
        <translation>
(server address: %1)</translation>
    </message>
    <message>
        <source>Не удалось открыть ссылку «%1»: в системе не нашлось программы для неё (браузера). Откройте её вручную.</source>
        <translation>Could not open the link “%1”: the system has no program for it (a browser). Open it by hand.</translation>
    </message>
</context>
<context>
    <name>LoadBook</name>
    <message>
        <source>Не удалось прочитать файл книги
%1
%2</source>
        <translation>Could not read the book file
%1
%2</translation>
    </message>
    <message>
        <source>Файл не найден.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Файл слишком велик: %1 МБ, а книга может занимать не больше %2 МБ.</source>
        <translation>The file is too large: %1 MB, and a book may take no more than %2 MB.</translation>
    </message>
</context>
<context>
    <name>ModelOpener</name>
    <message>
        <source>Открыть модель…</source>
        <translation>Open model…</translation>
    </message>
    <message>
        <source>Открыть модель</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Модели (*.toml);;Все файлы (*)</source>
        <translation>Models (*.toml);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ModelWindow</name>
    <message>
        <source>Клавиша </source>
        <translation>Key </translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Текст модели:</source>
        <translation>Text of the model:</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Прочитать текст и запустить модель заново (Ctrl+Return)</source>
        <translation>Read the text and run the model again (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Сохранить модель как…</source>
        <translation>Save model as…</translation>
    </message>
    <message>
        <source>Сохранить модель</source>
        <translation>Save model</translation>
    </message>
    <message>
        <source>Модель (*.toml)</source>
        <translation>Model (*.toml)</translation>
    </message>
    <message>
        <source>начать</source>
        <translation>start</translation>
    </message>
    <message>
        <source>остановить</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>продолжить</source>
        <translation>continue</translation>
    </message>
    <message>
        <source>сделать 1 шаг</source>
        <translation>make 1 step</translation>
    </message>
    <message>
        <source>закрыть</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Показания</source>
        <translation>Readouts</translation>
    </message>
    <message>
        <source>Темп модели: </source>
        <translation>Pace of the model: </translation>
    </message>
    <message>
        <source>Темп модели</source>
        <translation>Pace of the model</translation>
    </message>
    <message>
        <source>Ошибка выполнения: </source>
        <translation>Run-time error: </translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл модели
%1
%2</source>
        <translation>Cannot read the model file
%1
%2</translation>
    </message>
    <message>
        <source>файл больше 1 МБ: это не похоже на модель</source>
        <translation>the file is larger than 1 MB: this does not look like a model</translation>
    </message>
    <message>
        <source>модель</source>
        <translation>model</translation>
    </message>
    <message>
        <source>Модель: %1%2</source>
        <translation>Model: %1%2</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Нажмите «начать» (F5).</source>
        <translation>Press “start” (F5).</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>t, с:</source>
        <translation>t, s:</translation>
    </message>
    <message>
        <source>Параметр %1: «%2» — не число.</source>
        <translation>Parameter %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>Параметр </source>
        <translation>Parameter </translation>
    </message>
    <message>
        <source>параметр </source>
        <translation>parameter </translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Данные этого прогона не будут сохранены: </source>
        <translation>The data of this run will not be saved: </translation>
    </message>
    <message>
        <source>Модель считается.</source>
        <translation>The model is running.</translation>
    </message>
    <message>
        <source>Модель остановилась.</source>
        <translation>The model has stopped.</translation>
    </message>
    <message>
        <source>Не удалось сохранить модель в файл
%1
%2</source>
        <translation>Could not save the model to the file
%1
%2</translation>
    </message>
    <message>
        <source>Модель: %1 — %2</source>
        <translation>Model: %1 — %2</translation>
    </message>
    <message>
        <source>
Правая кнопка мыши: инструменты и выбор темпа; %1 и %2: быстрее и медленнее, %3: x1</source>
        <translation>
Right mouse button: instruments and the pace; %1 and %2: faster and slower, %3: x1</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>T = %1 с, L = %2 м</source>
        <translation>T = %1 s, L = %2 m</translation>
    </message>
    <message>
        <source>T = %1 с</source>
        <translation>T = %1 s</translation>
    </message>
    <message>
        <source>T = %1 м/с, L = %2 м/с</source>
        <translation>T = %1 m/s, L = %2 m/s</translation>
    </message>
    <message>
        <source>Ахиллес: x = %1 м, скорость %2 м/с; черепаха: x = %3 м, скорость %4 м/с.</source>
        <translation>Achilles: x = %1 m, speed %2 m/s; tortoise: x = %3 m, speed %4 m/s.</translation>
    </message>
    <message>
        <source>Марс: x = %1 м, y = %2 м от Солнца, скорость %3 м/с.</source>
        <translation>Mars: x = %1 m, y = %2 m from the Sun, speed %3 m/s.</translation>
    </message>
    <message>
        <source>Снаряд: x = %1 м, высота %2 м, скорость %3 м/с.</source>
        <translation>Shell: x = %1 m, height %2 m, speed %3 m/s.</translation>
    </message>
    <message>
        <source>Тело на прямой: x = %1 м, скорость %2 м/с; тело на брахистохроне: x = %3 м, скорость %4 м/с.</source>
        <translation>Body on the straight line: x = %1 m, speed %2 m/s; body on the brachistochrone: x = %3 m, speed %4 m/s.</translation>
    </message>
    <message>
        <source>Первый шар: x = %1 м, y = %2 м; второй шар: x = %3 м, y = %4 м.</source>
        <translation>First ball: x = %1 m, y = %2 m; second ball: x = %3 m, y = %4 m.</translation>
    </message>
    <message>
        <source>Рисунок примера</source>
        <translation>Example picture</translation>
    </message>
    <message>
        <source>Рисунок примера %1</source>
        <translation>Example picture %1</translation>
    </message>
    <message>
        <source>Пример запущен: %1</source>
        <translation>Example started: %1</translation>
    </message>
    <message>
        <source>Пример остановлен</source>
        <translation>Example stopped</translation>
    </message>
    <message>
        <source>Пример остановлен: %1</source>
        <translation>Example stopped: %1</translation>
    </message>
    <message>
        <source>Остановлен.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Пример продолжен</source>
        <translation>Example continued</translation>
    </message>
    <message>
        <source>Пример закрыт</source>
        <translation>Example closed</translation>
    </message>
    <message>
        <source>Пример закончен</source>
        <translation>Example finished</translation>
    </message>
    <message>
        <source>Пример закончен: %1</source>
        <translation>Example finished: %1</translation>
    </message>
    <message>
        <source>Закончен.</source>
        <translation>Finished.</translation>
    </message>
</context>
<context>
    <name>PaceKeys</name>
    <message>
        <source>Темп: x1, как задуман пример</source>
        <translation>Pace: x1, as the example was written</translation>
    </message>
    <message>
        <source>Темп: быстрее</source>
        <translation>Pace: faster</translation>
    </message>
    <message>
        <source>Темп: медленнее</source>
        <translation>Pace: slower</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Запустите пример</source>
        <translation>Start an example</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Сохранить PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Сохранить SVG…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>по вертикали:</source>
        <translation>vertical:</translation>
    </message>
    <message>
        <source>по горизонтали:</source>
        <translation>horizontal:</translation>
    </message>
    <message>
        <source>шагов: %1</source>
        <translation>steps: %1</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source> график</source>
        <translation> plot</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>Не удалось сохранить график в файл
</source>
        <translation>Could not save the plot to the file
</translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Ошибка выполнения: </source>
        <translation>Run-time error: </translation>
    </message>
    <message>
        <source>Не хватило памяти; действие прервано.</source>
        <translation>Out of memory; the action was cut short.</translation>
    </message>
    <message>
        <source>Внутренняя ошибка: </source>
        <translation>Internal error: </translation>
    </message>
    <message>
        <source>Внутренняя ошибка неизвестного рода.</source>
        <translation>Internal error of an unknown kind.</translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>нет данных: пример ещё не запускали</source>
        <translation>no data: no example has run yet</translation>
    </message>
    <message>
        <source>не удаётся записывать в папку %1: %2</source>
        <translation>cannot write into the folder %1: %2</translation>
    </message>
    <message>
        <source>запись прогона в папку %1 остановлена на шаге %2: %3</source>
        <translation>recording the run into the folder %1 stopped at step %2: %3</translation>
    </message>
    <message>
        <source>%1. Пример идёт дальше; сохранить можно шаги %2–%3.</source>
        <translation>%1. The example goes on; steps %2–%3 can be saved.</translation>
    </message>
    <message>
        <source>файл записи прогона пропал</source>
        <translation>the run&apos;s record file has gone</translation>
    </message>
</context>
<context>
    <name>StartTrap</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>непонятный знак «%1»</source>
        <translation>unknown character “%1”</translation>
    </message>
    <message>
        <source>выражение оборвалось: не хватает числа, имени или скобки</source>
        <translation>the expression breaks off: a number, a name or a parenthesis is missing</translation>
    </message>
    <message>
        <source>запятая не на месте</source>
        <translation>a comma out of place</translation>
    </message>
    <message>
        <source>скобка «%1» не на месте</source>
        <translation>parenthesis “%1” out of place</translation>
    </message>
    <message>
        <source>не хватает закрывающей скобки</source>
        <translation>a closing parenthesis is missing</translation>
    </message>
    <message>
        <source>у функции «%1» слишком много аргументов</source>
        <translation>too many arguments for the function “%1”</translation>
    </message>
    <message>
        <source>у функции «%1» слишком мало аргументов</source>
        <translation>too few arguments for the function “%1”</translation>
    </message>
    <message>
        <source>знак «%1» не на месте</source>
        <translation>operator “%1” out of place</translation>
    </message>
    <message>
        <source>«%1» не на месте: не хватает знака действия?</source>
        <translation>“%1” out of place: is an operator missing?</translation>
    </message>
    <message>
        <source>условие пишется так: условие ? значение : иначе</source>
        <translation>a condition is written: condition ? value : otherwise</translation>
    </message>
    <message>
        <source>выражение длиннее %1 знаков</source>
        <translation>the expression is longer than %1 characters</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>пустое выражение</source>
        <translation>empty expression</translation>
    </message>
    <message>
        <source>ошибка в выражении</source>
        <translation>error in the expression</translation>
    </message>
    <message>
        <source>«=» в выражении: сравнение пишется «==»</source>
        <translation>“=” in an expression: a comparison is written “==”</translation>
    </message>
    <message>
        <source>неизвестное имя «%1»</source>
        <translation>unknown name “%1”</translation>
    </message>
    <message>
        <source>запятая не на месте: здесь нужно одно выражение</source>
        <translation>a comma out of place: one expression is needed here</translation>
    </message>
    <message>
        <source>не удаётся прочитать файл: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>минус бесконечность</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>имя «%1» занято: так называется время, число или функция</source>
        <translation>the name “%1” is taken: it is the time, a number or a function</translation>
    </message>
    <message>
        <source>имя «%1» уже есть в модели</source>
        <translation>the model already has the name “%1”</translation>
    </message>
    <message>
        <source>константа считается из параметров и констант выше неё</source>
        <translation>a constant is computed from the parameters and the constants above it</translation>
    </message>
    <message>
        <source>начальное значение считается из параметров, констант и переменных состояния выше него</source>
        <translation>an initial value is computed from the parameters, the constants and the state variables above it</translation>
    </message>
    <message>
        <source>производная «%1»: такой переменной нет в [state]</source>
        <translation>derivative “%1”: there is no such variable in [state]</translation>
    </message>
    <message>
        <source>у переменной «%1» нет производной в [derivatives]</source>
        <translation>the variable “%1” has no derivative in [derivatives]</translation>
    </message>
    <message>
        <source>событие меняет только переменные из [state], а «%1» не из них</source>
        <translation>an event changes only variables of [state], and “%1” is not one of them</translation>
    </message>
    <message>
        <source>точный ответ даётся для переменной из [state] или [let], а «%1» не из них</source>
        <translation>an exact answer is given for a variable of [state] or [let], and “%1” is not one of them</translation>
    </message>
    <message>
        <source>величины [let] зависят друг от друга по кругу: %1</source>
        <translation>the quantities of [let] depend on each other in a circle: %1</translation>
    </message>
    <message>
        <source>параметр %1 = %2 вне пределов от %3 до %4</source>
        <translation>parameter %1 = %2 is outside the range %3 to %4</translation>
    </message>
    <message>
        <source>в модели нет параметра «%1»</source>
        <translation>the model has no parameter “%1”</translation>
    </message>
    <message>
        <source>Модель остановлена: %1 (строка %2) = %3 при t = %4 с</source>
        <translation>The model stopped: %1 (line %2) = %3 at t = %4 s</translation>
    </message>
    <message>
        <source>Модель не запускается: шаг step (строка %1) = %2, а он должен быть больше нуля</source>
        <translation>The model does not start: the step (line %1) = %2, and it must be greater than zero</translation>
    </message>
    <message>
        <source>Модель не запускается: окно рисунка [view] window (строка %1) не имеет ширины или высоты</source>
        <translation>The model does not start: the picture window [view] window (line %1) has no width or no height</translation>
    </message>
    <message>
        <source>производная </source>
        <translation>derivative </translation>
    </message>
    <message>
        <source>%1: нужно конечное число</source>
        <translation>%1: a finite number is needed</translation>
    </message>
    <message>
        <source>%1: нужно число или выражение в кавычках</source>
        <translation>%1: a number or an expression in quotes is needed</translation>
    </message>
    <message>
        <source>%1: выражение длиннее %2 знаков</source>
        <translation>%1: the expression is longer than %2 characters</translation>
    </message>
    <message>
        <source>%1: пустое выражение</source>
        <translation>%1: empty expression</translation>
    </message>
    <message>
        <source>%1: нужен текст в кавычках</source>
        <translation>%1: a text in quotes is needed</translation>
    </message>
    <message>
        <source>%1: нужно число</source>
        <translation>%1: a number is needed</translation>
    </message>
    <message>
        <source>%1: нужна таблица</source>
        <translation>%1: a table is needed</translation>
    </message>
    <message>
        <source>«%1» не годится в имена: имя начинается с латинской буквы или &quot;_&quot; и состоит из латинских букв, цифр и &quot;_&quot;</source>
        <translation>“%1” is not a valid name: a name starts with a Latin letter or &quot;_&quot; and consists of Latin letters, digits and &quot;_&quot;</translation>
    </message>
    <message>
        <source>%1: не задано выражение value</source>
        <translation>%1: no expression value given</translation>
    </message>
    <message>
        <source>%1: неизвестный ключ «%2» (есть value, unit)</source>
        <translation>%1: unknown key “%2” (there are value, unit)</translation>
    </message>
    <message>
        <source>%1: неизвестный ключ «%2» (есть caption, unit, default, min, max)</source>
        <translation>%1: unknown key “%2” (there are caption, unit, default, min, max)</translation>
    </message>
    <message>
        <source>%1: не задано значение по умолчанию default</source>
        <translation>%1: no default value given</translation>
    </message>
    <message>
        <source>%1: min больше max</source>
        <translation>%1: min is greater than max</translation>
    </message>
    <message>
        <source>%1: значение по умолчанию вне пределов min..max</source>
        <translation>%1: the default value is outside min..max</translation>
    </message>
    <message>
        <source>[run] interval_ms: нужно целое число от 1 до 10000</source>
        <translation>[run] interval_ms: a whole number from 1 to 10000 is needed</translation>
    </message>
    <message>
        <source>[run]: неизвестный ключ «%1» (есть step, interval_ms, stop, stop_message)</source>
        <translation>[run]: unknown key “%1” (there are step, interval_ms, stop, stop_message)</translation>
    </message>
    <message>
        <source>[run]: не задан шаг step</source>
        <translation>[run]: no step given</translation>
    </message>
    <message>
        <source>event: нужны таблицы [[event]]</source>
        <translation>event: tables [[event]] are needed</translation>
    </message>
    <message>
        <source>[[event]]: неизвестный ключ «%1» (есть when, set)</source>
        <translation>[[event]]: unknown key “%1” (there are when, set)</translation>
    </message>
    <message>
        <source>[[view.draw]]: не задан вид kind</source>
        <translation>[[view.draw]]: no kind given</translation>
    </message>
    <message>
        <source>[[view.draw]] kind: «%1» — нет такого вида (есть circle, line, point, trace, text)</source>
        <translation>[[view.draw]] kind: “%1” — no such kind (there are circle, line, point, trace, text)</translation>
    </message>
    <message>
        <source>%1: не задано (для %2 нужны %3)</source>
        <translation>%1: not given (%2 needs %3)</translation>
    </message>
    <message>
        <source>[[view.draw]] colour: нужно имя цвета (black, red, green, blue, grey, yellow, orange, magenta, cyan, brown, purple, white) или &quot;#rrggbb&quot;</source>
        <translation>[[view.draw]] colour: a colour name (black, red, green, blue, grey, yellow, orange, magenta, cyan, brown, purple, white) or &quot;#rrggbb&quot; is needed</translation>
    </message>
    <message>
        <source>[[view.draw]]: ключ «%1» не нужен для %2</source>
        <translation>[[view.draw]]: the key “%1” is not for %2</translation>
    </message>
    <message>
        <source>[view] window: нужны четыре числа [x0, y0, x1, y1]</source>
        <translation>[view] window: four numbers [x0, y0, x1, y1] are needed</translation>
    </message>
    <message>
        <source>[view] draw: нужны таблицы [[view.draw]]</source>
        <translation>[view] draw: tables [[view.draw]] are needed</translation>
    </message>
    <message>
        <source>[view]: неизвестный ключ «%1» (есть window, draw)</source>
        <translation>[view]: unknown key “%1” (there are window, draw)</translation>
    </message>
    <message>
        <source>файл больше 1 МБ: это не похоже на модель</source>
        <translation>the file is larger than 1 MB: this does not look like a model</translation>
    </message>
    <message>
        <source>ошибка TOML: </source>
        <translation>TOML error: </translation>
    </message>
    <message>
        <source>неизвестный раздел или ключ «%1» (есть title, description, [parameters], [constants], [state], [let], [derivatives], [run], [[event]], [view], [readouts], [conserved], [exact])</source>
        <translation>unknown section or key “%1” (there are title, description, [parameters], [constants], [state], [let], [derivatives], [run], [[event]], [view], [readouts], [conserved], [exact])</translation>
    </message>
    <message>
        <source>нет раздела [state]: модели нечего интегрировать</source>
        <translation>no section [state]: the model has nothing to integrate</translation>
    </message>
    <message>
        <source>больше %1 переменных состояния</source>
        <translation>more than %1 state variables</translation>
    </message>
    <message>
        <source>нет раздела [run] с шагом step</source>
        <translation>no section [run] with a step</translation>
    </message>
    <message>
        <source>ссылка на модель начинается с «vantelo:model/»</source>
        <translation>a link to a model begins with “vantelo:model/”</translation>
    </message>
    <message>
        <source>в ссылке на модель не бывает «#»</source>
        <translation>a link to a model has no “#”</translation>
    </message>
    <message>
        <source>имя модели — латинские буквы, цифры, «_» и «-», а не «%1»</source>
        <translation>a model’s name is Latin letters, digits, “_” and “-”, not “%1”</translation>
    </message>
    <message>
        <source>параметр %1 задан дважды</source>
        <translation>the parameter %1 is given twice</translation>
    </message>
    <message>
        <source>«%1» для %2 — не число</source>
        <translation>“%1” for %2 is not a number</translation>
    </message>
    <message>
        <source>модель %1</source>
        <translation>model %1</translation>
    </message>
    <message>
        <source>пуск</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Ссылку на модель нельзя выполнить:
%1

%2</source>
        <translation>The link to a model cannot be followed:
%1

%2</translation>
    </message>
    <message>
        <source>нет файла модели %1.toml ни в папке models рядом с книгой, ни среди установленных моделей</source>
        <translation>there is no model file %1.toml in the folder models beside the book nor among the installed models</translation>
    </message>
    <message>
        <source>Ссылка на модель</source>
        <translation>Link to a model</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Учебник с интерактивными примерами. FILE: книга (запечатанная или RTF), которую открыть вместо сохранённой.</source>
        <translation>A textbook with interactive examples. FILE: a book (sealed or RTF) to open instead of the one kept.</translation>
    </message>
    <message>
        <source>Открыть окно модели из файла FILE.</source>
        <translation>Open a model window from the file FILE.</translation>
    </message>
    <message>
        <source>книга</source>
        <translation>book</translation>
    </message>
</context>
</TS>
