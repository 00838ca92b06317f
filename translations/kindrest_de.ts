<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Über Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Denken Sie an Ihre Gesundheit!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Passen Sie die Einstellungen Ihren Wünschen an</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Klicken Sie auf „Speichern“, sonst werden Ihre Änderungen nicht wirksam</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Ist die Zeit um, erinnert Sie ein Fenster: Lesen Sie das Gedicht und bewegen Sie dabei den Kopf, um die Halswirbelsäule zu lockern</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Unter „Gedicht hinzufügen“ können Sie Ihr Lieblingsgedicht einfügen</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Probleme oder Vorschläge:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Bitte spenden Sie für bessere Software:</translation>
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
        <translation>Pausenregeln</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Erinnerungen zurückhalten, solange ein Vollbildfenster aktiv ist</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Erinnerungen auf dem Bildschirm mit dem Mauszeiger anzeigen</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Erinnerungen zurückhalten, solange Mikrofon oder Kamera in Gebrauch sind</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Erinnerungen zurückhalten, solange „Nicht stören“ aktiv ist</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Nur während der Arbeitszeit erinnern:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(ein Ende vor dem Beginn liegt am Folgetag)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Natürliche Pause nach</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>Minuten Abwesenheit vom Computer (0: aus)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Die Pausenregeln konnten nicht in „%1“ gespeichert werden.
Sie gelten, bis Kindrest beendet wird, sind beim nächsten Start aber nicht mehr da.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Der Bildschirm mit dem Mauszeiger</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Jeder Bildschirm</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Der Bildschirm mit dem Mauszeiger, die anderen abgedunkelt</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Erinnerung anzeigen auf</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Augenpausen alle</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Minuten, für</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Pausen vorzeitig schließen</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>von den Kindrest-Entwicklern</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Über Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Schreiben Sie mir eine E-Mail</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Für bessere Software spenden</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Das Programm eines anderen Benutzers belegt den Namen von Kindrest auf dem Sitzungsbus; Kindrest startet ohne ihn (keine Steuerung durch Skripte).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest läuft bereits mit diesem Datenordner, aber nicht in dieser Sitzung (oder ohne Sitzungsbus); eine zweite Instanz wird nicht gestartet.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Möchten Sie dieses Gedicht wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Zeigen, was als Nächstes kommt (--json: als eine Zeile JSON;
      --watch: eine neue Zeile bei jeder Änderung)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Erinnerungen anhalten (ohne DURATION: bis zum Fortsetzen)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Erinnerungen fortsetzen</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Die angezeigte Erinnerung verschieben (ohne DURATION: 5 Minuten)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Kindrest beenden</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Erinnerungen während einer Besprechung zurückhalten (ohne DURATION: bis
      &apos;meeting end&apos;); eine in der Zeit fällige Erinnerung kommt danach</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Den Pausenverlauf ausgeben, eine Zeile pro Tag (aus seiner Datei gelesen;
      Kindrest muss nicht laufen)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; kennt kein --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Aufruf: kindrest [--in-data-folder]
        kindrest COMMAND [ARGUMENTS]

Ohne Befehl startet Kindrest im Infobereich der Kontrollleiste. Ein Befehl
wendet sich an das in dieser Sitzung laufende Kindrest und endet dann.

Befehle:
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
Optionen:
  --in-data-folder  Im Datenordner starten, damit das Protokoll dort landet
  -h, --help        Diese Hilfe anzeigen
  -v, --version     Die Version anzeigen

DURATION: 30m, 1h, 1h30m oder 90 (Minuten), höchstens ein Jahr.

Rückgabewerte: 0 erledigt; 1 die Ausgabe ließ sich nicht schreiben;
2 Aufruffehler; 3 Kindrest läuft nicht in dieser Sitzung; 4 das laufende
Kindrest hat abgelehnt (etwa postpone, während keine Erinnerung angezeigt
wird); 5 Kindrest läuft, antwortet aber nicht; 6 der Sitzungsbus antwortet
nicht.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Die Erinnerung jetzt anzeigen (--eye: eine Augenpause)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Siehe &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>Der Aufruf %1 nimmt diese Argumente nicht</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest kennt keinen Aufruf %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Diese Anfrage kann Kindrest nicht lesen</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Nur dieser Benutzer kann Kindrest steuern</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Anhalten: höchstens %1 Minuten (ein Jahr); 0 bis zum Fortsetzen</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Verschieben: 1 bis %1 Minuten (das Intervall)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Es wird keine Erinnerung angezeigt</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Besprechung: höchstens %1 Minuten (ein Jahr); 0 bis zum Beenden</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Es läuft keine Besprechung</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Diese Erinnerung wurde schon einmal verschoben</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Es wird bereits eine Pause angezeigt</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Nächste Erinnerung in 1 Minute</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Nächste Erinnerung in %1 Minuten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Angehalten bis %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In einer Besprechung</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In einer Besprechung bis %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Außerhalb der Arbeitszeit bis %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Erinnerung wird angezeigt</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Erinnerung wartet: „Nicht stören“</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Erinnerung wartet: Mikrofon in Gebrauch</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Erinnerung wartet: Kamera in Gebrauch</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Erinnerung wartet: Vollbildfenster</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>In der Pause, weg vom Computer</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest läuft nicht in dieser Sitzung</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest läuft in dieser Sitzung, antwortet aber nicht</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>der Sitzungsbus antwortet nicht</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>Warnung: Das Programm eines anderen Benutzers hält den Namen von Kindrest auf diesem Sitzungsbus; es wird nicht gefragt</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; Augenpause in 1 Minute</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; Augenpause in %2 Minuten</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>ungültige Dauer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>erlaubt sind 30m, 1h, 1h30m oder 90 (Minuten)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>länger als ein Jahr</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>mindestens eine Minute</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Schauen Sie auf etwas in der Ferne</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Noch %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Heute kein vorzeitiges Schließen mehr: diese Pause endet von selbst</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Vorz. beendet</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Natürl. Pausen</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Pausenminuten</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Angeh. Min</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Aktive Min</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: &quot;%1&quot; ist ungültig
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Aufruf: kindrest history [--days N] [--csv]
  --days N  die letzten N Tage, heute eingeschlossen (1 bis %1; Vorgabe: %2)
  --csv     kommagetrennt, mit Kopfzeile
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: %1 kann nicht gelesen werden: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: noch kein Verlauf in %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: Ausgabe kann nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: &quot;%1&quot; ist für --days ungültig: eine ganze Zahl von 1 bis %2 angeben
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days braucht eine ganze Zahl von 1 bis %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.
Sie gelten, bis Kindrest beendet wird, sind beim nächsten Start aber nicht mehr da.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Noch %1 Min.</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Achten Sie auf Ihre Gesundheit!
Mit Esc schließen Sie das Gedichtfenster.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Verbleibende Minuten: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Dies ist nur eine Vorschau!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Danke, dass Sie Kindrest verwenden!
 Die erste Erinnerung kommt in %1 Min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Bitte spenden Sie für bessere Software!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Gedicht hinzufügen</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Gedichte für Sie</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Bitte geben Sie dem Gedicht einen Namen.</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Name fehlt</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Es gibt bereits ein Gedicht mit diesem Namen.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Gedicht existiert bereits</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Der Name eines Gedichts darf weder „/“ noch „\“ enthalten.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Unzulässiger Name</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Das Gedicht konnte nicht in „%1“ geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest für Sie</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Schonen Sie Ihre Halswirbelsäule und Ihre Augen</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Grundeinstellungen</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Achten Sie auf Ihre Gesundheit:
Augen und Halswirbelsäule!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Erinnerungsintervall:
(Minuten)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Anzeigedauer des Gedichts
(Minuten)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Gestreckt</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Gedicht hinzufügen</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Neues Gedicht</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Gedichtliste</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Aktuelles Gedicht:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Name des Gedichts:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Heute kein vorzeitiges Schließen mehr: Escape wirkt ab der halben Zeit</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Vorige Woche</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Nächste Woche &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>In dieser Woche wurden keine Pausen erfasst.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Pausenverlauf aufzeichnen</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Verlauf löschen...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Der Pausenverlauf kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Die Pausenregeln konnten nicht in „%1“ gespeichert werden.
Sie gelten, bis Kindrest beendet wird, sind beim nächsten Start aber nicht mehr da.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Den gesamten Pausenverlauf löschen?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Der Pausenverlauf konnte nicht gelöscht werden:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Jetzt &amp;Pause machen</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>Erinnerungen &amp;anhalten</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Bis ich sie fortsetze</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>Erinnerungen &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>In &amp;5 Minuten erinnern</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>In einer Be&amp;sprechung</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Bis ich sie beende</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>Besprechung b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>&amp;Über Kindrest...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Erinnerungen angehalten bis %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Erinnerungen angehalten</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Erinnerung wird angezeigt</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In einer Besprechung bis %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In einer Besprechung</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Außerhalb der Arbeitszeit bis %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Erinnerung wartet: Vollbildfenster</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Erinnerung wartet: „Nicht stören“</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Erinnerung wartet: Mikrofon in Gebrauch</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Erinnerung wartet: Kamera in Gebrauch</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Nächste Erinnerung in %1 Min.</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Nächste Augenpause in 1 Minute</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Nächste Augenpause in %1 Min.</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>1 Pause gemacht</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>%1 Pausen gemacht</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Diese Woche: %1, %2 vorzeitig beendet, %3 verschoben; %4 weg vom Computer</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Ausgewählte Woche: %1, %2 vorzeitig beendet, %3 verschoben; %4 weg vom Computer</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 Augenpause, %2 vorzeitig beendet</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; %2 Augenpausen, %3 vorzeitig beendet</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Vollständig eingehalten</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Vorzeitig beendet</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Natürliche Pausen (Minuten)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Pausen pro Tag</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Abwärts</translation>
    </message>
</context>
</TS>
