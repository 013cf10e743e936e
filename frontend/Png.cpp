/*
 * Reads single pixels of a picture held in memory and encodes such a picture as a PNG. The file is
 * built whole in memory: rows are copied behind their filter bytes, compressed as one zlib stream
 * and wrapped in checksummed chunks. The output is opened only after that, so a size mismatch or
 * failed compression leaves an existing file as it was.
 */
#include <zlib.h>

#include <fstream>

#include "frontend/Pixels.h"

namespace wh::frontend {

uint32_t Pixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // Widened before multiplying so large pictures do not overflow int. At width 10, pixel (3, 2)
  // starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  // The fields are public, so `rgba` may be shorter than the size claims.
  if (i + 3 >= rgba.size()) return 0;
  return (uint32_t{rgba[i]} << 24) | (uint32_t{rgba[i + 1]} << 16) | (uint32_t{rgba[i + 2]} << 8) | rgba[i + 3];
}

namespace {

// Most significant byte first, as PNG wants, whatever the host's byte order.
void putU32(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

// One chunk: length, type, data, CRC of type and data.
void putChunk(std::string& out, const char type[4], const std::string& data) {
  putU32(out, static_cast<uint32_t>(data.size()));
  // The checksum starts here, leaving out the length just written.
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  putU32(out, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool writePng(const std::filesystem::path& file, const Pixels& image, std::string& error) {
  const size_t row = static_cast<size_t>(image.width) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != row * static_cast<size_t>(image.height)) {
    error = "the image is empty or its size does not match its pixels";
    return false;
  }
  // Every row starts with filter type 0 (none).
  std::string raw;
  raw.reserve((row + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(image.rgba.data()) + row * static_cast<size_t>(y), row);
  }
  // Worst-case size going in; compress2 replaces it with the real length, to which `packed` is
  // then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
    error = "compressing the image failed";
    return false;
  }
  packed.resize(packedSize);

  std::string header;
  putU32(header, static_cast<uint32_t>(image.width));
  putU32(header, static_cast<uint32_t>(image.height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  // Checked after close, so a failed open, write or final flush all end up here.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace wh::frontend
