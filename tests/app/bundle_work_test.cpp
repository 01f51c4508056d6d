// What a bundle's models and pictures may cost to load: a few hundred bytes can ask for hours of
// copies, shared nodes, sampled pixels or crossing edges, and each such load is given up in a
// second or two.
#include <fmt/format.h>

#include "app/resources/data_loader.h"
#include "core/archive.h"
#include "engine/assets/kept.h"
#include "engine/render/texture.h"
#include "tests/app/shell_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace {

using Files = std::map<std::string, std::string>;

/// What a binary glTF file of a triangle holds.
struct Model {
    /// Nodes that each list the next one twice, down to the triangle, so that it is reached two to
    /// the power of `levels` times.
    int levels = 0;
    /// Parts of no vertices, besides the triangle, in its mesh.
    int empty_parts = 0;
    /// Nodes that no scene shows.
    int unshown_nodes = 0;
    /// Corners of triangles, each its own, where one triangle has three.
    int corners = 3;
    /// More members of the JSON's root, each after a comma.
    std::string more;
};

std::string Glb(const Model& model) {
    const auto repeated = [](std::string_view text, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += text;
        return list;
    };
    std::string nodes;
    for (int node = 0; node < model.levels; ++node)
        nodes += fmt::format(R"({{"children":[{0},{0}]}},)", node + 1);
    nodes += R"({"mesh":0})" + repeated(",{}", model.unshown_nodes);
    const size_t bytes = static_cast<size_t>(model.corners) * 3 * sizeof(float);
    std::string json =
        R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[)" + nodes +
        R"(],"meshes":[{"primitives":[)" + repeated(R"({"attributes":{}},)", model.empty_parts) +
        fmt::format(R"({{"attributes":{{"POSITION":0}}}}]}}],)"
                    R"("buffers":[{{"byteLength":{0}}}],)"
                    R"("bufferViews":[{{"buffer":0,"byteLength":{0}}}],)"
                    R"("accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3",)"
                    R"("count":{1}}}]{2}}})",
                    bytes, model.corners, model.more);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto raw = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string corners;
    for (int corner = 0; corner < model.corners; ++corner) {
        const float place[] = {static_cast<float>(corner % 3 == 1),
                               static_cast<float>(corner % 3 == 2), corner * 0.001f};
        corners += raw(place);
    }
    const std::string chunks = raw(static_cast<uint32_t>(json.size())) + "JSON" + json +
                               raw(static_cast<uint32_t>(bytes)) + std::string("BIN\0", 4) +
                               corners;
    return "glTF" + raw(uint32_t{2}) + raw(static_cast<uint32_t>(chunks.size() + 12)) + chunks;
}

/// Bytes as they lie in a file.
std::string Raw(const auto& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A binary glTF file of `json` and the binary chunk `binary`.
std::string GlbOf(std::string json, const std::string& binary) {
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = Raw(static_cast<uint32_t>(json.size())) + "JSON" + json +
                               Raw(static_cast<uint32_t>(binary.size())) + std::string("BIN\0", 4) +
                               binary;
    return "glTF" + Raw(uint32_t{2}) + Raw(static_cast<uint32_t>(chunks.size() + 12)) + chunks;
}

/// An animated character as a modelling tool writes it: a skinned mesh of 3,000 vertices, a
/// skeleton of `joints` in limbs of eight, and `animations` of 30 keys, each of which turns every
/// joint with a channel, a sampler and two accessors of its own for it.
std::string AnimatedGlb(int joints, int animations) {
    constexpr int kVertices = 3000, kKeys = 30;
    std::string binary, views, accessors;
    int accessor = 0;
    // A block of zeros of its own for each accessor, as the tool writes it.
    const auto add = [&](int count, std::string_view type, int bytes, int component,
                         std::string_view more = "") {
        views += fmt::format(R"({}{{"buffer":0,"byteOffset":{},"byteLength":{}}})",
                             accessor == 0 ? "" : ",", binary.size(), count * bytes);
        accessors +=
            fmt::format(R"({}{{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})",
                        accessor == 0 ? "" : ",", accessor, component, count, type, more);
        binary.resize(binary.size() + (count * bytes + 3) / 4 * 4, '\0');
        return accessor++;
    };
    constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123;
    const std::string mesh =
        fmt::format(R"({{"primitives":[{{"attributes":{{"POSITION":{},"NORMAL":{},"TEXCOORD_0":{},)"
                    R"("JOINTS_0":{},"WEIGHTS_0":{}}},"indices":{},"material":0}}]}})",
                    add(kVertices, "VEC3", 12, kFloat, R"(,"min":[0,0,0],"max":[0,0,0])"),
                    add(kVertices, "VEC3", 12, kFloat), add(kVertices, "VEC2", 8, kFloat),
                    add(kVertices, "VEC4", 4, kUnsignedByte), add(kVertices, "VEC4", 16, kFloat),
                    add(kVertices, "SCALAR", 2, kUnsignedShort));
    const int inverse_binds = add(joints, "MAT4", 64, kFloat);

    std::string nodes = R"({"name":"Body","mesh":0,"skin":0})", skin_joints;
    for (int joint = 0; joint < joints; ++joint) {
        const bool last_of_limb = joint % 8 == 0 || joint + 1 == joints;
        nodes += fmt::format(
            R"(,{{"name":"Joint{}","translation":[0,0.1,0],"rotation":[0,0,0,1]{}}})", joint,
            joint == 0     ? fmt::format(R"(,"children":[{}])",
                                         [&] {
                                         std::string limbs;
                                         for (int limb = 1; limb < joints; limb += 8)
                                             limbs += fmt::format("{},", limb + 1);
                                         limbs.pop_back();
                                         return limbs;
                                     }())
            : last_of_limb ? std::string()
                           : fmt::format(R"(,"children":[{}])", joint + 2));
        skin_joints += fmt::format("{}{}", joint == 0 ? "" : ",", joint + 1);
    }
    std::string animation_list;
    for (int animation = 0; animation < animations; ++animation) {
        std::string channels, samplers;
        for (int joint = 0; joint < joints; ++joint) {
            const int input = add(kKeys, "SCALAR", 4, kFloat, R"(,"min":[0],"max":[1])");
            const int output = add(kKeys, "VEC4", 16, kFloat);
            channels +=
                fmt::format(R"({}{{"sampler":{},"target":{{"node":{},"path":"rotation"}}}})",
                            joint == 0 ? "" : ",", joint, joint + 1);
            samplers += fmt::format(R"({}{{"input":{},"interpolation":"LINEAR","output":{}}})",
                                    joint == 0 ? "" : ",", input, output);
        }
        animation_list += fmt::format(R"({}{{"name":"Action{}","channels":[{}],"samplers":[{}]}})",
                                      animation == 0 ? "" : ",", animation, channels, samplers);
    }
    const std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0","generator":"a modelling tool"}},"scene":0,)"
        R"("scenes":[{{"nodes":[0,1]}}],"nodes":[{}],"meshes":[{}],)"
        R"("materials":[{{"pbrMetallicRoughness":{{"baseColorFactor":[0.5,0.5,0.5,1]}}}}],)"
        R"("skins":[{{"inverseBindMatrices":{},"joints":[{}]}}],"animations":[{}],)"
        R"("accessors":[{}],"bufferViews":[{}],"buffers":[{{"byteLength":{}}}]}})",
        nodes, mesh, inverse_binds, skin_joints, animation_list, accessors, views, binary.size());
    return GlbOf(json, binary);
}

std::string DoublingGlb(int levels, int empty_parts = 0) {
    return Glb({.levels = levels, .empty_parts = empty_parts});
}

/// JSON arrays nested `levels` deep, as a member of a model's root.
std::string DeepExtras(int levels) {
    return R"(,"extras":)" + std::string(levels, '[') + std::string(levels, ']');
}

/// A member of a model's root that lists `count` empty objects.
std::string EmptyObjects(std::string_view name, int count) {
    std::string list = fmt::format(R"(,"{}":[)", name);
    for (int i = 0; i < count; ++i) list += i == 0 ? "{}" : ",{}";
    return list + "]";
}

/// Groups of `copies` copies each, nested `levels` deep, around `inside`.
std::string NestedCopies(int levels, int copies, const std::string& inside) {
    std::string shapes = inside;
    for (int level = 0; level < levels; ++level)
        shapes = fmt::format("{{copies: {}, shapes: [{}]}}", copies, shapes);
    return shapes;
}

/// A crate whose mesh is made of `shapes` and painted with the texture `skin`, if any.
Files Crate(const std::string& shapes, const Files& more = {}) {
    Files files = more;
    const std::string material = more.contains("skin.yaml") || more.contains("skin.svg")
                                     ? ", material: {shader: Additive, _MainTex: skin}"
                                     : "";
    files["crate.yaml"] = "mesh: {shapes: " + shapes + material + "}";
    return files;
}

/// A texture painted from a portrait of `boxes` boxes that fill the picture, at `side` pixels.
Files PortraitOfBoxes(int side, int boxes) {
    return Crate("{box: 1}",
                 {{"skin.yaml", fmt::format("size: {}\nportrait: {{model: boxes}}", side)},
                  {"boxes.yaml", fmt::format("mesh: {{shapes: {{box: 1, copies: {}}}}}", boxes)}});
}

class BundleWork : public ShellTest {
protected:
    struct Cost {
        std::chrono::nanoseconds time;
        int64_t memory;
    };

    template <typename T = engine::Template>
    Cost Load(const Files& files) {
        core::ArchiveFiles archive;
        for (const auto& [name, text] : files) archive[name] = core::ToBytes(text);
        EXPECT_TRUE(core::WriteFileAtomically(home.Path() / "bundle", core::WriteArchive(archive)));
        const int64_t before = PeakMemory();
        const auto time =
            CpuTimeOf([&] { CiDataLoader::Load<T>(home.Path() / "bundle", "Crate"); });
        return {time, PeakMemory() - before};
    }
};

TEST_F(BundleWork, ModelsAndPicturesThatAskForHoursAreGivenUpInSeconds) {
    // Each of these runs for minutes to hours today, or fills the memory.
    const std::pair<Files, const char*> cases[] = {
        // Copies of nothing, which the vertex limit never sees.
        {Crate(NestedCopies(4, 60'000, "{shapes: []}")), "more work than"},
        // Copies of a solid that is left out.
        {Crate(NestedCopies(3, 60'000, "{box: 1, fine: true}")), "more work than"},
        // A glTF triangle that shared nodes reach 2^40 times.
        {Crate("{gltf: crate.glb}", {{"crate.glb", DoublingGlb(40)}}),
         "the glTF model crate.glb asks for more work"},
        // A mesh of 30,000 parts that add nothing, which shared nodes show 16,000 times: 23 s.
        {Crate("{gltf: crate.glb}", {{"crate.glb", DoublingGlb(14, 30'000)}}),
         "the glTF model crate.glb asks for more work"},
        // JSON nested 20,000 deep, which overflowed the stack in the library's parser.
        {Crate("{gltf: crate.glb}", {{"crate.glb", Glb({.more = DeepExtras(20'000)})}}),
         "its JSON nests more than 64 deep"},
        // A million empty materials, which the library built whole: 7 s and 2.3 GB.
        {Crate("{gltf: crate.glb}",
               {{"crate.glb", Glb({.more = EmptyObjects("materials", 1'000'000)})}}),
         "the glTF model crate.glb asks for more work"},
        // 2.7 million nodes that no scene shows, which loaded after 6 s and 2.1 GB.
        {Crate("{gltf: crate.glb}", {{"crate.glb", Glb({.unshown_nodes = 2'700'000})}}),
         "the glTF model crate.glb asks for more work"},
        // A picture whose edges cross each other in few rows.
        {Crate("{box: 1}",
               {{"skin.svg", std::string(core::AsText(CrossingSvg(100, 18'000, 250)))}}),
         "steps to keep them in order"},
        // Textures painted from portraits whose every triangle spans the picture.
        {PortraitOfBoxes(2048, 100), "more work than"},
        {PortraitOfBoxes(1024, 100), "more work than"},
    };
    for (const auto& [bundle, why] : cases) {
        const Cost cost = Load(bundle);
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Error) << why;
        EXPECT_LT(cost.time, std::chrono::seconds(5)) << why;
        EXPECT_LT(cost.memory, int64_t{256} << 20) << why;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(why)));
        log.Clear();
    }
}

TEST_F(BundleWork, LargeHonestModelsAndPicturesStillLoad) {
    const Files cases[] = {
        // Half a million vertices, half the most that a mesh may have.
        Crate("{plane: [1, 1], cells: [256, 256], copies: 7}"),
        // 400,000 vertices, in one model and in copies of a smaller one.
        Crate("{gltf: crate.glb}", {{"crate.glb", DoublingGlb(17)}}),
        Crate("{gltf: crate.glb, copies: 128}", {{"crate.glb", DoublingGlb(10)}}),
        // The objects of a character with 60 joints and 40 animations, as materials, the
        // largest, with nodes and extras nested as deep as a model's JSON may nest.
        Crate("{gltf: crate.glb}",
              {{"crate.glb", Glb({.unshown_nodes = 8'000,
                                  .more = EmptyObjects("materials", 24'000) + DeepExtras(60)})}}),
        // A portrait at 512 pixels, as large as the game paints them, of a model that covers it
        // several times over.
        PortraitOfBoxes(512, 20),
        // An animated character whose skeleton and animations the game never reads, alone and
        // two in one bundle, as a unit of two kinds of soldier has.
        Crate("{gltf: crate.glb}", {{"crate.glb", AnimatedGlb(65, 60)}}),
        Crate("[{gltf: crate.glb}, {gltf: rider.glb}]",
              {{"crate.glb", AnimatedGlb(65, 60)}, {"rider.glb", AnimatedGlb(65, 60)}}),
    };
    for (const Files& bundle : cases) {
        const Cost cost = Load(bundle);
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Done) << bundle.begin()->second;
        EXPECT_LT(cost.time, std::chrono::seconds(5)) << bundle.begin()->second;
        EXPECT_LT(cost.memory, int64_t{512} << 20) << bundle.begin()->second;
    }
}

TEST_F(BundleWork, AModelIsReadOncePerLoadHoweverManyMeshesPlaceIt) {
    // 300 KB of corners took 13 s when each of a hundred meshes read the file again. As many
    // vertices would now be more than a frame can draw, so this model's weight is in nodes that no
    // scene shows: reading it takes half the bundle's budget, which a second reading would pass.
    Files bundle{{"crate.glb", Glb({.unshown_nodes = 50'000})}};
    std::string& crate = bundle["crate.yaml"] = "children:\n";
    for (int mesh = 0; mesh < 100; ++mesh) crate += "  - mesh: {shapes: {gltf: crate.glb}}\n";
    const Cost cost = Load(bundle);
    EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Done);
    EXPECT_LT(cost.time, std::chrono::seconds(2));
}

TEST_F(BundleWork, WhatSeveralBundlesKeepHasABoundAcrossLoads) {
    // Bundles of a picture as large as one may be, each well within its own load's budget, and
    // kept as a battle keeps its cards' bundles.
    const engine::Image large(glm::ivec2(engine::Image::kLargestSide),
                              glm::u8vec4(90, 60, 40, 255));
    ASSERT_TRUE(large.SavePng(home.Path() / "crate.png"));
    const Files bundle{
        {"crate.png", std::string(core::AsText(*core::ReadFile(home.Path() / "crate.png")))}};
    const size_t picture = sizeof(glm::u8vec4) * large.pixels.size();
    CiDataLoader::Dispose();
    const size_t fit =
        (engine::KeptShare::kMostForBundles - engine::KeptShare::Kept(engine::KeptKind::Bundles)) /
        picture;

    std::vector<std::shared_ptr<engine::Texture>> kept;
    const int64_t before = PeakMemory();
    for (size_t load = 0; load < fit + 8; ++load) {
        Load<engine::Texture>(bundle);
        // Each of them was kept: 1.2 GB for sixteen.
        kept.push_back(CiDataLoader::CurrentObject<engine::Texture>());
        EXPECT_EQ(kept.back() != nullptr, load < fit) << load;
    }
    // And what decoding one picture takes for a while: the decoder's pixels, their conversion and
    // the copy that is kept.
    EXPECT_LT(PeakMemory() - before,
              static_cast<int64_t>(engine::KeptShare::kMostForBundles + 4 * picture));
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("would keep 64 MiB more")));
    log.Clear();

    // What is given back makes room again.
    kept.clear();
    Load<engine::Texture>(bundle);
    EXPECT_TRUE(CiDataLoader::CurrentObject<engine::Texture>());
}

TEST_F(BundleWork, ALoadThatFailsHalfwayGivesBackWhatItKept) {
    // A picture decoded, then a model that is refused: nothing of the load is kept, and neither
    // may its share be, or failed loads would fill the bound until nothing loads.
    const engine::Image skin(glm::ivec2(1024), glm::u8vec4(90, 60, 40, 255));
    ASSERT_TRUE(skin.SavePng(home.Path() / "skin.png"));
    Files bundle{{"skin.png", std::string(core::AsText(*core::ReadFile(home.Path() / "skin.png")))},
                 {"crate.glb", Glb({.more = DeepExtras(20'000)})}};
    bundle["crate.yaml"] =
        "children:\n"
        "  - mesh: {shapes: {box: 1}, material: {shader: Additive, _MainTex: skin}}\n"
        "  - mesh: {shapes: {gltf: crate.glb}}\n";
    CiDataLoader::Dispose();
    const size_t before = engine::KeptShare::Kept(engine::KeptKind::Bundles);
    for (int load = 0; load < 3; ++load) {
        Load(bundle);
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Error);
        EXPECT_EQ(engine::KeptShare::Kept(engine::KeptKind::Bundles), before) << load;
    }
    log.Clear();

    // And one that loads holds its picture's share until it is freed.
    bundle.erase("crate.glb");
    bundle["crate.yaml"] = "mesh: {shapes: {box: 1}, material: {shader: Additive, _MainTex: skin}}";
    Load(bundle);
    ASSERT_EQ(CiDataLoader::State, QD::LoaderState::Done);
    EXPECT_EQ(engine::KeptShare::Kept(engine::KeptKind::Bundles),
              before + sizeof(glm::u8vec4) * 1024 * 1024);
    CiDataLoader::Dispose();
    EXPECT_EQ(engine::KeptShare::Kept(engine::KeptKind::Bundles), before);
}

}  // namespace
