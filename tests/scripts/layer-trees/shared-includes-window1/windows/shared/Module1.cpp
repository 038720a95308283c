#include "windows/window1/Window1.h"
