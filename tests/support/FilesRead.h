#pragma once

#include <fstream>
#include <string>

namespace quorvane::testing {

// Bytes that this process has read from files so far, as the system counts them.
inline long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    long long value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return -1;
}

}  // namespace quorvane::testing
