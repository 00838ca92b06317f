/*
 * Holds one line's text and angle. GetWideText decodes the text from the local 8-bit encoding into
 * one buffer shared by every line, so each call overwrites what the previous call returned.
 */
#include "core/poems/PoemLine.h"

#include <QString>

#include <algorithm>

namespace
{
char16_t g_wideText[PoemLine::kWideBufferSize];
}

PoemLine::PoemLine(const char* text, int angle)
{
    Set(text, angle);
}

void PoemLine::Set(const char* text, int angle)
{
    if (text == nullptr)
    {
        // The angle is left as it was, which lets ReadPoemDocument reuse one line for elements
        // without text.
        m_strText = " ";
        return;
    }
    m_strText = text;
    m_nAngle = angle;
}

const char16_t* PoemLine::GetWideText() const
{
    const QString decoded =
        QString::fromLocal8Bit(m_strText.data(), static_cast<qsizetype>(m_strText.size()));
    // One unit is kept for the terminator: a line that decodes to 2000 units gives 1023.
    qsizetype count = std::min<qsizetype>(decoded.size(), kWideBufferSize - 1);
    // Never keep the first half of a surrogate pair alone.
    if (count > 0 && count < decoded.size() && decoded.at(count - 1).isHighSurrogate())
        --count;
    std::copy_n(reinterpret_cast<const char16_t*>(decoded.utf16()), count, g_wideText);
    g_wideText[count] = u'\0';
    return g_wideText;
}
