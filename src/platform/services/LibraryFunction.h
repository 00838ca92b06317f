#pragma once

#include <QLibrary>

namespace platform
{

// One function of a library loaded at its first use, typed as the pointer
// it is stored in; false when the library lacks it.
template <typename Function>
bool ResolveFunction(QLibrary& library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace platform
