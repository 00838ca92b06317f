/*
 * Keeps a poem's name and its lines in order. The name alone gives the file's path, and each line
 * is reached by index with a bounds check.
 */
#include "core/poems/Poem.h"

#include "core/support/Helpers.h"
#include "platform/files/ProgramPaths.h"

bool Poem::SetName(const std::string& name)
{
    m_strName = name;
    return true;
}

void Poem::SetNameFromFileName(const std::string& fileName)
{
    // With no dot, rfind gives npos and substr keeps the whole name; "a.b.xml" becomes "a.b".
    m_strName = fileName.substr(0, fileName.rfind('.'));
}

std::string Poem::GetFilePath() const
{
    return GetDataDirectory() + m_strName + ".xml";
}

bool Poem::AddLine(const PoemLine& line)
{
    m_lines.push_back(line);
    return true;
}

PoemLine* Poem::GetLine(int index)
{
    if (index < 0 || index >= GetLineCount())
        return nullptr;
    return &m_lines[static_cast<std::size_t>(index)];
}

const PoemLine* Poem::GetLine(int index) const
{
    // Reuses the bounds check of the non-const overload; the pointer it finds goes back out as
    // const.
    return const_cast<Poem*>(this)->GetLine(index);
}
