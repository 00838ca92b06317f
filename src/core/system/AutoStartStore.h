#pragma once

// Moved to platform/files/AutoStartStore.h; this path stays until every include names that one.
#include "platform/files/AutoStartStore.h"
