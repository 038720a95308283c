/* Preloaded into a program, ends it right after it asks the X server to map
 * its first window: callgrind then counts the instructions that the start-up
 * took, the same on every run whatever else the machine is doing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window) {
  xcb_void_cookie_t (*map)(xcb_connection_t*, xcb_window_t) =
      (xcb_void_cookie_t(*)(xcb_connection_t*, xcb_window_t))dlsym(RTLD_NEXT, "xcb_map_window");
  xcb_void_cookie_t cookie = map(connection, window);
  xcb_flush(connection);
  _exit(0);
  return cookie;
}
