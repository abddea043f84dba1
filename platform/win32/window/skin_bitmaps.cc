#include "platform/win32/window/skin_bitmaps.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/top_down_bitmap.h"
#include "ui/skin/picture_decode.h"
#include "ui/skin/scaled_pictures.h"
#include "ui/skin/start_key_caption.h"

namespace pindrel {

namespace {

// A picture's resource is named after its file, with "_" in place of ".".
std::wstring ResourceNameOf(const PictureFile& file) {
  std::wstring name = WideFromUtf8(file.fileName);
  std::replace(name.begin(), name.end(), L'.', L'_');
  return name;
}

std::optional<std::span<const unsigned char>> ResourceBytes(HINSTANCE instance,
                                                            const PictureFile& file) {
  HRSRC found = FindResourceW(instance, ResourceNameOf(file).c_str(), RT_RCDATA);
  if (found == nullptr) {
    return std::nullopt;
  }
  HGLOBAL loaded = LoadResource(instance, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) {
    return std::nullopt;
  }
  return std::span(static_cast<const unsigned char*>(bytes), SizeofResource(instance, found));
}

// A bitmap holding the decoded pixels.
UniqueBitmap BitmapFrom(const DecodedPicture& picture) {
  void* pixels = nullptr;
  UniqueBitmap bitmap(CreateTopDownBitmap(picture.width, picture.height, &pixels));
  if (bitmap) {
    std::memcpy(pixels, picture.pixels.data(), picture.pixels.size());
  }
  return bitmap;
}

// The picture as the skin has it at `scale`.
std::optional<DecodedPicture> SkinPictureAt(HINSTANCE instance, const PictureFile& file,
                                            Scale scale) {
  if (!scale.IsOne()) {
    return DrawPictureAt(file.picture, scale);
  }
  const auto bytes = ResourceBytes(instance, file);
  return bytes ? DecodePicture(*bytes) : std::nullopt;
}

std::optional<DecodedPicture> PictureAt(HINSTANCE instance, const PictureFile& file, Scale scale,
                                        std::string_view startKey) {
  std::optional<DecodedPicture> picture = SkinPictureAt(instance, file, scale);
  if (!picture) {
    return std::nullopt;
  }
  return WithStartKeyCaption(std::move(*picture), file.picture, scale, startKey);
}

}  // namespace

std::optional<SkinBitmaps> SkinBitmaps::Load(HINSTANCE instance, Scale scale,
                                             std::string_view startKey) {
  SkinBitmaps skin;
  for (const PictureFile& file : kPictureFiles) {
    // The window's icon is the icon group resource; no control shows this picture.
    if (file.picture == Picture::Icon) {
      continue;
    }
    const std::optional<DecodedPicture> picture = PictureAt(instance, file, scale, startKey);
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height * 4) {
      return std::nullopt;
    }
    UniqueBitmap bitmap = BitmapFrom(*picture);
    if (!bitmap) {
      return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(file.picture);
    skin.bitmaps_[index] = std::move(bitmap);
    skin.sizes_[index] = {picture->width, picture->height};
  }
  return skin;
}

SIZE SkinBitmaps::SizeOf(Picture picture) const {
  return sizes_[static_cast<std::size_t>(picture)];
}

HBITMAP SkinBitmaps::BitmapOf(Picture picture) const {
  return bitmaps_[static_cast<std::size_t>(picture)].Get();
}

void SkinBitmaps::Copy(Picture picture, HDC target, const RECT& area, POINT source) const {
  UniqueMemoryDc pictureDc(CreateCompatibleDC(target));
  SelectedObject selected(pictureDc.Get(), BitmapOf(picture));
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
         pictureDc.Get(), source.x, source.y, SRCCOPY);
}

void SkinBitmaps::Stretch(Picture picture, HDC target, const RECT& area) const {
  const SIZE size = SizeOf(picture);
  UniqueMemoryDc pictureDc(CreateCompatibleDC(target));
  SelectedObject selected(pictureDc.Get(), BitmapOf(picture));
  StretchBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
             pictureDc.Get(), 0, 0, size.cx, size.cy, SRCCOPY);
}

}  // namespace pindrel
