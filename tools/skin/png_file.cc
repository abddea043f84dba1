#include "tools/skin/png_file.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace pindrel::skin_tool {

void WritePng(const skin::Canvas& canvas, const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.Width());
  image.height = static_cast<png_uint_32>(canvas.Height());
  image.format = PNG_FORMAT_BGRA;
  const bool written = png_image_write_to_file(&image, path.string().c_str(), 0,
                                               canvas.Bytes().data(), 0, nullptr) != 0;
  const std::string reason = image.message;
  png_image_free(&image);
  if (!written) {
    throw std::runtime_error("cannot write " + path.string() + ": " + reason);
  }
}

}  // namespace pindrel::skin_tool
