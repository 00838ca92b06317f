// The process-wide static objects, defined together because their order of
// construction matters: the application object first, then the settings owner,
// which applies the defaults (and with them the start-with-session
// registration), then the log, opened by its first line. Destruction runs the
// other way round. Programs without the user interface have no application
// object. Before all of them, a program with windows makes sure it has a
// display: without one it ends at once and writes no file.
#if defined(KINDREST_HAS_APP)
#include "gui/app/CKindrestApp.h"
#include "platform/GraphicalSession.h"
#endif
#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"

#if defined(KINDREST_HAS_APP)
static const bool g_bHasDisplay = platform::RequireGraphicalSession();
CKindrestApp theApp;
#endif
ConfigManager theConfigManager;
LogFile theLogFile;
