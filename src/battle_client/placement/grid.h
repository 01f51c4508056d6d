// The grids that lie on the ground over a held card's placement area.
#pragma once

#include "battle_client/placement/fading_marks.h"

namespace engine {
class Mesh;
}

/// A nine-slice rectangle, whose border lies outside the area.
class BiGrid : public engine::Component {
public:
    /// Builds the mesh, and hides it.
    virtual void Init();
    /// Covers `pos.x` ± `halfX` by `pos.z` ± `halfY`.
    virtual void SetGrid(engine::Vec3 pos, float halfX, float halfY);
    /// Fades, or with `force` changes at once.
    void SetVisible(bool isVisible, bool force) { marks_.Fade(*ntw_Alpha, isVisible, force); }
    virtual void SetCursorSector(engine::Vec3) {}

    static void Describe(engine::Schema<BiGrid>& schema);

protected:
    /// A row or a column of vertices.
    struct Line {
        float position, texture;
    };
    /// From the far edge to the near one.
    virtual std::vector<Line> Rows(float halfY) const;

    float halfSizeX = 0.3f, halfSizeY = 0.3f;
    /// The border's width on the ground, and its shares of the texture.
    float gridThick = 0.2f;
    float texThickX = 0.2f, texThickY = 0.2f;
    FadingMarks marks_;

private:
    std::array<Line, 4> Columns(float halfX) const;
    void LayOutVertices(float halfX, float halfY);

    engine::Ref<NU_TweenAlpha> ntw_Alpha;
    std::vector<engine::Vec3> vertices;
    std::shared_ptr<engine::Mesh> mesh_;
};

/// Two halves, each `halfY` deep, with a band between them.
class BiGridDouble : public BiGrid {
public:
    void Init() override;

    static void Describe(engine::Schema<BiGridDouble>& schema);

private:
    std::vector<Line> Rows(float halfY) const override;

    float halfGridThick = 0.25f;
};

/// Adds a sprite that points to the half of the field where the finger is.
class BiGridTeleport : public BiGrid {
public:
    void Init() override;
    void SetGrid(engine::Vec3 pos, float halfX, float halfY) override;
    void SetCursorSector(engine::Vec3 pos) override;

    static void Describe(engine::Schema<BiGridTeleport>& schema);

private:
    engine::Ref<engine::Object> tr_Area;
};
