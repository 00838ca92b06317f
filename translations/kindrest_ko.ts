<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Kindrest 정보</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>사용법</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>건강을 챙기도록 알려 드립니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     필요에 맞게 설정을 바꾸세요</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     [저장] 버튼을 눌러야 바꾼 설정이 적용됩니다</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     시간이 되면 알림 창이 뜹니다. 시를 읽으며 고개를 움직여 목을 풀어 주세요</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     시 편집기에서 좋아하는 시를 추가할 수 있습니다</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>문의 및 제안:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>더 나은 프로그램을 위해 후원해 주세요:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>연락처</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>휴식 규칙</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>전체 화면 창이 활성화되어 있으면 알림 보류</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>마우스 포인터가 있는 화면에 알림 표시</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>마이크나 카메라를 사용 중이면 알림 보류</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>데스크톱 방해 금지 모드가 켜져 있으면 알림 보류</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>근무 시간에만 알림:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>(종료가 시작보다 이르면 다음 날로 봅니다)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>자리를 비운 시간이</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>분을 넘으면 자연 휴식으로 계산 (0: 끔)</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>휴식 규칙을 &quot;%1&quot;에 저장하지 못했습니다.
Kindrest를 종료할 때까지는 적용되지만, 다음에 시작할 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>마우스 포인터가 있는 화면</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>모든 화면</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>마우스 포인터가 있는 화면, 나머지 화면은 어둡게</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>알림 표시 위치</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>눈 휴식 간격</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>분, 길이</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>초</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>하루에 일찍 닫을 수 있는 휴식</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>회</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>Kindrest 개발자 제작</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Kindrest 정보</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>이메일로 연락하기</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>개발 후원하기</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>다른 사용자의 프로그램이 세션 버스에서 Kindrest의 이름을 차지하고 있습니다. 이름 없이 시작합니다(스크립트로 제어할 수 없음).
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest가 이 데이터 폴더에서 이미 실행 중이지만 이 세션이 아니거나 세션 버스 없이 실행 중입니다. 두 번째 인스턴스는 시작하지 않습니다.
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>이 시를 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>삭제 확인</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>현재 상태 표시 (--json: JSON 한 줄로, --watch: 바뀔 때마다 새 줄 출력)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>알림 일시 중지 (DURATION 없으면: 다시 시작할 때까지)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>알림 다시 시작</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>화면에 뜬 알림 미루기 (DURATION 없으면: 5분)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Kindrest 종료</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>회의 중 알림 보류 (DURATION 없으면: &apos;meeting end&apos;까지). 그동안 예정된
      알림은 회의가 끝난 뒤 표시</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>휴식 기록을 하루 한 줄씩 출력 (기록 파일에서 읽으므로 Kindrest가
      실행 중이 아니어도 됨)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>명령이 없습니다</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; 명령에는 --%2 옵션을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>사용법: kindrest [--in-data-folder]
        kindrest COMMAND [ARGUMENTS]

명령 없이 실행하면 Kindrest가 트레이에서 시작합니다. 명령은 이
세션에서 실행 중인 Kindrest에 요청을 전달한 뒤 끝납니다.

명령:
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
옵션:
  --in-data-folder  데이터 폴더에서 시작 (로그도 그 폴더에 저장)
  -h, --help        이 도움말 표시
  -v, --version     버전 표시

DURATION: 30m, 1h, 1h30m 또는 90(분), 최대 1년.

종료 코드: 0 완료, 1 출력을 쓸 수 없음, 2 사용법 오류,
3 이 세션에서 Kindrest가 실행 중이 아님, 4 실행 중인 Kindrest가 거부함
(예: 표시된 알림이 없는데 postpone), 5 Kindrest가 실행 중이지만 응답하지 않음,
6 세션 버스가 응답하지 않음.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>지금 알림 표시 (--eye: 눈 휴식)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>&apos;kindrest --help&apos;로 도움말을 확인하세요.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>출력을 쓸 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>호출 %1은(는) 이 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest에는 %1 호출이 없습니다</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest가 읽을 수 없는 요청입니다</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>이 사용자만 Kindrest를 제어할 수 있습니다</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>일시 중지는 최대 %1분(1년)이며, 0이면 다시 시작할 때까지 중지됩니다</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>미루기는 1~%1분(알림 간격)만 가능합니다</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>표시 중인 알림이 없습니다</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>회의는 최대 %1분(1년)이며, 0이면 끝낼 때까지 계속됩니다</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>진행 중인 회의가 없습니다</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>이 알림은 이미 한 번 미뤄졌습니다</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>휴식이 이미 표시 중입니다</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>1분 후 다음 알림</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>%1분 후 다음 알림</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>%1까지 일시 중지됨</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>회의 중</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>%1까지 회의 중</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>%1까지 근무 시간 외</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>알림 표시 중</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>알림 대기: 방해 금지 모드</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>알림 대기: 마이크 사용 중</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>알림 대기: 카메라 사용 중</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>알림 대기: 전체 화면 창</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>자리를 비우고 휴식 중</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>이 세션에서 Kindrest가 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest가 이 세션에서 실행 중이지만 응답하지 않음</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>세션 버스가 응답하지 않음</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>경고: 이 세션 버스에서 다른 사용자의 프로그램이 Kindrest의 이름을 차지하고 있습니다. 그 프로그램에는 묻지 않습니다</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1, 1분 후 눈 휴식</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1, %2분 후 눈 휴식</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>잘못된 시간 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>30m, 1h, 1h30m 또는 90(분) 형식으로 쓰세요</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>1년보다 깁니다</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>최소 1분이어야 합니다</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>먼 곳을 바라보세요</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>남은 시간: %1초</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>오늘은 더 일찍 닫을 수 없습니다. 이 휴식은 저절로 끝납니다</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>일찍 닫음</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>미룸</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>자연 휴식</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>휴식(분)</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>일시 중지(분)</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>활동(분)</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: 사용할 수 없는 인수 &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>사용법: kindrest history [--days N] [--csv]
  --days N  오늘을 포함한 최근 N일 (1~%1, 지정하지 않으면 %2)
  --csv     쉼표로 구분, 머리글 줄 포함
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: %1 파일을 읽을 수 없습니다: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: %1에 아직 기록이 없습니다
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: 출력을 쓸 수 없습니다: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: --days에 &quot;%1&quot;을(를) 쓸 수 없음: 1부터 %2까지의 정수를 주십시오
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days에는 1부터 %1까지의 정수가 필요함
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>다른 색</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>설정을 &quot;%1&quot;에 저장하지 못했습니다.
Kindrest를 종료할 때까지는 적용되지만, 다음에 시작할 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>%1분 남음</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>건강을 챙기세요!
ESC 키를 누르면 시 창이 닫힙니다.</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>남은 시간: %1분</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>미리 보기 모드입니다!</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Kindrest를 사용해 주셔서 감사합니다!
 %1분 후에 첫 알림이 나타납니다.</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>더 나은 프로그램을 위해 후원해 주세요!</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>시 추가</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>당신을 위한 시</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>시 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>이름 필요</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>같은 이름의 시가 이미 프로그램 폴더에 있습니다.</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>이미 있는 시</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>시 이름에는 &quot;/&quot;나 &quot;\&quot;를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>허용되지 않는 시 이름</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>시를 &quot;%1&quot;에 저장하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>당신을 위한 Kindrest</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>목과 눈을 보호하세요</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> 기본 설정</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>건강을 챙기세요:
눈과 목을 아껴 주세요!</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>알림 간격:
(분)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>이미지 배경 사용</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>시 창 표시 시간
(분)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>선택</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>늘이기</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>시 추가</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>새 시</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>시 목록</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>현재 시 이름:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>시 이름:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>오늘은 더 일찍 닫을 수 없습니다. Esc는 시간의 절반이 지나면 됩니다</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; 이전 주</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>다음 주 &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>이 주에는 기록된 휴식이 없습니다.</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>휴식 기록 남기기</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>기록 지우기...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>휴식 기록을 읽을 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>휴식 규칙을 &quot;%1&quot;에 저장하지 못했습니다.
Kindrest를 종료할 때까지는 적용되지만, 다음에 시작할 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>휴식 기록을 모두 지울까요?</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>휴식 기록을 지우지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>지금 휴식하기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>알림 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>다시 시작할 때까지</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>알림 다시 시작(&amp;R)</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>5분 후에 다시 알림(&amp;5)</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>회의 중(&amp;M)</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>직접 끝낼 때까지</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>회의 끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>%1까지 알림 일시 중지됨</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>알림 일시 중지됨</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>알림 표시 중</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>%1까지 회의 중</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>회의 중</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>%1까지 근무 시간 외</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>알림 대기: 전체 화면 창</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>알림 대기: 방해 금지 모드</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>알림 대기: 마이크 사용 중</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>알림 대기: 카메라 사용 중</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>%1분 후 다음 알림</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>1분 후 다음 눈 휴식</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>%1분 후 다음 눈 휴식</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>휴식 1회 완료</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>휴식 %1회 완료</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>이번 주: %1, 일찍 닫음 %2회, 미룸 %3회, 자리 비움 %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>그 주: %1, 일찍 닫음 %2회, 미룸 %3회, 자리 비움 %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1, 눈 휴식 1회 (일찍 닫음 %2회)</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1, 눈 휴식 %2회 (일찍 닫음 %3회)</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>끝까지 휴식</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>일찍 닫음</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>미룸</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>자연 휴식(분)</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>일별 휴식</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>찾아보기...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>아래로</translation>
    </message>
</context>
</TS>
