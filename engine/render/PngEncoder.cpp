#include "engine/render/PngEncoder.h"

#include <libdeflate.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Level 1 of libdeflate packs a flat-coloured game frame within a few per cent of its
// slower levels, in a fraction of the time.
constexpr int kDeflateLevel = 1;

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk's length, type and data are already in `out` from `start`; appends its CRC
// (over type and data) and fills in the length.
void CloseChunk(std::vector<std::uint8_t>& out, std::size_t start) {
  const std::size_t dataLength = out.size() - start - 8;
  const auto length = static_cast<std::uint32_t>(dataLength);
  out[start] = static_cast<std::uint8_t>(length >> 24);
  out[start + 1] = static_cast<std::uint8_t>(length >> 16);
  out[start + 2] = static_cast<std::uint8_t>(length >> 8);
  out[start + 3] = static_cast<std::uint8_t>(length);
  PutU32(out, libdeflate_crc32(0, out.data() + start + 4, dataLength + 4));
}

std::size_t OpenChunk(std::vector<std::uint8_t>& out, const char (&type)[5]) {
  const std::size_t start = out.size();
  PutU32(out, 0);
  out.insert(out.end(), type, type + 4);
  return start;
}

// The rows as PNG stores them: a filter byte before each. No filter: libdeflate finds
// the long runs of a game frame by itself, and filtered rows (mostly zeros) deflate
// slower at its fastest level for no smaller file.
const std::vector<std::uint8_t>& FilterRows(const std::uint8_t* pixels, std::size_t width, std::size_t height) {
  // Kept between screenshots, so a run of them does not fault in fresh pages each time.
  thread_local std::vector<std::uint8_t> rows;
  const std::size_t stride = width * 4;
  rows.resize(height * (stride + 1));
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* dst = rows.data() + y * (stride + 1);
    dst[0] = 0;  // None
    std::memcpy(dst + 1, pixels + y * stride, stride);
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture2D& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  if (image.pixels.size() < width * height * 4) return {};
  const std::vector<std::uint8_t>& rows = FilterRows(image.pixels.data(), width, height);

  thread_local const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
      libdeflate_alloc_compressor(kDeflateLevel));
  if (!compressor) return {};
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());

  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  thread_local std::vector<std::uint8_t> packed;
  if (packed.size() < bound) packed.resize(bound);
  const std::size_t packedSize =
      libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), bound);
  if (packedSize == 0) return {};

  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  out.reserve(8 + 25 + 12 + packedSize + 12);
  const std::size_t header = OpenChunk(out, "IHDR");
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));
  out.insert(out.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter method 0, no interlace
  CloseChunk(out, header);

  const std::size_t data = OpenChunk(out, "IDAT");
  out.insert(out.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
  CloseChunk(out, data);

  CloseChunk(out, OpenChunk(out, "IEND"));
  return out;
}

bool WritePng(const Texture2D& image, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return false;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  bool written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) Log::Error(fmt::format("Screenshot '{}' could not be written", path.string()));
  return written;
}

}  // namespace engine
