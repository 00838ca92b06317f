<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
