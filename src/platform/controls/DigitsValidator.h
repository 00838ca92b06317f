#pragma once

#include <QValidator>

namespace platform
{

// A number box's validator that lets digits alone in (0-9, any number of
// them, none too). A regular expression would do the same, but it is
// compiled when the box's first text is set, at start, and its engine then
// stays loaded in a program that only waits.
class DigitsValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace platform
