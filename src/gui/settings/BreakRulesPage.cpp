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
    const BreakRules defaults;
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row] = BreakRules::kFields[row].get(defaults);
    setWindowTitle(tr("Break Rules"));
}

void BreakRulesPage::CreateControls()
{
    m_pMinutes = new QLineEdit(this);
    m_pArrows = new platform::SpinArrows(this);
    m_pHold = new QCheckBox(tr("Hold reminders while a full-screen window is active"), this);
    m_pFollow = new QCheckBox(tr("Show reminders on the screen with the mouse pointer"), this);
    m_pSave = new QPushButton(tr("Save"), this);
    m_pMinutes->setObjectName(QStringLiteral("editNaturalBreak"));
    m_pMinutes->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_pMinutes->setFixedWidth(40);
    m_pArrows->setObjectName(QStringLiteral("spinNaturalBreak"));
    m_pArrows->SetRange(0, BreakRules::kMaxNaturalBreak);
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
    m_pSave->setObjectName(QStringLiteral("buttonSaveRules"));
    m_pSave->setAutoDefault(false);
    m_pSave->setFixedWidth(90);
    connect(m_pSave, &QPushButton::clicked, this, &BreakRulesPage::OnSave);

    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(6);
    minutes->addWidget(new QLabel(tr("Natural break after"), this));
    minutes->addWidget(m_pMinutes);
    minutes->addWidget(m_pArrows);
    minutes->addWidget(new QLabel(tr("minutes away from the computer (0: off)"), this), 1);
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
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row] = BreakRules::kFields[row].get(rules);
    return platform::PropertyPage::OnInitDialog();
}

void BreakRulesPage::DoDataExchange(platform::DataExchange& dx)
{
    int& minutes = m_values[BreakRules::kNaturalBreakRow];
    dx.Int(m_pMinutes, minutes);
    dx.MinMax(minutes, 0, BreakRules::kMaxNaturalBreak);
    if (!dx.IsSaving())
        m_pArrows->SetPos(minutes);
    dx.Check(m_pHold, m_values[BreakRules::kHoldRow]);
    dx.Check(m_pFollow, m_values[BreakRules::kFollowRow]);
}

void BreakRulesPage::OnSave()
{
    if (!UpdateData(true))
        return;
    UpdateData(false); // the arrows stand where the typed number does
    // The history's switch is on the Statistics page: kept as saved there.
    BreakRules rules = m_pRules != nullptr ? m_pRules->Rules() : BreakRules();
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
