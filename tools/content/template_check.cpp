// Loads every layout and bundle, which finds unbound fields and unknown handlers, sprites, sounds
// and texts.
#include "core/text.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "data/client/text_container.h"
#include "engine/engine.h"
#include "engine/templates/template.h"
#include "toolkit/sprites/sprite_library.h"
#include "tools/content/check.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

/// The game loads whatever lies in these. Other templates are parts, checked where they are used.
constexpr const char* kLayoutFolders[] = {"scenes/", "system/", "lobby/windows/", "rows/"};
constexpr std::string_view kExtension = ".yaml";

/// Null when it fails to load.
std::shared_ptr<engine::Template> CheckTemplate(engine::AssetSource& assets,
                                                const std::string& name, Problems& problems) {
    try {
        return assets.Load<engine::Template>(name);
    } catch (const core::Error& error) {
        problems.push_back(error.what());
        return nullptr;
    }
}

/// Finds the `id` of every `label`.
void CheckTextIds(const core::Node& node, Problems& problems) {
    const core::Node* id = node.key == "label" ? node.Find("id") : nullptr;
    const auto number = id && id->IsScalar() ? core::TryParse<int>(id->scalar) : std::nullopt;
    if (number.value_or(0) != 0 &&
        CiTextContainer::Get(*number) == CiTextContainer::notfounderror) {
        problems.push_back(id->Where() + ": there is no text " + id->scalar);
    }
    for (const core::Node& item : node.items) CheckTextIds(item, problems);
}

/// A card's large picture is a bundle of its own, which `CheckAssets` looks for.
void CheckIcons(const DiInfo& info, bool card, Problems& problems) {
    std::vector<std::string_view> icons{info.iconName, info.smallIconName};
    if (!card) icons.push_back(info.largeIconName);
    for (const std::string_view icon : icons) {
        if (icon.empty() || toolkit::SpriteLibrary::Has(icon)) continue;
        problems.push_back(
            fmt::format("tables/Info: {} names the unknown sprite {}", info.refID, icon));
    }
}

}  // namespace

BundleTemplates CheckTemplates(const Baked& baked, Problems& problems) {
    engine::AssetSource& built_in = engine::BuiltIn();
    std::ranges::copy(toolkit::SpriteLibrary::Check(), back_inserter(problems));
    for (const auto& info : CiContainer<DiInfo>::GetValues())
        CheckIcons(*info, CiContainer<DiCard>::Get(info->refID) != nullptr, problems);
    for (const auto& emblem : CiContainer<DiClan>::GetValues())
        CheckIcons(*emblem, false, problems);
    for (const std::string& file : built_in.Files()) {
        if (!file.ends_with(kExtension)) continue;
        CheckTextIds(built_in.ReadYaml(file), problems);
        if (std::ranges::any_of(kLayoutFolders,
                                [&](const char* folder) { return file.starts_with(folder); })) {
            CheckTemplate(built_in, file.substr(0, file.size() - kExtension.size()), problems);
        }
    }
    BundleTemplates templates;
    for (const auto& [file, files] : baked.bundles) {
        engine::Bundle bundle(files);
        const std::string name = fs::path(file).stem();
        if (files.contains(name + std::string(kExtension)))
            templates[file] = CheckTemplate(bundle, name, problems);
    }
    return templates;
}

}  // namespace content
