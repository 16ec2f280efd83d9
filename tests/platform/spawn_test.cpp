/*
 * Checks that SpawnDetached starts a program found by name on PATH and passes each argument to it
 * as one word, so no shell ever parses them. It also checks that a program that cannot be found
 * makes it return false. The started program runs on its own, so the test polls for the file it
 * writes.
 */
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "platform/host/posix/spawn.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Waits for a file that a started program writes.
std::string AwaitFile(const std::string& path) {
  // Polls 500 times at 10 ms, about five seconds in all, and returns empty on timeout.
  for (int i = 0; i < 500; ++i) {
    const std::string text = ReadBytes(path);
    // Only text that ends in a newline counts as finished, and the script's rename makes the
    // finished file appear all at once.
    if (!text.empty() && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

TEST(Spawn, ArgumentsArriveWhole_NoShellReadsThem) {
  TempFolder folder;
  const std::string log = folder / "args.txt";
  const std::string marker = folder / "injected";
  // The script prints each argument in brackets, adds a newline, and then renames the .part file
  // into place.
  WriteBytes(folder / "recorder", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '" +
                                      log + ".part'\necho >> '" + log + ".part'\nmv '" + log +
                                      ".part' '" + log + "'\n");
  chmod((folder / "recorder").c_str(), 0755);
  // The temp folder comes first on PATH, so the name "recorder" resolves to the script.
  setenv("PATH", (folder.path() + ":/usr/bin:/bin").c_str(), 1);

  // If a shell parsed this argument, either touch would create the marker file.
  const std::string hostile = "a b; touch " + marker + " $(touch " + marker + ")";
  ASSERT_TRUE(host::posix::SpawnDetached("recorder", {hostile, "*", ""}));
  // The "*" stays unexpanded, and the empty argument still counts as an argument and prints as [].
  EXPECT_EQ(AwaitFile(log), "[" + hostile + "][*][]\n");
  EXPECT_FALSE(testing_support::Exists(marker));
}

TEST(Spawn, AMissingProgramIsReported) {
  TempFolder folder;
  setenv("PATH", folder.path().c_str(), 1);
  EXPECT_FALSE(host::posix::SpawnDetached("no-such-opener", {"x"}));
}

}  // namespace
