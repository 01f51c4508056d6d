// Looks for the model or effect that each card, ability and projectile row names in the bundle
// where the game will look for it.
#include <fmt/core.h>

#include "app/constants.h"
#include "core/text.h"
#include "data/card/projectile_table.h"
#include "data/client/card_records.h"
#include "data/client/container.h"
#include "tools/content/check.h"

namespace content {
namespace {

using QD::ResourceExtType;
using Problems = std::vector<std::string>;

/// A battle opens a card's bundle of the kind SD, and the lobby its HD one.
constexpr ResourceExtType kBattle[] = {ResourceExtType::SD};
constexpr ResourceExtType kBattleAndLobby[] = {ResourceExtType::SD, ResourceExtType::HD};

class Finder {
public:
    Finder(const Baked& baked, Problems& problems) : baked_(baked), problems_(problems) {}

    /// `row` and `column` say where `name` stands in the sheet `table`.
    void Find(std::string_view table, const auto& row, std::string_view column,
              const std::string& name, std::span<const ResourceExtType> kinds) {
        const auto report = [&](std::string_view what) {
            problems_.push_back(
                fmt::format("tables/{}: row {}, column {}: {}", table, row, column, what));
        };
        if (name.empty()) return report("names nothing, and the card has no model without it");
        // The loader takes the asset of the bundle's own name out of it.
        const std::string asset = core::ToLower(name);
        for (const ResourceExtType kind : kinds) {
            const std::string bundle = QD::CONST::GetHashTableName(kind, name);
            const auto found = baked_.bundles.find(bundle);
            if (found == baked_.bundles.end()) {
                report(fmt::format("{} names the bundle {}, which is missing", name, bundle));
            } else if (!found->second.contains(asset + ".yaml")) {
                report(fmt::format("{} holds no {}.yaml", bundle, asset));
            }
        }
    }

private:
    const Baked& baked_;
    Problems& problems_;
};

}  // namespace

void CheckAssets(const Baked& baked, Problems& problems) {
    Finder finder(baked, problems);
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        if (const auto* unit = dynamic_cast<const DiUnit*>(card.get())) {
            const char* table =
                unit->type == DiCard::Type::Queen ? "Card/Queen.csv" : "Card/Unit.csv";
            finder.Find(table, unit->refID, "resourceName", unit->resourceName, kBattleAndLobby);
            if (!unit->projName.empty())
                finder.Find(table, unit->refID, "projName", unit->projName, kBattle);
        } else if (const auto* skill = dynamic_cast<const DiSkill*>(card.get())) {
            finder.Find("Card/Skill.csv", skill->refID, "projName", skill->projName,
                        kBattleAndLobby);
        }
    }
    for (const auto& ability : CiContainer<DiAbility>::GetValues()) {
        if (!ability->projName.empty())
            finder.Find("Card/Ability.csv", ability->refID, "projName", ability->projName, kBattle);
    }
    const auto& projectiles = CSingleton<PVPServer::CTableProjectile>::Instance().dicProjectile();
    for (const auto& [name, projectile] : projectiles) {
        // An empty one stands in for a name that a card gives and the table lacks.
        if (!projectile->IsEmpty())
            finder.Find("ProjectileDataList.csv", name, "_ProjName", name, kBattle);
    }
}

}  // namespace content
