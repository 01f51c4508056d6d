// Groups the widgets below it: they are sorted, faded and clipped together.
#pragma once

#include <array>

#include "engine/objects/roster.h"
#include "toolkit/types.h"

namespace toolkit {

/// Only widgets under a panel are drawn.
class Panel final : public Component {
public:
    /// It also fades nested panels.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = engine::Clamp01(alpha); }

    /// Among all panels, a greater depth draws later and takes touches first; a change shows at
    /// once. A nested panel that was given none lies one above its parent, until either's is set.
    int Depth() const;
    /// The same, given the nearest enabled panel above, or null, and that one's depth.
    int DepthUnder(const Panel* parent, int parent_depth) const;
    void SetDepth(int depth);
    /// Moves every panel under `root`, itself and inactive ones included, that far from the depth
    /// it has now, in one walk of the tree, however many rows a window holds.
    static void ShiftAll(const Object& root, int depths);
    /// The panels under `root`, itself and inactive ones included, in tree order.
    static std::vector<Panel*> AllUnder(const Object& root);

    /// The size of the view that it clips to; zero when it does not clip.
    Vec2 clip_size{0};
    /// The middle of the view in local space. A scroll view moves it.
    Vec2 clip_offset{0};
    /// Widgets fade out over this distance inside the view's edges.
    Vec2 clip_softness{0};
    /// Its first draw call's queue, in place of the one that follows from its depth.
    std::optional<int> render_queue;

    bool Clips() const { return clip_size.x > 0 && clip_size.y > 0; }
    /// In local space. Without clipping, the reference screen.
    Rect View() const;
    /// The view's bottom left, top left, top right and bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return object().ToWorld({View().Center(), 0}); }

    /// The nearest enabled panel above this one, or null.
    Panel* ParentPanel() const;
    /// In the order in which they began to run.
    static const std::vector<Ref<Panel>>& Running();

    static void Describe(Schema<Panel>& schema);

private:
    template <typename>
    friend class engine::Roster;

    void OnEnable() override;
    void OnDisable() override;

    float alpha_ = 1;
    std::optional<int> depth_;
    size_t roster_place_ = 0;
};

/// The top of an interface. It gives its object a panel, and the scale at which the reference
/// screen fills an event camera's view.
class Root final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    /// World units for each layout unit.
    static constexpr float kScale = 2 / kReferenceSize.y;

    /// Layout units for each pixel, with the reference screen fitted into the screen.
    static float UnitsPerPixel();

    static void Describe(Schema<Root>& schema);

private:
    void OnCreate() override { Prepare(); }
    void Prepare();
};

}  // namespace toolkit
