<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Informazioni su Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>L&apos;autore</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Pensa alla tua salute!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Modifica le impostazioni secondo le tue esigenze</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Fai clic su Salva per applicare le modifiche, altrimenti non avranno effetto</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Allo scadere del tempo una finestra te lo ricorda: leggi la poesia girando la testa per sciogliere il collo</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Puoi aggiungere le tue poesie preferite nella pagina «Inserisci poesia»</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Problemi o suggerimenti:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Fai una donazione per un software migliore:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Contattami</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Regole delle pause</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Metti in attesa i promemoria se una finestra è a schermo intero</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Mostra i promemoria sullo schermo in cui si trova il puntatore</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Metti in attesa i promemoria se il microfono o una videocamera sono in uso</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Metti in attesa i promemoria se la modalità Non disturbare è attiva</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Ricorda solo in orario di lavoro:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>dalle</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(una fine prima dell&apos;inizio cade il giorno dopo)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Pausa naturale dopo</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>min lontano dal computer (0: disattivata)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossibile salvare le regole delle pause in &quot;%1&quot;.
Valgono finché Kindrest resta aperto, ma andranno perse al prossimo avvio.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>Lo schermo in cui si trova il puntatore</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Ogni schermo</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>Lo schermo in cui si trova il puntatore; gli altri oscurati</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Mostra il promemoria su</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Pause per gli occhi ogni</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minuti, per</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Lasciami chiudere</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>pause in anticipo al giorno</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>dagli sviluppatori di Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Informazioni su Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Scrivimi un&apos;email</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Fai una donazione per un software migliore</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Un programma di un altro utente detiene il nome di Kindrest sul bus di sessione; avvio senza di esso (nessun controllo dagli script).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest è già in esecuzione su questa cartella dei dati, ma non in questa sessione (o senza bus di sessione); non avvio una seconda copia.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Eliminare davvero questa poesia?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Conferma eliminazione</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Dice cosa succederà (--json: su una riga di JSON; --watch: una nuova riga
      a ogni cambiamento)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Sospende i promemoria (senza DURATION: fino alla ripresa)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Riprende i promemoria</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Rinvia il promemoria sullo schermo (senza DURATION: 5 minuti)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Chiude Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Mette in attesa i promemoria durante una riunione (senza DURATION: fino a
      &apos;meeting end&apos;); un promemoria che scade nel frattempo arriva dopo</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Stampa lo storico delle pause, una riga al giorno (letto dal suo file;
      Kindrest non deve essere per forza in esecuzione)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; non accetta --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Uso: kindrest [--in-data-folder]
     kindrest COMMAND [ARGUMENTS]

Senza un comando Kindrest si avvia nell&apos;area di notifica. Un comando parla
con il Kindrest in esecuzione in questa sessione, poi termina.

Comandi:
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
Opzioni:
  --in-data-folder  Avvia nella cartella dei dati, così il registro va lì
  -h, --help        Mostra questo aiuto
  -v, --version     Mostra la versione

DURATION: 30m, 1h, 1h30m o 90 (minuti), al massimo un anno.

Codici di uscita: 0 fatto; 1 non è stato possibile scrivere l&apos;output;
2 errore di utilizzo; 3 Kindrest non è in esecuzione in questa sessione;
4 il Kindrest in esecuzione ha rifiutato (per esempio postpone senza un
promemoria sullo schermo); 5 Kindrest è in esecuzione ma non risponde;
6 il bus di sessione non risponde.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Mostra subito il promemoria (--eye: una pausa per gli occhi)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Prova &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>La chiamata %1 non accetta questi argomenti</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest non ha nessuna chiamata %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest non sa leggere questa richiesta</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Solo questo utente può controllare Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Una sospensione dura al massimo %1 min (un anno); 0 sospende fino alla ripresa</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Il rinvio va da 1 a %1 min (l&apos;intervallo)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Nessun promemoria sullo schermo</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Una riunione dura al massimo %1 min (un anno); 0 dura finché non viene terminata</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Nessuna riunione in corso</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Questo promemoria è già stato rimandato una volta</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>C&apos;è già una pausa sullo schermo</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Prossimo promemoria tra 1 minuto</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Prossimo promemoria tra %1 min</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Promemoria sospesi</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Promemoria sospesi fino a %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In riunione</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In riunione fino a %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fuori dall&apos;orario di lavoro</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fuori dall&apos;orario di lavoro fino a %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Promemoria sullo schermo</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Promemoria in attesa: non disturbare</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Promemoria in attesa: microfono in uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Promemoria in attesa: videocamera in uso</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Promemoria in attesa: finestra a schermo intero</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>In pausa, lontano dal computer</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest non è in esecuzione in questa sessione</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest è in esecuzione in questa sessione ma non risponde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>il bus di sessione non risponde</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>attenzione: il programma di un altro utente detiene il nome di Kindrest su questo bus di sessione; non viene interpellato</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; pausa per gli occhi tra 1 minuto</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; pausa per gli occhi tra %2 min</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Inserisci un numero intero.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Inserisci un numero intero tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>durata non valida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>usa 30m, 1h, 1h30m o 90 (minuti)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>più di un anno</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>almeno un minuto</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Guarda qualcosa di lontano</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Secondi rimasti: %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Oggi niente più chiusure anticipate: questa pausa finisce da sola</translation>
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
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Chiusi prima</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Rinviati</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Pause naturali</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Min di pausa</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Min sospesi</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Min attivi</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: impossibile usare &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Uso: kindrest history [--days N] [--csv]
  --days N  gli ultimi N giorni, oggi compreso (da 1 a %1; %2 se omesso)
  --csv     valori separati da virgole, con una riga di intestazione
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: impossibile leggere %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: ancora nessuno storico in %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: impossibile scrivere l&apos;output: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: impossibile usare &quot;%1&quot; per --days: indicare un numero intero da 1 a %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days richiede un numero intero da 1 a %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;.
Valgono finché Kindrest resta aperto, ma andranno perse al prossimo avvio.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Minuti rimanenti: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Abbi cura della tua salute!
Premi Esc per chiudere la finestra della poesia.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Minuti rimanenti: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Modalità anteprima!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Grazie per aver scelto Kindrest!
 Primo promemoria tra %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Fai una donazione per un software migliore!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Inserisci poesia</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Poesie per te</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Dai un nome alla poesia.</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Nome mancante</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Nella cartella del programma esiste già una poesia con lo stesso nome.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Poesia già esistente</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Il nome di una poesia non può contenere &quot;/&quot; o &quot;\&quot;.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Nome della poesia non valido</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere la poesia in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest per te</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Proteggi collo e occhi</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Impostazioni principali</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Abbi cura della tua salute:
occhi e collo!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Intervallo tra i promemoria:
(minuti)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Usa un&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Durata della poesia a schermo
(minuti)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Centrata</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Estesa</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Inserisci poesia</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Nuova poesia</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Elenco delle poesie</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Poesia attuale:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Nome della poesia:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Oggi niente più chiusure anticipate: Esc funziona da metà del tempo</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Settimana precedente</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Settimana successiva &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Nessuna pausa registrata questa settimana.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Conserva lo storico delle pause</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Cancella lo storico...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Impossibile leggere lo storico delle pause:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossibile salvare le regole delle pause in &quot;%1&quot;.
Valgono finché Kindrest resta aperto, ma andranno perse al prossimo avvio.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Cancellare tutto lo storico delle pause?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Impossibile cancellare lo storico delle pause:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Fai una pausa ora</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>&amp;Sospendi i promemoria</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Finché non riprendo</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Riprendi i promemoria</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Ricordamelo tra &amp;5 minuti</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>In riu&amp;nione</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Finché non la termino</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Termina la riunione</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Promemoria sospesi fino alle %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Promemoria sospesi</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Promemoria sullo schermo</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>In riunione fino alle %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>In riunione</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fuori dall&apos;orario di lavoro fino alle %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fuori dall&apos;orario di lavoro</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Promemoria in attesa: finestra a schermo intero</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Promemoria in attesa: non disturbare</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Promemoria in attesa: microfono in uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Promemoria in attesa: videocamera in uso</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Prossimo promemoria tra %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Prossima pausa per gli occhi tra 1 minuto</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Prossima pausa per gli occhi tra %1 min</translation>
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
        <translation>1 pausa fatta</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>pause fatte: %1</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Questa settimana, %1; chiuse prima: %2; rinviate: %3; lontano dal computer: %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Quella settimana, %1; chiuse prima: %2; rinviate: %3; lontano dal computer: %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 pausa per gli occhi, chiuse prima: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; pause per gli occhi: %2, chiuse prima: %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Per intero</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Chiusi prima</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Rinviati</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Pause naturali (minuti)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Pause al giorno</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Giorno</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Sfoglia...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Giù</translation>
    </message>
</context>
</TS>
