#include "windows/splash/Splash.h"
