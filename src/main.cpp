#include "settings/ConfigManager.h"

#include <cstdio>

int main()
{
    // The tray application is not built yet: load (or create) the settings so
    // that what exists can be seen working, and say so plainly.
    ConfigManager* config = ConfigManager::Instance();
    std::printf("Kindrest: the tray application is not available in this build yet.\n"
                "Settings file: %s\n",
                config->GetConfigFilePath().c_str());
    return 0;
}
