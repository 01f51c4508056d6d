// Reads the triangles of a binary glTF file.
#pragma once

#include <string_view>

#include "core/bytes.h"
#include "engine/render/mesh.h"

namespace engine {

/// The work, in the units of `core::WorkBudget`, that reading one model may cost: about 90 for
/// each vertex, its values read and kept and its share of the triangles, and more for each node
/// that places a mesh, so that a model may have some 700,000 vertices.
constexpr uint64_t kMostGltfWork = uint64_t{64} << 20;

/// The whole scene as one rigid mesh, each part in its material's base colour. `name`, the file's,
/// goes into errors. Throws `core::Error`, and `core::WorkSpent` for a model that asks for more
/// than `kMostGltfWork`.
Geometry ReadGltf(core::ByteSpan file, std::string_view name = {});

}  // namespace engine
