/*
 * Runs the client's permanent object: it builds the row factory and the system windows on
 * creation, then drives the network, the resource pool and the back key each frame. Static
 * functions reach the object through `instance_`, and those that do not test it need the entry
 * scene to have created it. Touch input passes through one place, `RefreshInputBlock`, which
 * combines the block flag, the tutorial and the interface camera. Pausing and resuming switch the
 * sound, the analytics session and the device's notifications together.
 */
#include "app/game_manager.h"

#include "app/application.h"
#include "app/layers.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/resources/card_builder.h"
#include "app/resources/resource_pool.h"
#include "app/sound_manager.h"
#include "battle_client/battle_info.h"
#include "connection/chat_proxy.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/templates/schema.h"
#include "platform/analyzer.h"
#include "toolkit/touch/event_camera.h"
#include "toolkit/widgets/sprite.h"
#include "tutorial/tutorial_manager.h"
#include "ui/item_factory.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/ui_constants.h"

using engine::Object;

namespace {

constexpr char kSystemWindows[] = "system/";
constexpr char kListRows[] = "rows/";

/// One faulty template does not keep the others from being built.
void InstantiateFolder(std::string_view folder, Object& parent) {
    constexpr std::string_view kExtension = ".yaml";
    for (const std::string& file : engine::BuiltIn().Files(folder)) {
        if (!file.ends_with(kExtension)) continue;
        try {
            // The template's name is the file's without the 5 characters of the extension, so
            // "a.yaml" is built as "a".
            engine::Instantiate(file.substr(0, file.size() - kExtension.size()), &parent);
        } catch (const core::Error& error) {
            core::LogError("[Error] : {}", error.what());
        }
    }
}

void BuildItemFactory(Object& parent) {
    Object& factory = Object::Create("ItemFactory", &parent);
    // Switched off before the rows are built, so that none of them wakes as it is added.
    factory.SetActive(false);
    factory.Add<NUItemFactory>();
    InstantiateFolder(kListRows, factory);
    // Each row is switched off by itself too, so switching on the factory would not be enough to
    // show one.
    for (Object* row : factory.Children()) row->SetActive(false);
}

}  // namespace

Object& PrebuiltRoot() {
    // Without a game manager, lookups start from the whole world.
    return MeGM::Instance() ? MeGM::Instance()->object() : engine::World::Root();
}

void MeGM::Describe(engine::Schema<MeGM>& schema) {
    FIELDS(nu_Wait, nu_Screen, nu_Curtain, bd_Card, uiCam, go_UIRoot);
}
REGISTER_COMPONENT(MeGM);

void MeGM::OnCreate() {
    // Comes first, since `BuildGroup` and `RefreshInputBlock` below work through it.
    instance_ = this;
    engine::World::KeepAcrossScenes(object());
    BuildItemFactory(*go_UIRoot);
    BuildGroup("System", kSystemWindows);
    RefreshInputBlock();
    CiAnalyzer::Analyzer_Initalize();
}

void MeGM::OnDestroy() { CiNetworkMgr::Fini(); }

void MeGM::Update() {
    CiNetworkMgr::Update();
    CiResourcePool::CheckLifeCycle();
    // The order matters: `Escape` runs only when the key was pressed and nothing blocks input, so
    // no window closes behind a cover. If the window stack uses the key, the questions about
    // leaving below are not reached.
    if (!engine::Input::WasPressed(engine::Key::Back) || IsBlocked() || NUStack::Escape()) return;
    if (BiBattleInfo::bReplay) return NL_YN::Instance()->Show({NL_YN::Q_QUIT_REPLAY});
    if (BiBattleInfo::GameMode != NetDefine::GAME_MODE::SINGLE_TUTORIAL)
        NL_YN::AskToLeave(BiBattleInfo::GameMode);
}

void MeGM::FixedUpdate() {
    // A copy, because a callback may add or remove one.
    for (const engine::Callback& callback : std::vector(globalUpdate)) callback();
}

void MeGM::OnPause(bool pause) {
    NiProxy_C2G::Request_C_G_CLIENT_ACTIVITY(pause);
    NiProxy_C2Chat::Request_C_G_CLIENT_ACTIVITY(pause);
    if (pause) {
        CiSoundMgr::SetBGM(false);
        CiSoundMgr::SetSE(false);
        CiAnalyzer::Analyzer_EndSession();
    } else {
        // Resuming goes through the options rather than switching the sound on outright, so that
        // the player's settings decide.
        QD::OPTION::ApplyBGM();
        QD::OPTION::ApplySE();
        CiAnalyzer::Analyzer_StartSession();
    }
    SetLocalPush(pause);
}

void MeGM::Quit() { Application::RequestQuit(); }

Object& MeGM::BuildGroup(const std::string& name, std::string_view folder) {
    Object& group = Object::Create(name, instance_->go_UIRoot.get());
    group.SetActive(false);
    InstantiateFolder(folder, group);
    group.SetActive(true);
    return group;
}

void MeGM::SetGlobalUpdate(const engine::Callback& callback, bool isAdd) {
    // Windows remove their callbacks as they go, which may be after the game manager has.
    if (!instance_) return;
    auto& registry = instance_->globalUpdate;
    // Callbacks that test false are dropped at each change of the list, whether it adds or
    // removes.
    std::erase_if(registry, std::logical_not());
    // Target and handler together identify a callback. Adding an equal one twice still runs it
    // once per step, and a window can remove its own with a newly made equal one instead of
    // keeping the first.
    const auto is_same = [&](const engine::Callback& other) {
        return other.Target() == callback.Target() && other.Handler() == callback.Handler();
    };
    if (!isAdd) {
        std::erase_if(registry, is_same);
    } else if (std::ranges::none_of(registry, is_same)) {
        registry.push_back(callback);
    }
}

bool MeGM::IsBlocked() {
    const auto is_up = [](const auto& overlay) { return overlay->object().IsActiveInHierarchy(); };
    if (is_up(ResponseWait()) || is_up(LoadingScreen()) || is_up(DarkCurtain())) return true;
    const auto tutorial = TUTO::TManager::Instance();
    return NUStack::IsBlocked() || (tutorial && tutorial->IsBlocked);
}

void MeGM::SetInputBlockAll(bool block) {
    // The flag is static, so a block set without a game manager is kept, and `OnCreate` applies it
    // later.
    _inputblockall = block;
    RefreshInputBlock();
}

void MeGM::RefreshInputBlock() {
    if (!instance_) return;
    // While a tutorial manager exists it decides what may be touched, and the mask below is left
    // alone.
    if (const auto tutorial = TUTO::TManager::Instance()) return tutorial->GlobalBlockRefresh();
    constexpr auto kInterface =
        engine::MaskOf(engine::kUiLayer) | engine::MaskOf(QD::kSystemUiLayer);
    instance_->uiCam->event_mask = _inputblockall ? 0 : kInterface;
}

void MeGM::DisableEditCameras() {
    for (toolkit::EventCamera* camera : engine::World::FindAll<toolkit::EventCamera>()) {
        if (camera->object().IsWithin(instance_->object())) {
            // The camera under the game manager is the one that stays, and `uiCam` is pointed at
            // it.
            instance_->uiCam = camera;
        } else {
            camera->Destroy();
            camera->object().SetActive(false);
        }
    }
    // `uiCam` may be a different camera now, so the current block is applied to it.
    RefreshInputBlock();
}

void MeGM::SetIcon(SpriteRef sprite, const std::string& icon,
                   const std::shared_ptr<const DiCard>& card) {
    // A null card fails both casts, so it clears the sprite just as a card of another kind does.
    const bool has_icon =
        dynamic_cast<const DiUnit*>(card.get()) || dynamic_cast<const DiSkill*>(card.get());
    sprite->SetName(has_icon ? icon : "");
}

void MeGM::SetIcon(SpriteRef sprite, const std::string& icon) { sprite->SetName(icon); }
void MeGM::SetIcon(SpriteRef sprite, SpriteRef source) { sprite->SetName(source->Name()); }
void MeGM::SetIcon(SpriteRef sprite) { sprite->SetName(QD::UI::IC_Empty); }

void MeGM::SetIcon(SpriteRef sprite, int clan_mark_id) {
    const auto mark = CiContainer<DiClan>::Get(clan_mark_id);
    // An id without a clan record, such as that of a player in no clan, shows the empty mark.
    sprite->SetName(mark ? mark->iconName : QD::UI::IC_EmptyClan);
}
