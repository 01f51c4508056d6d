#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "core/error.h"
#include "core/log.h"
#include "core/work_budget.h"

namespace engine {
namespace {

/// Those already allocated whose pixels changed since their last upload.
std::vector<Texture*> edited;

/// The next level of detail: half as large, each pixel the mean of the four above it. The
/// rasteriser could make these itself, but it draws each level as a frame of its own, at
/// several milliseconds a texture.
Image HalfSize(const Image& image) {
    Image half(glm::max(image.size / 2, 1));
    const glm::ivec2 last = image.size - 1;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            glm::uvec4 sum(0);
            for (const glm::ivec2 corner : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
                const glm::ivec2 from = glm::min(glm::ivec2(x, y) * 2 + corner, last);
                sum += glm::uvec4(image.At(from.x, from.y));
            }
            half.At(x, y) = glm::u8vec4((sum + 2u) / 4u);
        }
    }
    return half;
}

}  // namespace

Texture::~Texture() {
    if (IsListedAsEdited()) std::erase(edited, this);
}

std::shared_ptr<Texture> Texture::Decode(core::ByteSpan file,
                                         std::initializer_list<ImageFormat> expected,
                                         KeptKind kept) {
    try {
        const glm::ivec2 size = Image::SizeInHeader(file, expected);
        KeptShare share(kept, "a picture", sizeof(glm::u8vec4) * size.x * size.y);
        auto texture =
            std::make_shared<Texture>(Image::Decode(file, expected), Sampling{.mipmaps = true});
        texture->kept_ = std::move(share);
        return texture;
    } catch (const core::WorkSpent&) {
        // The load's, which ends as it would for any other of its steps.
        throw;
    } catch (const core::ParseError& error) {
        core::LogWarning("Cannot load a texture: {}", error.what());
        return nullptr;
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image({1, 1}, glm::u8vec4(255)));
    return white;
}

Image& Texture::EditRows(int first, int count) {
    // Listed exactly while it has stale rows, so that the destructor knows whether to unlist it:
    // an edit of no rows lists nothing.
    const bool listed = IsListedAsEdited();
    stale_begin_ = stale_end_ > stale_begin_ ? std::min(stale_begin_, first) : first;
    stale_end_ = std::max(stale_end_, first + count);
    if (!listed && IsListedAsEdited()) edited.push_back(this);
    return image_;
}

void Texture::Bind(int unit) {
    const bool is_new = texture_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    if (is_new) Allocate();
    if (stale_end_ > stale_begin_) SendPixels();
}

void Texture::UploadEdited() {
    for (Texture* texture : std::exchange(edited, {})) texture->Upload();
}

void Texture::SendPixels() {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale_begin_, image_.size.x, stale_end_ - stale_begin_,
                    GL_RGBA, GL_UNSIGNED_BYTE, &image_.At(0, stale_begin_));
    std::erase(edited, this);
    stale_begin_ = stale_end_ = 0;
    if (!sampling_.mipmaps) return;
    Image level;
    const Image* above = &image_;
    for (int depth = 1; glm::any(glm::greaterThan(above->size, glm::ivec2(1))); ++depth) {
        level = HalfSize(*above);
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels.data());
        above = &level;
    }
}

void Texture::Allocate() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.size.x, image_.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A software rasteriser pays for each texel that it blends: one level is enough, and a plain
    // colour needs no blending at all.
    const GLint filter = image_.pixels.size() == 1 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling_.mipmaps && filter == GL_LINEAR ? GL_LINEAR_MIPMAP_NEAREST : filter);
    Edit();
}

}  // namespace engine
