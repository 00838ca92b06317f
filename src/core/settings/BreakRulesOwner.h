#pragma once

#include "core/settings/BreakRules.h"

#include <QObject>

// Holds the break rules for the run: their file is read once, at the first
// use, and each save says so with changed() for whoever applies them.
class BreakRulesOwner final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const BreakRules& Rules();
    // Takes the rules for the run and writes their file; they stay taken
    // (and changed() comes) even when the file could not be written.
    bool Save(const BreakRules& rules);

signals:
    void changed();

private:
    BreakRules m_rules;
    bool m_bLoaded = false;
};
