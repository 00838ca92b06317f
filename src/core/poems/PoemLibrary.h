#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The poem files of the program directory and the current poem. Holds no
// state of its own: the directory and the settings are the whole of it.
class PoemLibrary final
{
public:
    enum AddPoemResult
    {
        NoName,
        AlreadyExists,
        Added,
        InvalidName, // the name holds a path separator
        WriteFailed,
    };

    // How much of a file the listing reads. A poem file may be a megabyte;
    // its first element is all the list needs, and the editor writes it
    // within the first few dozen bytes. A file no longer than this is parsed
    // whole; of a longer one only what this holds is checked, and a first
    // element that starts beyond it is not found.
    static constexpr std::size_t kListingPrefixBytes = 4 * 1024;

    PoemLibrary() = delete;

    // Names of the poem files, in the directory's own order.
    static std::vector<std::string> ListPoemFiles();
    // True when the file of that name reads as XML and its first element is
    // "poem" (see kListingPrefixBytes).
    static bool IsPoemFile(const std::string& fileName);
    // Writes a new poem from the editor's text; never overwrites anything.
    // On WriteFailed, error (when given) holds the system's reason.
    static AddPoemResult AddPoem(const std::string& name, const std::string& text,
                                 std::string* error = nullptr);
    // Throws PoemFileError when the file cannot be removed.
    static void RemovePoemFile(const std::string& fileName);

    static std::string GetCurrentPoemFile();
    // Makes the poem current and writes the settings file at once; returns
    // whether that write succeeded.
    static bool SetCurrentPoemFile(const std::string& fileName);
};
