// Sound samples as the page's audio wants them: one plane of 32-bit floats
// per channel, from -1 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/host.h"

namespace host::web {

struct FloatPlanes {
  int channels = 0;
  int frames = 0;
  std::vector<float> samples;  // channel 0's frames, then channel 1's
};

// 8-bit (unsigned) or 16-bit (signed, little-endian) PCM, mono or stereo, as
// planes. Only whole frames are taken. Nothing for a format the host does
// not play or a sound without one whole frame.
std::optional<FloatPlanes> PlanesFromPcm(const PcmFormat& format,
                                         std::span<const std::uint8_t> samples);

}  // namespace host::web
