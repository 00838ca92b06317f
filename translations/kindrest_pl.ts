<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>O programie Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Jak używać</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Przypomina Ci o zdrowiu!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Dostosuj ustawienia do swoich potrzeb</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Kliknij „Zapisz”, aby zapisać zmiany – bez tego ustawienia nie zadziałają</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Gdy minie czas, pojawi się okno z przypomnieniem: czytaj wiersz, poruszając głową, aby rozluźnić kark</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     W edytorze wierszy możesz dodać ulubiony wiersz</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Problemy i sugestie:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Wesprzyj rozwój programu:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Kontakt</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Zasady przerw</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Nie pokazuj przypomnień, gdy aktywne jest okno pełnoekranowe</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Pokazuj przypomnienia na ekranie, na którym jest kursor myszy</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Nie pokazuj przypomnień, gdy używany jest mikrofon lub kamera</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Nie pokazuj przypomnień, gdy włączony jest tryb „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Przypominaj tylko w godzinach pracy:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(koniec przed początkiem oznacza następny dzień)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Naturalna przerwa po</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>min z dala od komputera (0: wyłączone)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Nie udało się zapisać zasad przerw w „%1”.
Obowiązują do zamknięcia programu Kindrest, ale po ponownym uruchomieniu ich nie będzie.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Ekran, na którym jest kursor myszy</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Każdy ekran</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Ekran, na którym jest kursor myszy; pozostałe przyciemnione</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Pokazuj przypomnienie na</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Przerwy dla oczu co</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minut, przez</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Pozwól mi zamknąć</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>przerw wcześniej dziennie</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>autorstwa twórców Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>O programie Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Napisz do mnie e-mail</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Wesprzyj rozwój programu</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Program innego użytkownika zajmuje nazwę Kindrest na magistrali sesji; uruchamianie bez niej (bez sterowania ze skryptów).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest działa już w tym folderze danych, ale nie w tej sesji (lub bez magistrali sesji); druga kopia nie zostanie uruchomiona.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Czy na pewno usunąć ten wiersz?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Pokaż stan (--json: jedna linia JSON; --watch: nowa linia po zmianie)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Wstrzymaj przypomnienia (bez DURATION: do wznowienia)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Wznów przypomnienia</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Odłóż wyświetlane przypomnienie (bez DURATION: o 5 minut)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Zakończ Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Tryb spotkania: przypomnienia czekają (bez DURATION: do &apos;meeting end&apos;);
      przypomnienie przypadające w tym czasie pojawi się po spotkaniu</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Wypisz historię przerw, po jednej linii na dzień (z pliku historii;
      Kindrest nie musi być uruchomiony)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; nie przyjmuje opcji --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Użycie: kindrest [--in-data-folder]
        kindrest COMMAND [ARGUMENTS]

Bez polecenia Kindrest uruchamia się w zasobniku. Polecenie przekazuje
zadanie programowi Kindrest działającemu w tej sesji i kończy działanie.

Polecenia:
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
Opcje:
  --in-data-folder  Uruchom w folderze danych, aby tam trafiał dziennik
  -h, --help        Pokaż tę pomoc
  -v, --version     Pokaż wersję

DURATION: 30m, 1h, 1h30m lub 90 (w minutach), najwyżej rok.

Kody wyjścia: 0 gotowe; 1 nie udało się zapisać wyjścia; 2 błędne użycie;
3 Kindrest nie działa w tej sesji; 4 działający Kindrest odmówił
(np. postpone bez wyświetlanego przypomnienia); 5 Kindrest działa, ale nie
odpowiada; 6 magistrala sesji nie odpowiada.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Pokaż przypomnienie teraz (--eye: przerwa dla oczu)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Więcej informacji: &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>Wywołanie %1 nie przyjmuje takich argumentów</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest nie ma wywołania %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest nie umie odczytać tego żądania</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Tylko ten użytkownik może sterować programem Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Wstrzymanie trwa najwyżej %1 min (rok); 0 – do wznowienia</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Przypomnienie można odłożyć o 1 do %1 min (odstęp przypomnień)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Żadne przypomnienie nie jest wyświetlane</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Spotkanie trwa najwyżej %1 min (rok); 0 – do jego zakończenia</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Nie trwa żadne spotkanie</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>To przypomnienie zostało już raz odłożone</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Przerwa jest już wyświetlana</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Następne przypomnienie za 1 minutę</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Następne przypomnienie za %1 min</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Wstrzymano do %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>Na spotkaniu</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>Na spotkaniu do %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Poza godzinami pracy</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Poza godzinami pracy do %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Przypomnienie na ekranie</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Przypomnienie czeka: tryb „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Przypomnienie czeka: mikrofon w użyciu</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Przypomnienie czeka: kamera w użyciu</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Przypomnienie czeka: okno pełnoekranowe</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Przerwa z dala od komputera</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest nie działa w tej sesji</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest działa w tej sesji, ale nie odpowiada</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>magistrala sesji nie odpowiada</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>ostrzeżenie: program innego użytkownika zajmuje nazwę Kindrest na tej magistrali sesji; nie zostanie o nic zapytany</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; przerwa dla oczu za 1 minutę</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; przerwa dla oczu za %2 min</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>błędny czas trwania &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>użyj 30m, 1h, 1h30m lub 90 (w minutach)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>dłuższy niż rok</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>wymagana co najmniej minuta</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Spójrz na coś daleko</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Pozostało sekund: %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Dziś nie można już zamykać wcześniej: ta przerwa skończy się sama</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Odbyte</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Skrócone</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Odłożone</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Naturalne przerwy</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Min przerw</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Min wstrzym.</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Min pracy</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: nie można użyć &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Użycie: kindrest history [--days N] [--csv]
  --days N  ostatnie N dni, z dzisiejszym włącznie (1 do %1; domyślnie %2)
  --csv     wartości rozdzielone przecinkami, z linią nagłówka
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: nie można odczytać %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: brak jeszcze historii w %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: nie można zapisać wyniku: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: nie można użyć &quot;%1&quot; dla --days: podaj liczbę całkowitą od 1 do %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days wymaga liczby całkowitej od 1 do %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Inny</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Nie udało się zapisać ustawień w „%1”.
Obowiązują do zamknięcia programu Kindrest, ale po ponownym uruchomieniu ich nie będzie.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Pozostało minut: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Zadbaj o zdrowie!
Naciśnij Esc, aby zamknąć okno z wierszem.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Pozostało minut: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>To jest tryb podglądu!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Dziękujemy za korzystanie z programu Kindrest!
 Pierwsze przypomnienie za %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Wesprzyj rozwój programu!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Wiersze dla Ciebie</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Podaj nazwę wiersza!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Brak nazwy</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Wiersz o tej nazwie już istnieje w folderze programu.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Wiersz już istnieje</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Nazwa wiersza nie może zawierać znaku „/” ani „\”.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Niedozwolona nazwa wiersza</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Nie udało się zapisać wiersza w „%1”: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest dla Ciebie</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Zadbaj o kark i oczy</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Ustawienia główne</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ustawienia czasu</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Ustawienia główne</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Zadbaj o zdrowie:
oczy i kark!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Odstęp przypomnień:
(w minutach)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Użyj obrazu jako tła</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Czas wyświetlania wiersza
(w minutach)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Wyśrodkowanie</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Rozciągnięcie</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Lista wierszy</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Nazwa bieżącego wiersza:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Nazwa wiersza:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Dziś nie można już zamykać wcześniej: Esc działa od połowy czasu</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Poprzedni tydzień</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Następny tydzień &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>W tym tygodniu nie zapisano żadnej przerwy.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Zapisuj historię przerw</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Wyczyść historię...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Nie można odczytać historii przerw:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Nie udało się zapisać zasad przerw w „%1”.
Obowiązują do zamknięcia programu Kindrest, ale po ponownym uruchomieniu ich nie będzie.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Wyczyścić całą historię przerw?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Nie udało się wyczyścić historii przerw:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Zrób &amp;przerwę teraz</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>&amp;Wstrzymaj przypomnienia</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 godziny</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Do wznowienia</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>Wz&amp;nów przypomnienia</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Przypomnij za &amp;5 minut</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>Na &amp;spotkaniu</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Do zakończenia</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Koniec spotkania</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>O p&amp;rogramie...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Przypomnienia wstrzymane do %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Przypomnienia wstrzymane</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Przypomnienie na ekranie</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>Na spotkaniu do %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>Na spotkaniu</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Poza godzinami pracy do %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Poza godzinami pracy</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Przypomnienie czeka: okno pełnoekranowe</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Przypomnienie czeka: tryb „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Przypomnienie czeka: mikrofon w użyciu</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Przypomnienie czeka: kamera w użyciu</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Następne przypomnienie za %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Następna przerwa dla oczu za 1 minutę</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Następna przerwa dla oczu za %1 min</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>odbyte przerwy: 1</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>odbyte przerwy: %1</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>W tym tygodniu – %1, skrócone: %2, odłożone: %3; z dala od komputera: %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>W tamtym tygodniu – %1, skrócone: %2, odłożone: %3; z dala od komputera: %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 przerwa dla oczu, skrócone: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; przerwy dla oczu: %2, skrócone: %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Odbyte w całości</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Skrócone</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Odłożone</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Naturalne przerwy (min)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Przerwy w poszczególnych dniach</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Dzień</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Przeglądaj...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>W dół</translation>
    </message>
</context>
</TS>
