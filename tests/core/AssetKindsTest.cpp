// Sprites, audio clips, materials and mixers from the asset store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/platform/Log.h"

using engine::AssetStatus;
using engine::ContentRegistry;

namespace {

// 2x1 RGBA: opaque red, then blue at alpha 128.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The rectangle fills the whole 4 by 2 image, so a pixel away from the edges must be plain green.
const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">"
    "<rect x=\"0\" y=\"0\" width=\"4\" height=\"2\" fill=\"#00ff00\"/></svg>";

// 16-bit PCM WAV of interleaved samples.
std::string Wav(int channels, int rate, const std::vector<std::int16_t>& samples) {
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
  auto u32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  };
  // Two bytes for each sample. The vector holds the samples of all channels, so the channel count
  // must not be multiplied in again.
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  std::string s = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 8 + 16 for the format chunk and 8
  // for the data header make 36, and the samples follow.
  u32(s, 36 + dataSize);
  s += "WAVEfmt ";
  // Size of the format chunk's body: the six fields below take 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(s, 16);
  u16(s, 1);  // PCM
  u16(s, static_cast<std::uint16_t>(channels));
  u32(s, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: for stereo at 8000 these are 32000 and 4.
  u32(s, static_cast<std::uint32_t>(rate * channels * 2));
  u16(s, static_cast<std::uint16_t>(channels * 2));
  u16(s, 16);
  s += "data";
  u32(s, dataSize);
  // The cast keeps the bit pattern of negative samples: -32768 becomes 0x8000 and is written as 00
  // 80.
  for (std::int16_t v : samples) u16(s, static_cast<std::uint16_t>(v));
  return s;
}

struct AssetKinds : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    // The registry is static, so entries from another test in this process would still be there.
    // TearDown clears it again for whatever runs next.
    ContentRegistry::Clear();
    // Test name and process id together keep tests that run in parallel processes out of each
    // other's files.
    dir = std::filesystem::temp_directory_path() /
          ("halcy_kinds_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Art");
    std::filesystem::create_directories(dir / "Sound");
  }
  void TearDown() override {
    ContentRegistry::Clear();
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& bytes) {
    // Binary mode keeps newline bytes in image and sound data from being translated on platforms
    // that do so. The temporary stream closes at the end of the statement, so the file is complete
    // before a store reads it. The folder must exist already: Art or Sound.
    std::ofstream(dir / rel, std::ios::binary) << bytes;
  }
};

TEST_F(AssetKinds, PngAndSvgDecodeToRgbaSpritesOnceAndAnyAddressFormFindsThem) {
  Write("Art/dot.png", std::string(kPng.begin(), kPng.end()));
  Write("Art/block.svg", kSvg);
  engine::AssetStore store(dir, dir);

  // The part after Assets/Content/ is the path below the test directory.
  auto png = store.LoadSprite("Assets/Content/Art/dot.png");
  ASSERT_TRUE(png);
  ASSERT_TRUE(png->texture);
  EXPECT_EQ(png->name, "dot");
  EXPECT_EQ(png->texture->width, 2);
  EXPECT_EQ(png->texture->height, 1);
  // Blue stays 255 at alpha 128, so colours are not multiplied by alpha; if they were, it would
  // read 128.
  EXPECT_EQ(png->texture->pixels, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  EXPECT_EQ(png->rect.width, 2.0f);
  EXPECT_EQ(png->rect.height, 1.0f);
  EXPECT_EQ(png->pivot.x, 0.5f);
  EXPECT_EQ(png->pixelsPerUnit, 100.0f);
  // Cached: the extensionless address names the same decoded sprite.
  EXPECT_EQ(store.LoadSprite(" Assets/Content/Art/dot ").get(), png.get());

  auto svg = store.LoadSprite("Assets/Content/Art/block");
  ASSERT_TRUE(svg);
  // A wrong size must end the test, as the pixel offset below is worked out for a width of 4.
  ASSERT_EQ(svg->texture->width, 4);
  ASSERT_EQ(svg->texture->height, 2);
  // Inner pixel: opaque green, whatever anti-aliasing does at the edges.
  const std::size_t at = (1 * 4 + 1) * 4;
  // The offset is (1 * 4 + 1) * 4 = 20, so these are bytes 20 to 23 of 32: column 1 of row 1.
  EXPECT_EQ(
      std::vector<std::uint8_t>(svg->texture->pixels.begin() + at, svg->texture->pixels.begin() + at + 4),
      (std::vector<std::uint8_t>{0, 255, 0, 255}));
  EXPECT_TRUE(store.Exists("Assets/Content/Art/block.svg"));
}

TEST_F(AssetKinds, WavDecodesToFloatSamples) {
  Write("Sound/beep.wav", Wav(2, 8000, {16384, -32768, 0, 32767, -16384, 8192}));
  engine::AssetStore store(dir, dir);
  auto clip = store.LoadAudioClip("Assets/Content/Sound/beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "beep");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 8000);
  // A frame holds one sample per channel, so six samples in stereo make 3 frames. The length is
  // taken from the frames, not the samples.
  EXPECT_EQ(clip->frames(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000.0f);
  // Samples are scaled by 32768: 16384 gives 0.5 and -32768 gives exactly -1, while 32767 ends
  // just below 1.
  const std::vector<float> want = {0.5f, -1.0f, 0.0f, 32767.0f / 32768.0f, -0.5f, 0.25f};
  ASSERT_EQ(clip->samples.size(), want.size());
  // The tolerance is about three 16-bit steps wide, so a decoder dividing by 32767 instead would
  // pass too.
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(clip->samples[i], want[i], 1e-4f) << i;
  EXPECT_EQ(store.LoadAudioClip("Assets/Content/Sound/beep.wav").get(), clip.get());
}

TEST_F(AssetKinds, DamagedMissingAndRefusedFilesAreNothingWithOneLogLineEach) {
  const std::string png(kPng.begin(), kPng.end());
  Write("Art/garbage.png", "not an image at all");
  Write("Art/cut.png", png.substr(0, 40));  // header intact, pixel data cut off
  Write("Art/broken.svg", "<svg width=\"4\" height=");
  // Well-formed, unlike the one above, but it gives no size to draw at, and that counts as
  // unreadable as well.
  Write("Art/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
  const std::string wav = Wav(1, 8000, {1, 2, 3, 4});
  // 12 bytes of RIFF header and 8 of chunk header leave 10 of the 16 format bytes.
  Write("Sound/cut.wav", wav.substr(0, 30));  // format chunk cut off
  // The RIFF and WAVE marks are at their right offsets, so only the lack of real chunks gives this
  // file away.
  Write("Sound/noise.wav", "RIFF....WAVEjunk");
  engine::AssetStore store(dir, dir);

  struct Case {
    const char* address;
    bool sprite;
    // Refused depends on the address, not on what is on disk: one with a parent step or an
    // absolute path gets it instead of Missing or ReadError.
    AssetStatus status;
    // A file that is there but cannot be decoded is an error; a missing file or a refused address
    // is only a warning.
    engine::LogType log;
    const char* text;
  };
  using engine::LogType;
  for (const Case& c : {
           Case{"Assets/Content/Art/garbage", true, AssetStatus::ReadError, LogType::Error,
                "Sprite 'Assets/Content/Art/garbage' could not be read"},
           Case{"Assets/Content/Art/cut.png", true, AssetStatus::ReadError, LogType::Error,
                "could not be read"},
           Case{"Assets/Content/Art/broken", true, AssetStatus::ReadError, LogType::Error,
                "could not be read"},
           Case{"Assets/Content/Art/sizeless", true, AssetStatus::ReadError, LogType::Error,
                "could not be read"},
           Case{"Assets/Content/Art/none", true, AssetStatus::Missing, LogType::Warning,
                "Sprite 'Assets/Content/Art/none' not found"},
           Case{"Assets/Content/../Art/garbage", true, AssetStatus::Refused, LogType::Warning, "refused"},
           Case{"Assets/Content/Sound/cut", false, AssetStatus::ReadError, LogType::Error,
                "Audio clip 'Assets/Content/Sound/cut' could not be read"},
           Case{"Assets/Content/Sound/noise.wav", false, AssetStatus::ReadError, LogType::Error,
                "could not be read"},
           Case{"Assets/Content/Sound/none", false, AssetStatus::Missing, LogType::Warning,
                "Audio clip 'Assets/Content/Sound/none' not found"},
           Case{"/etc/passwd", false, AssetStatus::Refused, LogType::Warning, "absolute paths"},
       }) {
    // A new capture for each case, so the counts below belong to this address alone.
    engine::LogCapture capture;
    if (c.sprite) {
      auto r = store.TryLoadSprite(c.address);
      EXPECT_EQ(r.status, c.status) << c.address;
      EXPECT_FALSE(r.sprite) << c.address;
    } else {
      auto r = store.TryLoadAudioClip(c.address);
      EXPECT_EQ(r.status, c.status) << c.address;
      EXPECT_FALSE(r.clip) << c.address;
    }
    EXPECT_EQ(capture.Count(c.log, c.text), 1) << c.address;
    // The count above finds the expected line by part of its text; this total shows that no other
    // line came with it.
    EXPECT_EQ(capture.Messages().size(), 1u) << c.address;
    // The quiet form is for callers that write their own line.
    capture.Clear();
    if (c.sprite) store.TryLoadSprite(c.address, false);
    else store.TryLoadAudioClip(c.address, false);
    EXPECT_TRUE(capture.Messages().empty()) << c.address;
  }
}

TEST_F(AssetKinds, MaterialsAndMixersAreSharedRegisteredInstancesAndClonesArePrivate) {
  // Registered as a function that builds the material, under the address with its extension.
  // Loading works with or without that extension and hands out one shared instance.
  ContentRegistry::RegisterSettings<engine::Material>("Assets/Content/Materials/Ring.mat", [] {
    auto m = std::make_shared<engine::Material>("Ring");
    m->SetFloat("_Radius", 0.25f);
    m->SetColor("_Color", engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
    m->SetTexture("_MainTex", "Assets/Content/Art/dot");
    return m;
  });
  ContentRegistry::RegisterSettings<engine::AudioMixer>("Assets/Content/Sound/Main.mixer", [] {
    auto m = std::make_shared<engine::AudioMixer>("Main");
    m->AddGroup("Master");
    m->AddGroup("BGM", "Master");
    m->AddGroup("SFX", "Master");
    m->ExposeParameter("BGMVolume", 0.0f);
    return m;
  });
  engine::AssetStore store(dir, dir);

  auto ring = store.LoadMaterial("Assets/Content/Materials/Ring");
  ASSERT_TRUE(ring);
  EXPECT_EQ(store.LoadMaterial("Assets/Content/Materials/Ring.mat"), ring);
  // The clone starts with all the values set above, as the texture check shows, and gets a suffix
  // on its name.
  auto mine = ring->Clone();
  mine->SetFloat("_Radius", 0.75f);
  mine->SetColor("_Color", engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(mine->name(), "Ring (Instance)");
  EXPECT_EQ(mine->GetTexture("_MainTex"), "Assets/Content/Art/dot");
  // The shared instance keeps its values when a private copy changes.
  EXPECT_EQ(ring->GetFloat("_Radius"), 0.25f);
  EXPECT_EQ(ring->GetColor("_Color").r, 0.0f);
  // An unset float reads 0, the same as one set to 0; for colours HasColor tells the two apart.
  EXPECT_EQ(ring->GetFloat("_Unset"), 0.0f);
  EXPECT_FALSE(ring->HasColor("_Unset"));

  auto mixer = store.LoadAudioMixer("Assets/Content/Sound/Main");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(store.LoadAudioMixer("Assets/Content/Sound/Main.mixer"), mixer);
  ASSERT_TRUE(mixer->FindGroup("SFX"));
  EXPECT_EQ(mixer->FindGroup("SFX")->parent, "Master");
  EXPECT_FALSE(mixer->FindGroup("Voice"));
  // Group names are unique within a mixer, so a second BGM is turned down.
  EXPECT_FALSE(mixer->AddGroup("BGM"));
  EXPECT_TRUE(mixer->SetFloat("BGMVolume", -80.0f));
  // GetFloat returns an optional. The fallback of 1 differs from -80, so a missing value fails the
  // check instead of passing unseen.
  EXPECT_EQ(mixer->GetFloat("BGMVolume").value_or(1.0f), -80.0f);
  // A NaN is rejected and the earlier -80 stays in place.
  EXPECT_FALSE(mixer->SetFloat("BGMVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(mixer->GetFloat("BGMVolume").value_or(1.0f), -80.0f);
  // Only exposed parameters can be set or read. The SFX group exists, but no parameter of this
  // name was exposed, so both calls fail.
  EXPECT_FALSE(mixer->SetFloat("SFXVolume", -10.0f));
  EXPECT_FALSE(mixer->GetFloat("SFXVolume"));

  engine::LogCapture capture;
  // This address is registered, but as a mixer, so the result is WrongType and not Missing.
  EXPECT_EQ(store.TryLoadMaterial("Assets/Content/Sound/Main").status, AssetStatus::WrongType);
  EXPECT_EQ(store.TryLoadAudioMixer("Assets/Content/Sound/None").status, AssetStatus::Missing);
  EXPECT_EQ(store.TryLoadMaterial("../Ring").status, AssetStatus::Refused);
  EXPECT_EQ(
      capture.Count(engine::LogType::Warning, "Material 'Assets/Content/Sound/Main' is of another type"), 1);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "Audio mixer 'Assets/Content/Sound/None' not found"), 1);
  // One line for each of the three failed loads; the third is the refused address, whose text is
  // not checked here.
  EXPECT_EQ(capture.Messages().size(), 3u);
}

}  // namespace
