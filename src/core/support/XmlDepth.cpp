#include "core/support/XmlDepth.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace
{
// Bytes TinyXML takes as one character in UTF-8 mode, after their lead byte.
int Utf8Length(unsigned char c)
{
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 1;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// TinyXML counts every byte from 127 up as a letter.
bool IsNameStart(unsigned char c)
{
    return c >= 127 || std::isalpha(c) != 0 || c == '_';
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || std::isdigit(c) != 0 || c == '-' || c == '.' || c == ':';
}

bool StartsWith(const char* p, const char* end, const char* what, bool ignoreCase = false)
{
    const std::size_t n = std::strlen(what);
    if (static_cast<std::size_t>(end - p) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
    {
        const char a =
            ignoreCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(p[i]))) : p[i];
        if (a != what[i])
            return false;
    }
    return true;
}

class Scanner
{
public:
    Scanner(const char* begin, const char* end, bool utf8, int stopAbove)
        : m_p(begin), m_end(end), m_bUtf8(utf8), m_nStop(stopAbove)
    {
    }

    // Makes Run stop once the first top-level element's start tag is read.
    void StopAtRoot() { m_bStopAtRoot = true; }
    // Where that start tag ends (past its '>'), or null when none was read whole.
    const char* RootTagEnd() const { return m_pRootTagEnd; }
    std::string RootName() const { return std::string(m_pRootName, m_nRootNameLength); }

    // Scans the top level, as the document parser does. declarationEnd
    // receives where the first top-level declaration ends (TinyXML picks its
    // encoding there), or null.
    int Run(const char** declarationEnd)
    {
        bool sawDeclaration = false;
        while (Ok() && !TooDeep() && !(m_bStopAtRoot && m_pRootTagEnd != nullptr))
        {
            SkipSpace();
            if (!Ok() || *m_p != '<')
                break; // the document parser stops at text outside the root
            const bool declaration = StartsWith(m_p, m_end, "<?xml", true);
            if (!Node())
                break;
            if (declaration && !sawDeclaration)
            {
                sawDeclaration = true;
                if (declarationEnd != nullptr)
                    *declarationEnd = m_p;
            }
        }
        return m_nMax;
    }

private:
    bool Ok() const { return m_p < m_end && *m_p != '\0'; }
    bool TooDeep() const { return m_nMax > m_nStop; }
    void SkipSpace()
    {
        while (Ok())
        {
            // In UTF-8 mode TinyXML skips byte order marks (and two
            // non-characters) as white space.
            if (m_bUtf8 &&
                (StartsWith(m_p, m_end, "\xEF\xBB\xBF") || StartsWith(m_p, m_end, "\xEF\xBF\xBE") ||
                 StartsWith(m_p, m_end, "\xEF\xBF\xBF")))
                m_p += 3;
            else if (IsSpace(*m_p))
                ++m_p;
            else
                break;
        }
    }

    // One character of text or of a quoted value.
    void StepChar()
    {
        const int length = m_bUtf8 ? Utf8Length(static_cast<unsigned char>(*m_p)) : 1;
        m_p += std::min<std::ptrdiff_t>(length, m_end - m_p);
    }

    void SkipPast(const char* marker)
    {
        while (Ok() && !StartsWith(m_p, m_end, marker))
            ++m_p;
        if (Ok())
            m_p += std::strlen(marker);
    }

    // A node at m_p, which is '<'. False where TinyXML would stop with an error.
    bool Node()
    {
        if (StartsWith(m_p, m_end, "<?xml", true))
            return Declaration();
        if (StartsWith(m_p, m_end, "<!--"))
        {
            m_p += 4;
            SkipPast("-->");
            return true;
        }
        if (StartsWith(m_p, m_end, "<![CDATA["))
        {
            m_p += 9;
            SkipPast("]]>");
            return true;
        }
        if (m_end - m_p > 1 && IsNameStart(static_cast<unsigned char>(m_p[1])))
            return Element();
        // Anything else is read up to the next '>' and kept as it is.
        while (Ok() && *m_p != '>')
            ++m_p;
        if (Ok())
            ++m_p;
        return true;
    }

    bool Declaration()
    {
        m_p += 5;
        while (Ok())
        {
            if (*m_p == '>')
            {
                ++m_p;
                return true;
            }
            SkipSpace();
            if (StartsWith(m_p, m_end, "version", true) ||
                StartsWith(m_p, m_end, "encoding", true) ||
                StartsWith(m_p, m_end, "standalone", true))
            {
                if (!Attribute())
                    return false;
            }
            else
            {
                while (Ok() && *m_p != '>' && !IsSpace(*m_p))
                    ++m_p;
            }
        }
        return false;
    }

    bool Name()
    {
        if (!Ok() || !IsNameStart(static_cast<unsigned char>(*m_p)))
            return false;
        while (Ok() && IsNameChar(static_cast<unsigned char>(*m_p)))
            ++m_p;
        return true;
    }

    bool Attribute()
    {
        SkipSpace();
        if (!Name())
            return false;
        SkipSpace();
        if (!Ok() || *m_p != '=')
            return false;
        ++m_p;
        SkipSpace();
        if (!Ok())
            return false;
        if (*m_p == '"' || *m_p == '\'')
        {
            const char quote = *m_p++;
            while (Ok() && *m_p != quote)
                StepChar();
            if (Ok())
                ++m_p;
            return Ok();
        }
        while (Ok() && !IsSpace(*m_p) && *m_p != '/' && *m_p != '>')
        {
            if (*m_p == '"' || *m_p == '\'')
                return false;
            ++m_p;
        }
        return true;
    }

    bool Element()
    {
        const bool root = m_nDepth == 0 && m_pRootName == nullptr;
        ++m_p;
        SkipSpace(); // TinyXML allows white space (and, in UTF-8, a byte order mark) here
        const char* name = m_p;
        if (!Name())
            return false;
        if (root)
        {
            m_pRootName = name;
            m_nRootNameLength = static_cast<std::size_t>(m_p - name);
        }
        while (Ok())
        {
            SkipSpace();
            if (!Ok())
                return false;
            if (*m_p == '/')
            {
                ++m_p;
                if (!Ok() || *m_p != '>')
                    return false;
                ++m_p;
                if (root)
                    m_pRootTagEnd = m_p;
                return true;
            }
            if (*m_p == '>')
            {
                ++m_p;
                if (root)
                {
                    m_pRootTagEnd = m_p;
                    if (m_bStopAtRoot)
                        return true;
                }
                return Content();
            }
            if (!Attribute())
                return false;
        }
        return false;
    }

    // The inside of an element, up to and including its end tag.
    bool Content()
    {
        ++m_nDepth;
        m_nMax = std::max(m_nMax, m_nDepth);
        while (Ok() && !TooDeep())
        {
            SkipSpace();
            if (!Ok())
                break;
            if (*m_p != '<')
            {
                while (Ok() && *m_p != '<')
                    StepChar();
                continue;
            }
            if (StartsWith(m_p, m_end, "</"))
            {
                --m_nDepth;
                while (Ok() && *m_p != '>')
                    ++m_p;
                if (!Ok())
                    return false;
                ++m_p;
                return true;
            }
            if (!Node())
                return false;
        }
        return false;
    }

    const char* m_p;
    const char* m_end;
    bool m_bUtf8;
    int m_nStop;
    int m_nDepth = 0;
    int m_nMax = 0;
    bool m_bStopAtRoot = false;
    const char* m_pRootName = nullptr;
    std::size_t m_nRootNameLength = 0;
    const char* m_pRootTagEnd = nullptr;
};

bool StartsWithByteOrderMark(const char* text, std::size_t size)
{
    return size >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
           static_cast<unsigned char>(text[1]) == 0xBB &&
           static_cast<unsigned char>(text[2]) == 0xBF;
}
} // namespace

int XmlNestingDepth(const char* text, std::size_t size, int stopAbove)
{
    const char* end = text + size;
    // TinyXML reads byte by byte until the first declaration names the
    // encoding, then either byte by byte or in UTF-8 steps; a byte order mark
    // means UTF-8 from the start. Both readings are counted, the deeper wins.
    const char* declarationEnd = nullptr;
    int depth = Scanner(text, end, false, stopAbove).Run(&declarationEnd);
    const char* utf8From = StartsWithByteOrderMark(text, size) ? text + 3 : declarationEnd;
    if (utf8From != nullptr && depth <= stopAbove)
        depth = std::max(depth, Scanner(utf8From, end, true, stopAbove).Run(nullptr));
    return depth;
}

std::vector<XmlStartTag> FindXmlRootStartTags(const char* text, std::size_t size)
{
    const char* end = text + size;
    std::vector<XmlStartTag> tags;
    const auto take = [&](const Scanner& scanner)
    {
        if (scanner.RootTagEnd() == nullptr)
            return;
        tags.push_back({static_cast<std::size_t>(scanner.RootTagEnd() - text), scanner.RootName()});
    };
    const char* declarationEnd = nullptr;
    Scanner bytes(text, end, false, std::numeric_limits<int>::max());
    bytes.StopAtRoot();
    bytes.Run(&declarationEnd);
    take(bytes);
    const char* utf8From = StartsWithByteOrderMark(text, size) ? text + 3 : declarationEnd;
    if (utf8From != nullptr)
    {
        Scanner utf8(utf8From, end, true, std::numeric_limits<int>::max());
        utf8.StopAtRoot();
        utf8.Run(nullptr);
        take(utf8);
    }
    return tags;
}
