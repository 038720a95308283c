#include "kv/Window.h"
#include "kv/Strings.h"
#include <QWidget>
#include <QtCore/qstring.h>
