#include "platform/mm/sound_source.h"

#include <string>

#include "platform/api/kernel.h"
#include "platform/crt/path.h"
#include "platform/crt/whole_file.h"
#include "platform/host/host.h"

namespace mm {
namespace {

// A sound file is read whole each time it is played, a ball's bounce
// included, so what that may cost is kept small: 4 MiB is about 24 s of
// 44.1 kHz 16-bit stereo, far above any sound effect (the game's own are a
// few KiB). A larger file is refused before a byte of it is read.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

// A wave this platform plays, and no longer than a host takes: a long
// sound at a low rate is small in the file but not once converted for the
// device.
bool Playable(std::span<const std::uint8_t> bytes, WaveView& wave) {
  if (ReadWave(bytes, wave) != WaveResult::Ok) return false;
  const host::PcmFormat format{wave.samplesPerSecond, wave.channels, wave.bitsPerSample};
  if (host::SoundMs(format, wave.samples.size()) <= host::kMaxSoundMs) return true;
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return false;
}

}  // namespace

bool LoadSoundFile(LPCWSTR path, LoadedSound& out) {
  out = LoadedSound{};
  if (!crt::ReadWholeFile(crt::SystemPath(path), kMaxFileBytes, out.fileBytes)) return false;
  if (!Playable(out.fileBytes, out.wave)) {
    out = LoadedSound{};
    return false;
  }
  return true;
}

bool LoadSoundResource(LPCWSTR name, HMODULE module, LoadedSound& out) {
  out = LoadedSound{};
  HRSRC resource = FindResourceW(module, name, u"WAVE");
  if (resource == nullptr) return false;
  const auto* bytes =
      static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
  const DWORD size = SizeofResource(module, resource);
  if (bytes == nullptr) return false;
  return Playable(std::span(bytes, size), out.wave);
}

}  // namespace mm
