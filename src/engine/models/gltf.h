// Reads the triangles of a binary glTF file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "engine/render/mesh.h"

namespace engine {

class AssetSource;

/// The work, in the units of `core::WorkBudget`, that reading one model may cost: what the library
/// builds from the file's JSON and its copy of the file, then about 90 for each vertex, its values
/// read and kept and its share of the triangles, and more for each node that places a mesh, so
/// that a model may have some 2 million vertices, or some 65,000 materials in its JSON. Its
/// animations and skins are left out before the library builds them, since nothing reads them: a
/// character of 65 joints and 60 animations, each a channel, a sampler and two accessors a joint,
/// then spends 58 Mi on the accessors and buffer views of its keys, and two fit in one bundle.
constexpr uint64_t kMostGltfWork = uint64_t{192} << 20;

/// The whole scene as one rigid mesh, each part in its material's base colour. `name`, the file's,
/// goes into errors. Throws `core::Error`, and `core::WorkSpent` for a model that asks for more
/// than `kMostGltfWork`.
Geometry ReadGltf(core::ByteSpan file, std::string_view name = {});

/// A model file as an asset, so that a load reads each file once however many meshes place it.
struct GltfModel {
    Geometry geometry;

    /// `name` is the file's, with its extension.
    static std::shared_ptr<GltfModel> Load(AssetSource& assets, const std::string& name);
};

}  // namespace engine
