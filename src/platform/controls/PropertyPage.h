#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform
{

class PropertyPage;

// Moves values between a page's members and its controls, one field at a
// time; on saving, the first field that fails stops the exchange.
class DataExchange final
{
public:
    DataExchange(PropertyPage* page, bool saveAndValidate);

    bool IsSaving() const { return m_bSaveAndValidate; }
    bool HasFailed() const { return m_bFailed; }

    void Text(QLineEdit* edit, QString& value);
    void Text(QLabel* label, QString& value);
    // Multi-line text; lines are separated by CR LF on the member's side.
    void Text(QPlainTextEdit* edit, QString& value);
    // A decimal integer; on saving, text that is not one warns "Enter an integer.".
    void Int(QLineEdit* edit, int& value);
    // Range check of the number just read; warns "Enter an integer between %1 and %2.".
    void MinMax(int value, int min, int max);
    void Check(QAbstractButton* box, int& value);
    // Index of the selected item, -1 for none.
    void ComboIndex(QComboBox* combo, int& index);

private:
    // Warns, puts the focus back into the box with its text selected, and
    // stops the exchange.
    void Fail(const QString& message);

    PropertyPage* m_pPage;
    QLineEdit* m_pLastEdit = nullptr;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

// A page of a PropertySheet that can also run on its own as a modal dialog.
// Its controls and its members meet only through DoDataExchange.
class PropertyPage : public QDialog
{
    Q_OBJECT

public:
    explicit PropertyPage(QWidget* parent = nullptr);

    // Runs CreateControls and OnInitDialog once, the first time the page is
    // needed.
    void EnsureInitialized();
    bool IsInitialized() const { return m_bInitialized; }

    // true: controls -> members (stops at the first failure); false: members -> controls.
    bool UpdateData(bool saveAndValidate = true);

    virtual bool OnSetActive() { return true; }
    // Another page of the sheet became the active one.
    virtual void OnDeactivated() {}

    // Shows the page as a modal dialog; returns QDialog::Accepted or Rejected.
    int DoModal();

protected:
    // Builds the page's controls; runs once, just before OnInitDialog, so a
    // page nobody opens costs nothing. A page that builds them in its
    // constructor leaves this empty.
    virtual void CreateControls() {}
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);

    // Inside a sheet a page never closes on its own: Escape closes the whole
    // window, as its close button does. On its own it ends like any dialog.
    void done(int result) override;

private:
    bool m_bInitialized = false;
    bool m_bFitsTexts = false;
};

} // namespace platform
