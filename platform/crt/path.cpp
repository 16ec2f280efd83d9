/*
 * Converts narrow or UTF-16 paths to host paths by turning every backslash into a slash. A null
 * path gives an empty string, and a wide path is converted to UTF-8 first.
 */
#include "platform/crt/path.h"

#include <algorithm>

#include "platform/crt/utf.h"

namespace crt {
namespace {

std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::string SystemPath(const char* narrowPath) {
  return narrowPath == nullptr ? std::string() : WithSlashes(narrowPath);
}

std::string SystemPath(const char16_t* widePath) {
  return widePath == nullptr ? std::string() : WithSlashes(Utf8FromUtf16(widePath));
}

}  // namespace crt
