// Every sprite named "picture_..." also becomes a bundle of that name, which the card screens and
// the loading screen download.
#include "toolkit/sprites/sprite_library.h"
#include "tools/content/baker.h"
#include "tools/content/sounds/synthesizer.h"

namespace content {
namespace {

/// The models refer to sounds, which are baked later and which a picture does not need.
class SourcesWithSilence final : public engine::AssetSource {
public:
    explicit SourcesWithSilence(const std::filesystem::path& folder) : sources_({folder}) {}

    std::vector<std::string> Files(std::string_view prefix) const override {
        return sources_.Files(prefix);
    }
    std::optional<core::Bytes> ReadOwn(const std::string& file) const override {
        return file.ends_with(".wav") ? EncodeWav(Samples(1)) : sources_.ReadOwn(file);
    }

private:
    engine::FolderSource sources_;
};

/// Makes the sources the built-in files, for as long as it lives.
struct SourcesAsBuiltIn {
    explicit SourcesAsBuiltIn(const std::filesystem::path& content) {
        engine::SetBuiltIn(std::make_shared<SourcesWithSilence>(content / "resources"));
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
