<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Over Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Denk aan je gezondheid!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Pas de instellingen aan naar je wensen</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Klik op ‘Opslaan’ om je wijzigingen te bewaren, anders worden ze niet toegepast</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Is de tijd om, dan herinnert een venster je eraan: lees het gedicht en beweeg daarbij je hoofd om je nek te ontspannen</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Via ‘Gedicht toevoegen’ kun je je favoriete gedicht gebruiken</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Problemen of suggesties:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Doneer voor betere software:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Pauzeregels</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Herinneringen laten wachten zolang een venster schermvullend is</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Herinneringen tonen op het scherm met de muisaanwijzer</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Herinneringen laten wachten zolang de microfoon of een camera in gebruik is</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Herinneringen laten wachten zolang ‘Niet storen’ aanstaat</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Alleen binnen werktijd herinneren:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>van</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>tot</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(een einde vóór het begin valt op de volgende dag)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Natuurlijke pauze na</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>minuten weg van de computer (0: uit)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>De pauzeregels konden niet worden opgeslagen in &quot;%1&quot;.
Ze gelden tot Kindrest stopt, maar zijn bij de volgende start niet meer actief.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Het scherm met de muisaanwijzer</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Elk scherm</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Het scherm met de muisaanwijzer; de andere gedimd</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Herinnering tonen op</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Oogpauzes elke</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minuten, gedurende</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Laat me per dag</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>pauzes vroeg sluiten</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>door de ontwikkelaars van Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Over Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Stuur me een e-mail</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Doneer voor betere software</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Een programma van een andere gebruiker heeft de naam van Kindrest op de sessiebus; er wordt zonder die naam gestart (geen besturing door scripts).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest draait al met deze gegevensmap, maar niet in deze sessie (of zonder sessiebus); er wordt geen tweede exemplaar gestart.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Weet je zeker dat je dit gedicht wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Tonen wat er hierna komt (--json: als één regel JSON; --watch: een nieuwe
      regel bij elke wijziging)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Herinneringen onderbreken (zonder DURATION: tot ze worden hervat)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Herinneringen hervatten</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>De getoonde herinnering uitstellen (zonder DURATION: 5 minuten)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Kindrest afsluiten</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Herinneringen laten wachten tijdens een vergadering (zonder DURATION: tot
      &apos;meeting end&apos;); een herinnering die intussen valt, komt erna</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>De pauzegeschiedenis tonen, één regel per dag (gelezen uit het bestand;
      Kindrest hoeft niet te draaien)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; kent geen --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Gebruik: kindrest [--in-data-folder]
         kindrest COMMAND [ARGUMENTS]

Zonder opdracht start Kindrest in het systeemvak. Een opdracht spreekt de
Kindrest aan die in deze sessie draait, en stopt daarna.

Opdrachten:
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
Opties:
  --in-data-folder  In de gegevensmap starten, zodat het logboek daar komt
  -h, --help        Deze hulp tonen
  -v, --version     De versie tonen

DURATION: 30m, 1h, 1h30m of 90 (minuten), hoogstens een jaar.

Afsluitcodes: 0 gelukt; 1 de uitvoer kon niet geschreven worden;
2 gebruiksfout; 3 Kindrest draait niet in deze sessie; 4 de draaiende
Kindrest weigerde (bijvoorbeeld postpone terwijl er geen herinnering
getoond wordt); 5 Kindrest draait maar antwoordt niet; 6 de sessiebus
antwoordt niet.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>De herinnering nu tonen (--eye: een oogpauze)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Probeer &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>kan de uitvoer niet schrijven: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>De aanroep %1 neemt deze argumenten niet aan</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest heeft geen aanroep %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest kan dit verzoek niet lezen</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Alleen deze gebruiker kan Kindrest besturen</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Onderbreken: hoogstens %1 minuten (een jaar); 0 tot hervatten</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Uitstellen: 1 t/m %1 minuten (het interval)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Er wordt geen herinnering getoond</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Vergadering: hoogstens %1 minuten (een jaar); 0 tot ze wordt beëindigd</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Er is geen vergadering bezig</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Deze herinnering is al een keer uitgesteld</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Er wordt al een pauze getoond</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Volgende herinnering over 1 minuut</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Volgende herinnering over %1 minuten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Onderbroken tot %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In vergadering</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In vergadering tot %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Buiten werktijd</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Buiten werktijd tot %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Herinnering wordt getoond</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Herinnering wacht: ‘Niet storen’</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Herinnering wacht: microfoon in gebruik</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Herinnering wacht: camera in gebruik</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Herinnering wacht: schermvullend venster</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Met pauze, weg van de computer</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest draait niet in deze sessie</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest draait in deze sessie maar antwoordt niet</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>de sessiebus antwoordt niet</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>waarschuwing: het programma van een andere gebruiker heeft de naam van Kindrest op deze sessiebus; het wordt niets gevraagd</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; oogpauze over 1 minuut</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; oogpauze over %2 minuten</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Voer een geheel getal in tussen %1 en %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>ongeldige duur &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>gebruik 30m, 1h, 1h30m of 90 (minuten)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>langer dan een jaar</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>minstens één minuut</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Kijk naar iets in de verte</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Nog %1 seconden</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Vandaag niet meer vroeg sluiten: deze pauze eindigt vanzelf</translation>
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
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Vroeg gestopt</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Uitgesteld</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Natuurl. pauzes</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Pauzeminuten</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Onderbr. min</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Actieve min</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: &quot;%1&quot; is ongeldig
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Gebruik: kindrest history [--days N] [--csv]
  --days N  de laatste N dagen, vandaag inbegrepen (1 t/m %1; standaard %2)
  --csv     kommagescheiden, met een kopregel
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: kan %1 niet lezen: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: nog geen geschiedenis in %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: kan de uitvoer niet schrijven: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: &quot;%1&quot; is ongeldig voor --days: geef een geheel getal van 1 tot en met %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days vraagt een geheel getal van 1 tot en met %1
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
        <translation>De instellingen konden niet worden opgeslagen in &quot;%1&quot;.
Ze gelden tot Kindrest stopt, maar zijn bij de volgende start niet meer actief.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Nog %1 min</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Let op je gezondheid!
Druk op Esc om het gedichtvenster te sluiten.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Resterende minuten: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Dit is alleen een voorbeeld!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Bedankt dat je Kindrest gebruikt!
 De eerste herinnering volgt over %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Doneer voor betere software!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Gedicht toevoegen</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Gedichten voor jou</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Geef het gedicht eerst een naam.</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Naam ontbreekt</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Er bestaat al een gedicht met deze naam.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Gedicht bestaat al</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>De naam van een gedicht mag geen &quot;/&quot; of &quot;\&quot; bevatten.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Naam niet toegestaan</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Het gedicht kon niet worden opgeslagen in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest voor jou</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Zorg goed voor je nek en je ogen</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Algemene instellingen</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Tijdinstellingen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Plaatsing:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Let op je gezondheid:
je ogen en je nek!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Herinneringsinterval:
(minuten)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Achtergrondafbeelding gebruiken</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Weergaveduur gedicht
(minuten)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Uitrekken</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Gedicht toevoegen</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Nieuw gedicht</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Gedichtenlijst</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Huidig gedicht:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Naam van het gedicht:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Vandaag niet meer vroeg sluiten: Escape werkt vanaf de helft van de tijd</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Vorige week</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Volgende week &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>In deze week zijn geen pauzes vastgelegd.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Pauzegeschiedenis bijhouden</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Geschiedenis wissen...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>De pauzegeschiedenis kan niet worden gelezen:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>De pauzeregels konden niet worden opgeslagen in &quot;%1&quot;.
Ze gelden tot Kindrest stopt, maar zijn bij de volgende start niet meer actief.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>De hele pauzegeschiedenis wissen?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>De pauzegeschiedenis kon niet worden gewist:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Nu &amp;pauze nemen</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>Herinneringen &amp;onderbreken</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Tot ik ze hervat</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>Herinneringen &amp;hervatten</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Over &amp;5 minuten herinneren</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>In &amp;vergadering</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Tot ik ze beëindig</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>Vergadering &amp;beëindigen</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>Ope&amp;nen...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>Over &amp;Kindrest...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Herinneringen onderbroken tot %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Herinneringen onderbroken</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Herinnering wordt getoond</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In vergadering tot %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In vergadering</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Buiten werktijd tot %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Buiten werktijd</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Herinnering wacht: schermvullend venster</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Herinnering wacht: ‘Niet storen’</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Herinnering wacht: microfoon in gebruik</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Herinnering wacht: camera in gebruik</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Volgende herinnering over %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Volgende oogpauze over 1 minuut</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Volgende oogpauze over %1 min</translation>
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
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>1 pauze genomen</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>%1 pauzes genomen</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Deze week: %1, %2 vroeg gestopt, %3 uitgesteld; %4 weg van de computer</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Die week: %1, %2 vroeg gestopt, %3 uitgesteld; %4 weg van de computer</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 oogpauze, %2 vroeg gestopt</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; %2 oogpauzes, %3 vroeg gestopt</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Volledig genomen</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Vroeg gestopt</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Uitgesteld</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Natuurlijke pauzes (minuten)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Pauzes per dag</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Dag</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Bladeren...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Omlaag</translation>
    </message>
</context>
</TS>
