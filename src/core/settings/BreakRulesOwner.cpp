/*
 * Loads the rules once, lazily, and signals each save.
 */
#include "core/settings/BreakRulesOwner.h"

const BreakRules& BreakRulesOwner::Rules()
{
    if (!m_bLoaded)
    {
        m_bLoaded = true;
        m_rules.Load();
    }
    return m_rules;
}

bool BreakRulesOwner::Save(const BreakRules& rules)
{
    // Marked as loaded so that a later Rules() call never rereads the file over these rules.
    m_bLoaded = true;
    m_rules = rules;
    const bool saved = m_rules.Save();
    emit changed();
    return saved;
}
