/*
 * Edits the break rules on a settings page. m_values holds one int per row of BreakRules::kFields:
 * it is filled from the defaults when the page is built and from the owner's rules in
 * OnInitDialog. CreateControls builds the widgets and their layout. DoDataExchange moves the
 * values between m_values and the controls in either direction and checks the numbers against
 * their ranges. OnSave reads the controls, shows the accepted values again, copies every row but
 * the history switch into the owner's current rules, and asks the owner to save them, with a
 * message when that fails.
 */
#include "gui/settings/BreakRulesPage.h"

#include "core/settings/BreakRulesOwner.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/DigitsValidator.h"
#include "platform/controls/SpinArrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>
#include <utility>

// Defaults fill every row, so m_values never holds unset values before OnInitDialog replaces them.
BreakRulesPage::BreakRulesPage(QWidget* parent) : platform::PropertyPage(parent)
{
    const BreakRules defaults;
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row] = BreakRules::kFields[row].get(defaults);
    setWindowTitle(tr("Break Rules"));
}

void BreakRulesPage::CreateControls()
{
    // Every control gets a parent widget, so Qt deletes it together with the page.
    m_pMinutes = new QLineEdit(this);
    m_pArrows = new platform::SpinArrows(this);
    m_pHold = new QCheckBox(tr("Hold reminders while a full-screen window is active"), this);
    m_pFollow = new QCheckBox(tr("Show reminders on the screen with the mouse pointer"), this);
    m_pCalls = new QCheckBox(tr("Hold reminders while the microphone or a camera is in use"), this);
    m_pDoNotDisturb =
        new QCheckBox(tr("Hold reminders while the desktop's do-not-disturb is on"), this);
    m_pWorkingHours = new QCheckBox(tr("Remind only within working hours:"), this);
    m_pCalls->setObjectName(QStringLiteral("checkHoldCalls"));
    m_pDoNotDisturb->setObjectName(QStringLiteral("checkHoldDoNotDisturb"));
    m_pWorkingHours->setObjectName(QStringLiteral("checkWorkingHours"));
    m_pWorkTimes = new QWidget(this);
    auto* workTimes = new QGridLayout(m_pWorkTimes);
    // The 20-pixel left margin sets the day and time rows in from the working-hours check box
    // above them.
    workTimes->setContentsMargins(20, 0, 0, 0);
    //: Abbreviated names of the working days, on seven small check boxes
    const char* const days[] = {QT_TR_NOOP("Mon"), QT_TR_NOOP("Tue"), QT_TR_NOOP("Wed"),
                                QT_TR_NOOP("Thu"), QT_TR_NOOP("Fri"), QT_TR_NOOP("Sat"),
                                QT_TR_NOOP("Sun")};
    auto* dayRow = new QHBoxLayout;
    for (std::size_t day = 0; day < m_pWorkDays.size(); ++day)
    {
        // The loop runs over m_pWorkDays, so days must have at least as many entries. The names
        // were only marked by QT_TR_NOOP and are translated here by tr. Object names count from 1:
        // the first box is checkWorkDay1.
        m_pWorkDays[day] = new QCheckBox(tr(days[day]), m_pWorkTimes);
        m_pWorkDays[day]->setObjectName(QStringLiteral("checkWorkDay%1").arg(day + 1));
        dayRow->addWidget(m_pWorkDays[day]);
    }
    dayRow->addStretch(1);
    m_pWorkFrom = new QTimeEdit(m_pWorkTimes);
    m_pWorkTo = new QTimeEdit(m_pWorkTimes);
    m_pWorkFrom->setObjectName(QStringLiteral("timeWorkFrom"));
    m_pWorkTo->setObjectName(QStringLiteral("timeWorkTo"));
    auto* timeRow = new QHBoxLayout;
    //: Working hours: "from 09:00 to 18:00"
    auto* from = new QLabel(tr("from"), m_pWorkTimes);
    //: Working hours: "from 09:00 to 18:00"
    auto* to = new QLabel(tr("to"), m_pWorkTimes);
    // HH:mm shows 24-hour time without seconds, which is all DoDataExchange keeps. The buddy lets
    // each label's mnemonic reach its edit.
    for (auto [label, edit] : {std::pair{from, m_pWorkFrom}, std::pair{to, m_pWorkTo}})
    {
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        label->setBuddy(edit);
        // "Remind only within working hours: from", as a screen reader needs it whole.
        platform::NameAfter(edit, m_pWorkingHours->text() + QLatin1Char(' ') + label->text());
        timeRow->addWidget(label);
        timeRow->addWidget(edit);
    }
    // Only tells the user: both times are stored as entered, and an end before the start is not
    // refused here.
    timeRow->addWidget(new QLabel(tr("(an end before the start is on the next day)"), m_pWorkTimes),
                       1);
    workTimes->addLayout(dayRow, 0, 0);
    workTimes->addLayout(timeRow, 1, 0);
    // toggled fires only on a change, so DoDataExchange also sets the enabled state itself when
    // loading.
    connect(m_pWorkingHours, &QCheckBox::toggled, m_pWorkTimes, &QWidget::setEnabled);
    m_pSave = new QPushButton(tr("Save"), this);
    m_pMinutes->setObjectName(QStringLiteral("editNaturalBreak"));
    m_pMinutes->setValidator(new platform::DigitsValidator(this));
    m_pMinutes->setFixedWidth(40);
    m_pArrows->setObjectName(QStringLiteral("spinNaturalBreak"));
    // The range and the handler's clamp share kMaxNaturalBreak, so the arrows never step past
    // either end: at 0 a step of -1 gives clamp(-1, 0, max) = 0.
    m_pArrows->SetRange(0, BreakRules::kMaxNaturalBreak);
    // The stepped value goes into m_values, and UpdateData(false) shows it in the edit.
    m_pArrows->SetDeltaPosHandler(
        [this](int iPos, int iDelta)
        {
            m_values[BreakRules::kNaturalBreakRow] =
                std::clamp(iPos + iDelta, 0, BreakRules::kMaxNaturalBreak);
            UpdateData(false);
            return true;
        });
    m_pHold->setObjectName(QStringLiteral("checkHoldFullScreen"));
    m_pFollow->setObjectName(QStringLiteral("checkFollowPointer"));
    m_pMonitors = new QComboBox(this);
    m_pMonitors->setObjectName(QStringLiteral("comboShowOnMonitors"));
    m_pMonitors->addItem(tr("The monitor with the pointer"));
    m_pMonitors->addItem(tr("Every monitor"));
    m_pMonitors->addItem(tr("The monitor with the pointer; the others dimmed"));
    m_pSave->setObjectName(QStringLiteral("buttonSaveRules"));
    // Not auto-default, so the button does not become the dialog's default when it takes focus.
    m_pSave->setAutoDefault(false);
    m_pSave->setFixedWidth(90);
    connect(m_pSave, &QPushButton::clicked, this, &BreakRulesPage::OnSave);

    auto* before = new QLabel(tr("Natural break after"), this);
    auto* after = new QLabel(tr("minutes away from the computer (0: off)"), this);
    before->setBuddy(m_pMinutes);
    // The sentence around the box is its name.
    for (QWidget* control : {static_cast<QWidget*>(m_pMinutes), static_cast<QWidget*>(m_pArrows)})
        platform::NameAfter(control, before->text() + QLatin1Char(' ') + after->text());
    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(6);
    minutes->addWidget(before);
    minutes->addWidget(m_pMinutes);
    minutes->addWidget(m_pArrows);
    minutes->addWidget(after, 1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setVerticalSpacing(5);
    layout->addLayout(minutes, 0, 0);
    layout->addWidget(m_pHold, 1, 0);
    layout->addWidget(m_pCalls, 2, 0);
    layout->addWidget(m_pDoNotDisturb, 3, 0);
    layout->addWidget(m_pWorkingHours, 4, 0);
    layout->addWidget(m_pWorkTimes, 5, 0);
    layout->addWidget(m_pFollow, 6, 0);
    auto* monitors = new QHBoxLayout;
    monitors->setSpacing(6);
    auto* monitorsLabel = new QLabel(tr("Show the reminder on"), this);
    monitorsLabel->setBuddy(m_pMonitors);
    monitors->addWidget(monitorsLabel);
    monitors->addWidget(m_pMonitors);
    monitors->addStretch(1);
    layout->addLayout(monitors, 7, 0);

    // One line each, so that the page stays within the window's size.
    //: Eye breaks: "Eye breaks every 20 minutes, for 20 seconds"
    m_pEyeBreaks = new QCheckBox(tr("Eye breaks every"), this);
    m_pEyeBreaks->setObjectName(QStringLiteral("checkEyeBreaks"));
    m_pEyeTimes = new QWidget(this);
    auto* eyeRow = new QHBoxLayout(m_pEyeTimes);
    eyeRow->setContentsMargins(0, 0, 0, 0);
    eyeRow->setSpacing(6);
    m_pEyeEvery = new QLineEdit(m_pEyeTimes);
    m_pEyeSeconds = new QLineEdit(m_pEyeTimes);
    m_pEyeEvery->setObjectName(QStringLiteral("editEyeBreakEvery"));
    m_pEyeSeconds->setObjectName(QStringLiteral("editEyeBreakSeconds"));
    //: Eye breaks: "Eye breaks every 20 minutes, for 20 seconds"
    auto* forSeconds = new QLabel(tr("minutes, for"), m_pEyeTimes);
    //: Eye breaks: "Eye breaks every 20 minutes, for 20 seconds"
    auto* seconds = new QLabel(tr("seconds"), m_pEyeTimes);
    // The first edit is named after the check box text alone, the second after that text followed
    // by "minutes, for".
    platform::NameAfter(m_pEyeEvery, m_pEyeBreaks->text());
    platform::NameAfter(m_pEyeSeconds, m_pEyeBreaks->text() + QLatin1Char(' ') +
                                           forSeconds->text());
    forSeconds->setBuddy(m_pEyeSeconds);
    for (QLineEdit* edit : {m_pEyeEvery, m_pEyeSeconds})
    {
        // Each validator is parented to its edit, so it goes when the edit does.
        edit->setValidator(new platform::DigitsValidator(edit));
        edit->setFixedWidth(40);
    }
    eyeRow->addWidget(m_pEyeEvery);
    eyeRow->addWidget(forSeconds);
    eyeRow->addWidget(m_pEyeSeconds);
    eyeRow->addWidget(seconds);
    eyeRow->addStretch(1);
    // Like the working hours, the eye-break times are enabled only while their box is checked.
    connect(m_pEyeBreaks, &QCheckBox::toggled, m_pEyeTimes, &QWidget::setEnabled);
    auto* eyes = new QHBoxLayout;
    eyes->setSpacing(6);
    eyes->addWidget(m_pEyeBreaks);
    eyes->addWidget(m_pEyeTimes, 1);
    layout->addLayout(eyes, 8, 0);

    //: "Let me close 3 breaks early a day"
    m_pSkipBudget = new QCheckBox(tr("Let me close"), this);
    m_pSkipBudget->setObjectName(QStringLiteral("checkSkipBudget"));
    m_pSkips = new QLineEdit(this);
    m_pSkips->setObjectName(QStringLiteral("editSkipsADay"));
    m_pSkips->setValidator(new platform::DigitsValidator(m_pSkips));
    m_pSkips->setFixedWidth(40);
    //: "Let me close 3 breaks early a day"
    auto* skipsAfter = new QLabel(tr("breaks early a day"), this);
    platform::NameAfter(m_pSkips, m_pSkipBudget->text() + QLatin1Char(' ') + skipsAfter->text());
    // Same pattern for the number of early closes a day.
    connect(m_pSkipBudget, &QCheckBox::toggled, m_pSkips, &QWidget::setEnabled);
    auto* skips = new QHBoxLayout;
    skips->setSpacing(6);
    skips->addWidget(m_pSkipBudget);
    skips->addWidget(m_pSkips);
    skips->addWidget(skipsAfter, 1);
    layout->addLayout(skips, 9, 0);

    // Left-aligned so the fixed-width button keeps its size instead of spanning the grid's column.
    layout->addWidget(m_pSave, 10, 0, Qt::AlignLeft);
    // Rows 0 to 10 hold the controls; row 11 takes the spare height, so they stay packed at the
    // top.
    layout->setRowStretch(11, 1);
}

bool BreakRulesPage::OnInitDialog()
{
    // Without an owner the page shows the defaults again.
    const BreakRules rules = m_pRules != nullptr ? m_pRules->Rules() : BreakRules();
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row] = BreakRules::kFields[row].get(rules);
    return platform::PropertyPage::OnInitDialog();
}

void BreakRulesPage::DoDataExchange(platform::DataExchange& dx)
{
    // Each number is exchanged as text and then checked against its range by MinMax. The range
    // used is 0 to kMaxNaturalBreak here, and the eye-break and skip fields use their own limits
    // below.
    int& minutes = m_values[BreakRules::kNaturalBreakRow];
    dx.Int(m_pMinutes, minutes);
    dx.MinMax(minutes, 0, BreakRules::kMaxNaturalBreak);
    // When loading, the arrows are also set to the value, so stepping starts from what the edit
    // shows.
    if (!dx.IsSaving())
        m_pArrows->SetPos(minutes);
    dx.Check(m_pHold, m_values[BreakRules::kHoldRow]);
    dx.Check(m_pFollow, m_values[BreakRules::kFollowRow]);
    // The combo's index is the stored Monitors value, so the order of the three items added in
    // CreateControls matches those values.
    dx.ComboIndex(m_pMonitors, m_values[BreakRules::kShowOnMonitorsRow]);
    dx.Check(m_pCalls, m_values[BreakRules::kCallsRow]);
    dx.Check(m_pDoNotDisturb, m_values[BreakRules::kDoNotDisturbRow]);
    dx.Check(m_pWorkingHours, m_values[BreakRules::kWorkingHoursRow]);
    dx.Check(m_pEyeBreaks, m_values[BreakRules::kEyeBreaksRow]);
    int& every = m_values[BreakRules::kEyeBreakEveryRow];
    dx.Int(m_pEyeEvery, every);
    dx.MinMax(every, BreakRules::kMinEyeBreakEvery, BreakRules::kMaxEyeBreakEvery);
    int& seconds = m_values[BreakRules::kEyeBreakSecondsRow];
    dx.Int(m_pEyeSeconds, seconds);
    dx.MinMax(seconds, BreakRules::kMinEyeBreakSeconds, BreakRules::kMaxEyeBreakSeconds);
    dx.Check(m_pSkipBudget, m_values[BreakRules::kSkipBudgetRow]);
    int& skipsADay = m_values[BreakRules::kSkipsADayRow];
    dx.Int(m_pSkips, skipsADay);
    dx.MinMax(skipsADay, 0, BreakRules::kMaxSkipsADay);
    // Work days and hours are exchanged only when every field above passed its check. After a
    // failure, those rows of m_values stay as they were.
    if (dx.HasFailed())
        return;
    // The days are a bit mask, bit 0 for the first box: 31 checks Mon to Fri. Each bit is read
    // into on, exchanged with its box, and written back alone. Loading therefore leaves days
    // unchanged, and saving sets or clears just that bit.
    int& days = m_values[BreakRules::kWorkDaysRow];
    for (std::size_t day = 0; day < m_pWorkDays.size(); ++day)
    {
        int on = (days >> day) & 1;
        dx.Check(m_pWorkDays[day], on);
        days = on != 0 ? days | (1 << day) : days & ~(1 << day);
    }
    // Times are minutes since midnight: 9:30 is 9 * 60 + 30 = 570, and 570 loads back as QTime(570
    // / 60, 570 % 60) = 9:30. A stored value outside 0 to 1439 gives no valid QTime.
    const std::pair<QTimeEdit*, int*> times[] = {{m_pWorkFrom, &m_values[BreakRules::kWorkFromRow]},
                                                 {m_pWorkTo, &m_values[BreakRules::kWorkToRow]}};
    for (const auto& [edit, minutes] : times)
    {
        if (dx.IsSaving())
            *minutes = edit->time().hour() * 60 + edit->time().minute();
        else
            edit->setTime(QTime(*minutes / 60, *minutes % 60));
    }
    // Setting a check box to the state it already has fires no toggled, so the enabled states are
    // taken from the loaded boxes here.
    if (!dx.IsSaving())
    {
        m_pWorkTimes->setEnabled(m_pWorkingHours->isChecked());
        m_pEyeTimes->setEnabled(m_pEyeBreaks->isChecked());
        m_pSkips->setEnabled(m_pSkipBudget->isChecked());
    }
}

// When reading the controls fails, m_values is not copied anywhere and nothing is saved.
void BreakRulesPage::OnSave()
{
    if (!UpdateData(true))
        return;
    UpdateData(false); // the arrows stand where the typed number does
    // The history's switch is on the Statistics page: kept as saved there.
    BreakRules rules = m_pRules != nullptr ? m_pRules->Rules() : BreakRules();
    // Every row comes from this page except kKeepHistoryRow, which keeps the value in the owner's
    // rules. With no owner the rules are built but nothing is saved and no message shows.
    for (std::size_t row = 0; row < m_values.size(); ++row)
        if (row != BreakRules::kKeepHistoryRow)
            BreakRules::kFields[row].set(rules, m_values[row]);
    // Their owner tells whoever applies them.
    if (m_pRules != nullptr && !m_pRules->Save(rules))
        platform::MessageBox(this,
                             tr("The break rules could not be saved to \"%1\".\nThey apply until "
                                "Kindrest ends, but will not be there at its next start.")
                                 .arg(QString::fromLocal8Bit(BreakRules::FilePath().c_str())));
}
