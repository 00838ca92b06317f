#pragma once

#include "platform/PropertySheet.h"

#include <QIcon>

#include <memory>

class CKindrestAboutDlg;
class KRMainSettingDlg;
class BreakRulesPage;
class KRPoemEditorDlg;
class QMenu;
class QSystemTrayIcon;
class ReminderWiring;

// The main window: the three pages behind a navigation bar, and the tray
// icon with its menu. Closing the window only hides it; "E&xit" ends the run.
class KindrestPropSheet final : public platform::PropertySheet
{
    Q_OBJECT

public:
    static constexpr const char* kTrayTooltip = "Please protected your Cervical Vertebrae and Eye";

    explicit KindrestPropSheet(QWidget* parent = nullptr);
    ~KindrestPropSheet() override;

    static QIcon ProgramIcon();

    // Hides the window, or minimises it on a desktop without a tray, where
    // a hidden window could never be reached again.
    void HideMainWindow();
    bool HasTray() const { return m_bHasTray; }
    void OnTrayOpen();
    void OnTrayAbout();
    // Ends the run: the window goes and the application's loop is told to stop.
    void OnTrayExit();

    // The tray icon's look, tooltip and menu for the state of the cycle.
    void UpdateTrayState();

    QSystemTrayIcon* GetTrayIcon() const { return m_pTrayIcon; }
    QMenu* GetTrayMenu() const { return m_pTrayMenu; }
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
    CKindrestAboutDlg* m_pAboutPage;
    // Goes before the pages, which are the window's children.
    std::unique_ptr<ReminderWiring> m_pWiring;
    QSystemTrayIcon* m_pTrayIcon = nullptr;
    QMenu* m_pTrayMenu = nullptr;
    QAction* m_pResumeAction = nullptr;
    QAction* m_pPostponeAction = nullptr;
    QIcon m_hPausedIcon;
    bool m_bPausedIconShown = false;
    bool m_bExiting = false;
    bool m_bHasTray = true;
};

// The one main window.
extern KindrestPropSheet* g_pMainSheet;
