#include "ui/skin/picture_decode.h"

#include <png.h>

namespace pindrel {
namespace {

// Larger than any picture of the skin by far; it keeps a damaged header from asking for an
// enormous buffer.
constexpr png_uint_32 kLargestSide = 4096;

// Frees libpng's reading state however decoding ends.
class ImageReader {
 public:
  ImageReader() { image_.version = PNG_IMAGE_VERSION; }
  ~ImageReader() { png_image_free(&image_); }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;

  png_image& Image() { return image_; }

 private:
  png_image image_{};
};

}  // namespace

std::optional<DecodedPicture> DecodePicture(std::span<const unsigned char> png) {
  if (png.empty()) {
    return std::nullopt;
  }
  ImageReader reader;
  png_image& image = reader.Image();
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
    return std::nullopt;
  }
  if (image.width > kLargestSide || image.height > kLargestSide) {
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  DecodedPicture picture{static_cast<std::int32_t>(image.width),
                         static_cast<std::int32_t>(image.height),
                         std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return picture;
}

}  // namespace pindrel
