// An image that shaders sample. Its first row lies at v = 0.
#pragma once

#include <memory>

#include "engine/assets/kept.h"
#include "engine/render/gl_object.h"
#include "engine/render/image.h"

namespace engine {

class AssetSource;

class Texture {
public:
    struct Sampling {
        bool repeat = false;
        bool mipmaps = false;
    };

    explicit Texture(Image image) : Texture(std::move(image), Sampling{}) {}
    Texture(Image image, Sampling sampling) : image_(std::move(image)), sampling_(sampling) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// From a picture file in one of the expected formats, such as a download, whose pixels are
    /// kept under the bound of `kept`. Null, with a warning, when it is not one, is too large or
    /// finds no room under that bound. A spent work budget is thrown on, as `core::WorkSpent`.
    static std::shared_ptr<Texture> Decode(core::ByteSpan file,
                                           std::initializer_list<ImageFormat> expected,
                                           KeptKind kept);
    /// "#RRGGBB" is that one colour. Any other name is a PNG, JPEG or SVG file or a YAML recipe,
    /// without its extension. Unless `assets` are the built-in ones, the pixels are kept under the
    /// bound of `KeptKind::Bundles`.
    static std::shared_ptr<Texture> Load(AssetSource& assets, const std::string& name);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    glm::ivec2 Size() const { return image_.size; }
    const Image& Pixels() const { return image_; }
    /// The pixels for writing. They, or just the given rows, are uploaded before the next draw.
    Image& Edit() { return EditRows(0, image_.size.y); }
    Image& EditRows(int first, int count);

    void Bind(int unit);
    /// Sends the pixels now rather than at the first draw, which would then be late.
    void Upload() { Bind(0); }
    /// Sends what was edited since the last frame. Before the first draw of a frame, this waits
    /// for nothing; at a draw, the rasteriser may still be reading the old pixels.
    static void UploadEdited();

private:
    void Allocate();
    void SendPixels();
    bool IsListedAsEdited() const { return texture_.Name() && stale_end_ > stale_begin_; }

    Image image_;
    Sampling sampling_;
    KeptShare kept_;
    GlObject texture_{GlObject::Kind::Texture};
    int stale_begin_ = 0;
    int stale_end_ = 0;
};

}  // namespace engine
