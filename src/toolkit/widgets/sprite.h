// Widgets that show a picture: a named sprite from the atlas, or a texture of their own.
#pragma once

#include "toolkit/widgets/widget.h"

namespace toolkit {

struct SpriteImage;

/// A sprite with a border is sliced; any other is stretched.
class Sprite final : public Widget {
public:
    /// A name and what it stands for.
    struct Source {
        std::string name;
        std::shared_ptr<const SpriteImage> image;

        /// `user` is who asks, for the log.
        static Source Find(std::string_view name, std::string_view user);
    };

    /// Names are global. An empty one draws nothing, and an unknown one logs an error too.
    const std::string& Name() const { return source_.name; }
    void SetName(std::string_view name);

    /// Zero without a sprite.
    Vec2 NativeSize() const;
    /// Does nothing without a sprite.
    void SetNativeSize();

    /// How much of it shows, from 0 to 1, if it has a fill other than `None`.
    float FillAmount() const { return amount_; }
    void SetFillAmount(float amount) { Change(amount_, engine::Clamp01(amount)); }
    Fill GetFill() const { return fill_; }
    void SetFill(Fill fill) { Change(fill_, fill); }
    bool FillsInverted() const { return invert_; }

    void SetFlip(bool horizontally, bool vertically);
    bool IsGray() const override { return gray_; }
    void SetGray(bool gray) { gray_ = gray; }

    static void Describe(Schema<Sprite>& schema);

private:
    void BuildQuads(Quads& quads, float pixels_per_unit) const override;
    void DefaultToNativeSize();

    Source source_;
    Fill fill_ = Fill::None;
    float amount_ = 1;
    bool invert_ = false;
    bool flip_x_ = false, flip_y_ = false;
    bool gray_ = false;
};

/// Shows a texture that was loaded at run time, such as a banner. It is a draw call of its own.
class Picture final : public Widget {
public:
    /// A layout can start it with a texture made from a sprite.
    struct Source {
        std::shared_ptr<engine::Texture> texture;
    };

    /// Null draws nothing.
    const std::shared_ptr<engine::Texture>& GetTexture() const { return source_.texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture) { Change(source_.texture, texture); }

    /// The part of the texture that is shown: (0, 0) is its bottom left and (1, 1) its top right.
    /// Beyond that its edge repeats.
    Rect UvRect() const { return uv_; }
    void SetUvRect(Rect uv) { Change(uv_, uv); }

    static void Describe(Schema<Picture>& schema);

private:
    void BuildQuads(Quads& quads, float pixels_per_unit) const override;
    std::shared_ptr<engine::Texture> OwnTexture() const override { return source_.texture; }

    Source source_;
    Rect uv_{{0, 0}, {1, 1}};
};

}  // namespace toolkit
