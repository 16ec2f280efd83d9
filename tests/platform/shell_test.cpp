/*
 * Checks how the shell calls find, create and report the per-user local data folder, and how
 * ShellExecuteW hands a target to the desktop. Each case sets XDG_DATA_HOME and HOME itself before
 * calling, because the path is derived from those variables, and the changes stay in the process's
 * environment. SHGetFolderPathW writes into a MAX_PATH buffer, while SHGetKnownFolderPath returns
 * memory of any length that the caller releases with CoTaskMemFree. The ShellExecuteW cases read
 * back what the headless host recorded as opened, and one case sets the host to fail opening.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "platform/api/shell.h"
#include "platform/host/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace {

struct FolderCase {
  const char* name;
  // A null pointer makes the test unset the variable, which differs from setting it to the empty
  // string.
  const char* dataHome;  // null: unset
  const char* home;
  HRESULT result;
  std::u16string path;
};

class LocalAppData : public ::testing::TestWithParam<FolderCase> {};

TEST_P(LocalAppData, ComesFromTheDesktopsDataFolder) {
  const FolderCase& c = GetParam();
  if (c.dataHome)
    setenv("XDG_DATA_HOME", c.dataHome, 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (c.home)
    setenv("HOME", c.home, 1);
  else
    unsetenv("HOME");
  WCHAR buffer[MAX_PATH];
  // A marker in the first unit, which a successful call must overwrite.
  buffer[0] = u'?';
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer),
            c.result);
  // On failure the buffer's contents are not checked.
  if (SUCCEEDED(c.result)) {
    EXPECT_EQ(std::u16string(buffer), c.path);
  }
}

// With "/.local/share" added, 260 characters or more: no room for the zero.
const std::string kLongHome = "/" + std::string(246, 'h');
// 259 characters plus the terminating zero fill MAX_PATH (260) exactly, so JustFits expects the
// path back whole.
const std::string kFittingDataHome = "/" + std::string(258, 'x');

// The expected paths show the rules: a trailing slash is dropped, an empty or relative
// XDG_DATA_HOME counts as unset and falls back to HOME plus "/.local/share", UTF-8 bytes become
// UTF-16 units, and a missing or relative HOME fails. The last lambda names each case after its
// name field.
INSTANTIATE_TEST_SUITE_P(
    Environment, LocalAppData,
    ::testing::Values(
        FolderCase{"DataHome", "/data/home/", "/home/u", S_OK, u"/data/home"},
        FolderCase{"UnsetDataHome", nullptr, "/home/u", S_OK, u"/home/u/.local/share"},
        FolderCase{"EmptyDataHome", "", "/home/u/", S_OK, u"/home/u/.local/share"},
        FolderCase{"RelativeDataHome", "rel", "/home/u", S_OK, u"/home/u/.local/share"},
        FolderCase{"Utf8", "/d/caff\xC3\xA8", nullptr, S_OK, u"/d/caff\u00E8"},
        FolderCase{"Nothing", nullptr, nullptr, E_FAIL, u""},
        FolderCase{"RelativeHome", nullptr, "home", E_FAIL, u""},
        FolderCase{"TooLong", nullptr, kLongHome.c_str(), E_FAIL, u""},
        FolderCase{"JustFits", kFittingDataHome.c_str(), nullptr, S_OK,
                   u"/" + std::u16string(258, u'x')}),
    [](const auto& info) { return info.param.name; });

TEST(LocalAppData, OtherFoldersAndNoBufferAreRefused) {
  WCHAR buffer[MAX_PATH];
  // A folder id other than CSIDL_LOCAL_APPDATA is refused, and so is a null buffer.
  EXPECT_EQ(SHGetFolderPathW(nullptr, 0x0005, nullptr, 0, buffer), E_INVALIDARG);
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, nullptr), E_INVALIDARG);
}

// Asked to, the folder is made with every missing folder on the way,
// private to the user; a file on the way fails and nothing is made.
TEST(LocalAppData, IsMadeWithItsParentsWhenAskedTo) {
  testing_support::TempFolder folder;
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (folder / "home").c_str(), 1);
  WCHAR buffer[MAX_PATH];
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, buffer), S_OK);
  // Without CSIDL_FLAG_CREATE the path is reported with S_OK, yet nothing is created on disk.
  EXPECT_FALSE(testing_support::Exists(folder / "home"));
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer),
            S_OK);
  for (const char* made : {"home", "home/.local", "home/.local/share"}) {
    struct stat info {};
    ASSERT_EQ(stat((folder / made).c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
    // Each level created on the way gets mode 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  // Already there: nothing to do, and still there.
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer),
            S_OK);

  testing_support::WriteBytes(folder / "plain", "x");
  setenv("XDG_DATA_HOME", (folder / "plain/share").c_str(), 1);
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer),
            E_FAIL);
  EXPECT_EQ(testing_support::ReadBytes(folder / "plain"), "x");
}

// By its identifier the same folder comes whole, of any length, in memory
// the caller frees; asked to, it is made first.
TEST(KnownFolder, IsTheLocalDataFolderOfAnyLength) {
  testing_support::TempFolder folder;
  const std::string deep =
      folder.path() + "/" + std::string(150, 'd') + "/\xE6\x95\xB0" + std::string(150, 'e');
  setenv("XDG_DATA_HOME", deep.c_str(), 1);
  LPWSTR path = nullptr;
  ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path), S_OK);
  ASSERT_NE(path, nullptr);
  const std::u16string told = path;
  CoTaskMemFree(path);
  EXPECT_GT(told.size(), std::size_t{MAX_PATH});
  // The last 151 units are that one unit followed by the 150 'e's.
  EXPECT_EQ(told.substr(told.size() - 151), u"\u6570" + std::u16string(150, u'e'));
  EXPECT_FALSE(testing_support::Exists(deep));
  ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path), S_OK);
  CoTaskMemFree(path);
  EXPECT_TRUE(testing_support::Exists(deep));

  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  // A non-null value, so the check below proves that the failing call writes nullptr.
  path = reinterpret_cast<LPWSTR>(1);
  EXPECT_EQ(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path), E_FAIL);
  EXPECT_EQ(path, nullptr);
  // An identifier that is not FOLDERID_LocalAppData is refused with E_INVALIDARG.
  const KNOWNFOLDERID other = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(SHGetKnownFolderPath(other, 0, nullptr, &path), E_INVALIDARG);
}

TEST(ShellExecute, OpenHandsTheTargetToTheDesktopUnchanged) {
  auto& host = host::headless::Instance();
  const std::u16string target = u"https://example.invalid/a b?c=\"d\";$(x)";
  const HINSTANCE result = ShellExecuteW(nullptr, u"open", target.c_str(), nullptr, nullptr, 5);
  // ShellExecute reports success as a value above 32.
  EXPECT_GT(reinterpret_cast<INT_PTR>(result), 32);
  ASSERT_EQ(host.OpenedAddresses().size(), 1u);
  // Spaces, quotes, the semicolon and $( ) all arrive byte for byte.
  EXPECT_EQ(host.OpenedAddresses()[0], "https://example.invalid/a b?c=\"d\";$(x)");

  // The host is set to report a failed open, which ShellExecuteW turns into a value of 32 or less.
  host.SetOpenResult(false);
  EXPECT_LE(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, u"open", u"x", nullptr, nullptr, 5)),
            32);
}

TEST(ShellExecute, UnknownVerbsAndEmptyTargetsAreNotHandedOver) {
  auto& host = host::headless::Instance();
  EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, u"print", u"x", nullptr, nullptr, 5)),
            SE_ERR_NOASSOC);
  EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, u"open", u"", nullptr, nullptr, 5)),
            SE_ERR_FNF);
  // Neither refused call adds an entry to the host's list of opened addresses.
  EXPECT_TRUE(host.OpenedAddresses().empty());
}

}  // namespace
