// What a bundle's models and pictures may cost to load: a few hundred bytes can ask for hours of
// copies, shared nodes, sampled pixels or crossing edges, and each such load is given up in a
// second or two.
#include <fmt/format.h>

#include "app/resources/data_loader.h"
#include "core/archive.h"
#include "tests/app/shell_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace {

using Files = std::map<std::string, std::string>;

/// A binary glTF file of nodes that each list the next one twice, down to a triangle, so that the
/// triangle is reached two to the power of `levels` times. Its mesh has `empty_parts` parts of no
/// vertices besides.
std::string DoublingGlb(int levels, int empty_parts = 0) {
    const auto empties = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += R"({"attributes":{}},)";
        return list;
    };
    std::string nodes;
    for (int node = 0; node < levels; ++node)
        nodes += fmt::format(R"({{"children":[{0},{0}]}},)", node + 1);
    nodes += R"({"mesh":0})";
    std::string json =
        R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[)" + nodes +
        R"(],"meshes":[{"primitives":[)" + empties(empty_parts) +
        R"({"attributes":{"POSITION":0}}]}],)"
        R"("buffers":[{"byteLength":36}],"bufferViews":[{"buffer":0,"byteLength":36}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3}]})";
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto raw = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string chunks = raw(static_cast<uint32_t>(json.size())) + "JSON" + json +
                               raw(uint32_t{36}) + std::string("BIN\0", 4) + raw(corners);
    return "glTF" + raw(uint32_t{2}) + raw(static_cast<uint32_t>(chunks.size() + 12)) + chunks;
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

    Cost Load(const Files& files) {
        core::ArchiveFiles archive;
        for (const auto& [name, text] : files) archive[name] = core::ToBytes(text);
        EXPECT_TRUE(core::WriteFileAtomically(home.Path() / "bundle", core::WriteArchive(archive)));
        const int64_t before = PeakMemory();
        const auto time = CpuTimeOf([&] { CiDataLoader::Load(home.Path() / "bundle", "Crate"); });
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
        // A portrait at 512 pixels, as large as the game paints them, of a model that covers it
        // several times over.
        PortraitOfBoxes(512, 20),
    };
    for (const Files& bundle : cases) {
        const Cost cost = Load(bundle);
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Done) << bundle.begin()->second;
        EXPECT_LT(cost.time, std::chrono::seconds(5)) << bundle.begin()->second;
        EXPECT_LT(cost.memory, int64_t{512} << 20) << bundle.begin()->second;
    }
}

}  // namespace
