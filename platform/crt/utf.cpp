/*
 * Converts between UTF-8 and UTF-16 by way of code points, decoding one code point at a time and
 * re-encoding it. Classify reads UTF-8 lead bytes; AppendUtf8 and AppendUtf16 write the output.
 * Anything that cannot form a valid code point becomes U+FFFD.
 */
#include "platform/crt/utf.h"

namespace crt {
namespace {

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

// Above U+FFFF a surrogate pair is written. Example: U+1F600 minus 0x10000 is 0xF600, giving
// 0xD83D then 0xDE00.
void AppendUtf16(std::u16string& out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    out += static_cast<char16_t>(c);
  }
}

// Holds how many continuation bytes follow the lead, the value bits the lead carries, and the
// smallest code point that length may encode.
struct Lead {
  int extra;
  char32_t bits;
  char32_t least;
};

Lead Classify(unsigned char lead) {
  if (lead < 0x80) return {0, lead, 0};
  if ((lead & 0xE0) == 0xC0) return {1, static_cast<char32_t>(lead & 0x1F), 0x80};
  if ((lead & 0xF0) == 0xE0) return {2, static_cast<char32_t>(lead & 0x0F), 0x800};
  if ((lead & 0xF8) == 0xF0) return {3, static_cast<char32_t>(lead & 0x07), 0x10000};
  return {-1, 0, 0};
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = Classify(static_cast<unsigned char>(text[i]));
    if (lead.extra < 0) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    char32_t c = lead.bits;
    std::size_t used = 1;
    // Stops at the first byte that is not a continuation; that byte then starts the next sequence
    // instead of being swallowed.
    while (used <= static_cast<std::size_t>(lead.extra) && i + used < text.size() &&
           (static_cast<unsigned char>(text[i + used]) & 0xC0) == 0x80) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
      ++used;
    }
    i += used;
    const bool complete = used == static_cast<std::size_t>(lead.extra) + 1;
    // Rejects truncated sequences, overlong ones below lead.least (such as C0 80 for U+0000),
    // values past U+10FFFF, and encoded surrogates.
    if (!complete || c < lead.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += u'\uFFFD';
    } else {
      AppendUtf16(out, c);
    }
  }
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Only a high surrogate followed by a low one forms a pair; any other surrogate becomes
    // U+FFFD.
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

}  // namespace crt
