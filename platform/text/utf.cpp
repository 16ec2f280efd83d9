/*
 * Converts text among UTF-8, UTF-16 and Latin-1 by decoding each input into whole code points and
 * encoding them again. NextCodePoint reads one UTF-8 sequence at a time: StartOf reads the lead
 * byte and IsContinuation checks the bytes after it. Anything malformed becomes U+FFFD. AppendUtf8
 * and AppendUtf16 write one code point back out. UTF-16 input is paired into code points inside
 * Utf8FromUtf16, and Latin-1 bytes are taken directly as code points 0 to 255.
 */
#include "platform/text/utf.h"

namespace text {
namespace {

// Writes c in 1 to 4 bytes, chosen by its size; for example, U+00E9 takes the two-byte branch:
// 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Above U+FFFF, a surrogate pair carries the value less 0x10000, ten bits in each half: U+1F600
// leaves 0xF600, which gives 0xD83D and then 0xDE00.
void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

struct Sequence {
  int length = 0;  // bytes in all, 0 for a byte that cannot start one
  char32_t bits = 0;
  char32_t least = 0;  // smaller values are overlong
};

// Returns the payload bits of the lead byte and the smallest value its length may encode; a
// continuation byte, or a byte of 0xF8 and above, gets length 0.
Sequence StartOf(unsigned char lead) {
  if (lead < 0x80) return {1, lead, 0};
  if ((lead & 0xE0) == 0xC0) return {2, static_cast<char32_t>(lead & 0x1F), 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, static_cast<char32_t>(lead & 0x0F), 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, static_cast<char32_t>(lead & 0x07), 0x10000};
  return {};
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point that starts at `text[*at]`, moving `*at` past the bytes it
// used; U+FFFD for a sequence that is malformed, which uses the bytes up to
// where it broke (at least one).
char32_t NextCodePoint(std::string_view text, std::size_t* at) {
  const Sequence start = StartOf(static_cast<unsigned char>(text[*at]));
  char32_t c = start.bits;
  std::size_t used = 1;
  // Stops at the declared length, at the end of the text, or at the first byte that is not a
  // continuation; E2 41 stops after one byte, so the 'A' is decoded on the next call.
  while (used < static_cast<std::size_t>(start.length) && *at + used < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[*at + used]))) {
    c = (c << 6) | (static_cast<unsigned char>(text[*at + used]) & 0x3F);
    ++used;
  }
  *at += used;
  const bool whole = start.length > 0 && used == static_cast<std::size_t>(start.length);
  // C0 80 is whole but decodes to 0, which is under least 0x80, so it is overlong and becomes
  // U+FFFD after using both bytes.
  const bool valid = whole && c >= start.least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  return valid ? c : U'\uFFFD';
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  for (std::size_t at = 0; at < text.size();) AppendUtf16(out, NextCodePoint(text, &at));
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate joins the next unit only if that unit is a low surrogate; D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8FromLatin1(std::string_view text) {
  std::string out;
  for (char byte : text) AppendUtf8(out, static_cast<unsigned char>(byte));
  return out;
}

bool Latin1FromUtf8(std::string_view utf8, std::string& latin1) {
  latin1.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, &at);
    if (c > 0xFF) return false;  // U+FFFD included: malformed text has no narrow form
    latin1 += static_cast<char>(c);
  }
  return true;
}

}  // namespace text
