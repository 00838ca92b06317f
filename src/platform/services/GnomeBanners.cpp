/*
 * Reads GNOME's show-banners key for a single question: GIO is opened by file name through dlopen
 * on every call, never cached here, and stays loaded afterwards. The schema and its key are
 * checked through the default schema source before any settings object is made, and each object
 * taken is released.
 */
#include "platform/services/GnomeBanners.h"

#include "platform/services/LibraryFunction.h"

namespace platform
{

namespace
{

const char kGnomeSchema[] = "org.gnome.desktop.notifications";
const char kGnomeKey[] = "show-banners";

// GIO's few functions for one key.
struct Gio
{
    void* (*schemaSourceGetDefault)() = nullptr;
    void* (*schemaSourceLookup)(void*, const char*, int) = nullptr;
    int (*schemaHasKey)(void*, const char*) = nullptr;
    void (*schemaUnref)(void*) = nullptr;
    void* (*settingsNew)(const char*) = nullptr;
    int (*settingsGetBoolean)(void*, const char*) = nullptr;
    void (*objectUnref)(void*) = nullptr;

    bool Load()
    {
        return LoadFunctions("libgio-2.0.so.0",
                             [this](auto resolve)
                             {
                                 resolve(schemaSourceGetDefault,
                                         "g_settings_schema_source_get_default");
                                 resolve(schemaSourceLookup, "g_settings_schema_source_lookup");
                                 resolve(schemaHasKey, "g_settings_schema_has_key");
                                 resolve(schemaUnref, "g_settings_schema_unref");
                                 resolve(settingsNew, "g_settings_new");
                                 resolve(settingsGetBoolean, "g_settings_get_boolean");
                                 resolve(objectUnref, "g_object_unref");
                             });
    }
};

} // namespace

bool GnomeBannersOff()
{
    Gio gio;
    // A missing library, or any one of the seven functions missing, makes the answer false.
    if (!gio.Load())
        return false;
    // g_settings_new aborts the program for a schema that is not installed.
    void* source = gio.schemaSourceGetDefault();
    // A recursive lookup from the default source; no source or no schema means the key cannot be
    // read, which counts as banners on.
    void* schema = source != nullptr ? gio.schemaSourceLookup(source, kGnomeSchema, 1) : nullptr;
    if (schema == nullptr)
        return false;
    const bool hasKey = gio.schemaHasKey(schema, kGnomeKey) != 0;
    gio.schemaUnref(schema);
    if (!hasKey)
        return false;
    // Only made once the schema and key are known to be installed, since g_settings_new would
    // otherwise abort the process.
    void* settings = gio.settingsNew(kGnomeSchema);
    if (settings == nullptr)
        return false;
    const bool banners = gio.settingsGetBoolean(settings, kGnomeKey) != 0;
    gio.objectUnref(settings);
    // The key being true means banners are shown, so true becomes false here.
    return !banners;
}

} // namespace platform
