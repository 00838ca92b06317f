/*
 * Forwards a repeating QTimer's timeouts as the cycle's minute tick.
 */
#include "core/cycle/MinuteTimer.h"

QtMinuteTimer::QtMinuteTimer(QObject* parent) : MinuteTimer(parent)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &MinuteTimer::timeout);
}
