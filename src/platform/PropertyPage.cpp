/*
 * Moves values between a page's controls and its variables in both directions. UpdateData builds
 * one DataExchange for a pass and hands it to DoDataExchange, which a page overrides to call Text,
 * Int, Check and the others for each of its controls. With saveAndValidate false the values go
 * into the controls; with true they come out and are checked. The first failure shows a message
 * and turns every later call of that pass into a no-op, so UpdateData returns false. DoModal fills
 * the controls once, through OnInitDialog, before the first exec.
 */
#include "platform/PropertyPage.h"

#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform
{

DataExchange::DataExchange(PropertyPage* page, bool saveAndValidate)
    : m_pPage(page), m_bSaveAndValidate(saveAndValidate)
{
}

void DataExchange::Text(QLineEdit* edit, QString& value)
{
    if (m_bFailed || edit == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = edit->text();
    else if (edit->text() != value)
        edit->setText(value);
}

void DataExchange::Text(QLabel* label, QString& value)
{
    if (m_bFailed || label == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = label->text();
    else
        label->setText(value);
}

void DataExchange::Text(QPlainTextEdit* edit, QString& value)
{
    if (m_bFailed || edit == nullptr)
        return;
    if (m_bSaveAndValidate)
    {
        value = edit->toPlainText();
        // Kept with CRLF line ends and shown with bare newlines, so "a\r\nb" shows as two lines
        // and saves back as "a\r\nb".
        value.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    else
    {
        QString shown = value;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (edit->toPlainText() != shown)
            edit->setPlainText(shown);
    }
}

void DataExchange::Int(QLineEdit* edit, int& value)
{
    if (m_bFailed || edit == nullptr)
        return;
    // Remembered on a load pass as well, so a later failure, MinMax's included, focuses and
    // selects the most recent integer field.
    m_pLastEdit = edit;
    if (!m_bSaveAndValidate)
    {
        const QString shown = QString::number(value);
        if (edit->text() != shown)
            edit->setText(shown);
        return;
    }
    bool ok = false;
    const int parsed = edit->text().trimmed().toInt(&ok);
    if (!ok)
    {
        Fail(QStringLiteral("Enter an integer."));
        return;
    }
    value = parsed; // stored before its range is tested
}

void DataExchange::MinMax(int value, int min, int max)
{
    // Checks only on a save pass, so call it after the Int that filled value.
    if (m_bFailed || !m_bSaveAndValidate)
        return;
    if (value < min || value > max)
        Fail(QStringLiteral("Enter an integer between %1 and %2.").arg(min).arg(max));
}

void DataExchange::Check(QAbstractButton* box, int& value)
{
    if (m_bFailed || box == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void DataExchange::ComboIndex(QComboBox* combo, int& index)
{
    if (m_bFailed || combo == nullptr)
        return;
    // An index outside the list clears the selection: with 3 entries, an index of 5 loads as -1.
    if (m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void DataExchange::Fail(const QString& message)
{
    m_bFailed = true;
    MessageBox(m_pPage, message);
    if (m_pLastEdit != nullptr)
    {
        m_pLastEdit->setFocus();
        m_pLastEdit->selectAll();
    }
}

PropertyPage::PropertyPage(QWidget* parent) : QDialog(parent) {}

void PropertyPage::EnsureInitialized()
{
    if (m_bInitialized)
        return;
    // Set before OnInitDialog, so calling DoModal again never reloads the controls over what the
    // user left in them.
    m_bInitialized = true;
    OnInitDialog();
}

bool PropertyPage::OnInitDialog()
{
    return UpdateData(false);
}

void PropertyPage::DoDataExchange(DataExchange&) {}

bool PropertyPage::UpdateData(bool saveAndValidate)
{
    DataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.HasFailed();
}

int PropertyPage::DoModal()
{
    EnsureInitialized();
    return exec();
}

} // namespace platform
