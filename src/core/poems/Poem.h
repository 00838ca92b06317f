#pragma once

#include "core/poems/PoemLine.h"

#include <string>
#include <vector>

// A named, ordered list of lines; its file is name + ".xml" in the program
// directory.
class Poem final
{
public:
    bool SetName(const std::string& name);
    // The file name up to its last '.', or the whole name without one.
    void SetNameFromFileName(const std::string& fileName);
    const std::string& GetName() const { return m_strName; }
    std::string GetFilePath() const;

    bool AddLine(const PoemLine& line);
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // Null when index is not below the count.
    PoemLine* GetLine(int index);
    const PoemLine* GetLine(int index) const;

private:
    std::string m_strName;
    std::vector<PoemLine> m_lines;
};
