#pragma once

#include <QLibrary>

#include <memory>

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

// Loads the library and resolves its functions: resolveAll is given a
// resolve(function, name) to call for each. False when any is missing.
template <typename ResolveAll> bool LoadFunctions(QLibrary& library, ResolveAll resolveAll)
{
    if (!library.load())
        return false;
    bool all = true;
    resolveAll([&library, &all](auto& function, const char* name)
               { all = ResolveFunction(library, function, name) && all; });
    return all;
}

// A library's functions (a struct with a Load() of them all), loaded at the
// first call only; null when the library or one of them is missing.
template <typename Functions>
Functions* LoadOnce(std::unique_ptr<Functions>& functions, bool& tried)
{
    if (!tried)
    {
        tried = true;
        auto loaded = std::make_unique<Functions>();
        if (loaded->Load())
            functions = std::move(loaded);
    }
    return functions.get();
}

} // namespace platform
