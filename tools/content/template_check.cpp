// Loads every layout and bundle, which finds unbound fields and unknown handlers, sprites, sounds
// and texts.
#include <map>
#include <set>

#include "core/text.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "data/client/text_container.h"
#include "engine/engine.h"
#include "engine/templates/expansion.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "engine/templates/template_faults.h"
#include "toolkit/sprites/sprite_library.h"
#include "toolkit/widgets/label.h"
#include "tools/content/check.h"
#include "ui/window.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

/// The game loads whatever lies in these. Other templates are parts, checked where they are used.
constexpr const char* kLayoutFolders[] = {"scenes/", "system/", "lobby/windows/", "rows/"};
/// The game builds the windows of these, and of no other folder.
constexpr const char* kWindowFolders[] = {"system/", "lobby/windows/"};
/// Its windows all go on the window stack. Some system popups switch themselves on and off instead,
/// whatever their `stackType` says.
constexpr std::string_view kStackedWindows = "lobby/windows/";
constexpr std::string_view kExtension = ".yaml";
/// Where notices lie; a main window's layout puts it at 0.
constexpr int kLowestNotice = 110;
constexpr int kHighestNotice = 199;

bool InAny(const auto& folders, std::string_view file) {
    return std::ranges::any_of(folders,
                               [&](const char* folder) { return file.starts_with(folder); });
}

bool HasText(int id) { return CiTextContainer::Get(id) != CiTextContainer::notfounderror; }

/// The texts named missing and the faults of templates, each once, the templates that references
/// such as "@lobby/shop/goods" name, which the game loads as it fills its lists, and those that a
/// `use` includes.
struct Found {
    std::set<int> missing_texts;
    std::set<std::string> faults;
    std::set<std::string> referenced;
    std::set<std::string> used;
};

/// Null when it fails to load. Each fault of a template is a problem of its own, and a fault of a
/// part that several use is named with the first.
std::shared_ptr<engine::Template> CheckTemplate(engine::AssetSource& assets,
                                                const std::string& name, Found& found,
                                                Problems& problems) {
    try {
        return assets.Load<engine::Template>(name);
    } catch (const engine::TemplateFaults& faults) {
        for (const std::string& fault : faults.faults) {
            if (found.faults.insert(fault).second) problems.push_back(faults.Placed(fault));
        }
    } catch (const core::Error& error) {
        problems.push_back(error.what());
    }
    return nullptr;
}

/// Finds the `id` of every `label` that is written out, and the references to other templates.
void ReadSources(const core::Node& node, Found& found, Problems& problems) {
    const core::Node* id = node.key == "label" ? node.Find("id") : nullptr;
    const auto number = id && id->IsScalar() ? core::TryParse<int>(id->scalar) : std::nullopt;
    if (number.value_or(0) != 0 && !HasText(*number) && found.missing_texts.insert(*number).second)
        problems.push_back(id->Where() + ": there is no text " + id->scalar);
    if (node.IsScalar() && node.scalar.starts_with('@'))
        found.referenced.insert(node.scalar.substr(1));
    if (node.IsScalar() && node.key == "use") found.used.insert(node.scalar);
    for (const core::Node& item : node.items) ReadSources(item, found, problems);
}

/// Where each text id that a label of the expansion is given is written. Every value of the
/// expansion keeps its file and line, so that an id given to a part as a parameter is found at the
/// `with` that gives it, in whichever file that lies.
void FindShownTexts(const core::Node& node, std::map<int, std::string>& shown) {
    const core::Node* id = node.key == "label" ? node.Find("id") : nullptr;
    if (const auto number = id && id->IsScalar() ? core::TryParse<int>(id->scalar) : std::nullopt)
        shown.emplace(*number, id->Where());
    for (const core::Node& item : node.items) FindShownTexts(item, shown);
}

/// Expands the template again, which only a template with a fault needs.
std::map<int, std::string> ShownTexts(engine::AssetSource& assets, const std::string& file) {
    std::map<int, std::string> shown;
    try {
        const core::Node& description = assets.ReadYaml(file);
        engine::TemplateFaultList faults(description);
        FindShownTexts(engine::ExpandTemplate(description, assets, faults), shown);
    } catch (const core::Error&) {
        // Its faults are named with the load.
    }
    return shown;
}

/// The texts of labels as built, such as those that a template is given as parameters, each named
/// where it is written, or else by the template being loaded.
void CheckShownTexts(const engine::Object& object, const std::string& file,
                     engine::AssetSource* assets, std::optional<std::map<int, std::string>>& shown,
                     Found& found, Problems& problems) {
    if (const auto* label = object.Get<toolkit::Label>()) {
        const int id = label->TextId();
        if (id != 0 && !HasText(id) && found.missing_texts.insert(id).second) {
            if (!shown && assets) shown = ShownTexts(*assets, file);
            std::string where = file;
            if (shown && shown->contains(id)) where = shown->at(id);
            problems.push_back(
                fmt::format("{}: {} shows the text {}, which no file under texts/ holds", where,
                            object.Path(), id));
        }
    }
    for (const engine::Object* child : object.Children())
        CheckShownTexts(*child, file, assets, shown, found, problems);
}

/// A template that does not load is not built, but the texts that its labels are given are named
/// all the same, with its other faults.
void CheckGivenTexts(engine::AssetSource& assets, const std::string& file, Found& found,
                     Problems& problems) {
    for (const auto& [id, where] : ShownTexts(assets, file)) {
        if (id != 0 && !HasText(id) && found.missing_texts.insert(id).second)
            problems.push_back(fmt::format("{}: there is no text {}", where, id));
    }
}

/// A notice keeps the depth of its layout and lies over the screen it opens on. A main window rests
/// at 0 in its layout and takes the place of the screen below, which the home screen hides for. One
/// laid out at a notice's depth is meant as a notice.
void CheckWindow(const engine::Object& root, const std::string& file, Problems& problems) {
    const auto* window = root.Get<NIWindow>();
    if (!window || window->stackType != NUStack::TYPE::MAIN) return;
    const int depth = window->Depth();
    if (depth < kLowestNotice || depth > kHighestNotice) return;
    problems.push_back(fmt::format(
        "{}: {} lies at panel depth {}, as a notice does, but is a main window, which takes the "
        "place of the screen below it: give it {{stackType: NOTICE}}, or its panel the depth 0",
        file, window->Type()->name, depth));
}

/// A window's template that the game does not build is never shown, and its `Instance()` is null.
/// One that another template includes is a part of that one, wherever it lies.
void CheckWindowFolder(const core::Node& file_root, const std::string& file, const Found& found,
                       Problems& problems) {
    if (InAny(kWindowFolders, file) || !file_root.IsMap() ||
        found.used.contains(file.substr(0, file.size() - kExtension.size())))
        return;
    for (const core::Node& entry : file_root.items) {
        const engine::ComponentType* type = engine::ComponentType::Find(entry.key);
        if (!type || !type->create || !dynamic_cast<NIWindow*>(type->create().get())) continue;
        problems.push_back(fmt::format(
            "{}: {} is a window, which the game builds only from the templates in lobby/windows/ "
            "(at each lobby load) and system/ (at the start): move the file there",
            entry.Where(), entry.key));
    }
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
    Found found;
    std::vector<std::string> layouts;
    for (const std::string& file : built_in.Files()) {
        if (!file.ends_with(kExtension)) continue;
        const core::Node& source = built_in.ReadYaml(file);
        ReadSources(source, found, problems);
        if (InAny(kLayoutFolders, file)) layouts.push_back(file);
    }
    for (const std::string& file : built_in.Files()) {
        if (file.ends_with(kExtension))
            CheckWindowFolder(built_in.ReadYaml(file), file, found, problems);
    }
    // The layouts that refer to these load them, so that they cost little more; a fault of one is
    // named once.
    for (const std::string& name : found.referenced) {
        const std::string file = name + std::string(kExtension);
        if (!InAny(kLayoutFolders, file) && built_in.Has(file)) layouts.push_back(file);
    }
    for (const std::string& file : layouts) {
        const auto loaded = CheckTemplate(built_in, file.substr(0, file.size() - kExtension.size()),
                                          found, problems);
        if (!loaded) {
            CheckGivenTexts(built_in, file, found, problems);
            continue;
        }
        std::optional<std::map<int, std::string>> shown;
        CheckShownTexts(loaded->Root(), file, &built_in, shown, found, problems);
        if (file.starts_with(kStackedWindows)) CheckWindow(loaded->Root(), file, problems);
    }
    BundleTemplates templates;
    for (const auto& [file, files] : baked.bundles) {
        engine::Bundle bundle(files);
        const std::string name = fs::path(file).stem();
        if (!files.contains(name + std::string(kExtension))) continue;
        // As the game loads it, within its budget.
        const core::WorkBudget work("the bundle " + file, engine::Bundle::kLoadWork);
        templates[file] = CheckTemplate(bundle, name, found, problems);
        // A bundle names its own files without the bundle, so that a text is named by the bundle.
        std::optional<std::map<int, std::string>> shown;
        if (templates[file])
            CheckShownTexts(templates[file]->Root(), file + "/" + name + std::string(kExtension),
                            nullptr, shown, found, problems);
    }
    return templates;
}

}  // namespace content
