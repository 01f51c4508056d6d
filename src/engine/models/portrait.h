// Draws a model into a picture without OpenGL, for icons and card art.
#pragma once

#include "engine/assets/assets.h"
#include "engine/objects/object.h"
#include "engine/render/image.h"

namespace engine {

struct PortraitView {
    glm::ivec2 size{128};
    /// Degrees by which the model is turned from facing the viewer, and the viewer looks down.
    float yaw = 30, pitch = 18;
    /// At 1 the whole model fills the picture. A closer view stays centred on `focus`, a share of
    /// the model's height.
    float zoom = 1, focus = 0.5f;
    Color team = Color::Rgb(0x3D8BFF);
    /// Behind the model, from the middle of the picture to its corners.
    Color backdrop{0, 0, 0, 0}, backdrop_edge{0, 0, 0, 0};
};

/// The opaque meshes in and below `model`, as they are posed. It may be a template's root.
Image DrawPortrait(const Object& model, const PortraitView& view);
/// The view that a portrait's recipe asks for, a map of `model` and the view's members; it fails
/// at the first key or value that it cannot take.
PortraitView ReadPortraitView(const core::Node& recipe, glm::ivec2 size);
/// From a map of `model`, the name of a template with a mesh on its root, and the view's members.
Image DrawPortrait(const core::Node& recipe, AssetSource& assets, glm::ivec2 size);

}  // namespace engine
