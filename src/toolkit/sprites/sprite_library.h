// The sprites of the built-in recipes under sprites/, by name. docs/toolkit.md lists their keys.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "toolkit/drawing/bitmap.h"

namespace toolkit {

/// A recipe is read when its sprite is first named, and painted when that is first drawn.
class SpriteLibrary {
public:
    /// The work, in the units of `core::WorkBudget`, that drawing the portrait of a sprite may
    /// cost: loading its model in full detail, and keeping a depth and a colour for each of three
    /// by three samples of each pixel, which its triangles try.
    static constexpr uint64_t kPortraitWork = uint64_t{256} << 20;

    /// Throws `core::Error` for an unknown name, and with its file and line for a faulty recipe.
    static std::shared_ptr<const SpriteImage> Find(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    /// Every fault of every recipe, as "file:line: what is wrong".
    static std::vector<std::string> Check();

    static std::shared_ptr<SpriteLibrary> Load(engine::AssetSource& assets,
                                               const std::string& folder);

private:
    static std::shared_ptr<SpriteLibrary> Current();
    void ReadFile(const core::Node& document);
    /// The recipe, then those that it is `like`.
    std::vector<const core::Node*> Lineage(const core::Node& recipe) const;

    std::map<std::string, core::Node, std::less<>> recipes_;
    std::map<std::string, SpriteImage, std::less<>> images_;
    /// Of whole files and of names.
    std::vector<std::string> problems_;
};

}  // namespace toolkit
