// The nesting scan must never report less than TinyXML really nests: every
// text the scan lets through is parsed, and the tree's depth is compared.
// And a file whose first element the whole parse finds has that element
// found from the text up to its start tag, as the poem list finds it.
#include "core/support/XmlRead.h"
#include "core/support/XmlDepth.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
int TreeDepth(const TiXmlNode* root)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> pending{{root, 0}};
    while (!pending.empty())
    {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->ToElement() != nullptr && depth > deepest)
            deepest = depth;
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
            pending.emplace_back(child, depth + (node->ToElement() != nullptr ? 1 : 0));
    }
    return deepest;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr int kLimit = 64;
    const int scanned = XmlNestingDepth(bytes.data(), bytes.size(), kLimit);
    if (scanned > kLimit)
        return 0;
    std::string text = bytes;
    text.append(8, '\0');
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    // An element nested n deep in a parent's content counts n; a leaf has no
    // content of its own.
    if (TreeDepth(&document) > scanned)
        std::abort();
    // Read as the program reads a file: whole, and only up to the first
    // element's start tag. Whatever the whole file gives, the start gives.
    std::string whole;
    std::string start;
    if (XmlRootName(bytes, true, whole) && (!XmlRootName(bytes, false, start) || start != whole))
        std::abort();
    return 0;
}
