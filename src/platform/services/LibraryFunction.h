#pragma once

#include <memory>

#include <dlfcn.h>

namespace platform
{

// One function of a loaded library, typed as the pointer it is stored in;
// false when the library lacks it.
template <typename Function>
bool ResolveFunction(void* library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Loads the library (by its file name, "libpulse.so.0") and resolves its
// functions: resolveAll is given a resolve(function, name) to call for each.
// False when it or any function is missing. The library stays loaded: these
// are the helper's, which ends after its one question.
template <typename ResolveAll> bool LoadFunctions(const char* fileName, ResolveAll resolveAll)
{
    void* library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    bool all = true;
    resolveAll([library, &all](auto& function, const char* name)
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
