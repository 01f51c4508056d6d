#include "engine/render/image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "core/error.h"
#include "core/log.h"
#include "core/numeric.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

}  // namespace

Image Image::Decode(core::ByteSpan file) {
    const Surface loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), core::Count(file)), 1));
    const Surface rgba =
        Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw core::ParseError(std::string("not a picture: ") + SDL_GetError());

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(glm::u8vec4));
    }
    return image;
}

namespace {

/// It shares the image's pixels, which SDL takes as writable but only reads.
Surface ViewOf(const Image& image) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(image.pixels.data()),
                                                  image.size.x, image.size.y, 32, image.size.x * 4,
                                                  SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

bool Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Surface surface = ViewOf(*this);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    core::LogError("Cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

core::Bytes Image::EncodeJpeg() const {
    constexpr int kQuality = 90;
    constexpr size_t kRoomForHeaders = 4096;
    core::Bytes file(pixels.size() * sizeof(glm::u8vec4) + kRoomForHeaders);
    const Surface surface = ViewOf(*this);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool written = surface && IMG_SaveJPG_RW(surface.get(), out, 0, kQuality) == 0;
    file.resize(written ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return file;
}

}  // namespace engine
