#pragma once

#include "platform/controls/PropertySheet.h"

#include <QIcon>

#include <memory>

class CKindrestAboutDlg;
class KRMainSettingDlg;
class BreakRulesPage;
class KRPoemEditorDlg;
class QMenu;
class QSystemTrayIcon;
class ReminderWiring;
class StatisticsPage;
class TrayControl;

// The main window: its pages behind a navigation bar, and the tray
// icon, whose menu and look TrayControl keeps. Closing the window only hides
// it; "E&xit" ends the run.
class KindrestPropSheet final : public platform::PropertySheet
{
    Q_OBJECT

public:
    static constexpr const char* kTrayTooltip =
        QT_TRANSLATE_NOOP("KindrestPropSheet", "Please protected your Cervical Vertebrae and Eye");

    explicit KindrestPropSheet(QWidget* parent = nullptr);
    ~KindrestPropSheet() override;

    static QIcon ProgramIcon();
    static QString TrayTooltip() { return tr(kTrayTooltip); }

    // Hides the window, or minimises it on a desktop without a tray, where
    // a hidden window could never be reached again.
    void HideMainWindow();
    bool HasTray() const { return m_bHasTray; }
    void OnTrayOpen();
    void OnTrayAbout();
    // Ends the run: the window goes and the application's loop is told to stop.
    void OnTrayExit();

    QSystemTrayIcon* GetTrayIcon() const { return m_pTrayIcon; }
    TrayControl* GetTrayControl() const { return m_pTrayControl; }
    QMenu* GetTrayMenu() const;
    KRMainSettingDlg* GetMainSettingPage() const { return m_pMainSettingPage; }
    ReminderWiring* GetWiring() const { return m_pWiring.get(); }

protected:
    bool OnInitDialog() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QIcon m_hIcon;
    KRMainSettingDlg* m_pMainSettingPage;
    KRPoemEditorDlg* m_pPoemEditorPage;
    BreakRulesPage* m_pBreakRulesPage;
    StatisticsPage* m_pStatisticsPage;
    CKindrestAboutDlg* m_pAboutPage;
    TrayControl* m_pTrayControl = nullptr;
    // Goes before the pages, which are the window's children.
    std::unique_ptr<ReminderWiring> m_pWiring;
    QSystemTrayIcon* m_pTrayIcon = nullptr;
    bool m_bExiting = false;
    bool m_bHasTray = true;
};

// The one main window.
extern KindrestPropSheet* g_pMainSheet;
