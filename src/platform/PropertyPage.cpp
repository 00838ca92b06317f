#include "platform/PropertyPage.h"

#include <QLabel>
#include <QLineEdit>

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

PropertyPage::PropertyPage(QWidget* parent) : QDialog(parent) {}

void PropertyPage::EnsureInitialized()
{
    if (m_bInitialized)
        return;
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
