#pragma once

// Start-with-session registration under the value name "Kindrest".
constexpr const char* kRunEntryName = "Kindrest";

// Adds the registration when enable is non-zero, removes it otherwise.
void ApplyAutoStartup(int enable);
// Registers the running executable; false on any failure.
bool AddRunEntry(const char* valueName);
// Removes the registration; false when there was none or it could not go.
bool RemoveRunEntry(const char* valueName);
