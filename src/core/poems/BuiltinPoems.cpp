/*
 * The two poems built into the program, as fixed-size arrays of narrow strings whose sizes come
 * from the header's counts. An array given more entries than its count does not compile.
 * FillPoemByStrings appends these entries in order, every one at angle -90.
 */
#include "core/poems/BuiltinPoems.h"

// Every entry fits a column of the reminder window (at most 42 bytes); a
// one-space entry is the gap between stanzas.
const char* const DefaultPoemLines[kDefaultPoemLineCount] = {
    "We sit before the glowing screen",
    "from early light till evening falls;",
    "the hours slip by, the tea goes cold,",
    "and no one hears the body's calls.",
    " ",
    "We know we ought to stretch and rest,",
    "we've heard the warnings, read the signs,",
    "and still we sit and never stir,",
    "bent like a bow above our lines.",
    " ",
    "So this small program keeps the time",
    "and waits beside you, kind and true,",
    "to call a pause for neck and eyes,",
    "for health is more than work to do.",
    " ",
    "And when this poem comes to view,",
    "then swing your head from side to side:",
    "read all these lines three times or more",
    "and let the stiffness all subside.",
    " ",
    "Then close your eyes and let them rest,",
    "or gaze out far at sky and tree;",
    "and if you move a little more,",
    "so much the better it will be.",
    "Now back to work, refreshed and free.",
};

// Three sentences, each followed by four one-space gap entries: 15 in all, which is
// kMissingPoemLineCount.
const char* const MissingPoemLines[kMissingPoemLineCount] = {
    "Current poem not found or corrupted!",       " ", " ", " ", " ",
    "Please create new poem in the poem editor!", " ", " ", " ", " ",
    "Wish you have a nice body and health! ",     " ", " ", " ", " ",
};
