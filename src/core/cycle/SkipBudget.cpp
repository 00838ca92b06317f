#include "core/cycle/SkipBudget.h"

#include <algorithm>

void SkipBudget::SetRules(bool on, int skipsADay)
{
    m_bOn = on;
    m_nPerDay = std::max(0, skipsADay);
}

void SkipBudget::RenewOnNewDay()
{
    const QDate today = m_clock ? m_clock().date() : QDate();
    if (today != m_day)
    {
        m_day = today;
        m_nUsed = 0;
    }
}

std::optional<int> SkipBudget::SkipsLeft()
{
    if (!m_bOn)
        return std::nullopt;
    RenewOnNewDay();
    return std::max(0, m_nPerDay - m_nUsed);
}

bool SkipBudget::MayClose(Kind kind, qint64 elapsedMs, qint64 lifeMs)
{
    if (SkipsLeft().value_or(1) > 0)
        return true;
    if (kind == Kind::EyeBreak)
        return elapsedMs >= lifeMs;
    return 2 * elapsedMs >= lifeMs;
}

void SkipBudget::UseSkip()
{
    if (!m_bOn)
        return;
    RenewOnNewDay();
    ++m_nUsed;
}
