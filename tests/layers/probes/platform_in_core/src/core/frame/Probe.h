#include "core/platform/Archive.h"
#include "platform/archive/LibArchiveReader.h"
