#include <kv/Files.h>
