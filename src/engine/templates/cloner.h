// Copies trees of objects. Internal to the engine: use `Object::Clone` or `Template`.
#pragma once

#include "engine/templates/field_types.h"

namespace engine {

class Cloner {
public:
    /// Copies the trees under `parent`, with references between them remapped, then wakes them.
    static std::vector<Object*> Clone(const std::vector<Object*>& originals, Object* parent,
                                      std::string_view name_suffix);

private:
    std::unique_ptr<Object> CopyTree(const Object& original);

    CloneMap copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
