#pragma once

// Moved to platform/files/Files.h; this path stays until every include names that one.
#include "platform/files/Files.h"
