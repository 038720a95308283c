#pragma once

// What both viewer benchmarks print once their page has loaded: the wall-clock
// time in microseconds since the epoch, so that the script that started them
// can tell how long they took from their exec, and their resident memory.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

inline void ReportLoaded() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  long rss = -1;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) rss = std::stol(line.substr(6));
  std::printf("%lld %ld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
              rss);
  std::fflush(stdout);
}
