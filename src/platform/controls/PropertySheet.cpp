/*
 * Builds a window with a frame of checkable tool buttons on the left, one per added page, and a
 * stack holding the pages on the right. AddPage gives page i button id i and stack index i, so a
 * click on a button reaches SetActivePage through the exclusive button group with the matching
 * index. SetActivePage initialises a page the first time it is shown, swaps the stack, then tells
 * the old page it was left and the new one it is active. Create runs OnInitDialog, which shows
 * page 0, before the hidden window is sized and centred.
 */
#include "platform/controls/PropertySheet.h"

#include "platform/controls/Accessibility.h"
#include "platform/controls/PropertyPage.h"
#include "platform/services/WorkArea.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform
{

PropertySheet::PropertySheet(const QString& caption, QWidget* parent)
    // Caption, window menu and close button; no minimise or maximise box.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pNavigation(new NavigationBar(this)), m_pNavigationLayout(new QVBoxLayout(m_pNavigation)),
      m_pNavigationButtons(new QButtonGroup(this)), m_pPages(new QStackedWidget(this))
{
    InstallAccessibleInterfaces();
    setWindowTitle(caption);
    // An Outlook-style bar: one large button per page, image above caption.
    m_pNavigation->setObjectName(QStringLiteral("navigationBar"));
    // As wide as drawn, wider where a page's name needs it.
    m_pNavigation->setMinimumWidth(kNavigationWidth);
    m_pNavigation->setFrameShape(QFrame::StyledPanel);
    m_pNavigation->setBackgroundRole(QPalette::Base);
    m_pNavigation->setAutoFillBackground(true);
    m_pNavigationLayout->setContentsMargins(2, 4, 2, 4);
    m_pNavigationLayout->setSpacing(2);
    m_pNavigationLayout->addStretch(1);
    m_pNavigationButtons->setExclusive(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_pNavigation);
    layout->addWidget(m_pPages, 1);
    // The window is held at its layout's size hint, so it cannot be resized by hand and its size
    // follows the pages it holds.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_pNavigationButtons, &QButtonGroup::idClicked, this,
            [this](int index) { SetActivePage(index); });
}

void PropertySheet::SetIconsList(const QList<QIcon>& icons)
{
    m_icons = icons;
}

void PropertySheet::AddPage(PropertyPage* page)
{
    const int index = m_pageList.size();
    m_pageList.append(page);
    // A page is a QDialog and so a top-level window by default; plain widget flags let the stack
    // embed it.
    page->setWindowFlags(Qt::Widget);
    m_pPages->addWidget(page);
    // Read by its name, without the blank a caption may start with.
    page->setAccessibleName(page->windowTitle().trimmed());
    auto* button = new NavigationTab(m_pNavigation);
    button->setObjectName(QStringLiteral("navigationPage%1").arg(index));
    button->setText(page->windowTitle()); // as the page names itself, blanks included
    // Icons are matched by index, so SetIconsList has to come before AddPage; a page with no icon
    // at its index gets an empty one.
    button->setIcon(index < m_icons.size() ? m_icons[index] : QIcon());
    button->setIconSize(QSize(kNavigationIconSize, kNavigationIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pNavigationButtons->addButton(button, index);
    // Inserting at the page's index keeps the stretch added in the constructor below every button,
    // so the buttons stay packed at the top in the order added.
    m_pNavigationLayout->insertWidget(index, button);
}

bool PropertySheet::Create()
{
    hide();
    // Runs before adjustSize so that the first page's controls exist when the window is measured.
    const bool result = OnInitDialog();
    // Centred on the screen, as a new sheet is.
    adjustSize();
    QRect frame(QPoint(), size());
    // Example: a 400 by 300 window on a work area centred at (960, 520) gets its top-left corner
    // at (760, 370).
    frame.moveCenter(GetWorkArea().center());
    move(frame.topLeft());
    return result;
}

bool PropertySheet::OnInitDialog()
{
    return SetActivePage(0);
}

int PropertySheet::GetActiveIndex() const
{
    return m_pPages->currentIndex();
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    // Any index out of range, including the -1 an empty stack reports, gives nullptr.
    return index >= 0 && index < m_pageList.size() ? m_pageList[index] : nullptr;
}

bool PropertySheet::SetActivePage(int index)
{
    PropertyPage* page = GetPage(index);
    if (page == nullptr)
        return false;
    page->EnsureInitialized();
    // Read before setCurrentWidget changes the index. The stack already shows page 0 once a page
    // is added, so a first activation of page 0 finds previous equal to page and deactivates
    // nothing.
    PropertyPage* previous = GetPage(GetActiveIndex());
    m_pPages->setCurrentWidget(page);
    if (previous != nullptr && previous != page)
        previous->OnDeactivated();
    // Keeps the bar in step when a page is chosen by code rather than by a click; the exclusive
    // group unchecks the button checked before.
    m_pNavigationButtons->button(index)->setChecked(true);
    // The page's answer is ignored: it has already become the current one.
    page->OnSetActive();
    return true;
}

} // namespace platform
