/*
 * Takes a damage list, finds this part's share in it by ID, and starts the effect player towards a
 * unit or a place. Each Fire stores the list first, then aims, then initializes the player and
 * enables the object last. Refresh does the same for a part that is already running, after
 * settling the list it held. The object's last target and radius stay in place until a new aim
 * replaces them.
 */
#include "battle_fx/projectile_display.h"

#include "battle_fx/effect_tools.h"
#include "battle_fx/unit_display.h"
#include "core/format.h"
#include "core/log.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

namespace {

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    // The search starts over after each removal, so "Bolt(Clone)(Clone)" becomes "Bolt".
    for (size_t at; (at = name.find(kMark)) != std::string::npos;) name.erase(at, kMark.size());
    return name;
}

}  // namespace

void DiSetProj::Describe(engine::Schema<DiSetProj>& schema) {
    FIELDS(Player, ID, ProjFireTo, ProjTargeting, SuicideOnDisable, IsSightProj, sight, sightStart,
           sightEnd);
    FIELDS(targetMesh, alliTex, enemyTex);
    OPTIONAL_FIELDS(sightTarget);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetProj);

// A part that is cut short, or whose root ends first, must not leave detached nodes behind.
void DiSetProj::OnDisable() {
    if (Player) Player->Fini();
}

void DiSetProj::Take(Object* owner, float ownerRad, DamageListPtr list) {
    Owner = owner;
    OwnerRadius = ownerRad;
    DmgListAll = std::move(list);
    // AimAtUnit reads this share, so Take has to run before it.
    MyDmgList = GetMyDmgList(DmgListAll);
}

void DiSetProj::InitPlayer() {
    Player->Init(this, Owner.get(), Target.get(), OwnerRadius, TargetRadius);
}

void DiSetProj::PlaceOnGround(Vec3 pos) { object().SetPosition({pos.x, FX::kGroundHeight, pos.z}); }

bool DiSetProj::AimAtUnit(const DiSetProj* parent) {
    if (const DiSetUnit* unit = GetFireTarget()) {
        Target = unit->trHit;
        TargetRadius = unit->hitRadius;
        return true;
    }
    DiSetUnit* unit =
        parent && parent->Target ? parent->Target->GetInParents<DiSetUnit>() : nullptr;
    if (!unit || !MyDmgList) return false;
    Target = parent->Target;
    TargetRadius = parent->TargetRadius;
    // The parent's unit joins this part's own share with a value of 0, so the share names the unit
    // that is aimed at.
    MyDmgList->Add(*unit, 0);
    return true;
}

void DiSetProj::Fire(DiSetProj* parent, Object* owner, float ownerRad, DamageListPtr list) {
    Attacker = parent ? parent->Attacker.get() : owner;
    Take(owner, ownerRad, std::move(list));
    // A root part with an empty share still flies, to where it was aimed last.
    if (!AimAtUnit(parent) && (parent || !MyDmgList)) {
        // Reached by a child that found no unit, and by a root part without a share. Only a share
        // that exists is worth the log line, but the whole list is settled in both cases.
        static core::RepeatedLine unaimed(core::LogLevel::Error);
        if (MyDmgList)
            unaimed.Write("[Critical] : 처리할 수 없는 데미지 발생!!! : {} : {}", object().name,
                          MyDmgList->entries.size());
        if (SuicideOnDisable) TellAttacker("Die");
        return ProcessAllDamage(DmgListAll);
    }
    // The player is initialized before the object is enabled: nodes such as FN_Transform record
    // their start in OnEnable and skip that while idle.
    InitPlayer();
    object().SetActive(true);
}

void DiSetProj::Fire(DiSetProj* parent, Object* owner, Vec3 pos, DamageListPtr list) {
    // Without an owner, the attacker from an earlier call stays.
    if (owner) Attacker = parent ? parent->Attacker.get() : owner;
    Take(owner, 0, std::move(list));
    PlaceOnGround(pos);
    InitPlayer();
    object().SetActive(true);
}

void DiSetProj::Fire(DiSetProj* parent, Vec3 pos, DamageListPtr list) {
    Fire(parent, nullptr, pos, std::move(list));
}

void DiSetProj::Fire(DiSetProj*, std::vector<Vec3> posList, DamageListPtr list) {
    Take(nullptr, 0, std::move(list));
    for (Vec3& pos : posList) pos.y = FX::kGroundHeight;
    object().SetPosition(Vec3(0));
    Player->Init(this, posList, nullptr, Target.get(), 0, TargetRadius);
    object().SetActive(true);
}

void DiSetProj::Refresh(DiSetProj* parent, Object* owner, float ownerRad, DamageListPtr list) {
    Player->Fini();
    // The old list has to be settled before Take replaces it, or its damage would be dropped.
    ProcessAllDamage(DmgListAll);
    Take(owner, ownerRad, std::move(list));
    // The object is not enabled here, as a running part already is. With nothing to aim at, the
    // new list is settled at once.
    AimAtUnit(parent) ? InitPlayer() : ProcessAllDamage(DmgListAll);
}

void DiSetProj::Refresh(DiSetProj*, Vec3 pos, DamageListPtr list) {
    Player->Fini();
    ProcessAllDamage(DmgListAll);
    Take(nullptr, 0, std::move(list));
    PlaceOnGround(pos);
    InitPlayer();
}

void DiSetProj::ProcessAllDamage(DamageListPtr list) {
    static core::RepeatedLine no_list(core::LogLevel::Error);
    list ? list->Settle() : no_list.Write("[Error] : Null Damage List");
}

void DiSetProj::ProcessMyDamage(std::shared_ptr<PartDamage> damages) {
    // Null is no error here, unlike in ProcessAllDamage, since a list may hold nothing for a part.
    if (damages) damages->Settle();
}

std::shared_ptr<PartDamage> DiSetProj::GetMyDmgList(const DamageListPtr& list) const {
    // The key is one byte, so IDs have to stay within 0 to 255; 256 would read the share of 0.
    return list ? list->parts.Get(static_cast<uint8_t>(ID)) : nullptr;
}

DiSetUnit* DiSetProj::GetFireTarget() const {
    const auto damages = GetMyDmgList(DmgListAll);
    return damages ? damages->First() : nullptr;
}

void DiSetProj::TellAttacker(const char* message) const {
    if (Attacker) FX::RootOf(Attacker.get())->Send(message);
}

std::vector<std::string> DiSetProj::ExtractServerData() {
    Player->PrepareExtract();
    std::vector<std::string> records;
    for (const DiSetProj* part : object().GetAllInChildren<DiSetProj>(engine::Include::Inactive)) {
        // The search starts one object up, so that a part is not taken for its own parent.
        const Object* above = part->object().Parent();
        const DiSetProj* parent = above ? above->GetInParents<DiSetProj>() : nullptr;
        const char* fire_to = part->ProjFireTo == FireTo::FirePosition ? "p"
                              : part->ProjFireTo == FireTo::TargetUnit ? "u"
                                                                       : "-";
        const char* targeting = part->ProjTargeting == Targeting::Next       ? "n"
                                : part->ProjTargeting == Targeting::DeadNext ? "d"
                                                                             : "-";
        // A part "Bolt(Clone)" with ID 2 below part 1, fired at a unit and targeting the next,
        // gives "Bolt|2|1|u|n|" and then its player's data. A part without a parent has -1 in
        // third place.
        records.push_back(core::Format(
            "{0}|{1}|{2}|{3}|{4}|{5}", WithoutCloneMarks(part->object().name), part->ID,
            parent ? parent->ID : -1, fire_to, targeting, part->Player->GetServerData()));
    }
    return records;
}
