<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Kindrest</source>
        <translation>关于 Kindrest</translation>
    </message>
    <message>
        <source>About Me</source>
        <translation>简介</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>Reminder you of your health!</source>
        <translation>时刻提醒您关注健康！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>1)     Change the setting according to your need</source>
        <translation>1)     根据需要修改设置</translation>
    </message>
    <message>
        <source>2)     Click Save botton to save you change, otherwise, setting will not take effect</source>
        <translation>2)     点击“保存”按钮保存更改，否则设置不会生效</translation>
    </message>
    <message>
        <source>3)     When time expired, a window will remind you , read the poem and shake your head to release your cervical vertebrae</source>
        <translation>3)     时间到时会弹出窗口提醒您，读一读诗，转动头部，放松颈椎</translation>
    </message>
    <message>
        <source>4)     You could use your favor poem by Poem Editor</source>
        <translation>4)     可在“添加诗”页面中使用您喜欢的诗</translation>
    </message>
    <message>
        <source>Any problem or suggestion:</source>
        <translation>问题或建议：</translation>
    </message>
    <message>
        <source>Kindrest:</source>
        <translation>Kindrest：</translation>
    </message>
    <message>
        <source>Please Donate for Better Software:</source>
        <translation>捐助我们，让软件更好：</translation>
    </message>
    <message>
        <source>Contract Me</source>
        <comment>Group title over the contact address (&quot;Contact Me&quot;)</comment>
        <translation>联系我</translation>
    </message>
</context>
<context>
    <name>BreakRulesPage</name>
    <message>
        <source>Break Rules</source>
        <translation>休息规则</translation>
    </message>
    <message>
        <source>Hold reminders while a full-screen window is active</source>
        <translation>有全屏窗口时暂缓提醒</translation>
    </message>
    <message>
        <source>Show reminders on the screen with the mouse pointer</source>
        <translation>在鼠标指针所在的屏幕上显示提醒</translation>
    </message>
    <message>
        <source>Hold reminders while the microphone or a camera is in use</source>
        <translation>麦克风或摄像头使用期间暂缓提醒</translation>
    </message>
    <message>
        <source>Hold reminders while the desktop&apos;s do-not-disturb is on</source>
        <translation>桌面开启勿扰模式时暂缓提醒</translation>
    </message>
    <message>
        <source>Remind only within working hours:</source>
        <translation>仅在工作时间内提醒：</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Abbreviated names of the working days, on seven small check boxes</extracomment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Working hours: &quot;from 09:00 to 18:00&quot;</extracomment>
        <translation>到</translation>
    </message>
    <message>
        <source>(an end before the start is on the next day)</source>
        <translation>（结束早于开始时视为次日）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Natural break after</source>
        <translation>离开电脑</translation>
    </message>
    <message>
        <source>minutes away from the computer (0: off)</source>
        <translation>分钟后视为自然休息（0：关闭）</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>无法将休息规则保存到“%1”。
规则在 Kindrest 退出前有效，但下次启动时将不再保留。</translation>
    </message>
    <message>
        <source>The monitor with the pointer</source>
        <translation>鼠标指针所在的屏幕</translation>
    </message>
    <message>
        <source>Every monitor</source>
        <translation>每个屏幕</translation>
    </message>
    <message>
        <source>The monitor with the pointer; the others dimmed</source>
        <translation>鼠标指针所在的屏幕，其他屏幕变暗</translation>
    </message>
    <message>
        <source>Show the reminder on</source>
        <translation>提醒显示在</translation>
    </message>
    <message>
        <source>Eye breaks every</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>护眼休息，每隔</translation>
    </message>
    <message>
        <source>minutes, for</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>分钟，时长</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Eye breaks: &quot;Eye breaks every 20 minutes, for 20 seconds&quot;</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Let me close</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>每天允许我提前关闭</translation>
    </message>
    <message>
        <source>breaks early a day</source>
        <extracomment>&quot;Let me close 3 breaks early a day&quot;</extracomment>
        <translation>次休息</translation>
    </message>
</context>
<context>
    <name>CKindrestAboutDlg</name>
    <message>
        <source>by the Kindrest developers</source>
        <translation>由 Kindrest 开发者制作</translation>
    </message>
    <message>
        <source>About Kindrest</source>
        <translation>关于 Kindrest</translation>
    </message>
    <message>
        <source>Email to contract me</source>
        <translation>发邮件联系我</translation>
    </message>
    <message>
        <source>Donate for better software</source>
        <translation>捐助，让软件更好</translation>
    </message>
</context>
<context>
    <name>CKindrestApp</name>
    <message>
        <source>Another user&apos;s program holds Kindrest&apos;s name on the session bus; starting without it (no control from scripts).
</source>
        <translation>另一个用户的程序占用了 Kindrest 在会话总线上的名称；将不使用该名称启动（无法通过脚本控制）。
</translation>
    </message>
    <message>
        <source>Kindrest already runs on this data folder, but not in this session (or without a session bus); not starting a second copy.
</source>
        <translation>Kindrest 已在使用此数据文件夹运行，但不在此会话中（或没有会话总线）；不会再启动第二个实例。
</translation>
    </message>
</context>
<context>
    <name>CPoemEditListBox</name>
    <message>
        <source>Are you sure to delete this poem?</source>
        <translation>确定要删除这首诗吗？</translation>
    </message>
    <message>
        <source>Delete Confirm!</source>
        <translation>确认删除</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>Say what comes next (--json: as one line of JSON; --watch: a new line at every change)</source>
        <translation>显示当前状态（--json：输出一行 JSON；--watch：每次变化输出一行）</translation>
    </message>
    <message>
        <source>Pause reminders (without DURATION: until resumed)</source>
        <translation>暂停提醒（不带 DURATION：直到恢复）</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>恢复提醒</translation>
    </message>
    <message>
        <source>Put off the reminder on screen (without DURATION: 5 minutes)</source>
        <translation>推迟屏幕上的提醒（不带 DURATION：5 分钟）</translation>
    </message>
    <message>
        <source>End Kindrest</source>
        <translation>退出 Kindrest</translation>
    </message>
    <message>
        <source>Hold reminders for a meeting (without DURATION: until &apos;meeting end&apos;); a reminder due meanwhile comes after it</source>
        <translation>会议期间暂缓提醒（不带 DURATION：直到 &apos;meeting end&apos;），其间的提醒会后显示</translation>
    </message>
    <message>
        <source>Print the break history, one row a day (read from its file; Kindrest need not run)</source>
        <translation>输出休息历史，每天一行（从文件读取，无需运行 Kindrest）</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no --%2</source>
        <translation>&apos;%1&apos; 不接受 --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: kindrest [--in-data-folder]
       kindrest COMMAND [ARGUMENTS]

Without a command Kindrest starts in the tray. A command talks to the
Kindrest running in this session and ends.

Commands:
</source>
        <translation>用法：kindrest [--in-data-folder]
      kindrest COMMAND [ARGUMENTS]

不带命令时，Kindrest 在系统托盘中启动。带命令时，将命令发送给
此会话中正在运行的 Kindrest，然后退出。

命令：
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
选项：
  --in-data-folder  在数据文件夹中启动，使日志写入该文件夹
  -h, --help        显示此帮助
  -v, --version     显示版本

DURATION：30m, 1h, 1h30m 或 90（分钟），最长一年。

退出码：0 成功；1 无法写入输出；2 用法错误；3 Kindrest 未在此会话中运行；
4 正在运行的 Kindrest 拒绝执行（例如没有显示提醒时执行 postpone）；
5 Kindrest 正在运行但没有响应；6 会话总线没有响应。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the reminder now (--eye: an eye break)</source>
        <translation>立即显示提醒（--eye：护眼休息）</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>Try &apos;kindrest --help&apos;.</source>
        <translation>请尝试 &apos;kindrest --help&apos;。</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>无法写入输出：%1</translation>
    </message>
</context>
<context>
    <name>ControlRequests</name>
    <message>
        <source>The call %1 does not take these arguments</source>
        <translation>调用 %1 不接受这些参数</translation>
    </message>
    <message>
        <source>Kindrest has no call %1</source>
        <translation>Kindrest 没有调用 %1</translation>
    </message>
    <message>
        <source>The request is not one Kindrest reads</source>
        <translation>Kindrest 无法读取此请求</translation>
    </message>
</context>
<context>
    <name>ControlService</name>
    <message>
        <source>Only this user controls Kindrest</source>
        <translation>只有此用户可以控制 Kindrest</translation>
    </message>
    <message>
        <source>A pause lasts at most %1 minutes (a year); 0 pauses until Resume</source>
        <translation>暂停最长 %1 分钟（一年）；0 表示暂停到恢复为止</translation>
    </message>
    <message>
        <source>Postpone takes 1 to %1 minutes (the interval)</source>
        <translation>推迟时间须为 1 到 %1 分钟（提醒间隔）</translation>
    </message>
    <message>
        <source>No reminder is showing</source>
        <translation>当前没有显示提醒</translation>
    </message>
    <message>
        <source>A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended</source>
        <translation>会议最长 %1 分钟（一年）；0 表示持续到手动结束</translation>
    </message>
    <message>
        <source>No meeting is on</source>
        <translation>当前没有会议</translation>
    </message>
    <message>
        <source>This reminder was postponed once already</source>
        <translation>此提醒已推迟过一次</translation>
    </message>
    <message>
        <source>A break is showing</source>
        <translation>正在显示休息</translation>
    </message>
</context>
<context>
    <name>ControlStatus</name>
    <message>
        <source>Next reminder in 1 minute</source>
        <translation>距下次提醒还有 1 分钟</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>距下次提醒还有 %1 分钟</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>已暂停至 %1</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>会议中</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>会议中（至 %1）</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>非工作时间（至 %1）</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>正在显示提醒</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>提醒暂缓：勿扰模式</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>提醒暂缓：麦克风使用中</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>提醒暂缓：摄像头使用中</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>提醒暂缓：全屏窗口</translation>
    </message>
    <message>
        <source>On a break away from the computer</source>
        <translation>离开电脑休息中</translation>
    </message>
    <message>
        <source>Kindrest is not running in this session</source>
        <translation>Kindrest 未在此会话中运行</translation>
    </message>
    <message>
        <source>Kindrest runs in this session but does not answer</source>
        <translation>Kindrest 正在此会话中运行，但没有响应</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>会话总线没有响应</translation>
    </message>
    <message>
        <source>warning: another user&apos;s program holds Kindrest&apos;s name on this session bus; it is not asked</source>
        <translation>警告：此会话总线上 Kindrest 的名称被另一个用户的程序占用；不会向它发出请求</translation>
    </message>
    <message>
        <source>%1; eye break in 1 minute</source>
        <extracomment>%1 is the sentence &quot;Next reminder in ... minutes&quot;</extracomment>
        <translation>%1；距护眼休息还有 1 分钟</translation>
    </message>
    <message>
        <source>%1; eye break in %2 minutes</source>
        <translation>%1；距护眼休息还有 %2 分钟</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>bad duration &apos;%1&apos;: %2</source>
        <translation>无效的时长 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>use 30m, 1h, 1h30m or 90 (minutes)</source>
        <translation>请使用 30m, 1h, 1h30m 或 90（分钟）</translation>
    </message>
    <message>
        <source>longer than a year</source>
        <translation>超过一年</translation>
    </message>
    <message>
        <source>at least one minute</source>
        <translation>至少需要 1 分钟</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindow</name>
    <message>
        <source>Look at something far away</source>
        <translation>看看远处的东西</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>The eye break&apos;s countdown</extracomment>
        <translation>剩余秒数：%1</translation>
    </message>
</context>
<context>
    <name>EyeBreakWindows</name>
    <message>
        <source>No early closing left today: this break ends by itself</source>
        <translation>今天已不能提前关闭：本次休息会自动结束</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>提前关闭</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Natural breaks</source>
        <translation>自然休息</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>休息分钟</translation>
    </message>
    <message>
        <source>Paused min</source>
        <translation>暂停分钟</translation>
    </message>
    <message>
        <source>Active min</source>
        <translation>活动分钟</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot;
</source>
        <translation>kindrest history: 无法使用 &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Usage: kindrest history [--days N] [--csv]
  --days N  the last N days, today included (1 to %1; %2 when not given)
  --csv     comma-separated, with a header line
</source>
        <translation>用法：kindrest history [--days N] [--csv]
  --days N  包括今天在内的最近 N 天（1 到 %1；默认为 %2）
  --csv     以逗号分隔输出，带标题行
</translation>
    </message>
    <message>
        <source>kindrest history: cannot read %1: %2
</source>
        <translation>kindrest history: 无法读取 %1：%2
</translation>
    </message>
    <message>
        <source>kindrest history: no history in %1 yet
</source>
        <translation>kindrest history: %1 中尚无历史记录
</translation>
    </message>
    <message>
        <source>kindrest history: cannot write the output: %1
</source>
        <translation>kindrest history: 无法写入输出：%1
</translation>
    </message>
    <message>
        <source>kindrest history: cannot use &quot;%1&quot; for --days: give a whole number from 1 to %2
</source>
        <translation>kindrest history：--days 不能使用“%1”：请给出 1 到 %2 之间的整数
</translation>
    </message>
    <message>
        <source>kindrest history: --days needs a whole number from 1 to %1
</source>
        <translation>kindrest history：--days 需要 1 到 %1 之间的整数
</translation>
    </message>
</context>
<context>
    <name>KRMainSettingDlg</name>
    <message>
        <source>Automatic</source>
        <extracomment>The colour picker&apos;s entry for the saved colour</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The colour picker&apos;s entry that opens the full colour dialog</extracomment>
        <translation>其他</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>无法将设置保存到“%1”。
设置在 Kindrest 退出前有效，但下次启动时将不再保留。</translation>
    </message>
    <message>
        <source>Remaining %1 Minutes</source>
        <translation>距下次提醒还有 %1 分钟</translation>
    </message>
    <message>
        <source>Take Care of your health!
Press ESC to close the poem window.</source>
        <translation>注意身体健康！
按 Esc 键关闭诗窗口。</translation>
    </message>
    <message>
        <source>Current Remaining Minutes:%1</source>
        <translation>剩余时间：%1 分钟</translation>
    </message>
    <message>
        <source>This is Preview Mode!</source>
        <translation>这是预览模式！</translation>
    </message>
    <message>
        <source>Thanks for using Kindrest!
 The first reminder will start after %1 Minutes.</source>
        <translation>感谢使用 Kindrest！
 第一次提醒将在 %1 分钟后开始。</translation>
    </message>
    <message>
        <source>Please Donate for better software!</source>
        <translation>请捐助我们，让软件更好！</translation>
    </message>
</context>
<context>
    <name>KRPoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>添加诗</translation>
    </message>
    <message>
        <source>Poem For You</source>
        <translation>献给你的诗</translation>
    </message>
    <message>
        <source>Please set poem name!</source>
        <translation>请输入诗名！</translation>
    </message>
    <message>
        <source>Do it first</source>
        <translation>缺少诗名</translation>
    </message>
    <message>
        <source>Poem with the same name already existed in the program directory.</source>
        <translation>程序目录中已有同名的诗。</translation>
    </message>
    <message>
        <source>Poem already exist</source>
        <translation>诗已存在</translation>
    </message>
    <message>
        <source>A poem name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>诗名不能包含“/”或“\”。</translation>
    </message>
    <message>
        <source>Poem name not allowed</source>
        <translation>诗名无效</translation>
    </message>
    <message>
        <source>The poem could not be written to &quot;%1&quot;: %2</source>
        <translation>无法将诗写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>KindrestPropSheet</name>
    <message>
        <source>Kindrest for YOU</source>
        <translation>专属于你的 Kindrest</translation>
    </message>
    <message>
        <source>Please protected your Cervical Vertebrae and Eye</source>
        <translation>请保护好你的颈椎和眼睛</translation>
    </message>
</context>
<context>
    <name>MainSettingDlg</name>
    <message>
        <source> Main Settings</source>
        <translation> 基本设置</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Main Setting</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Take Care of your health:
: Eye and cervical vertebra!!!</source>
        <translation>注意身体健康：
保护眼睛和颈椎！</translation>
    </message>
    <message>
        <source>Load at Windows Startup</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Alarm Time Interval:
(Minutes)</source>
        <translation>提醒间隔：
（分钟）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Using Image background</source>
        <translation>使用图片作为背景</translation>
    </message>
    <message>
        <source>Poem Window Life Time
(Minutes)</source>
        <translation>诗窗口显示时长
（分钟）</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Button that picks the background colour</comment>
        <translation>选择</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>How the background image is placed</comment>
        <translation>居中</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>How the background image is placed</comment>
        <translation>拉伸</translation>
    </message>
</context>
<context>
    <name>PoemEditorDlg</name>
    <message>
        <source>Insert Poem</source>
        <translation>添加诗</translation>
    </message>
    <message>
        <source>New Poem</source>
        <translation>新建诗</translation>
    </message>
    <message>
        <source>Poem List</source>
        <translation>诗列表</translation>
    </message>
    <message>
        <source>Current Poem Name:</source>
        <translation>当前诗名：</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Poem Name:</source>
        <translation>诗名：</translation>
    </message>
    <message>
        <source>Preivew</source>
        <comment>Button: preview the poem (&quot;Preview&quot;)</comment>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>ReminderWiring</name>
    <message>
        <source>No early closing left today: Escape works from half the time on</source>
        <translation>今天已不能提前关闭：过了一半时间后 Esc 才有效</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>&lt; Previous Week</source>
        <translation>&lt; 上一周</translation>
    </message>
    <message>
        <source>Next Week &gt;</source>
        <translation>下一周 &gt;</translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>这一周没有休息记录。</translation>
    </message>
    <message>
        <source>Keep a break history</source>
        <translation>记录休息历史</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>清除历史...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The week shown: first and last day</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>The break history cannot be read:
%1</source>
        <translation>无法读取休息历史：
%1</translation>
    </message>
    <message>
        <source>The break rules could not be saved to &quot;%1&quot;.
They apply until Kindrest ends, but will not be there at its next start.</source>
        <translation>无法将休息规则保存到“%1”。
规则在 Kindrest 退出前有效，但下次启动时将不再保留。</translation>
    </message>
    <message>
        <source>Clear the whole break history?</source>
        <translation>确定清除全部休息历史吗？</translation>
    </message>
    <message>
        <source>The break history could not be cleared:
%1</source>
        <translation>无法清除休息历史：
%1</translation>
    </message>
</context>
<context>
    <name>TrayControl</name>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>立即休息(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Pause Reminders</source>
        <translation>暂停提醒(&amp;P)</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>Until I Resume</source>
        <translation>直到手动恢复</translation>
    </message>
    <message>
        <source>&amp;Resume Reminders</source>
        <translation>恢复提醒(&amp;R)</translation>
    </message>
    <message>
        <source>Remind Me in &amp;5 Minutes</source>
        <translation>5 分钟后再提醒(&amp;5)</translation>
    </message>
    <message>
        <source>In a &amp;Meeting</source>
        <translation>会议中(&amp;M)</translation>
    </message>
    <message>
        <source>Until I End It</source>
        <translation>直到手动结束</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>结束会议(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open....</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;About....</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Reminders paused until %1</source>
        <translation>提醒已暂停至 %1</translation>
    </message>
    <message>
        <source>Reminders paused</source>
        <translation>提醒已暂停</translation>
    </message>
    <message>
        <source>Reminder showing</source>
        <translation>正在显示提醒</translation>
    </message>
    <message>
        <source>In a meeting until %1</source>
        <translation>会议中（至 %1）</translation>
    </message>
    <message>
        <source>In a meeting</source>
        <translation>会议中</translation>
    </message>
    <message>
        <source>Outside working hours until %1</source>
        <translation>非工作时间（至 %1）</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>Reminder waits: full-screen window</source>
        <translation>提醒暂缓：全屏窗口</translation>
    </message>
    <message>
        <source>Reminder waits: do not disturb</source>
        <translation>提醒暂缓：勿扰模式</translation>
    </message>
    <message>
        <source>Reminder waits: microphone in use</source>
        <translation>提醒暂缓：麦克风使用中</translation>
    </message>
    <message>
        <source>Reminder waits: camera in use</source>
        <translation>提醒暂缓：摄像头使用中</translation>
    </message>
    <message>
        <source>Next reminder in %1 minutes</source>
        <translation>距下次提醒还有 %1 分钟</translation>
    </message>
    <message>
        <source>Next eye break in 1 minute</source>
        <translation>距下次护眼休息还有 1 分钟</translation>
    </message>
    <message>
        <source>Next eye break in %1 minutes</source>
        <translation>距下次护眼休息还有 %1 分钟</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>1 break taken</source>
        <translation>休息 1 次</translation>
    </message>
    <message>
        <source>%1 breaks taken</source>
        <translation>休息 %1 次</translation>
    </message>
    <message>
        <source>This week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>本周：%1，提前关闭 %2 次，推迟 %3 次；离开电脑 %4</translation>
    </message>
    <message>
        <source>That week: %1, %2 closed early, %3 postponed; %4 away from the computer</source>
        <translation>该周：%1，提前关闭 %2 次，推迟 %3 次；离开电脑 %4</translation>
    </message>
    <message>
        <source>%1; 1 eye break, %2 closed early</source>
        <extracomment>%1 is the week&apos;s sentence of the reminders, before the eye breaks</extracomment>
        <translation>%1；护眼休息 1 次，提前关闭 %2 次</translation>
    </message>
    <message>
        <source>%1; %2 eye breaks, %3 closed early</source>
        <translation>%1；护眼休息 %2 次，提前关闭 %3 次</translation>
    </message>
</context>
<context>
    <name>WeekChartWidget</name>
    <message>
        <source>Taken in full</source>
        <extracomment>The chart&apos;s legend: how the day&apos;s reminders ended</extracomment>
        <translation>完整休息</translation>
    </message>
    <message>
        <source>Closed early</source>
        <translation>提前关闭</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Natural breaks (minutes)</source>
        <translation>自然休息（分钟）</translation>
    </message>
    <message>
        <source>Breaks per day</source>
        <extracomment>Name of the Statistics chart, read by screen readers as a table</extracomment>
        <translation>每日休息</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Heading of the first column of the Statistics chart&apos;s table: the date</extracomment>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>platform::DesktopAlertWnd</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>platform::EditBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Name of the icon-only browse button, read by screen readers</extracomment>
        <translation>浏览...</translation>
    </message>
</context>
<context>
    <name>platform::EditableListBox</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>platform::SpinArrows</name>
    <message>
        <source>Up</source>
        <extracomment>The upper of a pair of spin arrows, read by screen readers</extracomment>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The lower of a pair of spin arrows, read by screen readers</extracomment>
        <translation>向下</translation>
    </message>
</context>
</TS>
