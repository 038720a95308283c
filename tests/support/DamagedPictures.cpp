/*
 * Reads shipped pictures into memory and damages only those copies, leaving the files as they are.
 */
#include "tests/support/DamagedPictures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/ApplicationFolder.h"

namespace quorvane::testing {

std::string ShippedBytes(std::string_view picture) {
  // A file that does not open gives an empty string, on which Undecodable throws.
  std::ifstream file(ShippedPicture(picture), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Undecodable(std::string_view picture) {
  std::string bytes = ShippedBytes(picture);
  // The baseline frame header: FF C0, its length, then the precision.
  const std::size_t frame = bytes.find("\xFF\xC0");
  if (frame == std::string::npos) throw std::logic_error("no baseline frame in the picture");
  // Two marker bytes and two length bytes precede the precision, hence offset 4.
  bytes[frame + 4] = 13;
  return bytes;
}

std::string CutAfter(std::string_view picture, std::size_t length) {
  return ShippedBytes(picture).substr(0, length);
}

}  // namespace quorvane::testing
