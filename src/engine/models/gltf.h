// Reads the triangles of a binary glTF file.
#pragma once

#include "core/bytes.h"
#include "engine/render/mesh.h"

namespace engine {

/// The whole scene as one rigid mesh, each part in its material's base colour. Throws
/// `core::Error`.
Geometry ReadGltf(core::ByteSpan file);

}  // namespace engine
