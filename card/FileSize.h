#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// The largest card or parameters file that the program writes and reads. An
// ordinary card takes a few kilobytes and this is thousands of times more,
// yet reading such a file, whatever it holds, keeps the program well under
// 600 MB: its texts take twice their size again in the fields.
inline constexpr std::size_t kLargestFile = std::size_t{32} << 20;

// The size of the file that these pieces make.
inline std::size_t SizeOf(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  return size;
}

// The file that these pieces make, put together.
inline std::string Joined(std::span<const std::string_view> pieces) {
  std::string file;
  file.reserve(SizeOf(pieces));
  for (std::string_view piece : pieces) file += piece;
  return file;
}

}  // namespace quorvane
