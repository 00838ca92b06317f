#pragma once

// Moved to platform/files/ProgramPaths.h; this path stays until every include names that one.
#include "platform/files/ProgramPaths.h"
