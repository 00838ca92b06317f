/*
 * Moves values between member variables and controls for dialog pages. A page's DoDataExchange
 * calls the DataExchange methods control by control; loading writes values into the controls,
 * saving reads them back and validates them. The first failure shows a message, focuses the last
 * number box and turns every later call into a no-op, so UpdateData returns false.
 * EnsureInitialized builds a page once, then fits the form to its texts, and does so again after
 * each later load.
 */
#include "platform/controls/PropertyPage.h"

#include "platform/controls/Dialogs.h"
#include "platform/controls/FormFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <limits>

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
    // Loading writes the text only when it differs, so a box that already shows it is left alone.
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
        // Values keep CRLF line ends while the edit shows LF, so "a\nb" is saved as "a\r\nb" and
        // loaded back as "a\nb".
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
    // Remembered so that a failure here, or in a MinMax that follows, focuses and selects this
    // box.
    m_pLastEdit = edit;
    if (!m_bSaveAndValidate)
    {
        const QString shown = QString::number(value);
        if (edit->text() != shown)
            edit->setText(shown);
        return;
    }
    // Blanks around the number are accepted.
    const QString text = edit->text().trimmed();
    bool ok = false;
    int parsed = text.toInt(&ok);
    if (!ok)
    {
        // Digits beyond the range of int still make a number: it is held at
        // the nearest end, so the range check warns and limits it.
        static const QRegularExpression kDigits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!kDigits.match(text).hasMatch())
        {
            Fail(QCoreApplication::translate("DataExchange", "Enter an integer."));
            return;
        }
        // "99999999999" becomes INT_MAX and "-99999999999" becomes INT_MIN; a leading '+' gives
        // the maximum.
        parsed = text.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                   : std::numeric_limits<int>::max();
    }
    value = parsed; // stored before its range is tested
}

void DataExchange::MinMax(int value, int min, int max)
{
    // Checks only on saving and only while nothing has failed. With min 1 and max 60, a value of
    // 61 fails with "between 1 and 60".
    if (m_bFailed || !m_bSaveAndValidate)
        return;
    if (value < min || value > max)
        Fail(QCoreApplication::translate("DataExchange", "Enter an integer between %1 and %2.")
                 .arg(min)
                 .arg(max));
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
    if (m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void DataExchange::Fail(const QString& message)
{
    m_bFailed = true;
    // Uses the default caption and the exclamation icon.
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
    // Later calls, from a second DoModal for instance, do not build the controls again.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    CreateControls();
    OnInitDialog();
    // The texts are in: the form grows where one needs more room than drawn.
    m_bFitsTexts = true;
    FitFormToText(this);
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
    // A text shown anew may be longer than the one before.
    if (!saveAndValidate && m_bFitsTexts)
        FitFormToText(this);
    return !dx.HasFailed();
}

void PropertyPage::done(int result)
{
    // A page embedded in another window has no dialog loop of its own. It records the result and
    // closes its top-level window only on reject.
    if (isWindow())
    {
        QDialog::done(result);
        return;
    }
    setResult(result);
    if (result == QDialog::Rejected)
        window()->close();
}

int PropertyPage::DoModal()
{
    EnsureInitialized();
    return exec();
}

} // namespace platform
