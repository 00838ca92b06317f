#include "core/control/Duration.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{
// More digits than this cannot be a duration we take, and fewer never overflow.
constexpr int kMaxDigits = 9;

bool Fail(std::string* error, const QString& text, const char* why)
{
    if (error != nullptr)
        *error = QCoreApplication::translate("Duration", "bad duration '%1': %2")
                     .arg(text, QCoreApplication::translate("Duration", why))
                     .toStdString();
    return false;
}
} // namespace

bool ParseDuration(const QString& text, int* minutes, std::string* error)
{
    // Anchored at the very end: "$" would also take a line's end before it.
    static const QRegularExpression form(
        QStringLiteral("\\A(?:(?:(\\d+)h)?(?:(\\d+)m)?|(\\d+))\\z"));
    const QRegularExpressionMatch match = form.match(text);
    if (text.isEmpty() || !match.hasMatch())
        return Fail(error, text,
                    QT_TRANSLATE_NOOP("Duration", "use 30m, 1h, 1h30m or 90 (minutes)"));
    // Leading zeros add nothing to a number, nor to its count of digits.
    const auto significant = [](QString digits)
    {
        while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
            digits.remove(0, 1);
        return digits;
    };
    const QString hours = significant(match.captured(1));
    const QString mins = significant(match.hasCaptured(3) ? match.captured(3) : match.captured(2));
    if (hours.size() > kMaxDigits || mins.size() > kMaxDigits)
        return Fail(error, text, QT_TRANSLATE_NOOP("Duration", "longer than a year"));
    const qint64 total = 60LL * hours.toLongLong() + mins.toLongLong();
    if (total < 1)
        return Fail(error, text, QT_TRANSLATE_NOOP("Duration", "at least one minute"));
    if (total > kMaxDurationMinutes)
        return Fail(error, text, QT_TRANSLATE_NOOP("Duration", "longer than a year"));
    *minutes = static_cast<int>(total);
    return true;
}
