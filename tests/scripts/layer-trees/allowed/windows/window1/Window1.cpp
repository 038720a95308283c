#include "windows/window1/Window1.h"
#include "windows/splash/Splash.h"
#include "../helpwin/helpwin.h"
#include "windows/shared/Module1.h"
#include "card/HtmlCard.h"
#include "kv/Strings.h"
#include <kv/Window.h>
// #include <QString> is for the framework alone.
#include <queue>
#include <quadmath.h>
#include <sys/queue.h>
#include <string>
