/*
 * Tests Zarvo::FileChecksum and ExpectedChecksum. FileChecksum XORs each byte into one of sixteen
 * slots chosen by its offset modulo sixteen and writes the slots as 32 upper-case hex digits. It
 * gives zeros for missing, odd or oversized files. ExpectedChecksum returns a stored checksum for
 * an exact asset name, or an empty string. ChecksumOfBytes writes the bytes to a fresh temporary
 * file, so each case goes through a real read.
 */
#include "game/shell/asset_check.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"
#include "tests/support/watchdog.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// All sixteen slots zero: the result for empty input and for every rejected file.
const std::string kZeros(32, '0');

std::string ChecksumOfBytes(const std::string& bytes) {
  TempFolder folder;
  WriteBytes(folder / "f.bin", bytes);
  return Zarvo::FileChecksum(folder / "f.bin");
}

struct ChecksumCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

TEST(Checksum, XorsEachByteIntoItsOffsetModuloSixteen) {
  std::string ffAtFive(40, '\0');
  ffAtFive[5] = '\xFF';
  // Three blocks and a bit: the offsets keep counting across block edges.
  std::string long_(10240 * 3 + 7, '\0');
  long_[10240 + 3] = '\x5A';       // offset ≡ 3
  long_[10240 * 2 + 17] = '\x0F';  // offset ≡ 1
  long_[10240 * 3 + 6] = '\xC0';   // last byte, offset ≡ 6
  long_[19] = '\x33';              // offset ≡ 3, cancels part of 0x5A
  // Worked example: in "seventeen ones", offset 0 gets two 0x01 bytes that cancel to 00, and
  // offsets 1 to 15 get one each. In the long case, 10240 is a multiple of sixteen, so offset 3
  // gets 0x5A ^ 0x33 = 0x69, offset 1 gets 0x0F and offset 6 gets 0xC0.
  const ChecksumCase cases[] = {
      {"empty", "", kZeros},
      {"abc", "abc", "616263" + std::string(26, '0')},
      {"seventeen ones", std::string(17, '\x01'),
       "00" +
           [] {
             std::string s;
             for (int i = 0; i < 15; ++i) s += "01";
             return s;
           }()},
      {"ff at five", ffAtFive, std::string(10, '0') + "FF" + std::string(20, '0')},
      {"high bytes", "\x80\x9A\xFE", "809AFE" + std::string(26, '0')},
      {"longer than a block", long_, "000F00690000C0" + std::string(18, '0')},
  };
  for (const ChecksumCase& c : cases) {
    EXPECT_EQ(ChecksumOfBytes(c.bytes), c.expected) << c.name;
  }
}

TEST(Checksum, ExactBlockSizedFileCountsEveryByteOnce) {
  std::string bytes(10240, '\0');
  bytes[10239] = '\x42';  // the last byte of the block, offset ≡ 15
  EXPECT_EQ(ChecksumOfBytes(bytes), std::string(30, '0') + "42");
}

TEST(Checksum, SixteenTrailingZerosChangeNothing) {
  std::string bytes;
  for (int i = 0; i < 12345; ++i) bytes.push_back(static_cast<char>(i * 37 + 11));
  const std::string before = ChecksumOfBytes(bytes);
  EXPECT_NE(before, kZeros);
  // XOR with zero leaves a slot unchanged, so trailing zeros of any length give the same checksum;
  // only changed bytes alter it.
  EXPECT_EQ(ChecksumOfBytes(bytes + std::string(16, '\0')), before);
  // The length does not count, but every byte does.
  bytes.back() = static_cast<char>(bytes.back() ^ 1);
  EXPECT_NE(ChecksumOfBytes(bytes), before);
}

TEST(Checksum, MissingFileGivesZeros) {
  TempFolder folder;
  EXPECT_EQ(Zarvo::FileChecksum(folder / "absent.bmp"), kZeros);
  // A path with nothing to read gives the zero string, not an error.
  EXPECT_EQ(Zarvo::FileChecksum(folder.path()), kZeros);  // a folder holds no bytes
}

// What is not a picture's or the sound's file gives no checksum, at once:
// a pipe is not waited on, a device not read without end, and a file larger
// than any the game loads is not read whole.
TEST(Checksum, OddOrOversizedFilesGiveZerosAtOnce) {
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    // The limit passed to FileChecksum; each oversized case makes a file one byte beyond it.
    std::uint64_t maxBytes;
  } cases[] = {
      {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       Zarvo::kMaxPictureBytes},
      {"link to /dev/zero",
       [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
       Zarvo::kMaxPictureBytes},
      {"link to /dev/urandom",
       [](const std::string& path) { ASSERT_EQ(symlink("/dev/urandom", path.c_str()), 0); },
       Zarvo::kMaxSoundBytes},
      {"picture one byte too large",
       [](const std::string& path) {
         WriteBytes(path, "BM");
         ASSERT_EQ(truncate(path.c_str(), Zarvo::kMaxPictureBytes + 1), 0);
       },
       Zarvo::kMaxPictureBytes},
      {"sound one byte too large",
       [](const std::string& path) {
         WriteBytes(path, "RIFF");
         ASSERT_EQ(truncate(path.c_str(), Zarvo::kMaxSoundBytes + 1), 0);
       },
       Zarvo::kMaxSoundBytes},
  };
  // Opening a pipe for reading blocks until a writer appears, and the device links never reach end
  // of file, so these cases finish within the ten seconds only if the file is rejected before it
  // is read.
  for (const auto& c : cases) {
    TempFolder folder;
    c.make(folder / "asset");
    testing_support::WithinSeconds(10, c.name, [&] {
      EXPECT_EQ(Zarvo::FileChecksum(folder / "asset", c.maxBytes), kZeros) << c.name;
    });
  }
  // At the bound itself the file still counts.
  TempFolder folder;
  WriteBytes(folder / "wave", "RIFF");
  ASSERT_EQ(truncate((folder / "wave").c_str(), Zarvo::kMaxSoundBytes), 0);
  // truncate fills past the four header bytes with zeros, which change no slot, so only offsets 0
  // to 3 are set.
  EXPECT_EQ(Zarvo::FileChecksum(folder / "wave", Zarvo::kMaxSoundBytes),
            "52494646" + std::string(24, '0'));
}

TEST(Checksum, TakesBackslashPaths) {
  TempFolder folder;
  WriteBytes(folder / "f.bin", "abc");
  std::string path = folder / "f.bin";
  // Slashes become backslashes, and the result must still match the checksum of the file's bytes.
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  EXPECT_EQ(Zarvo::FileChecksum(path), "616263" + std::string(26, '0'));
}

TEST(ExpectedChecksum, LooksUpTheExactName) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"logo.bmp", "3E4DE3F0E700723502009B29490051AA"},
      {"blank.bmp", "424D160600008038CE00370F08002801"},
      {"replay.bmp", "C1AAC8D8E7BE15AF92A8BDB26E20D9E0"},
      {"livello.bmp", "174D80001E5421F878DA8B5EE5816360"},
      {"gameover.bmp", "82893FB57D83E021C98F9F84F6B30C91"},
      {"LOGO.BMP", ""},
      {"Logo.bmp", ""},
      {"ball.wav", ""},
      {"..\\images_games\\logo.bmp", ""},
      {"logo.bmp ", ""},
      {"", ""},
  };
  // Lookup is exact and case-sensitive: other casings, a folder prefix, a trailing space, unknown
  // names and the empty name all give an empty string.
  for (const auto& c : cases) EXPECT_EQ(Zarvo::ExpectedChecksum(c.name), c.expected) << c.name;
}

}  // namespace
