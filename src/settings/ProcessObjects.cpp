// The process-wide static objects, defined together because their order of
// construction matters: the application object first, then the settings owner,
// which applies the defaults (and with them the start-with-session
// registration), then the log, opened by its first line. Destruction runs the
// other way round. Programs without the user interface have no application
// object.
#if defined(KINDREST_HAS_APP)
#include "app/CKindrestApp.h"
#endif
#include "settings/ConfigManager.h"
#include "support/LogFile.h"

#if defined(KINDREST_HAS_APP)
CKindrestApp theApp;
#endif
ConfigManager theConfigManager;
LogFile theLogFile;
