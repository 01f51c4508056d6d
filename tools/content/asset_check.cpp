// Looks for the model, effect or picture that each card, ability and projectile row names in the
// bundle where the game will look for it, and for what the game then needs of it.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/constants.h"
#include "battle_fx/effect_player.h"
#include "battle_fx/lobby_model.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/unit_display.h"
#include "core/text.h"
#include "data/card/projectile_table.h"
#include "data/client/card_records.h"
#include "data/client/container.h"
#include "data/client/info_records.h"
#include "engine/render/texture.h"
#include "engine/templates/template.h"
#include "tools/content/check.h"

namespace content {
namespace {

using QD::ResourceExtType;
using Problems = std::vector<std::string>;

/// A component that the game looks for on the root of a bundle's template.
struct Component {
    const char* name;
    bool (*on)(const engine::Object& root);
};

template <typename T>
bool Has(const engine::Object& root) {
    return root.Get<T>() != nullptr;
}

/// The kind of bundle that the game opens for one use of a template, and what it needs of it.
struct Use {
    ResourceExtType kind;
    std::vector<Component> needs;
};

const Use kBattleUnit{ResourceExtType::SD, {{"DiSetUnit", Has<DiSetUnit>}}};
const Use kLobbyModel{ResourceExtType::HD, {{"DiSetUnitHD", Has<DiSetUnitHD>}}};
const Use kProjectile{ResourceExtType::SD,
                      {{"DiSetProj", Has<DiSetProj>}, {"FN_Player", Has<FN_Player>}}};

class Finder {
public:
    Finder(const Baked& baked, const TableSources& sources, const BundleTemplates& templates,
           Problems& problems)
        : baked_(baked), sources_(sources), templates_(templates), problems_(problems) {}

    /// `row` and `column` say where `name` stands in the sheet `table`.
    void Find(std::string_view table, const auto& row, std::string_view column,
              const std::string& name, std::initializer_list<const Use*> uses) {
        const Reporter report{*this, table, fmt::format("{}", row), column};
        if (name.empty()) return report("names nothing, and the card has no model without it");
        // The loader takes the asset of the bundle's own name out of it.
        const std::string asset = core::ToLower(name);
        for (const Use* use : uses) {
            const std::string bundle = QD::CONST::GetHashTableName(use->kind, name);
            const auto found = baked_.bundles.find(bundle);
            if (found == baked_.bundles.end()) {
                report(fmt::format("{} names the bundle {}, which is missing", name, bundle));
                continue;
            }
            const auto loaded = templates_.find(bundle);
            if (!found->second.contains(asset + ".yaml") || loaded == templates_.end()) {
                report(fmt::format("{} holds no {}.yaml", bundle, asset));
                continue;
            }
            // One that fails to load has been named already.
            if (!loaded->second) continue;
            std::vector<std::string_view> missing;
            for (const Component& component : use->needs) {
                if (!component.on(loaded->second->Root())) missing.push_back(component.name);
            }
            if (!missing.empty()) {
                report(fmt::format("{}.yaml in {} has no {}, which the game needs of it", asset,
                                   bundle, fmt::join(missing, " and ")));
            }
        }
    }

    /// A card's large picture, which the game downloads as a bundle of its own.
    void FindPicture(int row, const std::string& name) {
        const Reporter report{*this, "Info", std::to_string(row), "largeIconName"};
        if (name.empty()) return report("names nothing, and the card has no picture without it");
        const std::string bundle = QD::CONST::GetHashTableName(ResourceExtType::CARD, name);
        const auto found = baked_.bundles.find(bundle);
        if (found == baked_.bundles.end())
            return report(fmt::format("{} names the bundle {}, which is missing", name, bundle));
        try {
            const core::WorkBudget work("the bundle " + bundle, engine::Bundle::kLoadWork);
            engine::Bundle(found->second).Load<engine::Texture>(core::ToLower(name));
        } catch (const core::Error& error) {
            report(
                fmt::format("the bundle {} holds no picture {}: {}", bundle, name, error.what()));
        }
    }

private:
    struct Reporter {
        Finder& finder;
        std::string_view table;
        std::string row;
        std::string_view column;

        void operator()(std::string_view what) const {
            finder.problems_.push_back(
                fmt::format("{}: {}", finder.sources_.Cell(table, row, column), what));
        }
    };

    const Baked& baked_;
    const TableSources& sources_;
    const BundleTemplates& templates_;
    Problems& problems_;
};

}  // namespace

void CheckAssets(const Baked& baked, const TableSources& sources, const BundleTemplates& templates,
                 Problems& problems) {
    Finder finder(baked, sources, templates, problems);
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        if (const auto* unit = dynamic_cast<const DiUnit*>(card.get())) {
            const char* table =
                unit->type == DiCard::Type::Queen ? "Card/Queen.csv" : "Card/Unit.csv";
            finder.Find(table, unit->refID, "resourceName", unit->resourceName,
                        {&kBattleUnit, &kLobbyModel});
            if (!unit->projName.empty())
                finder.Find(table, unit->refID, "projName", unit->projName, {&kProjectile});
        } else if (const auto* skill = dynamic_cast<const DiSkill*>(card.get())) {
            finder.Find("Card/Skill.csv", skill->refID, "projName", skill->projName,
                        {&kProjectile, &kLobbyModel});
        }
        if (const auto info = CiContainer<DiInfo>::Get(card->refID))
            finder.FindPicture(info->refID, info->largeIconName);
    }
    for (const auto& ability : CiContainer<DiAbility>::GetValues()) {
        if (!ability->projName.empty()) {
            finder.Find("Card/Ability.csv", ability->refID, "projName", ability->projName,
                        {&kProjectile});
        }
    }
    const auto& projectiles = CSingleton<PVPServer::CTableProjectile>::Instance().dicProjectile();
    for (const auto& [name, projectile] : projectiles) {
        // An empty one stands in for a name that a card gives and the table lacks.
        if (!projectile->IsEmpty())
            finder.Find("ProjectileDataList.csv", name, "_ProjName", name, {&kProjectile});
    }
}

}  // namespace content
