#pragma once

#include <string>

// One line of a poem: its text (narrow, as typed), the angle recorded for it
// in the poem file, and the drawn length the poem window measures.
class PoemLine final
{
public:
    // Wide text is handed out in one shared buffer of this many 16-bit units.
    static constexpr int kWideBufferSize = 1024;

    PoemLine() = default;
    PoemLine(const char* text, int angle);

    // A null text means "no text here": the line shows one space and keeps
    // the angle it had.
    void Set(const char* text, int angle);

    const std::string& GetText() const { return m_strText; }
    int GetAngle() const { return m_nAngle; }
    // The text decoded into the shared buffer (at most kWideBufferSize - 1
    // units, never splitting a character); valid until the next call.
    const char16_t* GetWideText() const;

    int GetLayoutLength() const { return m_nLayoutLength; }
    void SetLayoutLength(int length) { m_nLayoutLength = length; }

private:
    int m_nAngle = 0;
    std::string m_strText;
    int m_nLayoutLength = 0;
};
