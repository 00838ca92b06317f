#pragma once

#include <stdexcept>
#include <string>

// A poem file that could not be removed: the system's error code and the
// file's name, for the report the editor shows.
class PoemFileError final : public std::runtime_error
{
public:
    PoemFileError(int osError, const std::string& fileName);

    int GetOsError() const { return m_nOsError; }
    const std::string& GetFileName() const { return m_strFileName; }

private:
    int m_nOsError;
    std::string m_strFileName;
};
