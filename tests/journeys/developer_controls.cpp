#include "tests/journeys/developer_controls.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/developer/log_viewer.h"
#include "app/developer/transparent_ui.h"
#include "battle_hud/battle_hud.h"
#include "core/build_info.h"
#include "core/files.h"
#include "core/text.h"
#include "engine/objects/world.h"
#include "engine/render/screen.h"
#include "lobby/home/home_screen.h"
#include "toolkit/controls/button.h"
#include "toolkit/query.h"
#include "toolkit/toolkit.h"

namespace {

using engine::Object;
using toolkit::Rect;

/// A developer control, and the controls of the game that it must leave clear: those within a
/// root, or all when there is none.
struct DeveloperControl {
    const Object* control = nullptr;
    const Object* over = nullptr;
};

std::vector<DeveloperControl> DeveloperControls() {
    std::vector<DeveloperControl> controls;
    // The overlay's buttons show only while the home screen, or the battle's display, is on top.
    if (const auto overlay = TEMP_TransparentUI::Instance()) {
        const auto add = [&](const char* button, const auto& over) {
            const Object* found = overlay->object().Find(button);
            if (found && over && over->object().IsActiveInHierarchy())
                controls.push_back({found, &over->object()});
        };
        add("go_LobbyBtn", LH_Main::Instance());
        add("go_BattleBtn", UH_Battle::Instance());
    }
    if (const auto viewer = TEMP_LogViewer::Instance()) {
        if (const Object* button = viewer->object().Find("LogButton"))
            controls.push_back({button, nullptr});
    }
    return controls;
}

bool IsWithin(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

bool IsDeveloperControl(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at->Get<TEMP_TransparentUI>() || at->Get<TEMP_LogViewer>()) return true;
    }
    return false;
}

/// On the screen, in pixels: where it shows, or would show if it were active.
std::optional<Rect> ScreenArea(const Object& object) {
    if (object.IsActiveInHierarchy()) {
        const toolkit::Sighting seen = toolkit::Locate(object);
        if (seen.visible) return seen.area;
    }
    // Its own widget, from the root of the interface, whose units are those of the layout.
    const auto* widget = object.Get<toolkit::Widget>();
    const Object* root = object.Parent();
    while (root && !root->Get<toolkit::Root>()) root = root->Parent();
    if (!widget || !root) return std::nullopt;
    const auto to_screen = [&](engine::Vec3 world) {
        const engine::Vec2 layout(root->ToLocal(world));
        return layout / toolkit::Root::UnitsPerPixel() +
               engine::Vec2(engine::Screen::Size()) / 2.0f;
    };
    std::optional<Rect> area;
    for (const engine::Vec3& corner : widget->WorldCorners()) {
        const Rect point{to_screen(corner), to_screen(corner)};
        area = area ? area->Union(point) : point;
    }
    return area;
}

/// The object's name after that of the template that lays it out, and where.
struct Laid {
    std::string path, file;
    int line = 0;
};

/// The files of the templates, by the name of their root.
const std::map<std::string, std::filesystem::path>& TemplatesByRoot() {
    static const auto templates = [] {
        std::map<std::string, std::filesystem::path> found;
        const std::filesystem::path resources = core::SourceFolder() / "content/resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            if (entry.path().extension() != ".yaml") continue;
            for (const std::string& line :
                 core::Split(core::ReadTextFile(entry.path()).value_or(""), "\n")) {
                if (!line.starts_with("name: ")) continue;
                found.emplace(line.substr(6),
                              std::filesystem::relative(entry.path(), core::SourceFolder()));
                break;
            }
        }
        return found;
    }();
    return templates;
}

/// The file of the nearest ancestor that has a template of its own, and the line in it that names
/// or binds the object.
Laid LaidOut(const Object& object) {
    Laid laid{object.name};
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        const auto found = TemplatesByRoot().find(at->name);
        if (found == TemplatesByRoot().end()) continue;
        laid.path = at->name + "/" + object.name;
        laid.file = found->second.string();
        const auto lines = core::Split(
            core::ReadTextFile(core::SourceFolder() / found->second).value_or(""), "\n");
        for (size_t i = 0; i < lines.size(); ++i) {
            if (core::Contains(lines[i], "name: " + object.name) ||
                core::Contains(lines[i], "bind: " + object.name)) {
                laid.line = static_cast<int>(i) + 1;
                break;
            }
        }
        break;
    }
    return laid;
}

std::string Describe(const Object& object) {
    const Laid laid = LaidOut(object);
    if (laid.file.empty()) return laid.path;
    return laid.line ? fmt::format("{} ({}:{})", laid.path, laid.file, laid.line)
                     : fmt::format("{} ({})", laid.path, laid.file);
}

}  // namespace

std::vector<std::string> ControlsUnderDeveloperControls() {
    std::vector<std::string> lines;
    for (const auto& [control, over] : DeveloperControls()) {
        const auto developer = ScreenArea(*control);
        if (!developer) continue;
        for (const toolkit::Button* button : engine::World::FindAll<toolkit::Button>()) {
            const Object& game = button->object();
            if (IsDeveloperControl(game) || (over && !IsWithin(game, *over))) continue;
            const toolkit::Sighting seen = toolkit::Locate(game);
            if (!seen.visible || seen.area.Intersection(*developer).IsEmpty()) continue;
            lines.push_back(fmt::format(
                "{} lies under the developer control {}, which a developer service state shows "
                "there: move the one or the other",
                Describe(game), Describe(*control)));
        }
    }
    return lines;
}
