// Screenshots are standard PNGs: what the encoder writes decodes back to the same pixels,
// and a file that cannot be written is reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/ImageDecoder.h"
#include "engine/render/PngEncoder.h"

namespace engine {
namespace {

Texture2D Pattern(int width, int height) {
  Texture2D t;
  t.width = width;
  t.height = height;
  t.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < t.pixels.size(); ++i)
    t.pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (i / 4) % 251 : (i * 7 + i / 97) % 256);
  return t;
}

TEST(PngEncoder, DecodesToTheSamePixels) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {64, 1}, {257, 130}}) {
    const Texture2D image = Pattern(w, h);
    const std::vector<std::uint8_t> png = EncodePng(image);
    ASSERT_FALSE(png.empty()) << w << "x" << h;
    const auto decoded = ImageDecoder::Decode(png.data(), png.size(), "shot");
    ASSERT_TRUE(decoded) << w << "x" << h;
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->height, h);
    EXPECT_EQ(decoded->pixels, image.pixels) << w << "x" << h;
  }
}

TEST(PngEncoder, RefusesImagesWithoutPixelsAndReportsUnwritableFiles) {
  Texture2D empty;
  EXPECT_TRUE(EncodePng(empty).empty());
  Texture2D shortOfPixels = Pattern(4, 4);
  shortOfPixels.height = 5;
  EXPECT_TRUE(EncodePng(shortOfPixels).empty());

  const auto dir = std::filesystem::temp_directory_path() / ("halcy_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Texture2D image = Pattern(16, 8);
  EXPECT_TRUE(WritePng(image, dir / "nested" / "shot.png"));
  std::ifstream in(dir / "nested" / "shot.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, EncodePng(image));
  // A directory where the file should go: the write fails and says so.
  std::filesystem::create_directories(dir / "taken.png");
  EXPECT_FALSE(WritePng(image, dir / "taken.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
