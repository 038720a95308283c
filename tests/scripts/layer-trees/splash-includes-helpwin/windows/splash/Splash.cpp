#include "../helpwin/helpwin.h"
