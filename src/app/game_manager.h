// The one long-lived object of the client. It comes with the entry scene, lives until a restart,
// and is the parent of every window. docs/content.md says how a window gets under it.
#pragma once

#include "core/date_time.h"
#include "engine/engine.h"
#include "ui/curtain.h"
#include "ui/prebuilt.h"
#include "ui/wait_indicator.h"

namespace toolkit {
class EventCamera;
class Sprite;
class Picture;
}  // namespace toolkit

struct DiCard;
class CiCardBuilder;
class NUScreen;

class MeGM : public engine::Component {
public:
    /// Null before the entry scene, and for a moment during a restart.
    static engine::Ref<MeGM> Instance() { return instance_; }

    /// On or below the game manager's object, inactive objects included.
    template <typename T>
    static T* FindObject() {
        return PrebuiltRoot().GetInChildren<T>(engine::Include::Inactive);
    }

    static engine::Ref<NUWait> ResponseWait() { return instance_->nu_Wait; }
    static engine::Ref<NUCurtain> DarkCurtain() { return instance_->nu_Curtain; }
    static engine::Ref<NUScreen> LoadingScreen() { return instance_->nu_Screen; }
    static engine::Ref<CiCardBuilder> CardBuilder() { return instance_->bd_Card; }

    /// True while something covers the screen or a window asks for it; guarded buttons and the back
    /// key then do nothing.
    static bool IsBlocked();
    /// Makes the interface deaf to every touch.
    static void SetInputBlockAll(bool block);
    static bool InputBlockAll() { return _inputblockall; }
    static void RefreshInputBlock();
    /// Builds every built-in template under `folder`, in name order, as the children of a new
    /// object under the interface's root. None of them wakes until all exist.
    static engine::Object& BuildGroup(const std::string& name, std::string_view folder);
    /// Removes the interface cameras that other scenes carry.
    static void DisableEditCameras();

    /// Adds or removes a handler that runs on every fixed step, even while its object is inactive:
    /// `SetGlobalUpdate({this, "UpdateTimer"}, true)`.
    static void SetGlobalUpdate(const engine::Callback& callback, bool isAdd);

    using SpriteRef = engine::Ref<toolkit::Sprite>;
    /// A card's icon. Without a unit or skill card, the sprite is cleared.
    static void SetIcon(SpriteRef sprite, const std::string& icon,
                        const std::shared_ptr<const DiCard>& card);
    /// An item's icon.
    static void SetIcon(SpriteRef sprite, const std::string& icon);
    static void SetIcon(SpriteRef sprite, SpriteRef source);
    static void SetIcon(SpriteRef sprite, int clan_mark_id);
    /// An empty card slot.
    static void SetIcon(SpriteRef sprite);

    // The steps of start-up, which the entry scene chains.
    static void FirstEnter();
    static void PrepareDefaultText();
    static engine::Routine ApplyLocalSettings();
    static void Initialize();
    static engine::Routine DownloadResources();
    /// These two throw `core::Error` when their pack cannot be loaded.
    static engine::Routine LoadTables();
    /// Empties every table and record that the table pack fills, so that a restart reads them
    /// afresh. The maps stay, since a reload reuses them.
    static void ClearTables();
    static engine::Routine LoadEffectPack();
    /// The popup for content that is missing or damaged. Closing it restarts the game.
    static void ShowContentFailure();

    /// Clears the window stack and loads a built-in scene in place of the loaded ones.
    static void LoadScene(const std::string& sceneName);
    /// Loads the lobby behind the loading screen; the curtain's fades take `duration` seconds.
    /// While a load of the lobby runs, it does nothing more: the lobby that loads is the one
    /// asked for, and two loads at once would each add a lobby.
    static void LoadMainScene(float duration);
    static void RestartGame();
    /// Ends the program after this frame.
    static void Quit();

    /// Width over height of the layout, 9:16, which the cameras keep on any screen.
    static constexpr float KEEP_ASPECT = 9.f / 16;

    /// These apply the option, unless one of them is at work already.
    static void ChangeResolution();
    static void ChangeLanguage();
    static void LetterBox();

    /// Shows the picture from the banner cache, or downloads it.
    static engine::Routine SetBannerTexture(std::string url, engine::Ref<toolkit::Picture> widget);
    /// Empties the banner cache a month after its first picture.
    static void CheckDeleteBannerTexture();

    /// Schedules the device's notifications on a pause, and cancels them on resuming.
    static void SetLocalPush(bool pause);
    static bool IsRegistLocalPush(core::DateTime time);
    /// Replaces the alarm of that kind of notice; a null callback only stops it. The callback runs
    /// on the main thread, after `interval` milliseconds.
    static void SetAlarmTimer(int notice_type, std::function<void()> callback, double interval,
                              bool repeat);

    static void Describe(engine::Schema<MeGM>& schema);

    /// Whether this process has been through a restart.
    static inline bool bRestart = false;

    engine::Ref<toolkit::EventCamera> uiCam;
    /// The parent of the windows, in layout units.
    engine::Ref<engine::Object> go_UIRoot;

private:
    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnPause(bool pause) override;
    void OnDestroy() override;

    static void InitResolution();

    engine::Routine loadmainscene(float duration);
    engine::Routine RunResolutionChange();
    engine::Routine RunLanguageChange();
    engine::Routine ReloadLobby();

    static inline engine::Ref<MeGM> instance_;
    static inline bool _inputblockall = false;

    engine::Ref<NUWait> nu_Wait;
    engine::Ref<NUScreen> nu_Screen;
    engine::Ref<NUCurtain> nu_Curtain;
    engine::Ref<CiCardBuilder> bd_Card;
    std::vector<engine::Callback> globalUpdate;
    bool isProcessing = false;
    /// Whether a load of the lobby runs. One that starts meanwhile waits for it to end.
    static inline bool loadingLobby_ = false;
};
