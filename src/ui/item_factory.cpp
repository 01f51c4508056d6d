#include "ui/item_factory.h"

#include "engine/templates/schema.h"

REGISTER_COMPONENT(NUItemFactory);

engine::Object& NUItemFactory::Clone(const engine::Object& prototype, engine::Object* parent,
                                     std::optional<bool> active) {
    engine::Object& item = prototype.Clone(parent);
    item.ResetPlacement();
    if (parent) item.SetLayerRecursively(parent->layer);
    if (active) item.SetActive(*active);
    return item;
}
