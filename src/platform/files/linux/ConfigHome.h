#pragma once

#include <string>

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that
// is unset or not absolute; empty when neither can be found.
std::string ConfigHome();
