#include "windows/window1/Window1.h"
#include "windows/shared/Module1.h"
#include "kv/Window.h"
