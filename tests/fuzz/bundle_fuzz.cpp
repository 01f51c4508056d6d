// A downloaded bundle, sealed in its envelope as the content server offers it and loaded the way
// the game loads one: its main asset is the first file's, a template or a picture.
#include "app/resources/data_loader.h"
#include "core/archive.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "engine/render/texture.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FileSet set = fuzz::SplitFiles({data, size}, "fuzz.yaml");
    const std::filesystem::path main(set.first);
    const std::string asset = main.stem().string();
    if (asset.empty()) return 0;
    core::Bytes envelope;
    try {
        const auto sealed = PatchTool::Encryptor::EncryptByteArray(core::WriteArchive(set.files));
        if (!sealed) return 0;
        envelope = core::WriteArchive({{asset + ".sd.bytes", *sealed}});
    } catch (const core::Error&) {
        return 0;  // A name that no archive can hold, such as an empty one.
    }
    const std::filesystem::path file = fuzz::ScratchFolder() / "bundle";
    if (!core::WriteFileAtomically(file, envelope)) return 0;

    if (main.extension() == ".yaml") {
        CiDataLoader::Load<engine::Template>(file, asset);
        if (const auto loaded = CiDataLoader::CurrentObject<engine::Template>())
            loaded->Instantiate();
    } else {
        CiDataLoader::Load<engine::Texture>(file, asset);
    }
    CiDataLoader::Dispose();
    engine::World::Reset();
    return 0;
}
