// Builds a mesh from a list of placed and coloured shapes. docs/content.md has the format.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"

namespace engine {

/// With `detail`, round shapes get more sides, boxes get bevels and the shapes marked `fine` count.
/// Throws `core::ParseError`, naming the file and line.
Geometry BuildShapes(const core::Node& shapes, AssetSource& assets, bool detail);

}  // namespace engine
