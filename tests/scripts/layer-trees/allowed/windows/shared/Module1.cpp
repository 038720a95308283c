#include "windows/shared/Module1.h"
#include "card/HtmlCard.h"
#include "kv/Window.h"
