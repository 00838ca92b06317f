/*
 * Routes the program's modal dialogs (message box, open-file, colour) either to a test's answerer
 * in g_answerers or, when that answerer is unset, to the real Qt dialog. Answerers are looked up
 * on every call, so SetDialogAnswerers takes effect from the next dialog on. A cancelled dialog
 * comes back as IdCancel or std::nullopt.
 */
#include "platform/controls/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform
{
namespace
{
// Holds empty functions until SetDialogAnswerers is called, so each dialog starts out as the real
// one.
DialogAnswerers g_answerers;

// Exclamation maps to Qt's Warning and Stop to Critical; None and any unlisted value give NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon)
    {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void KeepModalToOwner(QDialog* dialog)
{
    // Blocks only its owner's window, never a reminder that is showing or
    // the tray menu; and stays above the reminder, which is topmost.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
               MessageButtons buttons)
{
    // The answerer's return is passed through as it is, with no check that it is IdOk or IdCancel.
    if (g_answerers.messageBox)
        return g_answerers.messageBox({text, caption, icon, buttons});

    QMessageBox box(ToQtIcon(icon), caption, text,
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok,
                    parent);
    KeepModalToOwner(&box);
    // Any way of closing other than the Ok button, Escape included, reads as IdCancel.
    return box.exec() == QMessageBox::Ok ? IdOk : IdCancel;
}

std::optional<QString> GetOpenFileName(QWidget* parent, const QString& start)
{
    if (g_answerers.openFileName)
        return g_answerers.openFileName(start);
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), start);
    // Qt's dialog gives an empty string on cancel, so an empty choice counts as no choice.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QColor> GetColor(QWidget* parent, const QColor& initial)
{
    if (g_answerers.color)
        return g_answerers.color(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // Qt's colour dialog gives an invalid colour on cancel.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void SetDialogAnswerers(const DialogAnswerers& answerers)
{
    // The whole set is replaced: an answerer left empty in the new set turns back into the real
    // dialog.
    g_answerers = answerers;
}

} // namespace platform
