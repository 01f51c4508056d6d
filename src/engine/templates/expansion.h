// Resolves a template's includes, parameters, repeats, overrides and styles.
#pragma once

#include "engine/assets/assets.h"
#include "engine/templates/template_faults.h"

namespace engine {

/// A plain tree of objects and components, in which every value still knows its file and line.
/// It goes on past a fault where it can, leaving out what is at fault, and adds it to `faults`.
core::Node ExpandTemplate(const core::Node& description, AssetSource& assets,
                          TemplateFaultList& faults);
/// Throws `TemplateFaults` with all that it found.
core::Node ExpandTemplate(const core::Node& description, AssetSource& assets);

/// An object has a second component of one class under a key such as "tween#2".
inline std::string_view ComponentNameOf(std::string_view key) {
    return key.substr(0, key.find('#'));
}

}  // namespace engine
