#pragma once

#include "core/control/ControlStatus.h"

#include <QString>

class ReminderCycle;

// The cycle's state by name, as the bus and the command line tell it:
// "counting" unless a row of the state table applies.
QString CycleStateName(const ReminderCycle& cycle);
// Everything the running program tells of its cycle.
ControlStatus StatusOfCycle(const ReminderCycle& cycle);
