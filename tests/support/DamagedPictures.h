#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::testing {

// The bytes of the built program's picture of that name.
std::string ShippedBytes(std::string_view picture);
// The shipped picture with a sample precision in its frame header that no
// decoder takes: its kind and size read, and it cannot be decoded.
std::string Undecodable(std::string_view picture);
// The shipped picture cut after its first `length` bytes.
std::string CutAfter(std::string_view picture, std::size_t length);

}  // namespace quorvane::testing
