// Times a program's start-up as the X server sees it: from the exec to the
// MapNotify of its first top-level window, then its resident memory a second
// later. Listening on the root window before the program starts costs the
// program nothing, unlike polling from outside.
// Usage: map_timer <program> [arguments...]; prints "<microseconds> <kB>".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The process that owns the window, as its toolkit announced it.
long PidOf(Display* display, Window window) {
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1)
    pid = *reinterpret_cast<long*>(data);
  if (data != nullptr) XFree(data);
  return pid;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: map_timer <program> [arguments...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_timer: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    std::perror("map_timer: exec");
    _exit(127);
  }
  const auto deadline = start + std::chrono::seconds(30);
  long microseconds = -1;
  while (microseconds < 0 && std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "map_timer: %s ended before mapping a window\n", argv[1]);
      return 1;
    }
    if (XPending(display) == 0) {
      // Woken by the server's next event, so the map is seen when it happens.
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    const auto mapped = std::chrono::steady_clock::now();
    if (PidOf(display, event.xmap.window) == child)
      microseconds = std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count();
  }
  if (microseconds < 0) {
    std::fprintf(stderr, "map_timer: no window of %s within 30 s\n", argv[1]);
    kill(child, SIGKILL);
    return 1;
  }
  sleep(1);
  const long rss = ResidentKilobytes(child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::printf("%ld %ld\n", microseconds, rss);
  return 0;
}
