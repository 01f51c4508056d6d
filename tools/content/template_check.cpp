// Loads every layout and bundle, which finds unbound fields and unknown handlers, sprites, sounds
// and texts.
#include <fmt/ranges.h>

#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "core/text.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "data/client/text_container.h"
#include "engine/engine.h"
#include "engine/templates/expansion.h"
#include "engine/templates/registered_components.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "engine/templates/template_faults.h"
#include "toolkit/sprites/sprite_library.h"
#include "toolkit/widgets/label.h"
#include "tools/content/check.h"
#include "ui/widgets/event_sounds.h"
#include "ui/window.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

/// The game loads whatever lies in these. Other templates are parts, checked where they are used,
/// and on their own where nothing that is checked includes them.
constexpr const char* kLayoutFolders[] = {"scenes/", "system/", "lobby/windows/", "rows/"};
/// YAML files that are no templates: sprite recipes, scenery, materials, paints and styles.
constexpr const char* kNoTemplates[] = {
    "sprites/", "maps/", "textures/", "effects/materials/", "models/paints.yaml", "styles.yaml"};
/// The sound manager's lists, which a widget's sound number indexes.
constexpr const char* kSounds = "shell/sound_manager.yaml";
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
    /// The classes of the components on the objects of the templates built, windows among them.
    std::set<std::string, std::less<>> components;
    /// How many effects the sound manager lists.
    size_t effects = 0;
    /// Where the window of each class is held, by the first template that the game builds with it.
    std::map<std::string, std::string, std::less<>> windows;
};

/// Null when it fails to load. Each fault of a template is a problem of its own, and a fault of a
/// part that several use is named with the first.
std::shared_ptr<engine::Template> CheckTemplate(engine::AssetSource& assets,
                                                const std::string& name, Found& found,
                                                Problems& problems) {
    try {
        return assets.Load<engine::Template>(name);
    } catch (const engine::TemplateFaults& faults) {
        // A sound is no file of resources/, but made from its recipe.
        static const std::regex kNoSound(R"(there is no asset sounds/(\S+)\.wav)");
        for (const std::string& fault : faults.faults) {
            if (!found.faults.insert(fault).second) continue;
            problems.push_back(std::regex_replace(
                faults.Placed(fault), kNoSound,
                "there is no sound $1: each sound is made from its recipe, an entry of sounds: in "
                "a file of sounds/; add one named $1 there, as sounds/README.md describes"));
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

/// Where each text id that a label of the expansion is given is written, and each sound number
/// that a widget plays. Every value of the expansion keeps its file and line, so that one given to
/// a part as a parameter is found at the `with` that gives it, in whichever file that lies.
struct Written {
    std::map<int, std::string> texts;
    std::map<int, std::string> sounds;
    /// The labels' own texts that are numbers.
    std::map<int, std::string> numbers;
};

void FindWritten(const core::Node& node, Written& written) {
    const auto number = [](const core::Node* value) {
        return value && value->IsScalar() ? core::TryParse<int>(value->scalar) : std::nullopt;
    };
    const core::Node* id = node.key == "label" ? node.Find("id") : nullptr;
    if (const auto text = number(id)) written.texts.emplace(*text, id->Where());
    const core::Node* own = node.key != "label" ? nullptr
                            : node.IsScalar()   ? &node
                                                : node.Find("text");
    if (const auto text = number(own)) written.numbers.emplace(*text, own->Where());
    if (node.key == "NU_PlaySE") {
        const core::Node* sound = node.IsScalar() ? &node : node.Find("SEID");
        if (const auto effect = number(sound)) written.sounds.emplace(*effect, sound->Where());
    }
    for (const core::Node& item : node.items) FindWritten(item, written);
}

/// Expands the template again, which only a template with a fault needs.
Written WrittenIn(engine::AssetSource& assets, const std::string& file) {
    Written written;
    try {
        // Within the budget of the load that it repeats.
        const core::WorkBudget work("the template " + file, engine::Template::kLoadWork);
        const core::Node& description = assets.ReadYaml(file);
        engine::TemplateFaultList faults(description);
        FindWritten(engine::ExpandTemplate(description, assets, faults), written);
    } catch (const core::Error&) {
        // Its faults are named with the load.
    }
    return written;
}

/// Where a value of the template as built is written, or else the template being loaded.
std::string WhereWritten(engine::AssetSource* assets, const std::string& file,
                         std::optional<Written>& written, std::map<int, std::string> Written::*of,
                         int value) {
    if (!written && assets) written = WrittenIn(*assets, file);
    if (written && ((*written).*of).contains(value)) return ((*written).*of).at(value);
    return file;
}

/// The texts of labels as built, such as those that a template is given as parameters, and the
/// sounds of its widgets, each named where it is written, or else by the template being loaded.
/// It also notes the windows that the template holds.
void CheckBuilt(const engine::Object& object, const std::string& file, engine::AssetSource* assets,
                std::optional<Written>& written, Found& found, Problems& problems) {
    if (const auto* label = object.Get<toolkit::Label>()) {
        const int id = label->TextId();
        if (id != 0 && !HasText(id) && found.missing_texts.insert(id).second) {
            problems.push_back(fmt::format(
                "{}: {} shows the text {}, which no file under texts/ holds",
                WhereWritten(assets, file, written, &Written::texts, id), object.Path(), id));
        }
    }
    // A text's id given as the label's own text shows the number.
    if (const auto* label = object.Get<toolkit::Label>(); label && label->TextId() == 0) {
        const std::string& text = label->Text();
        const auto id = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })
                            ? core::TryParse<int>(text)
                            : std::nullopt;
        if (id && HasText(*id)) {
            problems.push_back(fmt::format(
                "{}: {} shows \"{}\" as it stands, though it is the id of a text: to show the "
                "text, give the label its id, as in label: {{id: {}}}",
                WhereWritten(assets, file, written, &Written::numbers, *id), object.Path(), text,
                *id));
        }
    }
    if (const auto* sound = object.Get<NU_PlaySE>()) {
        const int effect = sound->Effect();
        if (effect < 0 || static_cast<size_t>(effect) >= found.effects) {
            const std::string where = WhereWritten(assets, file, written, &Written::sounds, effect);
            if (found.faults.insert(fmt::format("{}: sound {}", where, effect)).second) {
                problems.push_back(fmt::format(
                    "{}: {} plays the sound {}, and {} lists {} in its SEList, from 0 to {}: give "
                    "it one of those",
                    where, object.Path(), effect, kSounds, found.effects, found.effects - 1));
            }
        }
    }
    for (const auto& component : object.Components())
        found.components.insert(component->Type()->name);
    for (const engine::Object* child : object.Children())
        CheckBuilt(*child, file, assets, written, found, problems);
}

/// A template that does not load is not built, but the texts that its labels are given are named
/// all the same, with its other faults.
void CheckGivenTexts(engine::AssetSource& assets, const std::string& file, Found& found,
                     Problems& problems) {
    for (const auto& [id, where] : WrittenIn(assets, file).texts) {
        if (id != 0 && !HasText(id) && found.missing_texts.insert(id).second)
            problems.push_back(fmt::format("{}: there is no text {}", where, id));
    }
}

/// A notice keeps the depth of its layout and lies over the screen it opens on. A main window rests
/// at 0 in its layout and takes the place of the screen below, which the home screen hides for. One
/// laid out at a notice's depth is meant as a notice.
void CheckWindow(const engine::Object& root, const std::string& file_name, const core::Node& source,
                 Problems& problems) {
    const auto* window = root.Get<NIWindow>();
    if (!window) return;
    // Named at its panel's depth where the file gives it.
    const core::Node* panel = source.IsMap() ? source.Find("panel") : nullptr;
    const std::string file = panel ? panel->Where() : file_name;
    const int depth = window->Depth();
    const bool notice_depth = depth >= kLowestNotice && depth <= kHighestNotice;
    if (window->stackType == NUStack::TYPE::MAIN && notice_depth) {
        problems.push_back(fmt::format(
            "{}: {} lies at panel depth {}, as a notice does, but is a main window, which takes "
            "the place of the screen below it: give it {{stackType: NOTICE}}, or its panel the "
            "depth 0",
            file, window->Type()->name, depth));
    }
    // Below them it lies under the main windows, and above them over the stack's own layers.
    if (window->stackType == NUStack::TYPE::NOTICE && !notice_depth) {
        problems.push_back(fmt::format(
            "{}: {} is a notice (stackType: NOTICE) at panel depth {}, where it shows but taps do "
            "not reach it: give its panel a depth from {} to {}, above the notices that may lie "
            "beneath it (the common popup lies at 180, the yes-or-no question at 140)",
            file, window->Type()->name, depth, kLowestNotice, kHighestNotice));
    }
}

/// The game keeps one window of each class, which its `Instance()` gives: a second template that
/// holds it would make another, of which only one is shown.
void CheckWindowOnce(const engine::Object& root, const std::string& file, const core::Node& source,
                     Found& found, Problems& problems) {
    const auto* window = root.Get<NIWindow>();
    if (!window || !InAny(kWindowFolders, file)) return;
    const std::string& name = window->Type()->name;
    // Its line, or else the line that includes it.
    const core::Node* line = !source.IsMap()     ? nullptr
                             : source.Find(name) ? source.Find(name)
                                                 : source.Find("use");
    const std::string where = line ? line->Where() : file;
    const auto [first, is_new] = found.windows.emplace(name, where);
    if (is_new) return;
    problems.push_back(fmt::format(
        "{}: {} is a window that {} holds already, and the game keeps one window of each class: "
        "give this template a window class of its own, or remove one of them",
        where, name, first->second));
}

/// A window's class whose `Describe` leaves out what every window has, its fields and handlers,
/// is named for that, once, where a template holds it. What its templates then name of those is
/// not named as well.
void CheckWindowsDescribed(const Found& found, Problems& problems) {
    static const std::regex kNoField(R"(^(\S+?):\d+: (\S+) has no field (\S+)$)");
    static const std::regex kNoHandler(
        R"(^(\S+?):\d+: no component here or above has the handler (\S+)(?: \(as (\S+) uses it\))?$)");
    engine::ComponentType every_window("NIWindow");
    engine::Schema<NIWindow> schema(every_window);
    NIWindow::Describe(schema);
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        std::vector<std::string> lacking;
        for (const auto& field : every_window.fields) {
            if (!type->FindField(field->name)) lacking.push_back(field->name);
        }
        for (const auto& handler : every_window.handlers) {
            if (!type->FindHandler(handler->name)) lacking.push_back(handler->name);
        }
        if (lacking.empty() || !found.components.contains(type->name) || !type->create ||
            !dynamic_cast<NIWindow*>(type->create().get()))
            continue;
        const auto lacks = [&](const std::string& name) {
            return std::ranges::find(lacking, name) != lacking.end();
        };
        std::set<std::string> files;
        std::erase_if(problems, [&](const std::string& problem) {
            std::smatch match;
            if (!std::regex_match(problem, match, kNoField) || match[2] != type->name ||
                !lacks(match[3].str()))
                return false;
            files.insert(match[1].str());
            return true;
        });
        std::erase_if(problems, [&](const std::string& problem) {
            std::smatch match;
            return std::regex_match(problem, match, kNoHandler) && lacks(match[2].str()) &&
                   (files.contains(match[1].str()) || files.contains(match[3].str()));
        });
        problems.push_back(fmt::format(
            "{}: {} is a window, but its Describe leaves out schema.Inherit<NIWindow>(), so that "
            "it lacks {}, which every window has: make schema.Inherit<NIWindow>() its first line",
            engine::RegisteringSource(*type), type->name, fmt::join(lacking, ", ")));
    }
}

/// A window whose class no template that the game builds holds is never shown, and its
/// `Instance()` is null. Where a template names its handlers and references without it, its root
/// lacks the line of the window's class, and those names are not named again. Every window has some
/// handlers, `Close` among them, so each template is put down to the window that has the most of
/// the names that it lacks. A name that lies in a template that it includes, such as the close
/// button of `common/dialog`, is its own: the line that it lacks goes into its root, and not into
/// the one that it includes.
void CheckWindowsHeld(const Found& found, Problems& problems) {
    static const std::regex kUndeclared(
        R"(^((\S+?):\d+): no component here or above has the (handler|reference) (\S+)(?: \(as (\S+) uses it\))?$)");
    // The template whose root lacks the line: the one that the game builds.
    const auto owner = [](const std::smatch& match) {
        return match[5].matched ? match[5].str() : match[2].str();
    };
    std::vector<const engine::ComponentType*> unheld;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        // Only a class that no template holds is made, to see whether it is a window.
        if (!type->create || found.components.contains(type->name)) continue;
        if (dynamic_cast<NIWindow*>(type->create().get())) unheld.push_back(type);
    }
    const auto declares = [](const engine::ComponentType& type, const std::smatch& match) {
        const std::string name = match[4].str();
        return match[3] == "handler" ? type.FindHandler(name) != nullptr
                                     : type.FindField(name) && type.FindField(name)->CanBind();
    };
    // By file, the names that it lacks, as their problems.
    std::map<std::string, std::vector<std::smatch>> lacking;
    std::vector<std::smatch> matches(problems.size());
    for (size_t i = 0; i < problems.size(); ++i) {
        if (std::regex_match(problems[i], matches[i], kUndeclared))
            lacking[owner(matches[i])].push_back(matches[i]);
    }
    std::map<std::string, const engine::ComponentType*> blamed;
    for (const auto& [file, names] : lacking) {
        size_t most = 0;
        for (const engine::ComponentType* type : unheld) {
            const auto count = static_cast<size_t>(std::ranges::count_if(
                names, [&](const std::smatch& match) { return declares(*type, match); }));
            if (count > most) {
                most = count;
                blamed[file] = type;
            }
        }
    }
    // By window and file: where the first is named, and the names.
    std::map<const engine::ComponentType*,
             std::map<std::string, std::pair<std::string, std::vector<std::string>>>>
        named;
    Problems kept;
    for (size_t i = 0; i < problems.size(); ++i) {
        const std::smatch& match = matches[i];
        const auto window = match.empty() ? blamed.end() : blamed.find(owner(match));
        if (window == blamed.end() || !declares(*window->second, match)) {
            kept.push_back(std::move(problems[i]));
            continue;
        }
        auto& [first, names] = named[window->second][owner(match)];
        // Named at its own first line, or by its file where all that it lacks lies in others.
        if (!match[5].matched && (first.empty() || first == owner(match))) first = match[1].str();
        if (first.empty()) first = owner(match);
        if (std::ranges::find(names, match[4].str()) == names.end())
            names.push_back(match[4].str());
    }
    problems = std::move(kept);
    for (const engine::ComponentType* type : unheld) {
        const auto files = named.find(type);
        if (files != named.end()) {
            for (const auto& [file, at] : files->second) {
                problems.push_back(
                    fmt::format("{}: names {} of {}, a window, whose root lacks it: give the root "
                                "the line {}: {{}}",
                                at.first, fmt::join(at.second, ", "), type->name, type->name));
            }
            continue;
        }
        problems.push_back(fmt::format(
            "{} is a window, and no template that the game builds holds it, so its Instance() is "
            "null: the game builds the windows of resources/lobby/windows/ with the lobby and "
            "those of resources/system/ at the start; add a template there whose root has the line "
            "{}: {{}}",
            type->name, type->name));
    }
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
void CheckIcons(const TableSources& sources, const DiInfo& info, bool card, Problems& problems) {
    std::vector<std::pair<std::string_view, std::string_view>> icons{
        {"iconName", info.iconName}, {"smallIconName", info.smallIconName}};
    if (!card) icons.emplace_back("largeIconName", info.largeIconName);
    for (const auto& [column, icon] : icons) {
        if (icon.empty() || toolkit::SpriteLibrary::Has(icon)) continue;
        problems.push_back(
            fmt::format("{}: there is no sprite {}: the sprites are named in resources/sprites/",
                        sources.Cell("Info", info.refID, column), icon));
    }
}

}  // namespace

BundleTemplates CheckTemplates(const Baked& baked, const TableSources& sources,
                               Problems& problems) {
    engine::AssetSource& built_in = engine::BuiltIn();
    std::ranges::copy(toolkit::SpriteLibrary::Check(), back_inserter(problems));
    for (const auto& info : CiContainer<DiInfo>::GetValues())
        CheckIcons(sources, *info, CiContainer<DiCard>::Get(info->refID) != nullptr, problems);
    for (const auto& emblem : CiContainer<DiClan>::GetValues())
        CheckIcons(sources, *emblem, false, problems);
    Found found;
    if (built_in.Has(kSounds)) {
        const core::WorkBudget work("the template " + std::string(kSounds),
                                    engine::Template::kLoadWork);
        const core::Node* manager = built_in.ReadYaml(kSounds).Find("CiSoundMgr");
        const core::Node* effects = manager ? manager->Find("SEList") : nullptr;
        found.effects = effects ? effects->items.size() : 0;
    }
    std::vector<std::string> layouts;
    std::vector<std::string> parts;
    for (const std::string& file : built_in.Files()) {
        if (!file.ends_with(kExtension)) continue;
        // Read as its template's load reads it, which then finds it read.
        const core::Node& source = [&]() -> const core::Node& {
            const core::WorkBudget work("the template " + file, engine::Template::kLoadWork);
            return built_in.ReadYaml(file);
        }();
        ReadSources(source, found, problems);
        if (InAny(kLayoutFolders, file)) {
            layouts.push_back(file);
        } else if (source.IsMap() && !InAny(kNoTemplates, file)) {
            parts.push_back(file);
        }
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
    // A part that no template includes, such as one that the code builds by its name, is checked
    // on its own, with its parameters' defaults.
    for (const std::string& file : parts) {
        const std::string name = file.substr(0, file.size() - kExtension.size());
        if (!found.used.contains(name) && !found.referenced.contains(name)) layouts.push_back(file);
    }
    for (const std::string& file : layouts) {
        const auto loaded = CheckTemplate(built_in, file.substr(0, file.size() - kExtension.size()),
                                          found, problems);
        if (!loaded) {
            CheckGivenTexts(built_in, file, found, problems);
            // Its components, a window among them, are held, though its faults keep it from
            // loading.
            const core::Node& root = built_in.ReadYaml(file);
            for (const core::Node& entry : root.IsMap() ? root.items : std::vector<core::Node>())
                found.components.insert(entry.key);
            continue;
        }
        std::optional<Written> written;
        CheckBuilt(loaded->Root(), file, &built_in, written, found, problems);
        if (file.starts_with(kStackedWindows))
            CheckWindow(loaded->Root(), file, built_in.ReadYaml(file), problems);
        CheckWindowOnce(loaded->Root(), file, built_in.ReadYaml(file), found, problems);
        CheckTableLists(loaded->Root(), built_in, file, problems);
    }
    CheckWindowsDescribed(found, problems);
    CheckWindowsHeld(found, problems);
    CheckLeagues(sources, problems);
    BundleTemplates templates;
    for (const auto& [file, files] : baked.bundles) {
        engine::Bundle bundle(files);
        const std::string name = fs::path(file).stem();
        if (!files.contains(name + std::string(kExtension))) continue;
        // As the game loads it, within its budget.
        const core::WorkBudget work("the bundle " + file, engine::Bundle::kLoadWork);
        const size_t named = problems.size();
        templates[file] = CheckTemplate(bundle, name, found, problems);
        // A bundle's own files are named by their bundle, as u_ranger.sd and u_ranger.hd both hold
        // a u_ranger.yaml.
        const std::string own = name + std::string(kExtension);
        const std::string placed = "bundles/" + file + "/" + own;
        for (std::string& problem : problems | std::views::drop(named)) {
            if (problem.starts_with(own)) problem = "bundles/" + file + "/" + problem;
            problem =
                core::Replace(problem, "(as " + own + " uses it)", "(as " + placed + " uses it)");
        }
        // A bundle names its own files without the bundle, so that a text is named by the bundle.
        std::optional<Written> written;
        if (templates[file])
            CheckBuilt(templates[file]->Root(), file + "/" + name + std::string(kExtension),
                       nullptr, written, found, problems);
    }
    return templates;
}

}  // namespace content
