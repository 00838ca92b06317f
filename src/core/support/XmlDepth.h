#pragma once

#include <cstddef>

// How deep TinyXML would nest elements when parsing text, found without
// parsing it. TinyXML parses nested elements by recursion, so a deep file
// overflows the stack; this scan runs first and follows TinyXML's own reading
// (quotes, comments, CDATA, declarations, and its UTF-8 stepping, which can
// swallow a '<' after a stray lead byte), so the figure is never below the
// depth TinyXML reaches. The scan stops once the depth exceeds stopAbove.
int XmlNestingDepth(const char* text, std::size_t size, int stopAbove);
