#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace platform
{

// The caption of the boxes the program shows on its own: the application
// title, with its trailing blank.
constexpr const char* kDefaultCaption = "Kindrest ";

enum class MessageIcon
{
    None,
    Information,
    Exclamation,
    Question,
    Stop,
};

enum class MessageButtons
{
    Ok,
    OkCancel,
};

enum MessageResult
{
    IdOk = 1,
    IdCancel = 2,
};

struct MessageBoxRequest
{
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// A modal message box; returns IdOk or IdCancel.
// Makes a dialog modal to its owner window only (none for a dialog without
// one) and keeps it above the program's topmost windows.
void KeepModalToOwner(QDialog* dialog);

int MessageBox(QWidget* parent, const QString& text, const QString& caption = kDefaultCaption,
               MessageIcon icon = MessageIcon::Exclamation,
               MessageButtons buttons = MessageButtons::Ok);

// The open-file dialog starting from a path; nothing when cancelled.
std::optional<QString> GetOpenFileName(QWidget* parent, const QString& start);

// The full colour dialog; nothing when cancelled.
std::optional<QColor> GetColor(QWidget* parent, const QColor& initial);

// Tests answer the modal dialogs instead of a person. An unset function
// shows the real dialog.
struct DialogAnswerers
{
    std::function<int(const MessageBoxRequest&)> messageBox;
    std::function<std::optional<QString>(const QString& start)> openFileName;
    std::function<std::optional<QColor>(const QColor& initial)> color;
};
void SetDialogAnswerers(const DialogAnswerers& answerers);

} // namespace platform
