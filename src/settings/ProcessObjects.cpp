// The process-wide static objects, defined together because their order of
// construction matters: the settings owner applies the defaults (and with them
// the start-with-session registration) first; the log exists from then on and
// is opened by its first line. Destruction runs the other way round.
#include "settings/ConfigManager.h"
#include "support/LogFile.h"

ConfigManager theConfigManager;
LogFile theLogFile;
