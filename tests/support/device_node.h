// A character device for tests of what the program does with one: a node of
// the test's own where the process may make one (as root), so that a program
// that wrongly replaces or writes beside a device harms only the test's
// folder; else the system's own in /dev, which such a process cannot write.
#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace testing_support {

// "null" (1, 3), "zero" (1, 5), ... made in `folder`; "/dev/<name>" when no
// node can be made there.
inline std::string DeviceNode(const std::string& folder, const std::string& name, unsigned major,
                              unsigned minor) {
  const std::string path = folder + "/" + name;
  if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) == 0) return path;
  return "/dev/" + name;
}

}  // namespace testing_support
