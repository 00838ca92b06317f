#pragma once

#include <QString>

class QWidget;

namespace platform
{

// A window that a screen reader reads whole, as an alert: its name, then
// this text. The window's accessible name (or title) is the alert's name.
class AlertText
{
public:
    virtual QString AccessibleAlertText() const = 0;

protected:
    ~AlertText() = default;
};

// Gives our own windows and controls the roles a screen reader expects (the
// sheet a frame, its navigation page tabs, alerts with their text). Safe to
// call more than once; every control that needs it calls it.
void InstallAccessibleInterfaces();

// Names a control after the text that labels it on screen (a label, a group
// box's title), as one line without accelerator marks.
void NameAfter(QWidget* control, const QString& labelText);

} // namespace platform
