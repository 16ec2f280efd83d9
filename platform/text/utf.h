// Text between the encodings the process meets: UTF-8 as the system and the
// desktop speak it, UTF-16 as the program does, and Latin-1, one byte per
// code point, as narrow text and the X window names are. The platform and
// the hosts convert through these alone; they stand below both and use
// nothing but the standard library.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Malformed input (a lone surrogate, a broken, overlong or out-of-range
// sequence, an encoded surrogate) becomes one U+FFFD each, so nothing is
// dropped without a trace.
std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);
// Bytes as code points 0 to 255.
std::string Utf8FromLatin1(std::string_view text);
// The way back: false (and `latin1` cut short) for text beyond U+00FF or
// malformed.
bool Latin1FromUtf8(std::string_view utf8, std::string& latin1);

}  // namespace text
