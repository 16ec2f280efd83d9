// Sound samples for the page's audio, and gamepads as joysticks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/host/web/gamepad_state.h"
#include "platform/host/web/pcm_float.h"

namespace {

using host::PcmFormat;
using host::web::PlanesFromPcm;

// Each 8-bit sample maps to (v - 128) / 128: 0 gives -1, 64 gives -0.5, and 255 gives 127/128, so
// +1 is never reached.
TEST(WebSound, EightBitMonoIsCentredOn128) {
  const std::vector<std::uint8_t> pcm = {0, 64, 128, 192, 255};
  const auto planes = PlanesFromPcm(PcmFormat{8000, 1, 8}, pcm);
  ASSERT_TRUE(planes.has_value());
  EXPECT_EQ(planes->channels, 1);
  EXPECT_EQ(planes->frames, 5);
  const std::vector<float> expected = {-1.0f, -0.5f, 0.0f, 0.5f, 127.0f / 128.0f};
  EXPECT_EQ(planes->samples, expected);
}

TEST(WebSound, SixteenBitStereoIsSplitIntoPlanesAndCutToWholeFrames) {
  // Frames (L, R): (-32768, 32767), (256, -1), then half a frame.
  const std::vector<std::uint8_t> pcm = {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x01, 0xFF, 0xFF, 0x12};
  // The samples are little-endian: 00 80 is -32768, FF 7F is 32767, 00 01 is 256 and FF FF is -1;
  // the lone byte 0x12 is dropped.
  const auto planes = PlanesFromPcm(PcmFormat{44100, 2, 16}, pcm);
  ASSERT_TRUE(planes.has_value());
  EXPECT_EQ(planes->frames, 2);
  // The planes follow each other, left first: the left samples -32768 and 256, then the right ones
  // 32767 and -1, each divided by 32768.
  const std::vector<float> expected = {-1.0f, 256.0f / 32768, 32767.0f / 32768, -1.0f / 32768};
  EXPECT_EQ(planes->samples, expected);
}

TEST(WebSound, FormatsTheHostDoesNotPlayAndSoundsWithoutAFrameAreRefused) {
  // Silence at 128 on each byte; the refusals come from three channels, zero channels, 24 bits, a
  // zero rate, 3 bytes short of one 4-byte stereo frame, and no bytes at all.
  const std::vector<std::uint8_t> pcm(16, 0x80);
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{8000, 3, 8}, pcm));
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{8000, 0, 8}, pcm));
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{8000, 1, 24}, pcm));
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{0, 1, 8}, pcm));
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{8000, 2, 16}, std::vector<std::uint8_t>(3, 0)));
  EXPECT_FALSE(PlanesFromPcm(PcmFormat{8000, 1, 8}, {}));
}

TEST(WebGamepad, AxesSpanTheJoysticksRangeWithTheRestingPadInTheCentre) {
  using host::web::AxisFromGamepad;
  // The expected values fit (v + 1) * 65535 / 2 rounded down, so -0.5 gives 16383.75 and then
  // 16383; values past ±1 are held at the ends and NaN gives the centre.
  EXPECT_EQ(AxisFromGamepad(-1.0), 0u);
  EXPECT_EQ(AxisFromGamepad(0.0), 32767u);
  EXPECT_EQ(AxisFromGamepad(1.0), 65535u);
  EXPECT_EQ(AxisFromGamepad(-0.5), 16383u);
  EXPECT_EQ(AxisFromGamepad(-7.0), 0u);
  EXPECT_EQ(AxisFromGamepad(7.0), 65535u);
  EXPECT_EQ(AxisFromGamepad(std::numeric_limits<double>::quiet_NaN()), 32767u);
}

}  // namespace
