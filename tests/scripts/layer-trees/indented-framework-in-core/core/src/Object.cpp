#ifdef KV_WINDOWS
  #include "kv/Window.h"
#endif
