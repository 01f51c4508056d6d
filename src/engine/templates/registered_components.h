// Every component that a template may name, for tools that look at them all.
#pragma once

#include <string>
#include <vector>

#include "engine/templates/schema.h"

namespace engine {

/// By name.
std::vector<const ComponentType*> RegisteredComponents();
/// The source that registers it, from the project's folder.
std::string RegisteringSource(const ComponentType& type);

}  // namespace engine
