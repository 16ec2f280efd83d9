// The page's keys in the windowing API's codes, and the text they type.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/web/key_codes.h"

namespace {

using host::web::KeyCodesOf;
using host::web::TypedText;

TEST(WebKeyCodes, NameTheKeysTheGameAndItsBoxesUse) {
  struct Case {
    const char* code;
    const char16_t* key;
    std::uint32_t virtualKey;
    std::uint32_t scanCode;
  };
  const Case cases[] = {
      {"ArrowLeft", u"ArrowLeft", 0x25, 0xE04B},
      {"ArrowRight", u"ArrowRight", 0x27, 0xE04D},
      {"ArrowUp", u"ArrowUp", 0x26, 0xE048},
      {"ArrowDown", u"ArrowDown", 0x28, 0xE050},
      {"Enter", u"Enter", 0x0D, 0x1C},
      {"NumpadEnter", u"Enter", 0x0D, 0xE01C},
      {"Escape", u"Escape", 0x1B, 0x01},
      {"Tab", u"Tab", 0x09, 0x0F},
      {"Space", u" ", 0x20, 0x39},
      {"Backspace", u"Backspace", 0x08, 0x0E},
      {"F10", u"F10", 0x79, 0x44},
      {"AltLeft", u"Alt", 0xA4, 0x38},
      {"AltRight", u"AltGraph", 0xA5, 0xE038},
      {"ShiftLeft", u"Shift", 0xA0, 0x2A},
      {"KeyG", u"g", 'G', 0x22},
      {"KeyG", u"G", 'G', 0x22},
      {"Digit1", u"!", '1', 0x02},
      // Letters follow the layout: the key where a US keyboard has Q types
      // "a" on a French one, and is the A key.
      {"KeyQ", u"a", 'A', 0x10},
      {"KeyZ", u"y", 'Y', 0x2C},
      // A letter of another script keeps the key's place.
      {"KeyF", u"\u0430", 'F', 0x21},
      // A dead key has its place too.
      {"BracketLeft", u"Dead", 0xDB, 0x1A},
  };
  for (const Case& c : cases) {
    const host::web::KeyCodes codes = KeyCodesOf(c.code, c.key);
    EXPECT_EQ(codes.virtualKey, c.virtualKey) << c.code;
    EXPECT_EQ(codes.scanCode, c.scanCode) << c.code;
  }
}

TEST(WebKeyCodes, KeysWithoutAVirtualKeyAreNone) {
  for (const char* code : {"", "Fn", "Lang1", "MediaPlayPause", "arrowleft", "KeyAA"}) {
    EXPECT_EQ(KeyCodesOf(code, u"x").virtualKey, 0u) << code;
  }
}

TEST(WebKeyCodes, TextIsOneCharacterOfAnyScriptTypedWithoutShortcuts) {
  struct Case {
    std::u16string key;
    bool control, alt, altGraph;
    std::u16string typed;
  };
  const Case cases[] = {
      {u"a", false, false, false, u"a"},
      {u"\u00e8", false, false, false, u"\u00e8"},          // è
      {u"\u4e2d", false, false, false, u"\u4e2d"},          // a Han character
      {u"\U0001F600", false, false, false, u"\U0001F600"},  // a surrogate pair
      {u" ", false, false, false, u" "},
      {u"@", true, true, true, u"@"},  // AltGr, which the browser reports as Ctrl+Alt too
      {u"a", true, false, false, u""},
      {u"f", false, true, false, u""},  // Alt+F opens a menu, types nothing
      {u"Enter", false, false, false, u""},
      {u"Dead", false, false, false, u""},
      {u"\u007f", false, false, false, u""},
      {u"\t", false, false, false, u""},
      {std::u16string(1, u'\xD83D'), false, false, false, u""},  // half a pair
      {u"", false, false, false, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::u16string(TypedText(c.key, c.control, c.alt, c.altGraph)), c.typed);
  }
}

}  // namespace
