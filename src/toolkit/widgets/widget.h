// A rectangle of the interface. By itself it draws nothing, and serves to size, fade or group
// others.
#pragma once

#include <array>

#include "toolkit/drawing/geometry.h"
#include "toolkit/placement.h"

namespace engine {
class Texture;
}

namespace toolkit {

/// Its pivot lies at its object's position. Its alpha also fades everything below its object.
class Widget : public Component {
public:
    /// In layout units.
    virtual Vec2 Size() const { return size_; }
    /// As it was set. A label takes from its text what is 0 here.
    Vec2 GivenSize() const { return size_; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { Change(size_, glm::max(size, 0.0f)); }
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot pivot) { Change(pivot_, pivot); }

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// The colour's alpha.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = engine::Clamp01(alpha); }

    /// Within a panel, greater depths draw later and equal ones in tree order. A widget that was
    /// given none has the depth of the widget above it.
    int Depth() const;
    void SetDepth(int depth) { depth_ = depth; }

    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The queue of its draw call in the last frame drawn; the queues next to it are free for 3D
    /// objects. From the first time that it is asked, the widget gets a draw call of its own.
    std::optional<int> RenderQueue();

    static void Describe(Schema<Widget>& schema);

protected:
    /// In local space, painted with `Tint()`.
    virtual void BuildQuads(Quads&, float /*pixels_per_unit*/) const {}
    /// The last chance in a frame to notice that the quads are out of date.
    virtual void BeforeDrawing() const {}
    /// Null for a widget that draws from the atlas.
    virtual std::shared_ptr<engine::Texture> OwnTexture() const { return nullptr; }
    virtual bool IsGray() const { return false; }

    /// The colour without its alpha, which is applied when drawing.
    glm::vec4 Tint() const { return {color_.r, color_.g, color_.b, 1}; }

    void Invalidate() const { built_for_ = {}; }
    template <typename T>
    void Change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        Invalidate();
    }

private:
    friend class CanvasWalk;
    friend class Batcher;

    /// What the quads depend on besides the widget's own properties.
    struct Conditions {
        float pixels_per_unit = 0;
        int atlas_generation = -1;

        bool operator==(const Conditions&) const = default;
    };

    const Quads& QuadsFor(Conditions conditions);

    Vec2 size_{0};
    Pivot pivot_ = Pivot::Center;
    Color color_;
    std::optional<int> depth_;
    Quads quads_;
    mutable Conditions built_for_;
    bool stands_alone_ = false;
    std::optional<int> render_queue_;
};

/// The rectangle around the widgets of `root` and of the active objects below it, in the local
/// space of `space`. A clipping panel below `root` counts as its view. Empty when there is nothing.
std::optional<Rect> WidgetBounds(const Object& root, const Object& space);
inline Rect WidgetBounds(const Object& root) { return WidgetBounds(root, root).value_or(Rect{}); }

}  // namespace toolkit
