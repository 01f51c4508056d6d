#include "engine/models/gltf.h"

#include <tiny_gltf.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "core/error.h"
#include "core/json_bounds.h"
#include "core/numeric.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr int kDeepestNode = 64;
/// Levels of arrays and objects in a model's JSON. The format itself needs eight or so, and the
/// library's parser goes one call deeper for each, so that a file nested some ten thousand deep
/// would end the program.
constexpr int kDeepestJson = 64;
/// What the library builds from the JSON, in full, before a node is placed, in the units of
/// `core::WorkBudget`. An object may become one of its records: a material, the largest, is about
/// 3 KB and takes some 8 microseconds to build. Any other value, a member or an element, becomes a
/// kept value of up to about 360 bytes. Each byte of the text is copied twice, and those of the
/// binary chunk once.
constexpr uint64_t kJsonObjectWork = 3072;
/// An object of a list whose records are under 500 bytes: an accessor, with its four members or
/// more, takes about 1 KB and 6 microseconds in all, a buffer view 0.7 KB and 3 microseconds, and
/// an empty node 2 microseconds. Those lists hold most of a character's objects.
constexpr uint64_t kSmallRecordWork = 1024;
constexpr std::string_view kSmallRecordLists[] = {"accessors", "bufferViews", "nodes",
                                                  "meshes",    "buffers",     "scenes"};
constexpr uint64_t kJsonValueWork = 384;
constexpr uint64_t kJsonTextCopies = 2;
/// The 12 bytes of the file's header, and the 8 that give the JSON chunk's length and kind.
constexpr size_t kJsonChunkStart = 20;
/// Placing a node keeps nothing, and takes about as long as reading a few vertices.
constexpr uint64_t kNodeWork = 128;
/// Looking at a part of a mesh, which may have no vertices, takes an eighth as long.
constexpr uint64_t kPrimitiveWork = 16;

[[noreturn]] void Fail(const std::string& what) {
    throw core::Error("the glTF file is unusable: " + what);
}

template <typename T>
const T& Entry(const std::vector<T>& list, int index) {
    if (!core::HasIndex(list, index)) Fail("an index is out of range");
    return list[index];
}

template <typename T>
std::vector<T> ReadElements(const tinygltf::Model& model, const tinygltf::Accessor& accessor) {
    const tinygltf::BufferView& view = Entry(model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = Entry(model.buffers, view.buffer).data;
    const size_t stride = view.byteStride ? view.byteStride : sizeof(T);
    // An accessor may be read for every node that shows its mesh.
    core::ChargeWork(static_cast<uint64_t>(accessor.count) * sizeof(T));
    std::vector<T> elements;
    for (size_t at = view.byteOffset + accessor.byteOffset; elements.size() < accessor.count;
         at += stride) {
        if (at > bytes.size() || bytes.size() - at < sizeof(T)) Fail("a buffer is too short");
        std::memcpy(&elements.emplace_back(), &bytes[at], sizeof(T));
    }
    return elements;
}

template <typename T>
std::vector<T> ReadAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                             const std::string& name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    const tinygltf::Accessor& accessor = Entry(model.accessors, found->second);
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
        Fail(name + " is not made of floats");
    return ReadElements<T>(model, accessor);
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, int index, size_t vertex_count) {
    std::vector<uint32_t> indices;
    const auto take = [&](const auto& list) { indices.assign(list.begin(), list.end()); };
    if (index < 0) {
        core::ChargeWork(vertex_count * sizeof(uint32_t));
        while (indices.size() < vertex_count) indices.push_back(indices.size());
        return indices;
    }
    const tinygltf::Accessor& accessor = Entry(model.accessors, index);
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            take(ReadElements<uint8_t>(model, accessor));
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            take(ReadElements<uint16_t>(model, accessor));
            break;
        default: take(ReadElements<uint32_t>(model, accessor));
    }
    return indices;
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
    glm::dmat4 local(1);
    if (node.translation.size() == 3)
        local = glm::translate(local, glm::make_vec3(node.translation.data()));
    if (const auto& q = node.rotation; q.size() == 4)
        local *= glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
    if (node.scale.size() == 3) local = glm::scale(local, glm::make_vec3(node.scale.data()));
    return local;
}

Color BaseColor(const tinygltf::Model& model, int material) {
    if (material < 0) return {};
    const std::vector<double>& factor =
        Entry(model.materials, material).pbrMetallicRoughness.baseColorFactor;
    // The factor is in linear light; vertex colours are as they are shown.
    const auto shown = [&](int channel) {
        return static_cast<float>(std::pow(Entry(factor, channel), 1 / 2.2));
    };
    return {shown(0), shown(1), shown(2)};
}

void AddPrimitive(Geometry& geometry, const tinygltf::Model& model,
                  const tinygltf::Primitive& primitive, const Mat4& world) {
    const auto positions = ReadAttribute<Vec3>(model, primitive, "POSITION");
    auto normals = ReadAttribute<Vec3>(model, primitive, "NORMAL");
    auto uvs = ReadAttribute<Vec2>(model, primitive, "TEXCOORD_0");
    normals.resize(positions.size(), kUp);
    uvs.resize(positions.size(), Vec2(0));
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
    const glm::u8vec4 color = ToBytes(BaseColor(model, primitive.material));

    core::ChargeWork(positions.size() * sizeof(Vertex));
    const uint32_t first = geometry.vertices.size();
    for (size_t i = 0; i < positions.size(); ++i) {
        geometry.vertices.push_back({world * Vec4(positions[i], 1),
                                     Normalized(turn * normals[i]),
                                     {uvs[i].x, 1 - uvs[i].y},
                                     color});
    }
    std::vector<uint32_t> indices = ReadIndices(model, primitive.indices, positions.size());
    if (indices.size() % 3 != 0) Fail("a triangle is incomplete");
    if (glm::determinant(world) < 0) std::ranges::reverse(indices);
    core::ChargeWork(indices.size() * sizeof(uint32_t));
    for (const uint32_t index : indices) {
        if (index >= positions.size()) Fail("a triangle has a corner that is no vertex");
        geometry.triangles.push_back(first + index);
    }
}

void AddNode(Geometry& geometry, const tinygltf::Model& model, int index, const Mat4& parent,
             int depth) {
    if (depth > kDeepestNode) Fail("nodes contain each other");
    // Nodes may share children, so that a short file can list a node a great many times.
    core::ChargeWork(kNodeWork);
    const tinygltf::Node& node = Entry(model.nodes, index);
    const Mat4 world = parent * LocalMatrix(node);
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : Entry(model.meshes, node.mesh).primitives) {
            // Also one that adds nothing, looked at again for every node that shows its mesh.
            core::ChargeWork(kPrimitiveWork);
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES)
                AddPrimitive(geometry, model, primitive, world);
        }
    }
    for (const int child : node.children) AddNode(geometry, model, child, world, depth + 1);
}

/// A model comes from a content host, so a `uri` that names a file must not reach the disk: only
/// the file's own binary chunk and data addresses are read.
bool NoFileExists(const std::string&, void*) { return false; }
std::string PathAsItIs(const std::string& path, void*) { return path; }
bool ReadNoFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error += "the model names the outside file " + path + "\n";
    return false;
}
bool WriteNoFile(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    if (error) *error += "a model writes no files\n";
    return false;
}

/// Meshes are drawn in their materials' colours, so a model's pictures are left undecoded; that
/// also keeps their sizes and formats away from the picture decoders.
bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                        const unsigned char*, int, void*) {
    return true;
}

/// The lists of a model's root that the game never reads: what the library would build of them is
/// left out before it starts. The skeleton and the animations of a character are most of its JSON.
constexpr std::string_view kUnreadLists[] = {"animations", "skins",    "cameras",
                                             "images",     "textures", "samplers"};

/// Where the JSON chunk lies in a binary glTF file, as the library takes it.
std::pair<size_t, size_t> JsonChunk(core::ByteSpan file) {
    if (file.size() < kJsonChunkStart) return {0, 0};
    uint32_t declared = 0;
    std::memcpy(&declared, file.data() + 12, sizeof declared);
    return {kJsonChunkStart, std::min<size_t>(declared, file.size() - kJsonChunkStart)};
}

std::string_view AsText(core::ByteSpan bytes, std::pair<size_t, size_t> part) {
    return {reinterpret_cast<const char*>(bytes.data()) + part.first, part.second};
}

/// `file` with every list of `kUnreadLists` in its JSON emptied in place, as `[]` and blanks, so
/// that no chunk moves; the file itself where it has none. A name written with escapes is not
/// found, and what the library builds of it is charged as any other list.
core::ByteSpan WithoutUnreadLists(core::ByteSpan file, core::Bytes& copy) {
    const auto chunk = JsonChunk(file);
    std::vector<core::JsonMember> unread;
    for (const core::JsonMember& member : core::RootMembers(AsText(file, chunk))) {
        if (member.value_end - member.value_begin > 2 &&
            std::ranges::find(kUnreadLists, member.name) != std::end(kUnreadLists))
            unread.push_back(member);
    }
    if (unread.empty()) return file;
    core::ChargeWork(file.size());
    copy.assign(file.begin(), file.end());
    for (const core::JsonMember& member : unread) {
        uint8_t* value = copy.data() + chunk.first + member.value_begin;
        std::fill(value, copy.data() + chunk.first + member.value_end, ' ');
        value[0] = '[';
        value[1] = ']';
    }
    return copy;
}

/// Charges what the library will build from `file` before it starts, since it builds the whole
/// model before anything can be counted, or refuses a file nested too deeply for it. The chunks'
/// sizes are left for the library to check.
void ChargeParsing(core::ByteSpan file) {
    const std::string_view json = AsText(file, JsonChunk(file));
    core::JsonTally tally;
    // Beyond as many values as the whole budget pays for, counting on would be wasted.
    const core::JsonBounds bounds{.depth = kDeepestJson, .values = kMostGltfWork / kJsonValueWork};
    if (core::MeasureJson(json, bounds, tally) == core::JsonExcess::Depth)
        Fail(fmt::format("its JSON nests more than {} deep", kDeepestJson));
    size_t small = 0;
    for (const core::JsonMember& member : core::RootMembers(json)) {
        if (std::ranges::find(kSmallRecordLists, member.name) == std::end(kSmallRecordLists))
            continue;
        core::JsonTally list;
        core::MeasureJson(json.substr(member.value_begin, member.value_end - member.value_begin),
                          bounds, list);
        small += list.objects;
    }
    small = std::min(small, tally.objects);
    core::ChargeWork(file.size() + json.size() * kJsonTextCopies +
                     (tally.objects - small) * kJsonObjectWork + small * kSmallRecordWork +
                     (tally.values - tally.objects) * kJsonValueWork);
}

tinygltf::TinyGLTF SealedLoader() {
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&NoFileExists, &PathAsItIs, &ReadNoFile, &WriteNoFile, nullptr});
    loader.SetImageLoader(&KeepImageUndecoded, nullptr);
    return loader;
}

}  // namespace

Geometry ReadGltf(core::ByteSpan file, std::string_view name) {
    const core::WorkBudget budget(
        name.empty() ? std::string("a glTF model") : fmt::format("the glTF model {}", name),
        kMostGltfWork);
    core::Bytes copy;
    const core::ByteSpan read = WithoutUnreadLists(file, copy);
    ChargeParsing(read);
    tinygltf::Model model;
    std::string error, warning;
    if (!SealedLoader().LoadBinaryFromMemory(&model, &error, &warning, read.data(), read.size()))
        Fail(error);
    // glTF is right-handed, with +x to a model's left.
    const Mat4 to_left_handed = glm::scale(Mat4(1), {-1, 1, 1});
    Geometry geometry;
    for (const int node : Entry(model.scenes, std::max(model.defaultScene, 0)).nodes)
        AddNode(geometry, model, node, to_left_handed, 0);
    return geometry;
}

std::shared_ptr<GltfModel> GltfModel::Load(AssetSource& assets, const std::string& name) {
    return std::make_shared<GltfModel>(GltfModel{ReadGltf(assets.Read(name), name)});
}

}  // namespace engine
