/*
 * Keeps one table from layer names to numbers for the whole run, starting with the two built-in
 * layers.
 */
#include "engine/objects/layers.h"

#include <map>
#include <string>

namespace engine {
namespace {

auto& Layers() {
    static std::map<std::string, int, std::less<>> layers{{"Default", kDefaultLayer},
                                                          {"UI", kUiLayer}};
    return layers;
}

}  // namespace

// Naming a known name again moves it to the new number.
void NameLayer(int layer, std::string_view name) { Layers()[std::string(name)] = layer; }

int LayerByName(std::string_view name) {
    const auto found = Layers().find(name);
    return found == Layers().end() ? -1 : found->second;
}

}  // namespace engine
