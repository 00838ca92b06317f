<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Про програму Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Як користуватися</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Нагадує про здоров’я!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Налаштуйте програму під себе</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Натисніть «Зберегти», інакше зміни не наберуть чинності</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Коли час мине, з’явиться вікно з віршем: читайте його, повертаючи голову, щоб розім’яти шию</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Улюблені вірші можна додати в редакторі віршів</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Питання та пропозиції:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Підтримайте розробку:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Контакти</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Правила перерв</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Затримувати нагадування, поки активне повноекранне вікно</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Показувати нагадування на екрані з вказівником миші</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Затримувати нагадування, поки працює мікрофон або камера</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Затримувати нагадування в режимі «Не турбувати»</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Нагадувати лише в робочий час:</translation>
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
        <translation>Нд</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>з</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(кінець раніше за початок — це наступний день)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Природна перерва після</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>хв поза комп’ютером (0 — вимк.)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не вдалося зберегти правила перерв у «%1».
Вони діятимуть до завершення Kindrest, але після наступного запуску їх не буде.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Екран із вказівником миші</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Кожен екран</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Екран із вказівником миші; решта затемнені</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Показувати нагадування на</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Перерви для очей кожні</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>хвилин, на</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Дозволити закривати</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>перерв раніше на день</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>від розробників Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Про програму Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Написати авторові</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Підтримати розробку</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Програма іншого користувача займає ім’я Kindrest на сеансовій шині; запуск без нього (без керування зі скриптів).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest уже працює з цією текою даних, але не в цьому сеансі (або без сеансової шини); другу копію не запущено.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Видалити цей вірш?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Підтвердження видалення</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Повідомити, що буде далі (--json: одним рядком JSON;
      --watch: новий рядок за кожної зміни)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Поставити нагадування на паузу (без DURATION — до відновлення)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Відновити нагадування</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Відкласти показане нагадування (без DURATION — на 5 хвилин)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Завершити Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Затримати нагадування на час зустрічі (без DURATION — до &apos;meeting end&apos;);
      нагадування, що настане тим часом, з’явиться після зустрічі</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Вивести історію перерв по днях (з файлу; запуск Kindrest не потрібен)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команду не вказано</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>«%1» не приймає --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Використання: kindrest [--in-data-folder]
              kindrest COMMAND [ARGUMENTS]

Без команди Kindrest запускається в треї. Команда звертається до Kindrest,
запущеного в цьому сеансі, і завершується.

Команди:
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
Параметри:
  --in-data-folder  Запуститися в теці даних, щоб журнал записувався туди
  -h, --help        Показати цю довідку
  -v, --version     Показати версію

DURATION: 30m, 1h, 1h30m або 90 (хвилин), не більше року.

Коди повернення: 0 — виконано; 1 — не вдалося записати вивід; 2 — помилка
виклику; 3 — Kindrest не запущено в цьому сеансі; 4 — запущений Kindrest
відмовив (наприклад, postpone, коли нагадування не показано); 5 — Kindrest
запущено, але він не відповідає; 6 — сеансова шина не відповідає.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Показати нагадування зараз (--eye: перерва для очей)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Довідка: «kindrest --help».</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не вдається записати вивід: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>Виклик %1 не приймає таких аргументів</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>У Kindrest немає виклику %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest не може прочитати цей запит</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Керувати Kindrest може лише цей користувач</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Пауза — не довше %1 хв (рік); 0 — пауза до відновлення</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Відкласти можна на строк від 1 до %1 хв (інтервал)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Нагадування зараз не показано</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Зустріч — не довше %1 хв (рік); 0 — до її завершення</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Зараз немає зустрічі</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Це нагадування вже відкладалося один раз</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Перерва вже показана</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Наступне нагадування через 1 хвилину</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Наступне нагадування через %1 хв</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На паузі</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>На паузі до %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>На зустрічі</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>На зустрічі до %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Неробочий час</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Неробочий час до %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Нагадування на екрані</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Нагадування чекає: режим «Не турбувати»</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Нагадування чекає: працює мікрофон</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Нагадування чекає: працює камера</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Нагадування чекає: повноекранне вікно</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Перерва поза комп’ютером</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest не запущено в цьому сеансі</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest запущено в цьому сеансі, але він не відповідає</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>сеансова шина не відповідає</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>попередження: програма іншого користувача зайняла ім’я Kindrest на цій сеансовій шині; до неї не звертаємося</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; перерва для очей через 1 хвилину</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; перерва для очей через %2 хв</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Введіть ціле число.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Введіть ціле число від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>неправильна тривалість «%1»: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>вкажіть 30m, 1h, 1h30m або 90 (хвилин)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>довше за рік</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>щонайменше хвилина</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Подивіться на щось удалині</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Залишилося секунд: %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Сьогодні закривати раніше більше не можна: ця перерва закінчиться сама</translation>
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
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Достроково</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Відкладено</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Природні перерви</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Перерви, хв</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Пауза, хв</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Робота, хв</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: неприпустимий аргумент «%1»
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Використання: kindrest history [--days N] [--csv]
  --days N  останні N днів, включно з сьогоднішнім (від 1 до %1; типово %2)
  --csv     значення через кому, з рядком заголовків
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: не вдалося прочитати %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: у %1 ще немає історії
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: не вдалося вивести дані: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: «%1» не підходить для --days: вкажіть ціле число від 1 до %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: для --days потрібне ціле число від 1 до %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Інший</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не вдалося зберегти налаштування у «%1».
Вони діятимуть до завершення Kindrest, але після наступного запуску їх не буде.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Залишилось хвилин: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Бережіть здоров’я!
Натисніть Esc, щоб закрити вікно з віршем.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Залишилось хвилин: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Це режим перегляду!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Дякуємо, що користуєтеся Kindrest!
 Перше нагадування — через %1 хв.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Підтримайте розробку пожертвою!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Додати вірш</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Вірші для вас</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Вкажіть назву вірша!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Потрібна назва</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Вірш із такою назвою вже є в теці програми.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Вірш уже є</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Назва вірша не може містити «/» або «\».</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Неприпустима назва</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати вірш у «%1»: %2</translation>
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
        <translation>Бережіть шию та очі</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Основні налаштування</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Налаштування часу</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Зображення тла</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Основне</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Шлях:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Розташування:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Бережіть здоров’я —
очі та шию!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Інтервал нагадувань:
(хвилини)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Використовувати зображення</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Час показу вірша
(хвилини)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Розтягнути</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Додати вірш</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Новий вірш</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Список віршів</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Поточний вірш:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Назва вірша:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Перегляд</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Сьогодні закривати раніше більше не можна: Esc спрацює з середини часу</translation>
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
        <translation>&lt; Попередній тиждень</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Наступний тиждень &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>За цей тиждень перерв не записано.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Вести історію перерв</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Очистити історію...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>з %1 по %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Не вдалося прочитати історію перерв:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Не вдалося зберегти правила перерв у «%1».
Вони діятимуть до завершення Kindrest, але після наступного запуску їх не буде.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Очистити всю історію перерв?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Не вдалося очистити історію перерв:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Зробити перерву зараз</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>Поставити на &amp;паузу</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 години</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Поки не відновлю</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Відновити нагадування</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Нагадати через &amp;5 хвилин</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>&amp;Я на зустрічі</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Поки не завершу</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Кінець зустрічі</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Налаштування...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>Пр&amp;о програму...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Нагадування на паузі до %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Нагадування на паузі</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Нагадування на екрані</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>На зустрічі до %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>На зустрічі</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Неробочий час до %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Неробочий час</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Нагадування чекає: повноекранне вікно</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Нагадування чекає: режим «Не турбувати»</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Нагадування чекає: працює мікрофон</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Нагадування чекає: працює камера</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Наступне нагадування через %1 хв</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Наступна перерва для очей через 1 хвилину</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Наступна перерва для очей через %1 хв</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>зроблено перерв: 1</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>зроблено перерв: %1</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>За цей тиждень — %1, закрито достроково: %2, відкладено: %3; поза комп’ютером: %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>За вибраний тиждень — %1, закрито достроково: %2, відкладено: %3; поза комп’ютером: %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 перерва для очей, закрито достроково: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; перерв для очей: %2, закрито достроково: %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Повністю</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Закрито достроково</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Відкладено</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Природні перерви (хв)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Перерви за днями</translation>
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
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Огляд...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Вниз</translation>
    </message>
</context>
</TS>
