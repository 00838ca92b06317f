#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How deep TinyXML would nest elements when parsing text, found without
// parsing it. TinyXML parses nested elements by recursion, so a deep file
// overflows the stack; this scan runs first and follows TinyXML's own reading
// (quotes, comments, CDATA, declarations, and its UTF-8 stepping, which can
// swallow a '<' after a stray lead byte), so the figure is never below the
// depth TinyXML reaches. The scan stops once the depth exceeds stopAbove.
int XmlNestingDepth(const char* text, std::size_t size, int stopAbove);

struct XmlStartTag
{
    std::size_t end; // just past its '>'
    std::string name;
};

// Where the start tag of the first top-level element ends, and its name, read
// as the scan above reads: once byte by byte and once in UTF-8 steps from a
// byte order mark or the first declaration on, as TinyXML may read it. Each
// reading that finds the tag whole gives one entry; TinyXML itself has the
// last word on which is right.
std::vector<XmlStartTag> FindXmlRootStartTags(const char* text, std::size_t size);
