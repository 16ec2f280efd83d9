// Which key a player pressed on the page, in the codes the windowing API
// speaks. The browser names a key by where it sits (KeyboardEvent.code, as
// a US layout labels it) and by what it types (KeyboardEvent.key).
#pragma once

#include <cstdint>
#include <string_view>

namespace host::web {

struct KeyCodes {
  std::uint32_t virtualKey = 0;  // 0: the key has no virtual-key code
  // The classic set-1 make code; keys that the keyboard sends with the 0xE0
  // prefix carry it in the second byte (0xE048 for Up).
  std::uint32_t scanCode = 0;
};

// By position alone.
KeyCodes KeyCodesOfCode(std::string_view code);

// As the windowing API reports a key: letters follow the layout in use (the
// key that types "a" is 'A' wherever it sits), everything else its position.
// `key` is the browser's KeyboardEvent.key in UTF-16.
KeyCodes KeyCodesOf(std::string_view code, std::u16string_view key);

// The text a key press types, or nothing: one character of any script
// (a surrogate pair counts as one), never a named key ("Enter", "Dead") and
// never a shortcut made with Ctrl or Alt (AltGr types).
std::u16string_view TypedText(std::u16string_view key, bool control, bool alt, bool altGraph);

}  // namespace host::web
