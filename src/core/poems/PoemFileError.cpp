/*
 * Builds the message from the file's name and strerror's text, keeping both for the editor.
 */
#include "core/poems/PoemFileError.h"

#include <cstring>

PoemFileError::PoemFileError(int osError, const std::string& fileName)
    : std::runtime_error("Cannot remove the poem file \"" + fileName +
                         "\": " + std::strerror(osError)),
      m_nOsError(osError), m_strFileName(fileName)
{
}
