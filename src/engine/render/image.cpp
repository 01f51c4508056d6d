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

bool Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // SDL takes the pixels as writable but only reads them.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels.data()), size.x,
                                               size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    core::LogError("Cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

}  // namespace engine
