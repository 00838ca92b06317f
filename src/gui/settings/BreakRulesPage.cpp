#include "gui/settings/BreakRulesPage.h"

#include "core/settings/BreakRulesOwner.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/SpinArrows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

BreakRulesPage::BreakRulesPage(QWidget* parent) : platform::PropertyPage(parent)
{
    setWindowTitle(QStringLiteral("Break Rules"));
}

void BreakRulesPage::CreateControls()
{
    m_pMinutes = new QLineEdit(this);
    m_pArrows = new platform::SpinArrows(this);
    m_pHold =
        new QCheckBox(QStringLiteral("Hold reminders while a full-screen window is active"), this);
    m_pFollow =
        new QCheckBox(QStringLiteral("Show reminders on the screen with the mouse pointer"), this);
    m_pSave = new QPushButton(QStringLiteral("Save"), this);
    m_pMinutes->setObjectName(QStringLiteral("editNaturalBreak"));
    m_pMinutes->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_pMinutes->setFixedWidth(40);
    m_pArrows->setObjectName(QStringLiteral("spinNaturalBreak"));
    m_pArrows->SetRange(0, BreakRules::kMaxNaturalBreak);
    m_pArrows->SetDeltaPosHandler(
        [this](int iPos, int iDelta)
        {
            m_nNaturalBreak = std::clamp(iPos + iDelta, 0, BreakRules::kMaxNaturalBreak);
            UpdateData(false);
            return true;
        });
    m_pHold->setObjectName(QStringLiteral("checkHoldFullScreen"));
    m_pFollow->setObjectName(QStringLiteral("checkFollowPointer"));
    m_pSave->setObjectName(QStringLiteral("buttonSaveRules"));
    m_pSave->setAutoDefault(false);
    m_pSave->setFixedWidth(90);
    connect(m_pSave, &QPushButton::clicked, this, &BreakRulesPage::OnSave);

    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(6);
    minutes->addWidget(new QLabel(QStringLiteral("Natural break after"), this));
    minutes->addWidget(m_pMinutes);
    minutes->addWidget(m_pArrows);
    minutes->addWidget(new QLabel(QStringLiteral("minutes away from the computer (0: off)"), this),
                       1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setVerticalSpacing(14);
    layout->addLayout(minutes, 0, 0);
    layout->addWidget(m_pHold, 1, 0);
    layout->addWidget(m_pFollow, 2, 0);
    layout->addWidget(m_pSave, 3, 0, Qt::AlignLeft);
    layout->setRowStretch(4, 1);
}

bool BreakRulesPage::OnInitDialog()
{
    const BreakRules rules = m_pRules != nullptr ? m_pRules->Rules() : BreakRules();
    m_nNaturalBreak = rules.naturalBreakMinutes;
    m_bHold = rules.holdForFullScreen ? 1 : 0;
    m_bFollow = rules.followPointer ? 1 : 0;
    return platform::PropertyPage::OnInitDialog();
}

void BreakRulesPage::DoDataExchange(platform::DataExchange& dx)
{
    dx.Int(m_pMinutes, m_nNaturalBreak);
    dx.MinMax(m_nNaturalBreak, 0, BreakRules::kMaxNaturalBreak);
    if (!dx.IsSaving())
        m_pArrows->SetPos(m_nNaturalBreak);
    dx.Check(m_pHold, m_bHold);
    dx.Check(m_pFollow, m_bFollow);
}

void BreakRulesPage::OnSave()
{
    if (!UpdateData(true))
        return;
    UpdateData(false); // the arrows stand where the typed number does
    BreakRules rules;
    rules.SetNaturalBreakMinutes(m_nNaturalBreak);
    rules.holdForFullScreen = m_bHold != 0;
    rules.followPointer = m_bFollow != 0;
    // Their owner tells whoever applies them.
    if (m_pRules != nullptr && !m_pRules->Save(rules))
        platform::MessageBox(
            this, QStringLiteral("The break rules could not be saved to \"%1\".\nThey apply until "
                                 "Kindrest ends, but will not be there at its next start.")
                      .arg(QString::fromLocal8Bit(BreakRules::FilePath().c_str())));
}
