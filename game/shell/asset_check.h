// The check that the game's pictures and its ball sound are the files that
// ship with it: a 16-byte XOR of the file's bytes, written as 32 uppercase
// hexadecimal digits, compared with a value built into the program.
#pragma once

#include <cstdint>
#include <string>

namespace Zarvo {

// The most a picture file or the sound file may hold, as the readers that
// load them take it: a larger one gives no checksum of its own, so it is
// never read whole just to be refused.
inline constexpr std::uint64_t kMaxPictureBytes = (std::uint64_t{8} << 20) * 4 + (1 << 20);
inline constexpr std::uint64_t kMaxSoundBytes = std::uint64_t{4} << 20;

// The checksum text of the file at `path` ("\" or "/" separators). Never
// fails: a file that cannot be opened, one that is not a regular file (a
// pipe or a device, behind a link too: refused at once, never waited on nor
// read without end) and one above maxBytes give 32 "0" characters.
std::string FileChecksum(const std::string& path, std::uint64_t maxBytes = kMaxPictureBytes);

// The checksum the picture of this name must have (exact, case-sensitive
// name); the empty text, which no checksum equals, for any other name.
std::string ExpectedChecksum(const std::string& fileName);

// What "ball.wav" must give; PlayBallSound plays it only then.
inline constexpr const char kBallSoundChecksum[] = "8F84979AD2B055746E1B8C9B27C493D5";

}  // namespace Zarvo
