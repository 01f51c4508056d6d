/*
 * Loads battle templates, lobby models and card pictures through the static CiDataLoader and keeps
 * them in CiResourcePool, where later requests find them. A battle build copies a model, fills a
 * unit component from an enchanted clone of the card, then preloads projectiles, and leaves its
 * outcome in the static State. BuildHD and BuildCard answer at once and load in a started routine,
 * where a LobbyLoad marks the builder busy and guards the cache key. The loader holds one result,
 * so it must be taken before another load begins.
 */
#include "app/resources/card_builder.h"

#include "app/resources/data_loader.h"
#include "app/resources/resource_pool.h"
#include "app/scenes/lobby_scene.h"
#include "battle_client/units/projectile.h"
#include "battle_client/units/unit.h"
#include "battle_fx/lobby_model.h"
#include "core/log.h"
#include "core/text.h"
#include "data/client/calculator.h"
#include "data/client/info_records.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "toolkit/toolkit.h"

using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using QD::LoaderState;
using QD::ResourceExtType;
using Widget = CiCardBuilder::Widget;

/// Keeps the builder busy for one lobby load, however that ends. A cache key that is still empty
/// then is dropped, so that the next request tries again.
class CiCardBuilder::LobbyLoad {
public:
    LobbyLoad(CiCardBuilder& builder, std::function<void()> drop_key)
        : builder_(builder), drop_key_(std::move(drop_key)) {
        // A counter, not a flag, because a tip's picture can load beside another: with a card's
        // load under way the count goes from 1 to 2, and when either ends it is 1, so BuildHD and
        // BuildCard still answer kBusy.
        ++builder.occupied;
    }
    LobbyLoad(const LobbyLoad&) = delete;
    ~LobbyLoad() {
        // The builder may be gone by the time the routine's frame is destroyed, hence the test.
        // The key belongs to the static pool and is dropped either way, unless Stored was called.
        if (builder_) --builder_->occupied;
        if (drop_key_) drop_key_();
    }

    void Stored() { drop_key_ = nullptr; }

private:
    Ref<CiCardBuilder> builder_;
    std::function<void()> drop_key_;
};

namespace {

void Fail(std::string_view what, std::string_view name) {
    core::LogError("[{}] : {}", what, name);
    CiCardBuilder::State = LoaderState::Error;
}

/// Builds the unit's template, unless its model is missing.
Routine BuildUnit(std::shared_ptr<const DiUnit> card, uint8_t enhance, ObjectId netID) {
    // The pool is asked with the card's own spelling, the loader with the lower-case form. Storing
    // the model under the card's spelling lets the next unit of that name find it here without a
    // load.
    auto model = CiResourcePool::GetObject(card->resourceName);
    if (!model) {
        const std::string name = core::ToLower(card->resourceName);
        co_await CiDataLoader::Load(ResourceExtType::SD, name);
        model = CiDataLoader::CurrentObject();
        if (!model) co_return Fail("Object Not Found", name);
        CiResourcePool::AddObject(card->resourceName, model);
        CiDataLoader::Dispose();
    }

    engine::Object* copy = CiResourcePool::CopyModel(*model);
    if (!copy) co_return Fail("Object Not Found", core::ToLower(card->resourceName));
    // The card record is shared, so the enhancement goes to a clone; enchanting the record itself
    // would change later units built from it.
    const auto enhanced = std::static_pointer_cast<DiUnit>(card->Clone());
    CiCalculator::Enchant(enhance, *enhanced);
    BiUnit& unit = copy->Add<BiUnit>();
    enhanced->Extract(unit);
    CiResourcePool::AddUnit(netID, unit);
}

std::vector<std::string> ProjectilesOf(const BiUnit& unit) {
    std::vector<std::string> names{unit.ProjectileName};
    for (const auto& [id, ability] : unit.abilityDic) names.push_back(ability->ProjectileName);
    return names;
}

/// A missing one ends the preloading. Its damage then lands at its unit's next change of state.
Routine PreloadProjectiles(std::vector<std::string> names) {
    for (const std::string& name : names) {
        // Skips empty names and those the pool has. Of the names Arrow, empty and Arrow, the first
        // is loaded and added, the second passed over and the third found in the pool, so one
        // bundle is loaded.
        if (name.empty() || CiResourcePool::GetProjectile(name)) continue;
        const std::string bundle = core::ToLower(name);
        co_await CiDataLoader::Load(ResourceExtType::SD, bundle);
        const auto model = CiDataLoader::CurrentObject();
        if (!model) co_return Fail("Object Not Found", bundle);

        engine::Object* copy = CiResourcePool::CopyModel(*model);
        if (!copy) co_return Fail("Object Not Found", bundle);
        BiProjectile& proj = copy->Add<BiProjectile>();
        proj.Init(name);
        CiResourcePool::AddProjectile(name, proj);
        CiDataLoader::Dispose();
    }
}

std::string LobbyModelName(const DiCard& card) {
    if (const auto* unit = dynamic_cast<const DiUnit*>(&card))
        return core::ToLower(unit->resourceName);
    if (const auto* skill = dynamic_cast<const DiSkill*>(&card))
        return core::ToLower(skill->projName);
    return {};
}

void attachUnitHD(int refID) {
    if (const auto unit = CiResourcePool::GetUnitHD(refID)) SH_Main::Set_Model(refID, *unit);
}

/// The widget may have gone while its picture loaded.
void setCardImage(const Widget& widget, CiResourcePool::Picture picture) {
    if (widget) widget->SetTexture(std::move(picture));
}

/// What the loader has just loaded, or null with an error line.
CiResourcePool::Picture TakePicture(const std::string& name) {
    auto picture = CiDataLoader::CurrentObject<engine::Texture>();
    CiDataLoader::Dispose();
    if (!picture) Fail("Load Fail", core::ToLower(name));
    return picture;
}

}  // namespace

void CiCardBuilder::Describe(engine::Schema<CiCardBuilder>& schema) { FIELDS(errImg); }
REGISTER_COMPONENT(CiCardBuilder);

Routine CiCardBuilder::Build(Protocol::CPVPPacket::PMatchTeamInfo teamInfo, ObjectId netID) {
    State = LoaderState::Loading;
    if (!CiResourcePool::GetUnit(netID)) {
        const auto card = CiContainer<DiQueen>::Get(teamInfo.nHQRefID);
        if (!card) co_return Fail("Card Not Found", std::to_string(teamInfo.nHQRefID));
        co_await BuildUnit(card, 0, netID);
        // BuildUnit returns no value, so its success is read from the pool: it adds the unit under
        // netID as its last step, after every check.
        const Ref<BiUnit> queen = CiResourcePool::GetUnit(netID);
        if (!queen) co_return void(State = LoaderState::Error);

        BiStats& stats = *queen->Stats;
        stats.maxHP = stats.curHP = teamInfo.nHQHP;
        stats.SetMaxEnergy(teamInfo.nHQEnergyMax);
        stats.SetCurrentEnergy(teamInfo.nHQEnergy);
        stats.SetEnergyRegen(static_cast<float>(teamInfo.nHQEnergyRegen));
        co_await PreloadProjectiles(ProjectilesOf(*queen));
    }
    // Overwrites the error state that a missing projectile left; a missing card or template has
    // already returned above.
    State = LoaderState::Done;
}

Routine CiCardBuilder::Build(Protocol::CPVPPacket::PCardInfo netCard) {
    State = LoaderState::Loading;
    const auto card = CiContainer<DiCard>::Get(netCard.nRefID);
    if (!card) co_return Fail("Card Not Found", std::to_string(netCard.nRefID));

    // A card of another type passes both branches and ends as Done with nothing loaded.
    if (card->type == DiCard::Type::Skill) {
        co_await PreloadProjectiles(std::vector(1, static_cast<const DiSkill&>(*card).projName));
    } else if (card->type == DiCard::Type::Unit && !CiResourcePool::GetUnit(netCard.lCardIdx)) {
        // The template is keyed by lCardIdx, not by nRefID, so two cards of one record with
        // different enhancements get separate templates while sharing the pooled model.
        co_await BuildUnit(std::static_pointer_cast<DiUnit>(card), netCard.bEnhance,
                           netCard.lCardIdx);
        const Ref<BiUnit> unit = CiResourcePool::GetUnit(netCard.lCardIdx);
        if (!unit) co_return void(State = LoaderState::Error);
        co_await PreloadProjectiles(ProjectilesOf(*unit));
    }
    State = LoaderState::Done;
}

// netCard must not be null. kAccepted means that a pooled model was attached or a load started; a
// load that fails later logs an error and clears the slot.
CiCardBuilder::Answer CiCardBuilder::BuildHD(const InvenCard& netCard) {
    if (occupied) return kBusy;
    const int refID = netCard->nRefID;
    const auto lobby = SH_Main::Instance();
    if (!lobby || lobby->CurrentUnitHDRefID == refID) return kRefused;
    if (CiResourcePool::IsAssigned(refID)) {
        attachUnitHD(refID);
    } else {
        StartRoutine(buildHD(refID));
    }
    return kAccepted;
}

Routine CiCardBuilder::buildHD(int refID) {
    const auto card = CiContainer<DiCard>::Get(refID);
    if (!card) co_return ClearUnitHDSlot();

    // Made before the key is assigned, so that each exit below, even the destruction of the
    // suspended routine, drops the key unless Stored was called.
    LobbyLoad load(*this, [refID] { CiResourcePool::ReassignUnitHD(refID); });
    SH_Main::Instance()->CurrentUnitHDRefID = refID;
    CiResourcePool::AssignUnitHD(refID);
    const std::string name = LobbyModelName(*card);
    if (!name.empty()) co_await CiDataLoader::Load(ResourceExtType::HD, name);
    const auto model = name.empty() ? nullptr : CiDataLoader::CurrentObject();
    if (!model || !model->Root().Get<DiSetUnitHD>()) {
        Fail("Load Fail", name.empty() ? "(resourceName == null)" : name);
        co_return ClearUnitHDSlot();
    }

    if (!CiResourcePool::AdmitUnitHD(refID, *model)) {
        Fail("Load Fail", name);
        co_return ClearUnitHDSlot();
    }
    load.Stored();
    CiDataLoader::Dispose();
    // The guard lives until the routine ends, so BuildHD and BuildCard answer kBusy during these
    // two frames as well.
    co_await NextFrame();
    co_await NextFrame();
    attachUnitHD(refID);
    core::LogInfo("HD 유닛 로딩 끝 : {} : {}", engine::Time::Now(), name);
}

void CiCardBuilder::ClearUnitHDSlot() { SH_Main::Clear_Model(); }

CiCardBuilder::Answer CiCardBuilder::BuildCard(const InvenCard& netCard, Widget widget) {
    // A null card becomes -1, which the overload below refuses, unless it finds the builder busy
    // first.
    return BuildCard(netCard ? netCard->nRefID : -1, std::move(widget));
}

CiCardBuilder::Answer CiCardBuilder::BuildCard(int refID, Widget widget) {
    if (occupied) return kBusy;
    if (refID < 0 || !widget) return kRefused;
    setCardImage(widget, CiResourcePool::GetCard(refID));
    if (!CiResourcePool::IsAssignedCard(refID)) StartRoutine(buildCard(refID, widget));
    return kAccepted;
}

Routine CiCardBuilder::buildCard(int refID, Widget widget) {
    const auto info = CiContainer<DiInfo>::Get(refID);
    // Both records are needed: the info names the picture, and the card lookup turns away an id
    // that belongs to no card. No key is assigned yet, so a later request tries again.
    if (!info || !CiContainer<DiCard>::Get(refID)) co_return setCardImage(widget, errImg);

    LobbyLoad load(*this, [refID] { CiResourcePool::ReassignCard(refID); });
    CiResourcePool::AssignCard(refID);
    co_await CiDataLoader::Load<engine::Texture>(ResourceExtType::CARD, info->largeIconName);
    const auto picture = TakePicture(info->largeIconName);
    if (!picture) co_return setCardImage(widget, errImg);
    CiResourcePool::SetCard(refID, picture);
    load.Stored();
    setCardImage(widget, picture);
}

Routine CiCardBuilder::BuildLI(std::string name, Widget widget) {
    if (name.empty() || !widget) co_return;
    if (CiResourcePool::IsAssignedLI(name))
        co_return setCardImage(widget, CiResourcePool::GetLI(name));

    LobbyLoad load(*this, [name] { CiResourcePool::ReassignLI(name); });
    CiResourcePool::AssignLI(name);
    co_await CiDataLoader::Load<engine::Texture>(ResourceExtType::None, name);
    const auto picture = TakePicture(name);
    // After a failed load the widget gets a null picture, not errImg, and the guard drops the key.
    setCardImage(widget, picture);
    if (!picture) co_return;
    CiResourcePool::SetLI(name, picture);
    load.Stored();
}
