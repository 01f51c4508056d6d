// Resolves a template's includes, parameters, repeats, overrides and styles.
#pragma once

#include "engine/assets/assets.h"

namespace engine {

/// A plain tree of objects and components, in which every value still knows its file and line.
core::Node ExpandTemplate(const core::Node& description, AssetSource& assets);

/// An object has a second component of one class under a key such as "tween#2".
inline std::string_view ComponentNameOf(std::string_view key) {
    return key.substr(0, key.find('#'));
}

}  // namespace engine
