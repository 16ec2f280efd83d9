/*
 * Maps a browser key event to the windowing API's key codes and to the text it types.
 * KeyCodesOfCode scans the table below for the event's position name. KeyCodesOf starts from that
 * result and only replaces a letter's virtual-key code using the typed character, so the scan code
 * always stays the position's. TypedText separately decides, from the typed string and the
 * modifier flags, whether a press also yields text, and uses the surrogate tests so that a pair
 * counts as one character.
 */
#include "platform/host/web/key_codes.h"

#include <algorithm>
#include <array>

namespace host::web {
namespace {

// One row per key position: code is compared whole against KeyboardEvent.code, and the two numbers
// come back together as a KeyCodes.
struct KeyRow {
  std::string_view code;
  std::uint32_t virtualKey;
  std::uint32_t scanCode;
};

// The keys a game, a name box and a dialog need, and the rest of a 104-key
// US keyboard that has a virtual-key code.
constexpr auto kKeys = std::to_array<KeyRow>({
    {"KeyA", 0x41, 0x1E},
    {"KeyB", 0x42, 0x30},
    {"KeyC", 0x43, 0x2E},
    {"KeyD", 0x44, 0x20},
    {"KeyE", 0x45, 0x12},
    {"KeyF", 0x46, 0x21},
    {"KeyG", 0x47, 0x22},
    {"KeyH", 0x48, 0x23},
    {"KeyI", 0x49, 0x17},
    {"KeyJ", 0x4A, 0x24},
    {"KeyK", 0x4B, 0x25},
    {"KeyL", 0x4C, 0x26},
    {"KeyM", 0x4D, 0x32},
    {"KeyN", 0x4E, 0x31},
    {"KeyO", 0x4F, 0x18},
    {"KeyP", 0x50, 0x19},
    {"KeyQ", 0x51, 0x10},
    {"KeyR", 0x52, 0x13},
    {"KeyS", 0x53, 0x1F},
    {"KeyT", 0x54, 0x14},
    {"KeyU", 0x55, 0x16},
    {"KeyV", 0x56, 0x2F},
    {"KeyW", 0x57, 0x11},
    {"KeyX", 0x58, 0x2D},
    {"KeyY", 0x59, 0x15},
    {"KeyZ", 0x5A, 0x2C},
    {"Digit1", 0x31, 0x02},
    {"Digit2", 0x32, 0x03},
    {"Digit3", 0x33, 0x04},
    {"Digit4", 0x34, 0x05},
    {"Digit5", 0x35, 0x06},
    {"Digit6", 0x36, 0x07},
    {"Digit7", 0x37, 0x08},
    {"Digit8", 0x38, 0x09},
    {"Digit9", 0x39, 0x0A},
    {"Digit0", 0x30, 0x0B},
    {"Enter", 0x0D, 0x1C},
    {"Escape", 0x1B, 0x01},
    {"Backspace", 0x08, 0x0E},
    {"Tab", 0x09, 0x0F},
    {"Space", 0x20, 0x39},
    {"Minus", 0xBD, 0x0C},
    {"Equal", 0xBB, 0x0D},
    {"BracketLeft", 0xDB, 0x1A},
    {"BracketRight", 0xDD, 0x1B},
    {"Backslash", 0xDC, 0x2B},
    {"IntlBackslash", 0xE2, 0x56},
    {"Semicolon", 0xBA, 0x27},
    {"Quote", 0xDE, 0x28},
    {"Backquote", 0xC0, 0x29},
    {"Comma", 0xBC, 0x33},
    {"Period", 0xBE, 0x34},
    {"Slash", 0xBF, 0x35},
    {"CapsLock", 0x14, 0x3A},
    {"F1", 0x70, 0x3B},
    {"F2", 0x71, 0x3C},
    {"F3", 0x72, 0x3D},
    {"F4", 0x73, 0x3E},
    {"F5", 0x74, 0x3F},
    {"F6", 0x75, 0x40},
    {"F7", 0x76, 0x41},
    {"F8", 0x77, 0x42},
    {"F9", 0x78, 0x43},
    {"F10", 0x79, 0x44},
    {"F11", 0x7A, 0x57},
    {"F12", 0x7B, 0x58},
    {"PrintScreen", 0x2C, 0xE037},
    {"ScrollLock", 0x91, 0x46},
    {"Pause", 0x13, 0x45},
    {"Insert", 0x2D, 0xE052},
    {"Home", 0x24, 0xE047},
    {"PageUp", 0x21, 0xE049},
    {"Delete", 0x2E, 0xE053},
    {"End", 0x23, 0xE04F},
    {"PageDown", 0x22, 0xE051},
    {"ArrowRight", 0x27, 0xE04D},
    {"ArrowLeft", 0x25, 0xE04B},
    {"ArrowDown", 0x28, 0xE050},
    {"ArrowUp", 0x26, 0xE048},
    {"NumLock", 0x90, 0x45},
    {"NumpadDivide", 0x6F, 0xE035},
    {"NumpadMultiply", 0x6A, 0x37},
    {"NumpadSubtract", 0x6D, 0x4A},
    {"NumpadAdd", 0x6B, 0x4E},
    {"NumpadEnter", 0x0D, 0xE01C},
    {"Numpad1", 0x61, 0x4F},
    {"Numpad2", 0x62, 0x50},
    {"Numpad3", 0x63, 0x51},
    {"Numpad4", 0x64, 0x4B},
    {"Numpad5", 0x65, 0x4C},
    {"Numpad6", 0x66, 0x4D},
    {"Numpad7", 0x67, 0x47},
    {"Numpad8", 0x68, 0x48},
    {"Numpad9", 0x69, 0x49},
    {"Numpad0", 0x60, 0x52},
    {"NumpadDecimal", 0x6E, 0x53},
    {"ContextMenu", 0x5D, 0xE05D},
    {"ControlLeft", 0xA2, 0x1D},
    {"ShiftLeft", 0xA0, 0x2A},
    {"AltLeft", 0xA4, 0x38},
    {"MetaLeft", 0x5B, 0xE05B},
    {"ControlRight", 0xA3, 0xE01D},
    {"ShiftRight", 0xA1, 0x36},
    {"AltRight", 0xA5, 0xE038},
    {"MetaRight", 0x5C, 0xE05C},
});

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One character: a unit that is no surrogate, or a whole pair.
bool IsOneCharacter(std::u16string_view key) {
  // A lone surrogate of either half is only half a character and is refused. A pair must come high
  // first, so low-then-high gives false, and a longer string such as "Enter" is never one
  // character.
  if (key.size() == 1) return !IsHighSurrogate(key[0]) && !IsLowSurrogate(key[0]);
  return key.size() == 2 && IsHighSurrogate(key[0]) && IsLowSurrogate(key[1]);
}

}  // namespace

// Linear search where the first match wins. An unknown name gives the zeroed KeyCodes, whose
// virtualKey 0 callers read as no key. Enter and NumpadEnter share a virtual-key code and differ
// only in scan code.
KeyCodes KeyCodesOfCode(std::string_view code) {
  const auto* row =
      std::find_if(kKeys.begin(), kKeys.end(), [code](const KeyRow& r) { return r.code == code; });
  if (row == kKeys.end()) return {};
  return {row->virtualKey, row->scanCode};
}

KeyCodes KeyCodesOf(std::string_view code, std::u16string_view key) {
  KeyCodes codes = KeyCodesOfCode(code);
  // Unknown positions and multi-unit keys (named keys, surrogate pairs) keep the position's codes
  // untouched.
  if (codes.virtualKey == 0 || key.size() != 1) return codes;
  const char16_t c = key[0];
  // Case does not matter. If code "KeyQ" types "a" (an AZERTY-style layout), virtualKey becomes
  // 'A' (0x41) while scanCode stays 0x10, the Q position's.
  if (c >= u'a' && c <= u'z') codes.virtualKey = 'A' + static_cast<std::uint32_t>(c - u'a');
  if (c >= u'A' && c <= u'Z') codes.virtualKey = 'A' + static_cast<std::uint32_t>(c - u'A');
  return codes;
}

// The result is a view into `key`, so it is valid only while the caller's buffer lives.
std::u16string_view TypedText(std::u16string_view key, bool control, bool alt, bool altGraph) {
  if (!IsOneCharacter(key)) return {};
  // altGraph lifts the Ctrl/Alt rule: with control and alt both set and altGraph true, "@" still
  // comes through as text.
  if ((control || alt) && !altGraph) return {};
  // Control characters are the keys' business, not text.
  if (key.size() == 1 && (key[0] < 0x20 || key[0] == 0x7F)) return {};
  return key;
}

}  // namespace host::web
