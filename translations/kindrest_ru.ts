<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>О программе Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Как пользоваться</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Напоминает о здоровье!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Настройте программу под себя</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Нажмите «Сохранить», иначе изменения не вступят в силу</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Когда время выйдет, появится окно со стихотворением: читайте его, поворачивая голову, чтобы размять шею</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Любимые стихотворения можно добавить в редакторе стихотворений</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Вопросы и предложения:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Поддержите разработку:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Контакты</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Правила перерывов</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Задерживать напоминания, пока активно полноэкранное окно</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Показывать напоминания на экране с указателем мыши</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Задерживать напоминания, пока работает микрофон или камера</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Задерживать напоминания в режиме «Не беспокоить»</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Напоминать только в рабочее время:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(конец раньше начала — это следующий день)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Естественный перерыв после</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>мин вне компьютера (0 — выкл.)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не удалось сохранить правила перерывов в «%1».
Они действуют до завершения Kindrest, но при следующем запуске их не будет.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Экран с указателем мыши</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Каждый экран</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Экран с указателем мыши; остальные затемнены</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Показывать напоминание на</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Перерывы для глаз каждые</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>минут, на</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Разрешить закрывать</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>перерывов раньше в день</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>от разработчиков Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>О программе Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Написать автору</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Поддержать разработку</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Программа другого пользователя занимает имя Kindrest на сеансовой шине; запуск без него (без управления из скриптов).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest уже работает с этой папкой данных, но не в этом сеансе (или без сеансовой шины); вторая копия не запускается.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Удалить это стихотворение?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Подтверждение удаления</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Сообщить, что будет дальше (--json: одной строкой JSON;
      --watch: новая строка при каждом изменении)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Поставить напоминания на паузу (без DURATION — до возобновления)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Возобновить напоминания</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Отложить показанное напоминание (без DURATION — на 5 минут)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Завершить Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Задержать напоминания на время встречи (без DURATION — до &apos;meeting end&apos;);
      напоминание, подошедшее за это время, придёт после встречи</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Вывести историю перерывов по дням (из файла; запуск Kindrest не нужен)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>«%1» не принимает --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Использование: kindrest [--in-data-folder]
               kindrest COMMAND [ARGUMENTS]

Без команды Kindrest запускается в трее. Команда обращается к Kindrest,
запущенному в этом сеансе, и завершается.

Команды:
</translation>
    </message>
    <message>
        <source>
Options:
  --in-data-folder  Start in the data folder, so that the log goes there
  -h, --help        Show this help
  -v, --version     Show the version

DURATION: 30m, 1h, 1h30m or 90 (minutes), at most a year.

Exit codes: 0 done; 1 the output could not be written; 2 usage error;
3 Kindrest is not running in this session; 4 the running Kindrest refused
(for one, postpone with no reminder showing); 5 Kindrest runs but does not
answer; 6 the session bus does not answer.
</source>
        <translation>
Параметры:
  --in-data-folder  Запуститься в папке данных, чтобы журнал писался туда
  -h, --help        Показать эту справку
  -v, --version     Показать версию

DURATION: 30m, 1h, 1h30m или 90 (минут), не больше года.

Коды возврата: 0 — выполнено; 1 — не удалось записать вывод; 2 — ошибка
в вызове; 3 — Kindrest не запущен в этом сеансе; 4 — запущенный Kindrest
отказал (например, postpone, когда напоминание не показано); 5 — Kindrest
запущен, но не отвечает; 6 — сеансовая шина не отвечает.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Показать напоминание сейчас (--eye: перерыв для глаз)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Справка: «kindrest --help».</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не удаётся записать вывод: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>Вызов %1 не принимает такие аргументы</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>У Kindrest нет вызова %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest не может прочитать этот запрос</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Управлять Kindrest может только этот пользователь</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Пауза — не дольше %1 мин (год); 0 — пауза до возобновления</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Отложить можно на срок от 1 до %1 мин (интервал)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Напоминание сейчас не показано</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Встреча — не дольше %1 мин (год); 0 — до её завершения</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Сейчас нет встречи</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Это напоминание уже откладывалось один раз</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Перерыв уже показан</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Следующее напоминание через 1 минуту</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Следующее напоминание через %1 мин</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>На паузе до %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>На встрече</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>На встрече до %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Нерабочее время</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Нерабочее время до %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Напоминание на экране</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Напоминание ждёт: режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Напоминание ждёт: работает микрофон</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Напоминание ждёт: работает камера</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Напоминание ждёт: полноэкранное окно</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Перерыв вдали от компьютера</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest не запущен в этом сеансе</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest запущен в этом сеансе, но не отвечает</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>сеансовая шина не отвечает</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>предупреждение: программа другого пользователя заняла имя Kindrest на этой сеансовой шине; к ней не обращаемся</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; перерыв для глаз через 1 минуту</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; перерыв для глаз через %2 мин</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>неверная длительность «%1»: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>укажите 30m, 1h, 1h30m или 90 (минут)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>больше года</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>не меньше минуты</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Посмотрите на что-нибудь вдали</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Осталось секунд: %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Сегодня закрывать раньше больше нельзя: этот перерыв закончится сам</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Досрочно</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Отложено</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Естеств. перерывы</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Перерывы, мин</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Пауза, мин</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Работа, мин</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: недопустимый аргумент «%1»
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Использование: kindrest history [--days N] [--csv]
  --days N  последние N дней, включая сегодня (от 1 до %1; по умолчанию %2)
  --csv     значения через запятую, со строкой заголовков
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: не удалось прочитать %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: в %1 ещё нет истории
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: не удалось вывести данные: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: «%1» не подходит для --days: укажите целое число от 1 до %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: для --days нужно целое число от 1 до %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Другой</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не удалось сохранить настройки в «%1».
Они действуют до завершения Kindrest, но при следующем запуске их не будет.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Осталось минут: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Берегите здоровье!
Нажмите Esc, чтобы закрыть окно со стихотворением.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Осталось минут: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Это режим просмотра!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Спасибо, что пользуетесь Kindrest!
 Первое напоминание — через %1 мин.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Поддержите разработку пожертвованием!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Добавить стихотворение</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Стихотворения для вас</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Укажите название стихотворения!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Нужно название</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Стихотворение с таким названием уже есть в папке программы.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Стихотворение уже есть</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Название стихотворения не может содержать «/» или «\».</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Недопустимое название</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Не удалось записать стихотворение в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest для вас</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Берегите шею и глаза</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Основные настройки</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Настройки времени</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Берегите здоровье —
глаза и шею!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Интервал напоминаний:
(минуты)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Использовать изображение</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Время показа стихотворения
(минуты)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Растянуть</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Добавить стихотворение</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Новое стихотворение</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Список стихотворений</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Текущее стихотворение:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Сегодня закрывать раньше больше нельзя: Esc сработает с середины времени</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Предыдущая неделя</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Следующая неделя &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>За эту неделю перерывов не записано.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Вести историю перерывов</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Очистить историю...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Не удалось прочитать историю перерывов:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не удалось сохранить правила перерывов в «%1».
Они действуют до завершения Kindrest, но при следующем запуске их не будет.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Очистить всю историю перерывов?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Не удалось очистить историю перерывов:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Сделать перерыв сейчас</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>Поставить на &amp;паузу</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Пока не возобновлю</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Возобновить напоминания</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Напомнить через &amp;5 минут</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>&amp;Я на встрече</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Пока не завершу</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Завершить встречу</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Напоминания на паузе до %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Напоминания на паузе</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Напоминание на экране</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>На встрече до %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>На встрече</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Нерабочее время до %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Нерабочее время</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Напоминание ждёт: полноэкранное окно</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Напоминание ждёт: режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Напоминание ждёт: работает микрофон</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Напоминание ждёт: работает камера</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Следующее напоминание через %1 мин</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Следующий перерыв для глаз через 1 минуту</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Следующий перерыв для глаз через %1 мин</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>сделано перерывов: 1</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>сделано перерывов: %1</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>За эту неделю — %1, закрыто досрочно: %2, отложено: %3; вдали от компьютера: %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>За выбранную неделю — %1, закрыто досрочно: %2, отложено: %3; вдали от компьютера: %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 перерыв для глаз, закрыто досрочно: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; перерывов для глаз: %2, закрыто досрочно: %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Полностью</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Закрыто досрочно</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Отложено</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Естественные перерывы (мин)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Перерывы по дням</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>День</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Обзор...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Вниз</translation>
    </message>
</context>
</TS>
