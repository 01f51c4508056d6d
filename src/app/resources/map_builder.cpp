#include "app/resources/map_builder.h"

#include "app/resources/data_loader.h"
#include "app/resources/resource_pool.h"
#include "battle_fx/map_markers.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/render/camera.h"

using engine::NextFrame;
using engine::Routine;
using QD::LoaderState;

namespace {

/// The download fills the first half of the range, and the scene load the second.
void Report(const std::optional<CiMapBuilder::ProgressRange>& range, float halves) {
    if (range)
        QD::LOADINGSCREEN::SetProgress(range->beginProgress + halves * range->maxProgress / 2);
}

void Fail(const std::string& address, std::string_view reason) {
    core::LogError("[맵 로딩 실패] : {} : {}", address, reason);
    CiMapBuilder::State = LoaderState::Error;
}

/// Whether the battle takes a camera of the scene for its own: it takes the first active object
/// tagged as the main camera, and makes a camera of its own where that object holds none. The
/// lobby draws with its scene's main camera alone.
bool HoldsTheMainCamera(const engine::Object& root) {
    const engine::Object* tagged = nullptr;
    for (const engine::Object* child : root.Children()) {
        if (child->Search(engine::Include::ActiveOnly, [&](const engine::Object& object) {
                return object.tag == "MainCamera" && (tagged = &object);
            }))
            break;
    }
    return tagged && tagged->Get<engine::Camera>();
}

}  // namespace

Routine CiMapBuilder::Build(QD::ResourceExtType type, std::string mapName,
                            std::optional<ProgressRange> range) {
    co_await BuildFrom(CiDataLoader::Request(type, mapName),
                       QD::CONST::GetResourcePath(type, mapName), mapName, range);
}

Routine CiMapBuilder::Build(std::string path, std::string mapName,
                            std::optional<ProgressRange> range) {
    const std::string address = QD::CONST::GetResourcePath(QD::ResourceExtType::None, path);
    // An address that the hash table does not list names no file, and takes no body.
    const size_t listed = CiDataLoader::GetFileSize(path).value_or(0);
    co_await BuildFrom(engine::HttpRequest::Get(address, {}, listed), address, mapName, range);
}

Routine CiMapBuilder::BuildFrom(engine::HttpRequest::Ptr download, std::string address,
                                std::string mapName, std::optional<ProgressRange> range) {
    State = LoaderState::Loading;
    while (!download->IsDone()) {
        Report(range, download->Progress());
        co_await NextFrame();
    }

    std::shared_ptr<const engine::Template> scene;
    try {
        const engine::HttpResponse& response = download->Response();
        if (!response.Ok()) throw core::Error(response.error);
        const core::WorkBudget work("the bundle " + mapName, engine::Bundle::kLoadWork);
        const auto bundle = CiDataLoader::Open(response.body, mapName);
        scene = bundle->Load<engine::Template>(core::ToLower(mapName));
    } catch (const core::Error& error) {
        co_return Fail(address, error.what());
    }
    Report(range, 1);
    co_await NextFrame();

    // The scene that it makes live joins what the battle or the lobby holds, as every copy of
    // downloaded content does, in place of the scene that it replaces. Its main camera is the
    // battle's own, which the bounds count already; any other camera draws the field once more.
    engine::Footprint holds = scene->Holds();
    if (HoldsTheMainCamera(scene->Root())) --holds.cameras;
    if (!CiResourcePool::AdmitScene(holds))
        co_return Fail(address, "the map would pass what the field may hold");
    const auto load = engine::World::LoadScene(mapName, scene, engine::SceneMode::Alone);
    while (!load->done) co_await NextFrame();
    if (!load->error.empty()) co_return Fail(address, load->error);
    Report(range, 2);
    co_await NextFrame();

    Triggers.clear();
    for (TiTrigger* marker : engine::World::FindAll<TiTrigger>()) Triggers.push_back(marker);
    State = LoaderState::Done;
}

void CiMapBuilder::Dispose() {
    State = LoaderState::None;
    Triggers.clear();
}
