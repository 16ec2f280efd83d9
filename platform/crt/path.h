// Turning the program's paths into the host system's.
#pragma once

#include <string>

namespace crt {

// A narrow path (in the narrow code page, which is UTF-8, "\" or "/" between
// names) as the system takes it: "/" between names, its bytes as they are.
std::string SystemPath(const char* narrowPath);
// The same for a wide (UTF-16) path.
std::string SystemPath(const char16_t* widePath);

}  // namespace crt
