#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QToolButton>
#include <QWidget>

class QButtonGroup;
class QVBoxLayout;
class QStackedWidget;

namespace platform
{

class PropertyPage;

// The sheet's navigation bar and its buttons, told apart from other frames
// and buttons so that assistive technology sees page tabs.
class NavigationBar final : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;
};

class NavigationTab final : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};

// A window of pages chosen from a vertical bar of large icons with captions
// (the pages' window titles), instead of tabs.
class PropertySheet : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNavigationWidth = 100;
    static constexpr int kNavigationIconSize = 32;

    explicit PropertySheet(const QString& caption, QWidget* parent = nullptr);

    // Page i shows image i of the list.
    void SetIconsList(const QList<QIcon>& icons);
    void AddPage(PropertyPage* page);

    // Builds the window, hidden, and initialises it through OnInitDialog.
    bool Create();

    int GetActiveIndex() const;
    PropertyPage* GetPage(int index) const;
    bool SetActivePage(int index);

protected:
    // Initialises the first page; overrides call this first.
    virtual bool OnInitDialog();

private:
    NavigationBar* m_pNavigation;
    QVBoxLayout* m_pNavigationLayout;
    QButtonGroup* m_pNavigationButtons;
    QStackedWidget* m_pPages;
    QList<PropertyPage*> m_pageList;
    QList<QIcon> m_icons;
};

} // namespace platform
