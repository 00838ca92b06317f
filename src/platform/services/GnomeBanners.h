#pragma once

namespace platform
{

// Whether GNOME's show-banners key (org.gnome.desktop.notifications) is
// turned off, read through GSettings; GIO is loaded for it, so the program
// asks it through its helper (AskHelper.h). False where GIO or the schema
// is missing.
bool GnomeBannersOff();

} // namespace platform
