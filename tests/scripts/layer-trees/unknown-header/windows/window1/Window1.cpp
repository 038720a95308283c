#include "Missing.h"
#include "tests/support/Helper.h"
