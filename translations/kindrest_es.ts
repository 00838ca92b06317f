<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Acerca de Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>¡Te recuerda cuidar tu salud!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Ajusta la configuración a tu gusto</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Pulsa el botón Guardar para guardar los cambios; si no, no tendrán efecto</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Cuando se cumpla el tiempo, una ventana te avisará: lee el poema y mueve la cabeza para relajar las cervicales</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Puedes añadir tus poemas favoritos en el editor de poemas</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Problemas o sugerencias:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Haz un donativo por un software mejor:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Contacto</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Reglas de descanso</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Retener los avisos mientras haya una ventana a pantalla completa</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Mostrar los avisos en la pantalla donde está el puntero</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Retener los avisos mientras se usen el micrófono o una cámara</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Retener los avisos mientras el escritorio esté en «No molestar»</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Avisar solo en horario laboral:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(si el fin es anterior al inicio, es del día siguiente)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Descanso natural tras</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>minutos lejos del ordenador (0: desactivado)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>No se pudieron guardar las reglas de descanso en «%1».
Se aplicarán hasta que se cierre Kindrest, pero no en el próximo inicio.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>La pantalla donde está el puntero</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>La pantalla donde está el puntero; las demás, oscurecidas</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Mostrar el aviso en</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Pausas para los ojos cada</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minutos, durante</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Permitirme cerrar</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>pausas antes de tiempo al día</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>por los desarrolladores de Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Acerca de Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Escríbeme un correo</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Haz un donativo por un software mejor</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Un programa de otro usuario tiene el nombre de Kindrest en el bus de sesión; se inicia sin él (sin control desde scripts).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest ya se está ejecutando con esta carpeta de datos, pero no en esta sesión (o sin bus de sesión); no se inicia una segunda copia.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>¿Seguro que quieres eliminar este poema?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Confirmar eliminación</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Dice qué viene después (--json: en una línea de JSON; --watch: una línea por cambio)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Pausa los avisos (sin DURATION: hasta reanudarlos)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Reanuda los avisos</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Pospone el aviso en pantalla (sin DURATION: 5 minutos)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Cierra Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Retiene los avisos durante una reunión (sin DURATION: hasta &apos;meeting end&apos;); el aviso pendiente llega después</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Imprime el historial de descansos, una fila por día (lo lee de su archivo; Kindrest puede estar cerrado)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ningún comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; no admite --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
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

Sin comando, Kindrest se inicia en la bandeja del sistema. Un comando se
comunica con el Kindrest en ejecución en esta sesión y termina.

Comandos:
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
Opciones:
  --in-data-folder  Inicia en la carpeta de datos (el registro se guarda allí)
  -h, --help        Muestra esta ayuda
  -v, --version     Muestra la versión

DURATION: 30m, 1h, 1h30m o 90 (minutos), como máximo un año.

Códigos de salida: 0 hecho; 1 no se pudo escribir la salida; 2 error de
uso; 3 Kindrest no se está ejecutando en esta sesión; 4 el Kindrest en
ejecución se ha negado (por ejemplo, a posponer sin ningún aviso en
pantalla); 5 Kindrest se está ejecutando pero no responde; 6 el bus de
sesión no responde.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Muestra el aviso ahora (--eye: una pausa para los ojos)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Prueba &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>La llamada %1 no admite estos argumentos</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest no tiene ninguna llamada %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest no sabe leer esta petición</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Solo este usuario puede controlar Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Una pausa dura como máximo %1 min (un año); 0: pausa hasta reanudar</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Posponer admite de 1 a %1 min (el intervalo)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>No hay ningún aviso en pantalla</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Una reunión dura como máximo %1 min (un año); 0: hasta que se termine</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>No hay ninguna reunión en curso</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Este aviso ya se pospuso una vez</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Ya hay una pausa en pantalla</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Próximo aviso en 1 minuto</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Próximo aviso en %1 minutos</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>En pausa hasta %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>En reunión</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>En reunión hasta %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fuera del horario laboral</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fuera del horario laboral hasta %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Aviso en pantalla</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Aviso en espera: no molestar</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Aviso en espera: micrófono en uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Aviso en espera: cámara en uso</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Aviso en espera: ventana a pantalla completa</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Descansando lejos del ordenador</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest no se está ejecutando en esta sesión</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest se está ejecutando en esta sesión pero no responde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>el bus de sesión no responde</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>aviso: el programa de otro usuario tiene el nombre de Kindrest en este bus de sesión; no se le pregunta</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; pausa para los ojos en 1 minuto</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; pausa para los ojos en %2 minutos</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Introduce un número entero.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Introduce un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>duración no válida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>usa 30m, 1h, 1h30m o 90 (minutos)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>más de un año</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>como mínimo un minuto</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Mire algo lejano</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>Segundos restantes: %1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>Hoy ya no quedan cierres anticipados: esta pausa termina sola</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completos</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Interrumpidos</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Pospuestos</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Desc. naturales</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Min. descanso</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>Min. pausa</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>Min. activo</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: no se puede usar &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Uso: kindrest history [--days N] [--csv]
  --days N  los últimos N días, hoy incluido (de 1 a %1; %2 si no se indica)
  --csv     separado por comas, con una línea de encabezado
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: no se puede leer %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: aún no hay historial en %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: no se puede escribir la salida: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: no se puede usar &quot;%1&quot; para --days: indique un número entero de 1 a %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days necesita un número entero de 1 a %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>No se pudo guardar la configuración en «%1».
Se aplicará hasta que se cierre Kindrest, pero no en el próximo inicio.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Minutos restantes: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>¡Cuida tu salud!
Pulsa Esc para cerrar la ventana del poema.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Minutos restantes: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>¡Esto es una vista previa!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>¡Gracias por usar Kindrest!
 El primer aviso llegará en %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>¡Haz un donativo por un software mejor!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Añadir poema</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Poemas para ti</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>¡Ponle un nombre al poema!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Ya existe un poema con ese nombre en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>El poema ya existe</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>El nombre de un poema no puede contener «/» ni «\».</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Nombre de poema no válido</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir el poema en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest para ti</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Cuida tus cervicales y tus ojos</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Configuración principal</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Cuida tu salud:
¡ojos y cervicales!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Intervalo entre avisos:
(minutos)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Usar imagen de fondo</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Duración de la ventana
(minutos)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Centrada</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Estirada</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Añadir poema</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Poema nuevo</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Lista de poemas</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Poema actual:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Nombre del poema:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Hoy ya no quedan cierres anticipados: Escape funciona desde la mitad del tiempo</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Semana anterior</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Semana siguiente &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>No se registró ningún descanso esta semana.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Guardar un historial de descansos</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Borrar historial...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>No se puede leer el historial de descansos:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>No se pudieron guardar las reglas de descanso en «%1».
Se aplicarán hasta que se cierre Kindrest, pero no en el próximo inicio.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>¿Borrar todo el historial de descansos?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>No se pudo borrar el historial de descansos:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Descansar ahora</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>&amp;Pausar avisos</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>Hasta que los reanude</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Reanudar avisos</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Avisarme en &amp;5 minutos</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>&amp;En reunión</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Hasta que la termine</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>&amp;Terminar reunión</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Avisos en pausa hasta %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Avisos en pausa</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Aviso en pantalla</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>En reunión hasta %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>En reunión</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fuera del horario laboral hasta %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fuera del horario laboral</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Aviso en espera: ventana a pantalla completa</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Aviso en espera: no molestar</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Aviso en espera: micrófono en uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Aviso en espera: cámara en uso</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Próximo aviso en %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Próxima pausa para los ojos en 1 minuto</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Próxima pausa para los ojos en %1 min</translation>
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
        <translation>1 descanso completo</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>%1 descansos completos</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Esta semana: %1; interrumpidos: %2; pospuestos: %3; %4 lejos del ordenador</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Esa semana: %1; interrumpidos: %2; pospuestos: %3; %4 lejos del ordenador</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 pausa para los ojos; interrumpidas: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; pausas para los ojos: %2; interrumpidas: %3</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>Completos</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Interrumpidos</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Pospuestos</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Descansos naturales (minutos)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Descansos por día</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Examinar...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Abajo</translation>
    </message>
</context>
</TS>
