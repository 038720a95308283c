/*
 * Closes a POSIX file descriptor when its one owner goes; -1 stands for none, and a move leaves -1
 * behind so that no number is closed twice.
 */
#pragma once

// Framework-internal, without Qt.

#include <unistd.h>

#include <utility>

namespace kv {

// A file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and keep its number.
    if (this != &other) {
      Close();
      descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
  }
  ~Descriptor() { Close(); }

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }

 private:
  void Close() {
    if (IsOpen()) ::close(descriptor_);
  }

  int descriptor_ = -1;
};

}  // namespace kv
