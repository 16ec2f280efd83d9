/*
 * Converts interleaved 8- or 16-bit PCM into per-channel float planes. The two sample readers turn
 * one sample's bytes into a float, while PlanesFromPcm checks the format, counts whole frames and
 * de-interleaves.
 */
#include "platform/host/web/pcm_float.h"

namespace host::web {
namespace {

// Unsigned and centred on 128: byte 0 gives -1.0, 128 gives 0, and 255 gives 127/128.
float Sample8(const std::uint8_t* at) {
  return (static_cast<int>(at[0]) - 128) / 128.0f;
}

float Sample16(const std::uint8_t* at) {
  const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0]) |
                                               (static_cast<std::uint16_t>(at[1]) << 8));
  return value / 32768.0f;
}

}  // namespace

std::optional<FloatPlanes> PlanesFromPcm(const PcmFormat& format,
                                         std::span<const std::uint8_t> samples) {
  if (format.channels != 1 && format.channels != 2) return std::nullopt;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return std::nullopt;
  if (format.samplesPerSecond <= 0) return std::nullopt;
  const int bytes = format.bitsPerSample / 8;
  const std::size_t frameBytes = static_cast<std::size_t>(bytes) * format.channels;
  // A trailing partial frame is dropped: 7 bytes of 16-bit stereo (4-byte frames) give 1 frame.
  const std::size_t frames = samples.size() / frameBytes;
  if (frames == 0) return std::nullopt;
  FloatPlanes planes;
  planes.channels = format.channels;
  planes.frames = static_cast<int>(frames);
  planes.samples.resize(frames * format.channels);
  for (std::size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < format.channels; ++c) {
      const std::uint8_t* at =
          samples.data() + f * frameBytes + static_cast<std::size_t>(c) * bytes;
      // Sample c of frame f lands at c*frames+f, so all of channel 0 comes before channel 1.
      planes.samples[static_cast<std::size_t>(c) * frames + f] =
          bytes == 1 ? Sample8(at) : Sample16(at);
    }
  }
  return planes;
}

}  // namespace host::web
