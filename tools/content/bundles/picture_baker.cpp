// Every sprite named "picture_..." also becomes a bundle of that name, which the card screens and
// the loading screen download.
#include "toolkit/sprites/sprite_library.h"
#include "tools/content/baker.h"

namespace content {
namespace {

/// Makes the sources the built-in files, for as long as it lives.
struct SourcesAsBuiltIn {
    explicit SourcesAsBuiltIn(const std::filesystem::path& content) {
        engine::SetBuiltIn(
            std::make_shared<engine::FolderSource>(std::vector{content / "resources"}));
    }
    ~SourcesAsBuiltIn() { engine::SetBuiltIn(nullptr); }
};

void BakePictures(const std::filesystem::path& content, Baked& out) {
    const SourcesAsBuiltIn sources(content);
    for (const std::string& name : toolkit::SpriteLibrary::Names()) {
        if (name.starts_with("picture_"))
            out.bundles[name][name + ".jpg"] =
                toolkit::SpriteLibrary::Find(name)->paint().EncodeJpeg();
    }
}

[[maybe_unused]] const bool registered =
    RegisterBaker({"pictures", {"resources/sprites", "resources/models"}, BakePictures});

}  // namespace
}  // namespace content
