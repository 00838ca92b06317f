<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>À propos de Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>L&apos;auteur</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Pensez à votre santé&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Adaptez les réglages à vos besoins</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Cliquez sur Enregistrer pour appliquer vos changements, sinon ils sont sans effet</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Le moment venu, une fenêtre vous le rappelle&#xa0;: lisez le poème en tournant la tête pour détendre vos cervicales</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Vous pouvez ajouter vos poèmes préférés dans la page «&#xa0;Ajouter un poème&#xa0;»</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Un problème, une suggestion&#xa0;:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest&#xa0;:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Faites un don pour un meilleur logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Me contacter</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Règles des pauses</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Mettre les rappels en attente si une fenêtre est en plein écran</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Afficher les rappels sur l&apos;écran où se trouve le pointeur</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Mettre les rappels en attente si le micro ou une caméra est utilisé</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Mettre les rappels en attente si le mode Ne pas déranger est actif</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Rappeler seulement pendant les heures de travail&#xa0;:</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(une fin avant le début tombe le lendemain)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Pause naturelle après</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>min loin de l&apos;ordinateur (0&#xa0;: désactivée)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossible d&apos;enregistrer les règles des pauses dans «&#xa0;%1&#xa0;».
Elles restent valables jusqu&apos;à la fermeture de Kindrest, mais seront perdues au prochain démarrage.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>L&apos;écran où se trouve le pointeur</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Chaque écran</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>L&apos;écran où se trouve le pointeur, les autres assombris</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Afficher le rappel sur</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Pauses pour les yeux toutes les</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minutes, pendant</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Me laisser fermer</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>pauses en avance par jour</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>par les développeurs de Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>À propos de Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>M&apos;écrire un e-mail</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Faire un don pour un meilleur logiciel</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Le programme d&apos;un autre utilisateur détient le nom de Kindrest sur le bus de session ; démarrage sans ce nom (pas de pilotage par des scripts).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest est déjà lancé sur ce dossier de données, mais pas dans cette session (ou sans bus de session)&#xa0;; pas de deuxième instance.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Voulez-vous vraiment supprimer ce poème&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Confirmer la suppression</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Indiquer ce qui vient ensuite (--json&#xa0;: en une ligne JSON&#xa0;; --watch&#xa0;: une
      nouvelle ligne à chaque changement)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Suspendre les rappels (sans DURATION&#xa0;: jusqu&apos;à la reprise)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Reprendre les rappels</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Reporter le rappel affiché (sans DURATION&#xa0;: 5 minutes)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Quitter Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Mettre les rappels en attente pendant une réunion (sans DURATION&#xa0;:
      jusqu&apos;à «&#xa0;meeting end&#xa0;»)&#xa0;; un rappel dû entre-temps vient après</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Afficher l&apos;historique des pauses, une ligne par jour (lu dans son
      fichier&#xa0;; Kindrest n&apos;a pas besoin d&apos;être lancé)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;accepte pas --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>Utilisation&#xa0;: kindrest [--in-data-folder]
              kindrest COMMAND [ARGUMENTS]

Sans commande, Kindrest démarre dans la zone de notification. Une commande
s&apos;adresse au Kindrest lancé dans cette session, puis se termine.

Commandes&#xa0;:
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
Options&#xa0;:
  --in-data-folder  Démarrer dans le dossier des données, qui reçoit le journal
  -h, --help        Afficher cette aide
  -v, --version     Afficher la version

DURATION&#xa0;: 30m, 1h, 1h30m ou 90 (minutes), un an au plus.

Codes de sortie : 0 fait ; 1 la sortie n&apos;a pas pu être écrite ; 2 erreur
d&apos;utilisation ; 3 Kindrest n&apos;est pas lancé dans cette session ; 4 refus du
Kindrest lancé (par exemple, postpone sans rappel affiché) ; 5 Kindrest est
lancé mais ne répond pas ; 6 le bus de session ne répond pas.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Afficher le rappel maintenant (--eye : une pause pour les yeux)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Essayez «&#xa0;kindrest --help&#xa0;».</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>L’appel %1 ne prend pas ces arguments</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest n’a pas d’appel %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest ne sait pas lire cette requête</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Seul cet utilisateur peut piloter Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Une suspension dure au plus %1 min (un an)&#xa0;; 0 suspend jusqu&apos;à la reprise</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Un report va de 1 à %1 min (l&apos;intervalle)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Aucun rappel n&apos;est affiché</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Une réunion dure au plus %1 min (un an)&#xa0;; 0&#xa0;: jusqu&apos;à ce qu&apos;on y mette fin</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Aucune réunion en cours</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Ce rappel a déjà été reporté une fois</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Une pause est déjà affichée</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Prochain rappel dans 1 minute</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Prochain rappel dans %1 min</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Rappels suspendus</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Rappels suspendus jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>En réunion</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>En réunion jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Hors des heures de travail</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Hors des heures de travail jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Rappel à l&apos;écran</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Rappel en attente&#xa0;: ne pas déranger</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Rappel en attente&#xa0;: micro utilisé</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Rappel en attente&#xa0;: caméra utilisée</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Rappel en attente&#xa0;: fenêtre en plein écran</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>En pause, loin de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest n&apos;est pas lancé dans cette session</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest est lancé dans cette session mais ne répond pas</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>le bus de session ne répond pas</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>avertissement : le programme d&apos;un autre utilisateur détient le nom de Kindrest sur ce bus de session ; il n&apos;est pas interrogé</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1 ; pause pour les yeux dans 1 minute</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1 ; pause pour les yeux dans %2 min</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Saisissez un nombre entier entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>durée incorrecte «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>utilisez 30m, 1h, 1h30m ou 90 (minutes)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>plus d&apos;un an</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>au moins une minute</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Regardez quelque chose au loin</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Secondes restantes : %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Plus de fermeture anticipée aujourd&apos;hui : cette pause se termine d&apos;elle-même</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Complets</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Écourtés</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Reportés</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Pauses nat.</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Min de pause</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Min suspendues</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Min actives</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history&#xa0;: impossible d&apos;utiliser «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Utilisation&#xa0;: kindrest history [--days N] [--csv]
  --days N  les N derniers jours, dont aujourd&apos;hui (1 à %1&#xa0;; %2 par défaut)
  --csv     valeurs séparées par des virgules, avec une ligne d&apos;en-tête
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history&#xa0;: impossible de lire %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history&#xa0;: pas encore d&apos;historique dans %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history&#xa0;: impossible d&apos;écrire la sortie&#xa0;: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history : « %1 » ne convient pas à --days : donnez un nombre entier de 1 à %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history : --days demande un nombre entier de 1 à %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossible d&apos;enregistrer les réglages dans «&#xa0;%1&#xa0;».
Ils restent valables jusqu&apos;à la fermeture de Kindrest, mais seront perdus au prochain démarrage.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Minutes restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Prenez soin de votre santé&#xa0;!
Appuyez sur Échap pour fermer la fenêtre du poème.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Minutes restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Mode aperçu&#xa0;!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Merci d&apos;utiliser Kindrest&#xa0;!
 Premier rappel dans %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Faites un don pour un meilleur logiciel&#xa0;!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Ajouter un poème</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Poèmes pour vous</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Veuillez donner un nom au poème.</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Nom manquant</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Un poème du même nom existe déjà dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>Poème déjà existant</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nom de poème ne peut contenir ni «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Nom de poème non autorisé</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le poème dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest pour vous</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Protégez vos cervicales et vos yeux</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Réglages principaux</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Durées</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Prenez soin de votre santé&#xa0;:
vos yeux et vos cervicales&#xa0;!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Intervalle des rappels&#xa0;:
(minutes)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Utiliser une image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Durée d&apos;affichage du poème
(minutes)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Étirée</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Ajouter un poème</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Nouveau poème</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Liste des poèmes</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Poème actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Nom du poème&#xa0;:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Plus de fermeture anticipée aujourd&apos;hui : Échap agit à partir de la moitié du temps</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Semaine précédente</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Semaine suivante &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Aucune pause enregistrée cette semaine.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Tenir un historique des pauses</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Effacer l&apos;historique...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Impossible de lire l&apos;historique des pauses&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Impossible d&apos;enregistrer les règles des pauses dans «&#xa0;%1&#xa0;».
Elles restent valables jusqu&apos;à la fermeture de Kindrest, mais seront perdues au prochain démarrage.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Effacer tout l&apos;historique des pauses&#xa0;?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Impossible d&apos;effacer l&apos;historique des pauses&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Faire une pause maintenant</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>&amp;Suspendre les rappels</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Jusqu&apos;à ce que je reprenne</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Reprendre les rappels</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Me rappeler dans &amp;5 minutes</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>&amp;En réunion</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Jusqu&apos;à ce que je la termine</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Terminer la réunion</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Rappels suspendus jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Rappels suspendus</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Rappel à l&apos;écran</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>En réunion jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>En réunion</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Hors des heures de travail jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Hors des heures de travail</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Rappel en attente&#xa0;: fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Rappel en attente&#xa0;: ne pas déranger</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Rappel en attente&#xa0;: micro utilisé</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Rappel en attente&#xa0;: caméra utilisée</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Prochain rappel dans %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Prochaine pause pour les yeux dans 1 minute</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Prochaine pause pour les yeux dans %1 min</translation>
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
        <translation>pauses prises&#xa0;: 1</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>pauses prises&#xa0;: %1</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Cette semaine, %1&#xa0;; écourtées&#xa0;: %2&#xa0;; reportées&#xa0;: %3&#xa0;; loin de l&apos;ordinateur&#xa0;: %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Cette semaine-là, %1&#xa0;; écourtées&#xa0;: %2&#xa0;; reportées&#xa0;: %3&#xa0;; loin de l&apos;ordinateur&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1 ; 1 pause pour les yeux, écourtées : %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1 ; pauses pour les yeux : %2, écourtées : %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>En entier</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Écourtés</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Reportés</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Pauses naturelles (minutes)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Pauses par jour</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Parcourir...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Bas</translation>
    </message>
</context>
</TS>
