// Every component that a template may name, for tools that look at them all.
#pragma once

#include <vector>

#include "engine/templates/schema.h"

namespace engine {

/// By name.
std::vector<const ComponentType*> RegisteredComponents();

}  // namespace engine
