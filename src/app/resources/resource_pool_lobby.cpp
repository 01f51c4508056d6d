// The pool's lobby half: the caches of large models and pictures, and their eviction.
#include "app/constants.h"
#include "app/resources/resource_pool.h"
#include "battle_fx/lobby_model.h"
#include "core/log.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/templates/template.h"

using engine::Ref;
using engine::Time;
using Picture = CiResourcePool::Picture;

namespace {

std::map<int, Ref<DiSetUnitHD>> unitHDContainer;
/// What the models that `AdmitUnitHD` stored hold, by key, while they are cached.
std::map<int, CiResourcePool::Counted> unitHDHolds;
std::map<int, Picture> cardContainer;
std::map<std::string, Picture> loadingImgContainer;

// Neither is ever evicted.
Ref<DiSetUnitHD> lastAccessedUnit;
Picture lastAccessedCard;

float nextCheckTime = 0;
/// Armed by a check below the limit: the next eviction spares no model for being in recent use.
bool emergency = false;

template <typename Key>
Picture GetPicture(const std::map<Key, Picture>& cache, const Key& key) {
    return cache.contains(key) ? lastAccessedCard = cache.at(key) : nullptr;
}

template <typename Key>
void RemovePicture(std::map<Key, Picture>& cache, const Key& key) {
    if (!cache.contains(key) || !cache.at(key)) return;
    core::LogInfo("[CiResourcePool.Card] : {} - removed.", key);
    cache.erase(key);
}

template <typename Key>
void SetPicture(std::map<Key, Picture>& cache, const Key& key, Picture picture) {
    if (!cache.contains(key)) return;
    RemovePicture(cache, key);
    lastAccessedCard = cache[key] = std::move(picture);
}

/// The bytes of the cached meshes and pictures.
int64_t MemoryInUse() {
    int64_t bytes = 0;
    for (const auto& [id, unit] : unitHDContainer) {
        if (!unit) continue;
        for (const auto* renderer :
             unit->object().GetAllInChildren<engine::MeshRenderer>(engine::Include::Inactive)) {
            if (renderer->GetMesh()) bytes += static_cast<int64_t>(renderer->GetMesh()->Bytes());
        }
    }
    const auto add_pictures = [&](const auto& cache) {
        for (const auto& [key, picture] : cache) {
            if (picture) bytes += int64_t{4} * picture->Size().x * picture->Size().y;
        }
    };
    add_pictures(cardContainer);
    add_pictures(loadingImgContainer);
    return bytes;
}

}  // namespace

void CiResourcePool::ForgetLastAccessed() {
    lastAccessedUnit = nullptr;
    lastAccessedCard = nullptr;
}

void CiResourcePool::ForgetLobby() {
    ClearUnitHDContainer();
    ClearCardContainer();
    ClearLIContainer();
    // The next world's clock starts again at 0.
    nextCheckTime = 0;
    emergency = false;
}

bool CiResourcePool::IsAssigned(int refID) { return unitHDContainer.contains(refID); }
void CiResourcePool::AssignUnitHD(int refID) { unitHDContainer.try_emplace(refID); }
void CiResourcePool::ReassignUnitHD(int refID) { unitHDContainer.erase(refID); }

void CiResourcePool::SetUnitHD(int refID, Ref<DiSetUnitHD> unit) {
    if (!IsAssigned(refID)) return;
    if (const auto old = std::exchange(unitHDContainer[refID], unit)) {
        old->object().Destroy();
        ForgetUnitHD(refID);
    }
    unit->LastAccessTime = Time::Real();
    lastAccessedUnit = unit;
}

Ref<DiSetUnitHD> CiResourcePool::AdmitUnitHD(int refID, const engine::Template& model) {
    if (!IsAssigned(refID)) return nullptr;
    engine::Object* copy = Admitted(model, &Shelf());
    if (!copy) return nullptr;
    copy->SetActive(false);
    const Ref<DiSetUnitHD> unit = copy->Get<DiSetUnitHD>();
    SetUnitHD(refID, unit);
    unitHDHolds[refID] = Counting(model.Holds());
    return unit;
}

void CiResourcePool::ForgetUnitHD(int refID) {
    if (const auto counted = unitHDHolds.find(refID); counted != unitHDHolds.end()) {
        Withdraw(counted->second);
        unitHDHolds.erase(counted);
    }
}

DiSetUnitHD* CiResourcePool::CopyUnitHD(const DiSetUnitHD& unit, engine::Object& parent,
                                        Counted& shown) {
    const engine::Footprint holds = engine::Footprint::Of(unit.object());
    if (!Admit(holds)) return nullptr;
    shown = Counting(holds);
    engine::Template::ChargeCopy(holds);
    return unit.object().Clone(&parent).Get<DiSetUnitHD>();
}

void CiResourcePool::RecountUnitHDs() {
    for (auto& [id, counted] : unitHDHolds) Recount(counted);
}

Ref<DiSetUnitHD> CiResourcePool::GetUnitHD(int refID) {
    if (!IsAssigned(refID)) return nullptr;
    lastAccessedUnit = unitHDContainer[refID];
    if (lastAccessedUnit) lastAccessedUnit->LastAccessTime = Time::Real();
    return lastAccessedUnit;
}

void CiResourcePool::RemoveUnitHD(int refID) {
    if (!IsAssigned(refID) || !unitHDContainer[refID]) return;
    engine::Object& model = unitHDContainer[refID]->object();
    core::LogInfo("[CiResourcePool.HD] : {} - removed.", model.name);
    model.Destroy();
    unitHDContainer.erase(refID);
    ForgetUnitHD(refID);
}

void CiResourcePool::ClearUnitHDContainer() {
    for (const auto& [id, unit] : std::exchange(unitHDContainer, {})) {
        if (unit) unit->object().Destroy();
    }
    for (const auto& [id, counted] : std::exchange(unitHDHolds, {})) Withdraw(counted);
}

bool CiResourcePool::IsAssignedCard(int refID) { return cardContainer.contains(refID); }
void CiResourcePool::AssignCard(int refID) { cardContainer.try_emplace(refID); }
void CiResourcePool::ReassignCard(int refID) { cardContainer.erase(refID); }
void CiResourcePool::SetCard(int refID, Picture picture) {
    SetPicture(cardContainer, refID, std::move(picture));
}
Picture CiResourcePool::GetCard(int refID) { return GetPicture(cardContainer, refID); }
void CiResourcePool::RemoveCard(int refID) { RemovePicture(cardContainer, refID); }
void CiResourcePool::ClearCardContainer() { cardContainer.clear(); }

bool CiResourcePool::IsAssignedLI(const std::string& name) {
    return loadingImgContainer.contains(name);
}
void CiResourcePool::AssignLI(const std::string& name) { loadingImgContainer.try_emplace(name); }
void CiResourcePool::ReassignLI(const std::string& name) { loadingImgContainer.erase(name); }
void CiResourcePool::SetLI(const std::string& name, Picture picture) {
    SetPicture(loadingImgContainer, name, std::move(picture));
}
Picture CiResourcePool::GetLI(const std::string& name) {
    return GetPicture(loadingImgContainer, name);
}
void CiResourcePool::RemoveLI(const std::string& name) { RemovePicture(loadingImgContainer, name); }
void CiResourcePool::ClearLIContainer() { loadingImgContainer.clear(); }

void CiResourcePool::CheckLifeCycle() {
    const float now = Time::Real();
    if (now < nextCheckTime) return;
    nextCheckTime = now + QD::CONST::poolLCCheckDelay;
    if (MemoryInUse() < QD::CONST::poolMemoryLimit) {
        emergency = true;
        return;
    }

    // Over copies, since removing erases.
    for (const auto& [id, unit] : std::map(unitHDContainer)) {
        if (!unit || unit == lastAccessedUnit) continue;
        if (emergency || now - unit->LastAccessTime > QD::CONST::poolLifeCycle) RemoveUnitHD(id);
    }
    for (const auto& [id, picture] : std::map(cardContainer)) {
        if (picture != lastAccessedCard) RemoveCard(id);
    }
    emergency = false;
    engine::BuiltIn().ReleaseUnused();
}
