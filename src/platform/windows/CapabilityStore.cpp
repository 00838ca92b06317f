#include "platform/windows/CapabilityStore.h"

#include <iterator>
#include <vector>

namespace platform
{

namespace
{

class Key
{
public:
    Key(HKEY parent, const wchar_t* path)
    {
        if (RegOpenKeyExW(parent, path, 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~Key()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    explicit operator bool() const { return m_key != nullptr; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// A QWORD value; 0 where it is missing or of another type.
ULONGLONG QwordValue(HKEY key, const wchar_t* name)
{
    ULONGLONG value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_QWORD || size != sizeof value)
        return 0;
    return value;
}

bool InUse(HKEY application)
{
    return QwordValue(application, L"LastUsedTimeStart") != 0 &&
           QwordValue(application, L"LastUsedTimeStop") == 0;
}

bool SameName(const std::wstring& a, const wchar_t* b)
{
    // Paths on Windows are the same whatever their letters' case.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b, -1, TRUE) == CSTR_EQUAL;
}

std::wstring ThisProgram()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return std::wstring(path.data(), length);
        if (path.size() >= 32768)
            return {};
        path.resize(path.size() * 2);
    }
}

// Reads the applications' keys under one key, each told by its name to
// skip (the NonPackaged key itself, this program's own key) or to read.
class Look
{
public:
    explicit Look(const CapabilityLook& look)
        : m_look(look), m_deadline(look.clock() + std::chrono::milliseconds(look.timeoutMs))
    {
    }

    bool AnyInUse(HKEY parent, const std::function<bool(const wchar_t*)>& skip)
    {
        // Key names are at most 255 characters.
        wchar_t name[256];
        for (DWORD index = 0;; ++index)
        {
            if (m_keysRead >= m_look.maxKeys || m_look.clock() >= m_deadline)
                return false;
            DWORD length = DWORD(std::size(name));
            const LONG status =
                RegEnumKeyExW(parent, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_NO_MORE_ITEMS)
                return false;
            if (status != ERROR_SUCCESS)
                continue; // gone meanwhile, or a name beyond the limit
            ++m_keysRead;
            if (skip(name))
                continue;
            const Key application(parent, name);
            if (application && InUse(application.get()))
                return true;
        }
    }

private:
    const CapabilityLook& m_look;
    std::chrono::steady_clock::time_point m_deadline;
    int m_keysRead = 0;
};

} // namespace

std::wstring NonPackagedKeyName(const std::wstring& path)
{
    std::wstring name = path;
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'#';
    return name;
}

std::optional<bool> IsCapabilityInUse(const std::wstring& capability, const CapabilityLook& look)
{
    const Key store(look.root, (look.store + L'\\' + capability).c_str());
    if (!store)
        return std::nullopt;
    Look reading(look);
    // The packaged applications first, each a key of its own; then the
    // others, by path, this program's own left out.
    if (reading.AnyInUse(store.get(),
                         [](const wchar_t* name) { return SameName(L"NonPackaged", name); }))
        return true;
    const Key others(store.get(), L"NonPackaged");
    if (!others)
        return false;
    const std::wstring own = NonPackagedKeyName(look.program.empty() ? ThisProgram() : look.program);
    return reading.AnyInUse(others.get(),
                            [&own](const wchar_t* name) { return !own.empty() && SameName(own, name); });
}

} // namespace platform
