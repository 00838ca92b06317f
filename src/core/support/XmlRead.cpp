#include "core/support/XmlRead.h"

#include "core/support/XmlDepth.h"
#include "platform/files/Files.h"

#include <tinyxml.h>

namespace
{
std::string DescribeRefusal(platform::ReadStatus status, std::size_t maxBytes)
{
    std::string refusal = platform::DescribeReadStatus(status);
    if (status == platform::ReadStatus::TooLarge)
        refusal += " (more than " + std::to_string(maxBytes) + " bytes)";
    return refusal;
}

// Line ends become LF, as TinyXML's own LoadFile does; like it, the text ends
// at the first NUL.
std::string XmlText(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + 8);
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i)
    {
        if (bytes[i] == '\r')
        {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        }
        else
        {
            text += bytes[i];
        }
    }
    return text;
}

bool TooDeep(const std::string& text, std::string* refusal)
{
    if (XmlNestingDepth(text.data(), text.size(), kXmlDepthLimit) <= kXmlDepthLimit)
        return false;
    if (refusal != nullptr)
        *refusal = "nested deeper than " + std::to_string(kXmlDepthLimit) + " elements";
    return true;
}

bool ParseXmlText(TiXmlDocument& document, std::string text)
{
    // TinyXML steps over a whole UTF-8 sequence after a lead byte, so a lead
    // byte at the very end would carry it past a single terminator.
    text.append(8, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}
} // namespace

bool LoadXmlDocument(TiXmlDocument& document, const std::string& path, std::size_t maxBytes,
                     std::string* refusal)
{
    std::string bytes;
    const platform::ReadStatus status = platform::ReadRegularFile(path, maxBytes, bytes);
    if (status != platform::ReadStatus::Ok)
    {
        if (refusal != nullptr && status != platform::ReadStatus::Missing)
            *refusal = DescribeRefusal(status, maxBytes);
        return false;
    }
    const std::string text = XmlText(bytes);
    return !TooDeep(text, refusal) && ParseXmlText(document, text);
}

bool ReadXmlRootName(const std::string& path, std::size_t maxBytes, std::size_t prefixBytes,
                     std::string& name)
{
    name.clear();
    std::string bytes;
    bool complete = false;
    return platform::ReadRegularFilePrefix(path, maxBytes, prefixBytes, bytes, complete) ==
               platform::ReadStatus::Ok &&
           XmlRootName(bytes, complete, name);
}

bool XmlRootName(const std::string& bytes, bool whole, std::string& name)
{
    name.clear();
    const std::string text = XmlText(bytes);
    if (TooDeep(text, nullptr))
        return false;
    TiXmlDocument document;
    if (whole)
    {
        const TiXmlElement* root =
            ParseXmlText(document, text) ? document.FirstChildElement() : nullptr;
        if (root == nullptr)
            return false;
        name = root->ValueStr();
        return true;
    }
    // The text up to the first element's start tag, that element closed at
    // once: TinyXML reads it as it reads the beginning of the file. Of the
    // scan's readings, the one TinyXML agrees with is taken.
    for (const XmlStartTag& tag : FindXmlRootStartTags(text.data(), text.size()))
    {
        std::string head = text.substr(0, tag.end);
        if (head.compare(head.size() - 2, 2, "/>") != 0)
            head += "</" + tag.name + ">";
        document.Clear();
        const TiXmlElement* root =
            ParseXmlText(document, head) ? document.FirstChildElement() : nullptr;
        if (root != nullptr && root->ValueStr() == tag.name)
        {
            name = tag.name;
            return true;
        }
    }
    return false;
}

bool LoadXmlOrKeepBackup(TiXmlDocument& document, const std::string& path, std::size_t maxBytes,
                         std::string& refusal, BackupResult& backup)
{
    refusal.clear();
    backup = BackupResult::NothingToKeep;
    // A file with nothing but a declaration or comments holds no setting at
    // all: as damaged as a broken one.
    if (LoadXmlDocument(document, path, maxBytes, &refusal) && document.RootElement() != nullptr)
        return true;
    // One typo in a hand edit must not cost every setting: keep the bytes
    // before the defaults go over them.
    backup = KeepBackupCopy(path);
    return false;
}
