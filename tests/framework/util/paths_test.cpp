/*
 * Checks the path helpers against real files in a temporary folder: adding a trailing separator,
 * testing existence with backslash-joined paths, making one folder level, and reading the desktop
 * data folder from XDG_DATA_HOME.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include "framework/util/paths.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace VexaUtility;
using testing_support::Exists;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Either separator counts as already trailing, so a path ending in '/' is left as it is, and an
// empty path gains nothing.
TEST(WithTrailingBackslash, AddsOneOnlyWhereNoneIs) {
  EXPECT_EQ(WithTrailingBackslash(""), "");
  EXPECT_EQ(WithTrailingBackslash("C:\\Games"), "C:\\Games\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\Games\\"), "C:\\Games\\");
  EXPECT_EQ(WithTrailingBackslash("/home/u/"), "/home/u/");
  EXPECT_EQ(WithTrailingBackslash("x"), "x\\");
}

TEST(PathExists, IsTrueForFilesAndFoldersWhateverTheSeparators) {
  TempFolder folder;
  WriteBytes(folder / "file.txt", "x");
  EXPECT_TRUE(PathExists(folder.path()));
  EXPECT_TRUE(PathExists(folder.path() + "\\file.txt"));
  EXPECT_FALSE(PathExists(folder.path() + "\\other.txt"));
  EXPECT_FALSE(PathExists(""));
}

TEST(EnsureFolder, MakesOneLevelOnly) {
  TempFolder folder;
  const std::string game = folder.path() + "\\Zarvo";
  EXPECT_TRUE(EnsureFolder(game));
  EXPECT_TRUE(Exists(folder / "Zarvo"));
  EXPECT_TRUE(EnsureFolder(game));  // there already
  // With the parent "a" absent the call fails rather than making both levels, and it leaves no
  // folder behind.
  EXPECT_FALSE(EnsureFolder(folder.path() + "\\a\\b"));
  EXPECT_FALSE(Exists(folder / "a"));
  WriteBytes(folder / "plain", "x");
  EXPECT_TRUE(EnsureFolder(folder.path() + "\\plain"));  // a file of that name exists
}

// In the narrow code page the file calls take (UTF-8), whole, whatever its
// letters and however long.
TEST(LocalAppDataFolder, IsTheDesktopsDataFolderInTheNarrowCodePage) {
  for (const std::string& folder :
       {std::string("/data/caff\xC3\xA8"),
        std::string("/home/\xE7\x94\xA8\xE6\x88\xB7/.local/share"), "/" + std::string(300, 'd')}) {
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    EXPECT_EQ(LocalAppDataFolder(), folder);
  }
  // With neither XDG_DATA_HOME nor HOME set there is no folder to offer, so the result is empty.
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(LocalAppDataFolder(), "");
}

}  // namespace
