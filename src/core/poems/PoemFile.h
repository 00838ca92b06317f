#pragma once

#include <string>
#include <vector>

class Poem;
class TiXmlDocument;

constexpr const char* kDefaultPoemName = "default_poem";
constexpr const char* kDefaultPoemFileName = "default_poem.xml";

// 90 for even positions, -90 for odd ones.
int GetLineAngle(int index);

// Appends the lines of text typed in the editor: CR LF pairs separate lines,
// empty lines leave no trace. False (and a log line) when name is empty.
bool FillPoemByCString(Poem* poem, const std::string& text, const std::string& name);
// Appends every entry as a line of angle -90; false for a null poem.
bool FillPoemByStrings(Poem* poem, const char* const* lines, int count);
// The built-in default poem, written to "default_poem.xml" as well.
bool FillDefaultPoem(Poem* poem);
// The notice shown for a poem file that cannot be read; nothing is written.
bool FillMissingPoem(Poem* poem);

// Writes the poem to its file; false when the file could not be written, with
// the system's reason in error when given.
bool SavePoem(const Poem& poem, std::string* error = nullptr);
// Loads the poem file of that name from the program directory. A file that
// cannot be read gives a built-in poem (and, for the default poem, a new
// file). False only when the file parses but holds no element.
bool LoadPoem(Poem* poem, const std::string& fileName);
// A poem file read a while before its poem is shown: nothing is logged or
// written at the reading.
struct PoemReadAhead
{
    // False when the load has a file to write (the default poem afresh, a
    // damaged one's copy): the poem holds the default poem's lines, and the
    // load is to be done for real when the poem is shown.
    bool complete = true;
    // What LoadPoem would have logged, for the time of showing.
    std::vector<std::string> logLines;
};
PoemReadAhead ReadPoemAhead(Poem* poem, const std::string& fileName);

// Appends the lines of a parsed poem document; false when it has no element.
bool ReadPoemDocument(Poem* poem, const TiXmlDocument& document);
