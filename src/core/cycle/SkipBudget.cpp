/*
 * Keeps today's count of breaks closed early and decides whether a break may close before its end.
 * Each query while on goes through RenewOnNewDay. It loads the file once and restarts the count
 * when the wall-clock date differs from the stored day. UseSkip writes the day and count back
 * after each skip.
 */
#include "core/cycle/SkipBudget.h"

#include "core/support/FileWrite.h"
#include "core/support/XmlRead.h"
#include "platform/files/ProgramPaths.h"

#include <QFileInfo>

#include <tinyxml.h>

#include <algorithm>

namespace
{
// A record of two values: far smaller than this.
constexpr std::size_t kFileLimit = 4 * 1024;
// More spent than any budget allows is no count of ours.
constexpr int kMostUsed = 1000;
} // namespace

std::string SkipBudget::FilePath()
{
    return GetDataDirectory() + kFileName;
}

void SkipBudget::SetRules(bool on, int skipsADay)
{
    m_bOn = on;
    m_nPerDay = std::max(0, skipsADay);
}

void SkipBudget::LoadOnce()
{
    // m_bLoaded is set before the checks, so a bad or missing file is read only once and the
    // budget then starts whole.
    if (m_bLoaded || m_strFile.empty())
        return;
    m_bLoaded = true;
    // Anything but a sound record of ours is no count: the budget is whole.
    // A link is not ours, whatever it points to.
    TiXmlDocument document;
    if (QFileInfo(QString::fromLocal8Bit(m_strFile.c_str())).isSymLink() ||
        !LoadXmlDocument(document, m_strFile, kFileLimit))
        return;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr || std::string(root->Value()) != "SkipsSpent")
        return;
    const char* day = root->Attribute("day");
    int used = -1;
    // A missing day, an unreadable count or a count outside 0 to kMostUsed rejects the whole
    // record.
    if (day == nullptr || root->QueryIntAttribute("count", &used) != TIXML_SUCCESS || used < 0 ||
        used > kMostUsed)
        return;
    const QDate date = QDate::fromString(QString::fromLatin1(day), Qt::ISODate);
    if (!date.isValid())
        return;
    m_day = date;
    m_nUsed = used;
}

void SkipBudget::RenewOnNewDay()
{
    LoadOnce();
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
    // While off, SkipsLeft gives none, which counts as 1 here, so the break may close. Once the
    // budget is spent, with lifeMs 180,000 a poem may close from 90,000 ms and an eye break only
    // at 180,000.
    if (SkipsLeft().value_or(1) > 0)
        return true;
    if (kind == Kind::EyeBreak)
        return elapsedMs >= lifeMs;
    return 2 * elapsedMs >= lifeMs;
}

bool SkipBudget::UseSkip(std::string* error)
{
    if (!m_bOn)
        return true;
    RenewOnNewDay();
    // The skip counts in memory even when there is no file or the file cannot be written.
    ++m_nUsed;
    if (m_strFile.empty() || !m_day.isValid())
        return true;
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("SkipsSpent");
    root->SetAttribute("day", m_day.toString(Qt::ISODate).toStdString());
    root->SetAttribute("count", std::min(m_nUsed, kMostUsed));
    document.LinkEndChild(root);
    return SaveXmlDocument(document, m_strFile, error);
}
