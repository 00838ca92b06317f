<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>Kindrest について</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>あなたの健康を見守ります！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     必要に応じて設定を変更します</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     「保存」ボタンを押して変更を保存します。押さないと設定は反映されません</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     時間になるとウィンドウが知らせます。詩を読みながら頭を動かして首をほぐしましょう</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     「詩の追加」ページで好きな詩を使えます</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>ご質問・ご提案:</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest:</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>より良いソフトのためにご寄付を:</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>連絡先</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>休憩のルール</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>全画面のウィンドウがある間はリマインダーを保留する</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>マウスポインターのある画面にリマインダーを表示する</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>マイクやカメラの使用中はリマインダーを保留する</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>デスクトップのおやすみモード中はリマインダーを保留する</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>勤務時間内だけリマインダーを表示する:</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>時間:</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>～</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>（終了が開始より前なら翌日の時刻）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>離席が</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>分続いたら自然休憩とする（0: オフ）</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>休憩のルールを「%1」に保存できませんでした。
Kindrest の終了までは有効ですが、次回の起動時には反映されません。</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>マウスポインターのある画面</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>すべての画面</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>マウスポインターのある画面（ほかの画面は暗く）</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>リマインダーの表示先</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>目の休憩の間隔</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>分、長さ</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>1日に早く閉じてよい休憩</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>回</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>Kindrest 開発者一同</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>Kindrest について</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>メールで連絡</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>より良いソフトのために寄付する</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>別のユーザーのプログラムがセッションバス上の Kindrest の名前を保持しています。名前なしで起動します（スクリプトからの操作はできません）。
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest はこのデータフォルダーですでに実行中ですが、このセッションではありません（またはセッションバスがありません）。2 つ目は起動しません。
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>この詩を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>削除の確認</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>状態を表示 (--json: 1 行の JSON で、--watch: 変化のたびに 1 行)</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>リマインダーを一時停止 (DURATION なし: 再開するまで)</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>リマインダーを再開</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>表示中のリマインダーを延期 (DURATION なし: 5 分)</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>Kindrest を終了</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>リマインダーを会議後まで保留 (DURATION なし: &apos;meeting end&apos; まで)</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>休憩の履歴を 1 日 1 行で表示 (ファイルから読むので Kindrest は不要)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; には --%2 を指定できません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>使い方: kindrest [--in-data-folder]
        kindrest COMMAND [ARGUMENTS]

コマンドなしでは Kindrest はトレイで起動します。コマンドは、この
セッションで実行中の Kindrest に指示を伝えて終了します。

コマンド:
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
オプション:
  --in-data-folder  データフォルダーで起動する (ログもそこに書かれる)
  -h, --help        このヘルプを表示
  -v, --version     バージョンを表示

DURATION: 30m, 1h, 1h30m または 90 (分)、最長 1 年。

終了コード: 0 成功、1 出力を書き込めない、2 使い方の誤り、
3 このセッションで Kindrest が未実行、4 実行中の Kindrest が拒否
(例: リマインダー非表示中の postpone)、5 Kindrest は実行中だが応答しない、
6 セッションバスが応答しない。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>今すぐリマインダーを表示 (--eye: 目の休憩)</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>&apos;kindrest --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>出力を書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>呼び出し %1 はこれらの引数を受け付けません</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest には呼び出し %1 がありません</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest はこの要求を読み取れません</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>Kindrest を操作できるのはこのユーザーだけです</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>一時停止は最長 %1 分 (1 年) です。0 なら再開まで一時停止します</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>延期できるのは 1～%1 分 (リマインダーの間隔) です</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>表示中のリマインダーはありません</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>会議は最長 %1 分 (1 年) です。0 なら終了するまで続きます</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>会議中ではありません</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>このリマインダーはすでに一度延期されています</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>休憩を表示中です</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>次のリマインダーまで 1 分</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>次のリマインダーまで %1 分</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>%1 まで一時停止中</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>会議中</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>%1 まで会議中</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>%1 まで勤務時間外</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>リマインダー表示中</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>リマインダー保留中: おやすみモード</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>リマインダー保留中: マイク使用中</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>リマインダー保留中: カメラ使用中</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>リマインダー保留中: 全画面ウィンドウ</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>離席して休憩中</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>このセッションで Kindrest は実行されていません</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest はこのセッションで実行中ですが、応答しません</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>セッションバスが応答しません</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>警告: このセッションバス上の Kindrest の名前は別のユーザーのプログラムが保持しています。問い合わせません</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1、目の休憩まで 1 分</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1、目の休憩まで %2 分</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>無効な時間 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>30m, 1h, 1h30m または 90 (分) で指定してください</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>1 年を超えています</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>1 分以上にしてください</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>遠くのものを見てください</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>残り %1 秒</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>今日はもう早く閉じられません。この休憩は自動で終わります</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>途中終了</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>自然休憩</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>休憩(分)</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>一時停止(分)</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>作業(分)</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: &quot;%1&quot; は使えません
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>使い方: kindrest history [--days N] [--csv]
  --days N  今日を含む直近 N 日間 (1～%1、省略時は %2)
  --csv     見出し行付きのカンマ区切りで出力
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: %1 を読み込めません: %2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: %1 にはまだ履歴がありません
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: 出力を書き込めません: %1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history: --days に &quot;%1&quot; は使えません: 1 から %2 までの整数を指定してください
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history: --days には 1 から %1 までの整数が必要です
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>その他</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>設定を「%1」に保存できませんでした。
Kindrest の終了までは有効ですが、次回の起動時には反映されません。</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>次のリマインダーまで %1 分</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>健康に気をつけましょう！
Esc キーで詩のウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>残り時間: %1 分</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>プレビューモードです！</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>Kindrest をご利用いただきありがとうございます！
 最初のリマインダーは %1 分後です。</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>より良いソフトのためにご寄付を！</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>詩の追加</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>あなたに贈る詩</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>詩の名前を入力してください！</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>名前が必要です</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>同じ名前の詩がプログラムのフォルダーにすでにあります。</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>同じ名前の詩があります</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>詩の名前に「/」や「\」は使えません。</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>使えない詩の名前</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>詩を「%1」に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>あなたのための Kindrest</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>首と目を大切にしてください</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> 基本設定</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>時間の設定</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>健康に気をつけましょう:
目と首を大切に！</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>ログイン時に起動する</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>リマインダーの間隔:
（分）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>背景に画像を使う</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>詩のウィンドウの表示時間
（分）</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>選択</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>中央</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>引き伸ばし</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>詩の追加</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>新しい詩</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>詩の一覧</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>現在の詩の名前:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>詩の名前:</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>今日はもう早く閉じられません。Esc は時間の半分を過ぎると使えます</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; 前の週</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>次の週 &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>この週の休憩の記録はありません。</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>休憩の履歴を記録する</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>履歴を消去...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>休憩の履歴を読み込めません:
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>休憩のルールを「%1」に保存できませんでした。
Kindrest の終了までは有効ですが、次回の起動時には反映されません。</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>休憩の履歴をすべて消去しますか？</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>休憩の履歴を消去できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>今すぐ休憩(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>リマインダーを一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>再開するまで</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>リマインダーを再開(&amp;R)</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>5 分後にリマインド(&amp;5)</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>会議中(&amp;M)</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>終了するまで</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>会議を終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>Kindrest について(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>%1 までリマインダーを一時停止中</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>リマインダーを一時停止中</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>リマインダー表示中</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>%1 まで会議中</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>会議中</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>%1 まで勤務時間外</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>リマインダー保留中: 全画面ウィンドウ</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>リマインダー保留中: おやすみモード</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>リマインダー保留中: マイク使用中</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>リマインダー保留中: カメラ使用中</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>次のリマインダーまで %1 分</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>次の目の休憩まで 1 分</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>次の目の休憩まで %1 分</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>休憩 1 回</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>休憩 %1 回</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>今週: %1、途中終了 %2 回、延期 %3 回、離席 %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>この週: %1、途中終了 %2 回、延期 %3 回、離席 %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1、目の休憩 1 回（途中終了 %2 回）</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1、目の休憩 %2 回（途中終了 %3 回）</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>最後まで休憩</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>途中終了</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>自然休憩（分）</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>日ごとの休憩</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>参照...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>下へ</translation>
    </message>
</context>
</TS>
