#include "platform/controls/FormFit.h"

#include "platform/controls/FormGrowth.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QVariant>

namespace platform
{
namespace
{
// Where the form as drawn put each control, kept on the control itself.
const char* const kFormRect = "kindrestFormRect";
const char* const kFormSize = "kindrestFormSize";

QRect FormRect(QWidget* control)
{
    QVariant kept = control->property(kFormRect);
    if (!kept.isValid())
    {
        kept = control->geometry();
        control->setProperty(kFormRect, kept);
    }
    return kept.toRect();
}
} // namespace

QSize TextNeed(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
    {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap())
        {
            const int width = label->property(kFormRect).isValid()
                                  ? label->property(kFormRect).toRect().width()
                                  : label->width();
            return {-1, label->heightForWidth(width)};
        }
        return label->sizeHint();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
    {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The title and as much frame again on its right as on its left.
        return {title.right() + 1 + title.left(), -1};
    }
    if (const auto* push = qobject_cast<const QPushButton*>(control))
    {
        if (push->text().isEmpty())
            return {};
        // The text must fit where the style draws it; the style's least
        // button width is no need of the text's.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect contents =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        int width = push->width() - contents.width() +
                    push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width();
        if (!push->icon().isNull())
            width += push->iconSize().width() + 4;
        return {width, -1};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().isEmpty() ? QSize() : QSize(button->sizeHint().width(), -1);
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return {combo->sizeHint().width(), -1};
    // A composite control whose own layout holds texts (a caption, say).
    if (control->layout() != nullptr)
        for (const QWidget* part : control->findChildren<const QWidget*>())
            if (const QSize need = TextNeed(part); need.width() > 0 || need.height() > 0)
                return {control->layout()->minimumSize().width(), -1};
    return {};
}

void FitFormToText(QWidget* form)
{
    if (form->layout() != nullptr)
        return;
    QVariant formSize = form->property(kFormSize);
    if (!formSize.isValid())
    {
        // The size drawn is the form's least size; a page in a window may
        // already stand larger.
        formSize = form->minimumSize().isEmpty() ? form->size() : form->minimumSize();
        form->setProperty(kFormSize, formSize);
    }
    std::vector<QWidget*> controls;
    std::vector<FormItem> items;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (child->isWindow())
            continue;
        controls.push_back(child);
        // A control hidden on purpose moves along but claims no room.
        items.push_back({FormRect(child), child->isHidden() ? QSize() : TextNeed(child),
                         qobject_cast<QGroupBox*>(child) != nullptr});
    }
    // A label drawn running into a frame below it has room for its text only
    // above the frame's title: it is written from its top, as drawn, and
    // what it needs more pushes the frame down.
    std::vector<int> overrun(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        auto* label = qobject_cast<QLabel*>(controls[i]);
        if (label == nullptr)
            continue;
        const QRect r = items[i].rect;
        int room = r.height();
        for (const FormItem& frame : items)
        {
            const QRect f = frame.rect;
            if (frame.container && !f.contains(r) && f.top() > r.top() && f.top() <= r.bottom() &&
                f.left() <= r.right() && r.left() <= f.right())
                room = std::min(room, f.top() - r.top());
        }
        if (room == r.height())
            continue;
        overrun[i] = r.height() - room;
        items[i].rect.setHeight(room);
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    }
    const FormGeometry grown = GrowForm(items, formSize.toSize());
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        const QRect rect = grown.rects[i].adjusted(0, 0, 0, overrun[i]);
        if (controls[i]->geometry() != rect)
            controls[i]->setGeometry(rect);
    }
    if (form->minimumSize() != grown.window)
    {
        form->setMinimumSize(grown.window);
        if (form->isWindow())
            form->resize(grown.window.expandedTo(form->size()));
        else
            form->resize(grown.window);
    }
}
} // namespace platform
