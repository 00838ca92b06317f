/*
 * Gives screen readers roles for this program's own widgets through a factory that Qt consults
 * when it builds an accessible interface. Any widget implementing AlertText becomes an alert,
 * whose text interface reads AccessibleAlertText. The property sheet, its navigation bar and its
 * tabs are matched by class name and get the window, page tab list and page tab roles. NameAfter
 * turns a label's caption into a control's accessible name.
 */
#include "platform/controls/Accessibility.h"

#include "platform/controls/PropertySheet.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace platform
{
namespace
{
// An alert window: its name, and its whole content as one read-only text.
class AlertAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    AlertAccessible(QWidget* window, const AlertText* source)
        : QAccessibleWidget(window, QAccessible::AlertMessage), m_pSource(source)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Screen readers reach the text through this cast; every other interface comes from the
        // base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Text();
        // A negative or too large end means the end of the text: for "Hello", text(1, -1) gives
        // "ello" and text(3, 2) gives nothing.
        if (endOffset < 0 || endOffset > all.size())
            endOffset = all.size();
        if (startOffset < 0 || startOffset >= endOffset)
            return QString();
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return Text().size(); }

    // Nothing in it is selected, edited or placed by character.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // One run that covers the whole text and has no attributes.
        return QString();
    }

private:
    QString Text() const { return m_pSource->AccessibleAlertText(); }

    const AlertText* m_pSource;
};

// The navigation bar's buttons are page tabs: pressing one (or selecting it)
// shows its page.
class PageTabAccessible final : public QAccessibleWidget
{
public:
    explicit PageTabAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PageTab)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text().trimmed(); // the pages' captions may start with a blank
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        // Selected follows the checked button, so the current page's tab reads as selected.
        state.selected = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
        {
            // A disabled tab ignores the press.
            if (Button()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The AlertText test comes first, so such a widget is an alert whatever its class name.
    if (const auto* alert = dynamic_cast<const AlertText*>(object))
        return new AlertAccessible(widget, alert);
    if (className == QLatin1String("platform::PropertySheet"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("platform::NavigationBar"))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className == QLatin1String("platform::NavigationTab"))
        return new PageTabAccessible(static_cast<QAbstractButton*>(widget));
    // Null leaves the object to Qt's own interfaces.
    return nullptr;
}
} // namespace

void InstallAccessibleInterfaces()
{
    // A function-local static runs the lambda once, so the factory is installed once however often
    // this is called.
    static const bool installed = []
    {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NameAfter(QWidget* control, const QString& labelText)
{
    // simplified folds line breaks and runs of spaces into single spaces, so a two-line label
    // yields a one-line name.
    QString name = labelText.simplified();
    // A doubled ampersand stands for one literal ampersand, and the \x01 marker keeps it while the
    // single accelerator marks are removed: "Save && &Close" becomes "Save & Close".
    name.replace(QLatin1String("&&"), QLatin1String("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    control->setAccessibleName(name);
}

} // namespace platform
