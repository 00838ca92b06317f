<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Sobre o Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Como usar</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>Lembra você de cuidar da saúde!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     Ajuste as configurações do seu jeito</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     Clique no botão Salvar para gravar as alterações; senão, elas não terão efeito</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     Quando o tempo acabar, uma janela vai lembrar você: leia o poema e mova a cabeça para relaxar a coluna cervical</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     Você pode adicionar seus poemas favoritos no editor de poemas</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>Problemas ou sugestões:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>Faça uma doação por um software melhor:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>Contato</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>Regras de descanso</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>Reter os lembretes enquanto houver uma janela em tela cheia</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>Mostrar os lembretes na tela onde está o ponteiro do mouse</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>Reter os lembretes enquanto o microfone ou uma câmera estiver em uso</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>Reter os lembretes enquanto o &quot;Não perturbe&quot; da área de trabalho estiver ativo</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>Lembrar só no horário de trabalho:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>das</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>às</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(um fim antes do início cai no dia seguinte)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>Descanso natural após</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>minutos longe do computador (0: desativado)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Não foi possível salvar as regras de descanso em &quot;%1&quot;.
Elas valem até o Kindrest ser fechado, mas não no próximo início.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>A tela onde está o ponteiro do mouse</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>Todas as telas</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>A tela onde está o ponteiro do mouse; as outras escurecidas</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>Mostrar o lembrete em</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>Pausas para os olhos a cada</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>minutos, por</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>Deixe-me fechar</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>pausas antes da hora por dia</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>pelos desenvolvedores do Kindrest</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Sobre o Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>Envie-me um e-mail</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>Faça uma doação por um software melhor</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>Um programa de outro usuário detém o nome do Kindrest no barramento de sessão; iniciando sem ele (sem controle por scripts).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>O Kindrest já está em execução com esta pasta de dados, mas não nesta sessão (ou sem barramento de sessão); uma segunda cópia não será iniciada.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>Tem certeza de que deseja excluir este poema?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>Confirmar exclusão</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>Diz o que vem a seguir (--json: em uma linha de JSON; --watch: uma linha a cada mudança)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>Pausa os lembretes (sem DURATION: até retomar)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Retoma os lembretes</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>Adia o lembrete na tela (sem DURATION: 5 minutos)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Encerra o Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>Retém os lembretes durante uma reunião (sem DURATION: até &apos;meeting end&apos;); o lembrete pendente vem depois</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>Imprime o histórico de descansos, uma linha por dia (lido do arquivo; o Kindrest pode estar fechado)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; não aceita --%2</translation>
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

Sem comando, o Kindrest inicia na bandeja do sistema. Um comando fala com o
Kindrest em execução nesta sessão e termina.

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
Opções:
  --in-data-folder  Inicia na pasta de dados (o log fica gravado lá)
  -h, --help        Mostra esta ajuda
  -v, --version     Mostra a versão

DURATION: 30m, 1h, 1h30m ou 90 (minutos), no máximo um ano.

Códigos de saída: 0 feito; 1 não foi possível escrever a saída; 2 erro
de uso; 3 o Kindrest não está em execução nesta sessão; 4 o Kindrest em
execução recusou (por exemplo, adiar sem nenhum lembrete na tela); 5 o
Kindrest está em execução mas não responde; 6 o barramento da sessão não
responde.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>Mostra o lembrete agora (--eye: uma pausa para os olhos)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>Tente &apos;kindrest --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>não é possível escrever a saída: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>A chamada %1 não aceita estes argumentos</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>O Kindrest não tem a chamada %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>O Kindrest não sabe ler esta solicitação</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Só este usuário pode controlar o Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>Uma pausa dura no máximo %1 min (um ano); 0: pausa até retomar</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>Adiar aceita de 1 a %1 min (o intervalo)</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>Nenhum lembrete na tela</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>Uma reunião dura no máximo %1 min (um ano); 0: até ser encerrada</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>Nenhuma reunião em andamento</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>Este lembrete já foi adiado uma vez</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>Já há uma pausa na tela</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>Próximo lembrete em 1 minuto</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Próximo lembrete em %1 minutos</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Em pausa até %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>Em reunião</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>Em reunião até %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fora do horário de trabalho</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fora do horário de trabalho até %1</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Lembrete na tela</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Lembrete aguardando: não perturbe</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Lembrete aguardando: microfone em uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Lembrete aguardando: câmera em uso</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Lembrete aguardando: janela em tela cheia</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>Descansando longe do computador</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>O Kindrest não está em execução nesta sessão</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>O Kindrest está em execução nesta sessão mas não responde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>o barramento da sessão não responde</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>aviso: o programa de outro usuário detém o nome do Kindrest neste barramento da sessão; ele não é consultado</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1; pausa para os olhos em 1 minuto</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1; pausa para os olhos em %2 minutos</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>duração inválida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>use 30m, 1h, 1h30m ou 90 (minutos)</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>mais de um ano</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>no mínimo um minuto</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>Olhe para algo distante</translation>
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
        <translation>Hoje não há mais fechamentos antecipados: esta pausa termina sozinha</translation>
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
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completos</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>Interrompidos</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Adiados</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>Desc. naturais</translation>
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
        <translation>Min. ativo</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: não é possível usar &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>Uso: kindrest history [--days N] [--csv]
  --days N  os últimos N dias, incluindo hoje (1 a %1; %2 se omitido)
  --csv     separado por vírgulas, com linha de cabeçalho
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: não é possível ler %1: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: ainda não há histórico em %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: não é possível gravar a saída: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: não é possível usar &quot;%1&quot; em --days: informe um número inteiro de 1 a %2
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days precisa de um número inteiro de 1 a %1
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>Outra</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Não foi possível salvar as configurações em &quot;%1&quot;.
Elas valem até o Kindrest ser fechado, mas não no próximo início.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>Minutos restantes: %1</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>Cuide da sua saúde!
Pressione Esc para fechar a janela do poema.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>Minutos restantes: %1</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>Isto é uma pré-visualização!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Obrigado por usar o Kindrest!
 O primeiro lembrete virá em %1 min.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>Faça uma doação por um software melhor!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Adicionar poema</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>Poemas para você</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>Dê um nome ao poema!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>Falta o nome</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>Já existe um poema com esse nome na pasta do programa.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>O poema já existe</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>O nome de um poema não pode conter &quot;/&quot; nem &quot;\&quot;.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>Nome de poema inválido</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o poema em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>Kindrest para você</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>Proteja sua coluna cervical e seus olhos</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> Configurações principais</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Tempos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>Cuide da sua saúde:
olhos e coluna cervical!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>Intervalo entre lembretes:
(minutos)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>Usar imagem de fundo</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>Duração da janela
(minutos)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>Centralizada</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>Esticada</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>Adicionar poema</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>Novo poema</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>Lista de poemas</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>Poema atual:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>Nome do poema:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>Visualizar</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>Hoje não há mais fechamentos antecipados: Esc funciona a partir da metade do tempo</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; Semana anterior</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>Próxima semana &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Nenhum descanso registrado nesta semana.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>Manter um histórico de descansos</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Limpar histórico...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>Não é possível ler o histórico de descansos:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>Não foi possível salvar as regras de descanso em &quot;%1&quot;.
Elas valem até o Kindrest ser fechado, mas não no próximo início.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>Limpar todo o histórico de descansos?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>Não foi possível limpar o histórico de descansos:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Descansar agora</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>&amp;Pausar lembretes</translation>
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
        <translation>Até eu retomar</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>&amp;Retomar lembretes</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>Lembrar em &amp;5 minutos</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>&amp;Em reunião</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>Até eu encerrar</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>E&amp;ncerrar reunião</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>S&amp;obre...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>Lembretes em pausa até %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>Lembretes em pausa</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>Lembrete na tela</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>Em reunião até %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>Em reunião</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>Fora do horário de trabalho até %1</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fora do horário de trabalho</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>Lembrete aguardando: janela em tela cheia</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>Lembrete aguardando: não perturbe</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>Lembrete aguardando: microfone em uso</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>Lembrete aguardando: câmera em uso</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>Próximo lembrete em %1 min</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>Próxima pausa para os olhos em 1 minuto</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>Próxima pausa para os olhos em %1 min</translation>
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
        <translation>Esta semana: %1; interrompidos: %2; adiados: %3; %4 longe do computador</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>Naquela semana: %1; interrompidos: %2; adiados: %3; %4 longe do computador</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1; 1 pausa para os olhos; interrompidas: %2</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1; pausas para os olhos: %2; interrompidas: %3</translation>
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
        <translation>Interrompidos</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Adiados</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>Descansos naturais (minutos)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>Descansos por dia</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>Procurar...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>Para baixo</translation>
    </message>
</context>
</TS>
