#pragma once

// The poems compiled into the program: the default poem, written to
// "default_poem.xml" whenever that file is needed and missing, and the notice
// shown for a poem file that cannot be read.
constexpr int kDefaultPoemLineCount = 25;
constexpr int kMissingPoemLineCount = 15;

extern const char* const DefaultPoemLines[kDefaultPoemLineCount];
extern const char* const MissingPoemLines[kMissingPoemLineCount];
