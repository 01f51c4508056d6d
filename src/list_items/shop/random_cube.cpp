/*
 * Hands the offered cubes to their cells and counts down to the next change of offer. When that
 * moment comes, Update drops the time and asks the server for the shop's data again.
 */
#include "list_items/shop/random_cube.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "lobby/shop/shop_screen.h"
#include "toolkit/toolkit.h"

void IH_RandomCube::Describe(engine::Schema<IH_RandomCube>& schema) {
    FIELDS(cubeList, lb_RemainTime);
}
REGISTER_COMPONENT(IH_RandomCube);

void IH_RandomCube::SetData(const Protocol::CGamePacket::G_C_SHOP_ENTER& shop) {
    // A list with more cubes than cells is refused whole, before the shop's price list is
    // replaced.
    if (shop.listCube.size() > cubeList.size()) {
        core::LogError("[에러] : 서버에서 받은 큐브수가 너무 많음..");
        return Clear();
    }
    LH_Shop::Instance()->cubePriceList = shop.listCube;
    for (size_t i = 0; i < cubeList.size(); ++i) cubeList[i]->SetData(shop.listCube.Get(i));
    ResetTime.reset();
    if (shop.dtCubeResetTime != core::DateTime::MinValue()) ResetTime = shop.dtCubeResetTime;
    nextAccessTime.Reset();
}

void IH_RandomCube::Clear() {
    ResetTime.reset();
    for (const auto& item : cubeList) item->Clear();
    lb_RemainTime->SetText("");
}

void IH_RandomCube::Update() {
    if (!ResetTime || nextAccessTime.Show(*ResetTime, *lb_RemainTime)) return;
    const std::optional<core::DateTime> passed = std::exchange(ResetTime, std::nullopt);
    // Stores this time and compares it with the last one asked for; if they are equal, the request
    // was already made.
    if (std::exchange(reloaded_for_, passed) == passed) return;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_SHOP_ENTER();
}
