<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>dovin</name>
    <message>
        <source>csv-файл (*.csv)</source>
        <translation>csv file (*.csv)</translation>
    </message>
    <message>
        <source>Открыть статистику</source>
        <translation>Open statistics</translation>
    </message>
    <message>
        <source>Объединить файлы…</source>
        <translation>Merge files…</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Создать таблицу &quot;Коллекции&quot;</source>
        <translation>Build the &quot;Collection&quot; table</translation>
    </message>
    <message>
        <source>Извлечь рекорды</source>
        <translation>Extract records</translation>
    </message>
    <message>
        <source>Активность по дням</source>
        <translation>Activity by day</translation>
    </message>
    <message>
        <source>Сохранить данные в файл</source>
        <translation>Save data to file</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Язык / Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Объединить файлы</source>
        <translation>Merge files</translation>
    </message>
    <message>
        <source>Файл истории (создаётся, если его нет):</source>
        <translation>History file (created if missing):</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Файлы для объединения: статистика игры, CSV Monkeytype, JSON keybr (можно перетащить сюда):</source>
        <translation>Files to merge: game statistics, Monkeytype CSV, keybr JSON (you can drop them here):</translation>
    </message>
    <message>
        <source>Добавить…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Объединить</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Что будет</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Результаты Monkeytype по режимам и языкам:</source>
        <translation>Monkeytype results by mode and language:</translation>
    </message>
    <message>
        <source>Время результатов:</source>
        <translation>Result times:</translation>
    </message>
    <message>
        <source>местное</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Режим Monkeytype:</source>
        <translation>Monkeytype mode:</translation>
    </message>
    <message>
        <source>все режимы</source>
        <translation>all modes</translation>
    </message>
    <message>
        <source>Язык Monkeytype:</source>
        <translation>Monkeytype language:</translation>
    </message>
    <message>
        <source>все языки</source>
        <translation>all languages</translation>
    </message>
    <message>
        <source>(не указан)</source>
        <translation>(not given)</translation>
    </message>
    <message>
        <source>Выберите файл истории.</source>
        <translation>Choose a history file.</translation>
    </message>
    <message>
        <source>Добавьте файлы для объединения.</source>
        <translation>Add files to merge.</translation>
    </message>
    <message>
        <source>В истории будет заездов: %1</source>
        <translation>Races in the history: %1</translation>
    </message>
    <message>
        <source>Статистика и выгрузки (*.csv *.json *.txt);;Все файлы (*)</source>
        <translation>Statistics and downloads (*.csv *.json *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Отменить последнее объединение</source>
        <translation>Undo the last merge</translation>
    </message>
    <message>
        <source>Отмена вернёт историю, какой она была до последнего объединения: заездов %1, с %2 по %3.</source>
        <translation>Undo restores the history as it was before the last merge: %1 races, from %2 to %3.</translation>
    </message>
    <message>
        <source>Отмена вернёт историю, какой она была до последнего объединения: заездов 0.</source>
        <translation>Undo restores the history as it was before the last merge: 0 races.</translation>
    </message>
    <message>
        <source>Какие данные выводить:</source>
        <translation>Columns to show:</translation>
    </message>
    <message>
        <source>ID заезда</source>
        <translation>Race ID</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>% ошибок</source>
        <translation>% errors</translation>
    </message>
    <message>
        <source>Номер заезда</source>
        <translation>Race number</translation>
    </message>
    <message>
        <source>Количество анализируемых заездов:</source>
        <translation>Races to analyse:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>(выбрать или указать количество последних записей)</source>
        <translation>(pick or type the number of latest races)</translation>
    </message>
    <message>
        <source>Исходная таблица</source>
        <translation>Source table</translation>
    </message>
    <message>
        <source>Таблица плохих заездов</source>
        <translation>Bad races table</translation>
    </message>
    <message>
        <source>Таблица Оптимальных заездов</source>
        <translation>Optimal races table</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Records table</translation>
    </message>
    <message>
        <source>После нажатия, в левой таблице<byte value="xd"/>
отобразятся исходные данные</source>
        <translation>Click to show the source data<byte value="xd"/>
in the left table</translation>
    </message>
    <message>
        <source>После нажатия, в левой таблице<byte value="xd"/>
отобразятся данные &quot;плохих&quot; заездов</source>
        <translation>Click to show the &quot;bad&quot; races<byte value="xd"/>
in the left table</translation>
    </message>
    <message>
        <source>После нажатия, в левой таблице<byte value="xd"/>
отобразятся данные &quot;Оптимальных&quot; заездов</source>
        <translation>Click to show the &quot;Optimal&quot; races<byte value="xd"/>
in the left table</translation>
    </message>
    <message>
        <source>После нажатия, в левой таблице отобразятся данные &quot;плохих&quot; заездов</source>
        <translation>Click to show the &quot;bad&quot; races in the left table</translation>
    </message>
    <message>
        <source>После нажатия, в левой таблице отобразятся данные &quot;Оптимальных&quot; заездов</source>
        <translation>Click to show the &quot;Optimal&quot; races in the left table</translation>
    </message>
    <message>
        <source>Рассчитывается методом экспоненциального сглаживания</source>
        <translation>Calculated by exponential smoothing</translation>
    </message>
    <message>
        <source>Сглаженное среднее, а не арифметическое: начинается со скорости первого заезда, до 12-го заезда каждый новый входит с весом 0,3, дальше — с весом 0,02, так что в нём главное — примерно последние 50 заездов. Среднее арифметическое всех заездов — в «Обзоре прогресса», вкладка «Форма».</source>
        <translation>A smoothed average, not the arithmetic mean: it starts at the first race&apos;s speed; up to the 12th race each new race counts with weight 0.3, after that with weight 0.02, so mostly the last 50 races or so count. The arithmetic mean of all races is in &quot;Progress overview&quot;, tab &quot;Form&quot;.</translation>
    </message>
    <message>
        <source>Рассчитывается исходя из средней скорости + 20% от нее</source>
        <translation>Calculated from the average speed + 20% of it</translation>
    </message>
    <message>
        <source>Рассчитывается исходя из средней скорости первых десяти заездов - 10% от нее</source>
        <translation>Calculated from the average speed of the first ten races - 10% of it</translation>
    </message>
    <message>
        <source>Перейти к скачковому рекорду</source>
        <translation>Go to the record jump</translation>
    </message>
    <message>
        <source> не является целым числом</source>
        <translation> is not an integer</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Файл статистики: %1</source>
        <translation>Statistics file: %1</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Сдвигается правой кнопкой мыши</source>
        <translation>Scrolls with the right mouse button</translation>
    </message>
    <message>
        <source>Скорость заезда</source>
        <translation>Race speed</translation>
    </message>
    <message>
        <source>Средняя скорость (экспоненциальное сглаживание)</source>
        <translation>Average speed (exponential smoothing)</translation>
    </message>
    <message>
        <source>заезды %1–%2 из %3, %4–%5</source>
        <translation>races %1–%2 of %3, %4–%5</translation>
    </message>
    <message>
        <source>заезд %1 из %2, %3</source>
        <translation>race %1 of %2, %3</translation>
    </message>
    <message>
        <source>Отображать значения скоростей на графике</source>
        <translation>Show the speeds on the chart</translation>
    </message>
    <message>
        <source>Изменить масштаб графика</source>
        <translation>Change the chart&apos;s scale</translation>
    </message>
    <message>
        <source>Увеличить график</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить график</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source> зн/мин</source>
        <translation> cpm</translation>
    </message>
    <message>
        <source> · заезд %1 · %2</source>
        <translation> · race %1 · %2</translation>
    </message>
    <message>
        <source>Сохранить график как изображение…</source>
        <translation>Save chart as image…</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Показать всё</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png);;Документ PDF (*.pdf);;Рисунок SVG (*.svg)</source>
        <translation>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл (%1):<byte value="xd"/>
</source>
        <translation>Could not save the file (%1):<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>изображение сохраняется в файлы .png, .pdf и .svg</source>
        <translation>images are saved as .png, .pdf and .svg files</translation>
    </message>
    <message>
        <source>изображение не записано</source>
        <translation>the image was not written</translation>
    </message>
    <message>
        <source>Коллекция скоростей</source>
        <translation>Speed collection</translation>
    </message>
    <message>
        <source>Сохранить коллекцию в файл</source>
        <translation>Save collection to file</translation>
    </message>
    <message>
        <source>Удалить пустые скорости</source>
        <translation>Remove empty speeds</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Обзор прогресса</source>
        <translation>Progress overview</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Сводка, форма, периоды, календарь, сессии, часы и дни, точность, распределение, вехи и сравнение</source>
        <translation>Dashboard, form, periods, calendar, sessions, hours and days, accuracy, distribution, milestones and comparison</translation>
    </message>
    <message>
        <source>Промежуток:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Все заезды</source>
        <translation>All races</translation>
    </message>
    <message>
        <source>Последние 7 дней</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Последние 30 дней</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Последние 365 дней</source>
        <translation>Last 365 days</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Эпоха</source>
        <translation>Era</translation>
    </message>
    <message>
        <source>С … по …</source>
        <translation>From … to …</translation>
    </message>
    <message>
        <source>Все источники</source>
        <translation>All sources</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>нед. %1, %2</source>
        <translation>wk %1, %2</translation>
    </message>
    <message>
        <source>нед. 00, 0000</source>
        <translation>wk 00, 0000</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Периоды</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Сессии</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Часы и дни</source>
        <translation>Hours and days</translation>
    </message>
    <message>
        <source>Распределение</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Вехи</source>
        <translation>Milestones</translation>
    </message>
    <message>
        <source>Таблица сохранена и находится по адресу:<byte value="xd"/>
</source>
        <translation>The table has been saved to:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Заезды</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>Среднее 10</source>
        <translation>Mean of 10</translation>
    </message>
    <message>
        <source>Среднее 100</source>
        <translation>Mean of 100</translation>
    </message>
    <message>
        <source>Среднее 1000</source>
        <translation>Mean of 1000</translation>
    </message>
    <message>
        <source>Личный рекорд</source>
        <translation>Personal record</translation>
    </message>
    <message>
        <source>Двойной щелчок по сессии выделяет её первый заезд в исходной таблице</source>
        <translation>Double-click a session to select its first race in the source table</translation>
    </message>
    <message>
        <source>Двойной щелчок по периоду выделяет его первый заезд в исходной таблице</source>
        <translation>Double-click a period to select its first race in the source table</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке с лучшим окном показывает его на графике</source>
        <translation>Double-click the row of a best window to show it on the chart</translation>
    </message>
    <message>
        <source>Заезды (по датам)</source>
        <translation>Races (by date)</translation>
    </message>
    <message>
        <source>Колесо мыши — масштаб, перетаскивание — сдвиг, двойной щелчок — всё</source>
        <translation>Wheel: zoom, drag: pan, double-click: all</translation>
    </message>
    <message>
        <source>Эпохи…</source>
        <translation>Eras…</translation>
    </message>
    <message>
        <source>Эпохи не заданы. Добавьте их кнопкой «Эпохи…»: каждая эпоха начинается со своей даты.</source>
        <translation>No eras are set. Add them with the &quot;Eras…&quot; button: each era starts on a date of its own.</translation>
    </message>
    <message>
        <source>Щелчок по столбцу делает его период промежутком обзора</source>
        <translation>Click a bar to make its period the overview&apos;s range</translation>
    </message>
    <message>
        <source>Эпохи</source>
        <translation>Eras</translation>
    </message>
    <message>
        <source>Эпоха начинается в свой день и длится до дня перед началом следующей; заезды до первой границы — эпоха «до ДД.ММ.ГГГГ».</source>
        <translation>An era starts on its day and lasts until the day before the next one starts; the races before the first boundary are the era &quot;before DD.MM.YYYY&quot;.</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Дата «%1» не прочитана: нужна дата вида ДД.ММ.ГГГГ.</source>
        <translation>Date &quot;%1&quot; not read: a date like DD.MM.YYYY is needed.</translation>
    </message>
    <message>
        <source>Название «%1» не подходит: допустимы только символы кодировки Windows-1251, без «;», «,», «=» и управляющих символов (перевода строки, табуляции).</source>
        <translation>Name &quot;%1&quot; does not fit: only Windows-1251 characters are allowed, without &quot;;&quot;, &quot;,&quot;, &quot;=&quot; and control characters (line breaks, tabs).</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Заездов</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Average speed</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Щелчок по дню выделяет его первый заезд в исходной таблице</source>
        <translation>Click a day to select its first race in the source table</translation>
    </message>
    <message>
        <source>Заездов за день:</source>
        <translation>Races a day:</translation>
    </message>
    <message>
        <source>вне заездов</source>
        <translation>outside the races</translation>
    </message>
    <message>
        <source>%1
Заездов: %2
Время: %3
Средняя скорость: %4</source>
        <translation>%1
Races: %2
Time: %3
Average speed: %4</translation>
    </message>
    <message>
        <source>%1
Заездов нет</source>
        <translation>%1
No races</translation>
    </message>
    <message>
        <source>Серии</source>
        <translation>Streaks</translation>
    </message>
    <message>
        <source>Янв</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Фев</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Мар</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Апр</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июн</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Июл</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Авг</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Сен</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Окт</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Ноя</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Дек</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Заезд в сессии</source>
        <translation>Race in the session</translation>
    </message>
    <message>
        <source>Относительно формы</source>
        <translation>Against form</translation>
    </message>
    <message>
        <source>95% ДИ</source>
        <translation>95% CI</translation>
    </message>
    <message>
        <source>Слишком мало сессий для кривой разминки: нужно хотя бы две</source>
        <translation>Too few sessions for a warm-up curve: at least two are needed</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Относительно формы, 95% ДИ</source>
        <translation>Against form, 95% CI</translation>
    </message>
    <message>
        <source>меньше 30 заездов</source>
        <translation>fewer than 30 races</translation>
    </message>
    <message>
        <source>за краем оси</source>
        <translation>beyond the axis</translation>
    </message>
    <message>
        <source>День недели</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Накопленная доля, %</source>
        <translation>Cumulative share, %</translation>
    </message>
    <message>
        <source>Заездов в интервале</source>
        <translation>Races in the bin</translation>
    </message>
    <message>
        <source>Накопленная доля</source>
        <translation>Cumulative share</translation>
    </message>
    <message>
        <source>Медиана</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Стандартное отклонение скорости в 100 заездах</source>
        <translation>Standard deviation of speed over 100 races</translation>
    </message>
    <message>
        <source>Разброс</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Двойной щелчок по вехе выделяет её заезд в исходной таблице</source>
        <translation>Double-click a milestone to select its race in the source table</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>30 дней против предыдущих 30</source>
        <translation>30 days against the previous 30</translation>
    </message>
    <message>
        <source>Прошлый год против этого</source>
        <translation>Last year against this one</translation>
    </message>
    <message>
        <source>Эпоха против следующей</source>
        <translation>An era against the next</translation>
    </message>
    <message>
        <source>Для сравнения эпох задайте хотя бы одну границу: вкладка «Периоды», период «Эпохи»</source>
        <translation>To compare eras, set at least one boundary: tab &quot;Periods&quot;, period &quot;Eras&quot;</translation>
    </message>
    <message>
        <source>Промежуток короче, чем нужно для этого сравнения</source>
        <translation>The range is shorter than this comparison needs</translation>
    </message>
    <message>
        <source>A: с</source>
        <translation>A: from</translation>
    </message>
    <message>
        <source>B: с</source>
        <translation>B: from</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Дата не прочитана: нужна дата вида ДД.ММ.ГГГГ</source>
        <translation>Date not read: a date like DD.MM.YYYY is needed</translation>
    </message>
    <message>
        <source> (95% ДИ от %1 до %2)</source>
        <translation> (95% CI from %1 to %2)</translation>
    </message>
    <message>
        <source> (слишком мало заездов для интервала)</source>
        <translation> (too few races for an interval)</translation>
    </message>
    <message>
        <source>разница в пределах случайности</source>
        <translation>the difference is within chance</translation>
    </message>
    <message>
        <source>В промежутке %1 начало позже конца</source>
        <translation>In stretch %1 the start is after the end</translation>
    </message>
    <message>
        <source>Доля заездов, %</source>
        <translation>Share of races, %</translation>
    </message>
    <message>
        <source>%1: %2 заезд</source>
        <translation>%1: %2 race</translation>
    </message>
    <message>
        <source>%1: %2 заезда</source>
        <translation>%1: %2 races</translation>
    </message>
    <message>
        <source>%1: %2 заездов</source>
        <translation>%1: %2 races</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Ошибок в заезде, %</source>
        <translation>Errors in a race, %</translation>
    </message>
    <message>
        <source>Средний % ошибок</source>
        <translation>Mean % errors</translation>
    </message>
    <message>
        <source>Заезды без ошибок</source>
        <translation>Error-free races</translation>
    </message>
    <message>
        <source>период меньше 30 заездов</source>
        <translation>period of fewer than 30 races</translation>
    </message>
    <message>
        <source>Средний процент ошибок, %</source>
        <translation>Mean error percentage, %</translation>
    </message>
    <message>
        <source>Без ошибок, % заездов</source>
        <translation>Error-free, % of races</translation>
    </message>
    <message>
        <source>Линия — средний процент ошибок за период, столбцы — доля заездов без единой ошибки. Период меньше 30 заездов бледнее и не задаёт масштаб оси</source>
        <translation>Line: the period&apos;s mean error percentage; bars: the share of races without a single error. A period of fewer than 30 races is paler and does not set the axis scale</translation>
    </message>
    <message>
        <source>% ошибок на графике</source>
        <translation>% errors on the chart</translation>
    </message>
    <message>
        <source>% ошибок, среднее 100</source>
        <translation>% errors, mean of 100</translation>
    </message>
    <message>
        <source>Ошибок, % (среднее 100 заездов)</source>
        <translation>Errors, % (mean of 100 races)</translation>
    </message>
    <message>
        <source>%1 % ошибок</source>
        <translation>%1 % errors</translation>
    </message>
    <message>
        <source>последние 100 заездов</source>
        <translation>last 100 races</translation>
    </message>
    <message>
        <source>последние 100 заездов промежутка</source>
        <translation>last 100 races of the range</translation>
    </message>
    <message>
        <source>%1: без ошибок %2 %; в 100 до них %3 % ошибок, без ошибок %4 %; %5</source>
        <translation>%1: error-free %2 %; in the 100 before them %3 % errors, error-free %4 %; %5</translation>
    </message>
    <message>
        <source>ошибок меньше на %1 п. п.</source>
        <translation>%1 pp fewer errors</translation>
    </message>
    <message>
        <source>ошибок больше на %1 п. п.</source>
        <translation>%1 pp more errors</translation>
    </message>
    <message>
        <source>все %1</source>
        <translation>all %1</translation>
    </message>
    <message>
        <source>все %1 промежутка</source>
        <translation>all %1 of the range</translation>
    </message>
    <message>
        <source>%1: без ошибок %2 %; чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %3</source>
        <translation>%1: error-free %2 %; comparing the last 100 races with the 100 before them needs 200 races, there are %3</translation>
    </message>
    <message>
        <source>мало заездов</source>
        <translation>too few races</translation>
    </message>
    <message>
        <source>заезд</source>
        <translation>race</translation>
    </message>
    <message>
        <source>заезда</source>
        <translation>races</translation>
    </message>
    <message>
        <source>заездов</source>
        <translation>races</translation>
    </message>
    <message>
        <source>день</source>
        <translation>day</translation>
    </message>
    <message>
        <source>дня</source>
        <translation>days</translation>
    </message>
    <message>
        <source>дней</source>
        <translation>days</translation>
    </message>
    <message>
        <source>среднее последних 100 заездов: на %1 выше, чем в 100 до них</source>
        <translation>mean of the last 100 races: %1 higher than the 100 before them</translation>
    </message>
    <message>
        <source>среднее последних 100 заездов: на %1 ниже, чем в 100 до них</source>
        <translation>mean of the last 100 races: %1 lower than the 100 before them</translation>
    </message>
    <message>
        <source>среднее последних 100 заездов: столько же, сколько в 100 до них</source>
        <translation>mean of the last 100 races: the same as the 100 before them</translation>
    </message>
    <message>
        <source>чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %1</source>
        <translation>comparing the last 100 races with the 100 before them needs 200 races, there are %1</translation>
    </message>
    <message>
        <source>%1 за 30 дней (B) против %2 за 30 до них (A, %3): %4</source>
        <translation>%1 in 30 days (B) against %2 in the 30 before them (A, %3): %4</translation>
    </message>
    <message>
        <source>%1 за 30 дней до последнего заезда; в 30 днях до них заездов не было — сравнивать не с чем</source>
        <translation>%1 in the 30 days before the last race; no races in the 30 days before them, nothing to compare with</translation>
    </message>
    <message>
        <source>нет заездов</source>
        <translation>no races</translation>
    </message>
    <message>
        <source>за последние 30 дней заездов не было</source>
        <translation>no races in the last 30 days</translation>
    </message>
    <message>
        <source>рекорд от %1, после него %2</source>
        <translation>record of %1, %2 since</translation>
    </message>
    <message>
        <source>рекорд от %1 — в последнем заезде</source>
        <translation>record of %1, in the last race</translation>
    </message>
    <message>
        <source>лучшее среднее 100 заездов подряд, по %1</source>
        <translation>best mean of 100 races in a row, ending %1</translation>
    </message>
    <message>
        <source>; лучшая в промежутке: %1</source>
        <translation>; best in the range: %1</translation>
    </message>
    <message>
        <source>; лучшее в промежутке: %1</source>
        <translation>; best in the range: %1</translation>
    </message>
    <message>
        <source>; в промежутке меньше 100 заездов</source>
        <translation>; fewer than 100 races in the range</translation>
    </message>
    <message>
        <source>для лучшего среднего 100 заездов подряд нужно 100 заездов, а их %1</source>
        <translation>the best mean of 100 races in a row needs 100 races, there are %1</translation>
    </message>
    <message>
        <source>подряд с заездами, по %1; самая длинная серия — %2</source>
        <translation>in a row with races, through %1; longest streak: %2</translation>
    </message>
    <message>
        <source>около этого дня — %1-й заезд (ещё %2)</source>
        <translation>around this day: race %1 (%2 to go)</translation>
    </message>
    <message>
        <source>все вехи пройдены</source>
        <translation>all milestones reached</translation>
    </message>
    <message>
        <source>все вехи по числу заездов пройдены</source>
        <translation>all race count milestones reached</translation>
    </message>
    <message>
        <source>не скоро</source>
        <translation>not soon</translation>
    </message>
    <message>
        <source>%1-й заезд, ещё %2, — не в ближайшие 100 лет</source>
        <translation>race %1, %2 to go: not within the next 100 years</translation>
    </message>
    <message>
        <source>среднее 100 заездов %1 — около %2</source>
        <translation>mean of 100 races at %1: around %2</translation>
    </message>
    <message>
        <source>среднее 100 заездов %1 при нынешнем росте не ожидается</source>
        <translation>mean of 100 races at %1: not expected at the current growth</translation>
    </message>
    <message>
        <source>среднего 100 заездов пока нет</source>
        <translation>no mean of 100 races yet</translation>
    </message>
    <message>
        <source>неделя последнего заезда, с %1; чистое время %2</source>
        <translation>week of the last race, from %1; net time %2</translation>
    </message>
    <message>
        <source>Щелчок открывает вкладку «%1»</source>
        <translation>Click to open the &quot;%1&quot; tab</translation>
    </message>
    <message>
        <source>Линия — средняя скорость по неделям за год до последнего заезда; разрыв — неделя без заездов. Щелчок открывает вкладку «Форма»</source>
        <translation>Line: mean speed by week over the year before the last race; a gap is a week without races. Click to open the &quot;Form&quot; tab</translation>
    </message>
    <message>
        <source>Щелчок открывает вкладку «Сравнение»: 30 дней против предыдущих 30</source>
        <translation>Click to open the &quot;Compare&quot; tab: 30 days against the previous 30</translation>
    </message>
    <message>
        <source>Щелчок открывает вкладку «Периоды» по неделям</source>
        <translation>Click to open the &quot;Periods&quot; tab by week</translation>
    </message>
    <message>
        <source>Щелчок выбирает заезд рекорда в главном окне</source>
        <translation>Click to select the record race in the main window</translation>
    </message>
    <message>
        <source>Щелчок показывает лучшие 100 заездов подряд промежутка на графике вкладки «Форма»</source>
        <translation>Click to show the range&apos;s best 100 races in a row on the &quot;Form&quot; tab&apos;s chart</translation>
    </message>
    <message>
        <source>не задана</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>минуты</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>заезды</source>
        <translation>races</translation>
    </message>
    <message>
        <source>Цель на день: минуты в заездах (сумма времени заездов за день) или число заездов. Календарь отмечает дни, когда она выполнена, а серии — дни подряд с выполненной целью</source>
        <translation>Daily goal: minutes in races (the total time of the day&apos;s races) or a number of races. The calendar marks the days it was met, and the streaks count the days in a row with the goal met</translation>
    </message>
    <message>
        <source>Цель:</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>выполнена</source>
        <translation>met</translation>
    </message>
    <message>
        <source>от половины</source>
        <translation>half or more</translation>
    </message>
    <message>
        <source>меньше половины</source>
        <translation>less than half</translation>
    </message>
    <message>
        <source>%1 из %2 мин</source>
        <translation>%1 of %2 min</translation>
    </message>
    <message>
        <source>%1 из %2 заезда</source>
        <translation>%1 of %2 race</translation>
    </message>
    <message>
        <source>%1 из %2 заездов</source>
        <translation>%1 of %2 races</translation>
    </message>
    <message>
        <source>
Цель выполнена: %1</source>
        <translation>
Goal met: %1</translation>
    </message>
    <message>
        <source>
Цель: %1 (%2 %)</source>
        <translation>
Goal: %1 (%2 %)</translation>
    </message>
    <message>
        <source>цель на день за %1, последний день с заездами: %2 (%3 %); серия целей — %4, самая длинная — %5</source>
        <translation>daily goal for %1, last day with races: %2 (%3 %); goal streak: %4, longest: %5</translation>
    </message>
    <message>
        <source>цель на день за %1, последний день промежутка с заездами: %2 (%3 %); серия целей — %4, самая длинная в промежутке — %5</source>
        <translation>daily goal for %1, last day of the range with races: %2 (%3 %); goal streak: %4, longest in the range: %5</translation>
    </message>
    <message>
        <source>цель не задана</source>
        <translation>no goal set</translation>
    </message>
    <message>
        <source>задайте цель на день, минуты или заезды, во вкладке «Календарь»</source>
        <translation>set a daily goal, in minutes or races, on the &quot;Calendar&quot; tab</translation>
    </message>
    <message>
        <source>Единица всех скоростей обзора: знаки в минуту, слова в минуту (слово — 5 знаков) или знаки в секунду. Сохранённые таблицы пишут скорости в ней же</source>
        <translation>The unit of every speed in the overview: characters a minute, words a minute (a word is 5 characters) or characters a second. Saved tables write speeds in it too</translation>
    </message>
    <message>
        <source>Скорость, %1</source>
        <translation>Speed, %1</translation>
    </message>
    <message>
        <source>Средняя скорость, %1</source>
        <translation>Mean speed, %1</translation>
    </message>
    <message>
        <source>Относительно формы, %1</source>
        <translation>Against the form, %1</translation>
    </message>
    <message>
        <source>B быстрее A на %1 %2</source>
        <translation>B is faster than A by %1 %2</translation>
    </message>
    <message>
        <source>B медленнее A на %1 %2</source>
        <translation>B is slower than A by %1 %2</translation>
    </message>
</context>
</TS>
