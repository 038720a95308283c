#include "QVersion.h"
#include "kv/Strings.h"
