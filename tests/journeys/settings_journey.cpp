// The settings screen and the quick-chat presets.
#include "app/options.h"
#include "app/scenes/lobby_scene.h"
#include "app/sound_manager.h"
#include "battle_fx/lobby_model.h"
#include "engine/audio/audio.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/services/device.h"
#include "net/protocol/game/account_messages.h"
#include "tests/journeys/battle_steps.h"

namespace {

using namespace QD::OPTION;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Ids in slot order, so index 0 is the first slot. Tests compare the saved phrases against this
// list, and the fixture's destructor writes it back.
const std::vector<int> kDefaultPhrases{200060, 200061, 200062, 200063, 200064, 200065};

class Settings : public BattleJourney {
protected:
    explicit Settings(SandboxOptions options = {}) : BattleJourney(std::move(options)) {}
    /// The phrases in memory are the defaults of the next profile that this process loads.
    ~Settings() override {
        // Copies in place without growing the target, so `GAME::BattleChat` must already hold at
        // least six entries.
        std::copy(kDefaultPhrases.begin(), kDefaultPhrases.end(), GAME::BattleChat.begin());
    }

    void Open() {
        EnterLobby();
        Tap("Settings");
        WaitFor("LH_Setting");
    }

    // A copy taken at the time of the call, in slot order; a slot that was emptied reads as 0.
    static std::vector<int> SavedPhrases() {
        return {GAME::BattleChat.begin(), GAME::BattleChat.end()};
    }
};

TEST_F(Settings, OptionsTakeEffectAndLast) {
    Open();
    Capture("game");
    for (const char* control : {"st_BGM", "tg_Frame_H", "ShaderLow", "ShadowOff", "BarDown"})
        Tap(control);
    // Reads the engine's state rather than the saved options, and runs twice: right after the taps
    // and again after the relaunch.
    const auto expect_effects = [] {
        EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
        EXPECT_EQ(CiSoundMgr::Instance()->asBGM->Volume(), 0);
        EXPECT_GT(CiSoundMgr::Instance()->asSE->Volume(), 0);
        const auto lights = engine::World::FindAll<engine::Light>();
        // `Each` also passes on an empty list, so without this check a scene with no lights would
        // count as shadows switched off.
        EXPECT_THAT(lights, Not(IsEmpty()));
        EXPECT_THAT(lights, Each(Field(&engine::Light::shadows, false)));
    };
    expect_effects();
    Tap("BarHelp");
    Capture("help");
    // Must close the help alone, because the next tap needs the settings screen still open.
    Press(engine::Key::Back);
    Tap("Tabs/Info");
    Capture("information");

    Quit();
    Open();
    // Joined by `||`, so one option still on is enough to fail the check.
    EXPECT_FALSE(GAME::BGM || GAME::GQ || GAME::SQ || GAME::IsBarUp);
    EXPECT_TRUE(GAME::SE);
    expect_effects();
    for (const char* look : {"st_BGM/go_Off", "st_SE/go_On", "tg_Frame_H/Selected",
                             "ShaderLow/Selected", "ShadowOff/Selected", "BarDown/Selected"})
        EXPECT_TRUE(IsVisible(look)) << look;

    Tap("tg_Resolution_M");
    // Multiplied before it is divided: a native width of 1920 gives 3840 / 3 = 1280, while `2 / 3`
    // on its own would be 0 in integers.
    RunUntil("a smaller picture",
             [] { return engine::Screen::Width() == engine::Screen::NativeSize().x * 2 / 3; });
    EXPECT_EQ(GAME::RQ.Get(), QD::QualityLevel::Medium);
    Tap("LH_Setting/Close");
    WaitUntilGone("LH_Setting");
    // No notification switch was touched, so closing the screen sends nothing.
    EXPECT_THAT(sandbox.Requests("C_G_PUSH_OPTION"), SizeIs(0));
}

TEST_F(Settings, SoundEffectsAndTheModelsShineAreSwitchedOffAndStayOff) {
    const auto expect_both = [&](bool on, const std::string& step) {
        SCOPED_TRACE(step);
        WaitForLobby();
        // `CurrentUnitHD` can still be unset when the lobby is up, and it is dereferenced just
        // below.
        RunUntil("the lobby's model", [] { return bool(SH_Main::Instance()->CurrentUnitHD); });
        Capture(step);
        const auto finish = SH_Main::Instance()->CurrentUnitHD->targetMesh->SharedMaterial();
        EXPECT_EQ(finish->GetFloat("_Matte"), on ? 0 : 1);
        EXPECT_EQ(CiSoundMgr::Instance()->asSE->Volume(), on ? 1 : 0);
        EXPECT_EQ(CiSoundMgr::Instance()->asSEHD->Volume(), on ? 1 : 0);
        // The music stays at full volume in both states, so the effects switch must not reach it.
        EXPECT_EQ(CiSoundMgr::Instance()->asBGM->Volume(), 1);
    };
    LogIn();
    expect_both(true, "at_first");
    for (const char* control : {"Settings", "st_SE", "ShaderLow", "LH_Setting/Close"}) Tap(control);
    expect_both(false, "switched_off");

    Quit();
    LogIn();
    expect_both(false, "relaunched");
    // `st_SE` is a toggle, so the same tap turns it back on, but the shader is a choice between
    // controls and needs the other one tapped.
    for (const char* control : {"Settings", "st_SE", "tg_Shader", "LH_Setting/Close"}) Tap(control);
    expect_both(true, "switched_on");
}

TEST_F(Settings, ChangedNotificationsAreSentOnceWhenTheScreenReallyCloses) {
    Open();
    Tap("Tabs/Alarm");
    Tap("st_AP");
    Capture("notifications");
    Tap("Tabs/Game");
    Tap("Language");
    // Closes only what `Language` opened. The settings screen stays, so the changed switch is not
    // sent yet; the second Back sends it.
    Press(engine::Key::Back);
    EXPECT_THAT(sandbox.Requests("C_G_PUSH_OPTION"), SizeIs(0));
    Press(engine::Key::Back);
    WaitUntilGone("LH_Setting");
    // Opening and closing again without a change must not add a second request.
    Tap("Settings");
    Tap("LH_Setting/Close");

    const auto sent = sandbox.Received<Protocol::CGamePacket::C_G_PUSH_OPTION>();
    ASSERT_THAT(sent, SizeIs(1));
    std::vector<bool> switches;
    for (const auto& option : sent[0].listChangedPushOpt) switches.push_back(option->bOptionOnOff);
    // The message carries all five switches, not just the one that was tapped; `st_AP` is the
    // second, now off.
    EXPECT_THAT(switches, ElementsAre(true, false, true, true, true));
}

TEST_F(Settings, TheMemberCodeIsCopiedAndAGuestSignsInAndOut) {
    Open();
    Tap("Tabs/Info");
    Tap("Copy");
    Tap("NL_Simple/OK");
    EXPECT_THAT(Texts("lb_ID"), ElementsAre(engine::Device::Clipboard()));

    Tap("Support");
    WaitForText("quote your member code");
    Tap("SheetAccept");

    Tap("LogIn");
    Tap("SheetAccept");
    TapText("Log out");
    Tap("NL_YN/No");
    // Taken after the refused log-out and before the accepted one; it turns false once that lobby
    // is destroyed, which marks the restart.
    const auto first_lobby = SH_Main::Instance();
    TapText("Log out");
    Tap("NL_YN/Yes");
    RunUntil("the restart", [&] { return !first_lobby; });
    Open();
    Tap("Tabs/Info");
    EXPECT_THAT(Texts("LogIn"), ElementsAre("Log in"));
    EXPECT_THAT(sandbox.Requests("C_G_LOGIN"), SizeIs(2));
}

TEST_F(Settings, ChoosingKoreanRedrawsTheLobby) {
    Open();
    const auto first_lobby = SH_Main::Instance();
    Tap("Language");
    Capture("languages");
    // Choosing the language already in use asks for no confirmation and leaves the list open for
    // the next tap.
    Tap("go_LangList/en");
    EXPECT_FALSE(IsVisible("NL_YN"));
    Tap("go_LangList/ko");
    Tap("NL_YN/Yes");
    RunUntil("the first lobby to go", [&] { return !first_lobby; });
    WaitForLobby();
    Tap("Settings");
    WaitForText("배경 음악");
    EXPECT_TRUE(Sees("Korean"));
    Capture("korean");
}

TEST_F(Settings, PhrasesFillTheFirstEmptySlotAndAreSavedOnlyOnConfirm) {
    Open();
    Tap("QuickChat");
    Tap("Slots/Phrase#1");
    Tap("LH_BattleChat/Cancel");
    EXPECT_EQ(SavedPhrases(), kDefaultPhrases);

    Tap("QuickChat");
    // Still six, so the slot emptied before Cancel was not kept.
    WaitForText("6/6");
    Tap("Slots/Phrase#1");
    Tap("Slots/Phrase#4");
    Tap("Phrases/Phrase(Clone)#6");
    WaitForText("unlocks at a higher level");
    Tap("NL_Simple/OK");
    // Indices count from 0. Slots 1 and 4 are empty here, so 200064 goes into slot 1, the first
    // gap, and slot 4 stays 0, which makes 5/6.
    Tap("Phrases/Phrase(Clone)#4");
    EXPECT_TRUE(Sees("5/6"));
    Capture("presets");
    Tap("LH_BattleChat/Confirm");
    EXPECT_THAT(SavedPhrases(), ElementsAre(200060, 200064, 200062, 200063, 0, 200065));
}

struct VeteranSettings : Settings {
    VeteranSettings() : Settings({.preset = "veteran"}) {}
};

TEST_F(VeteranSettings, TheNextMatchHasTheChosenPhraseAndBarPosition) {
    Open();
    Tap("BarDown");
    Tap("QuickChat");
    TapText("Here I come!");
    WaitForText("All six slots are full");
    Tap("NL_Simple/OK");
    // With all six slots full the phrase was refused, so the first slot is emptied and the second
    // attempt lands there.
    Tap("Slots/Phrase");
    TapText("Here I come!");
    Tap("LH_BattleChat/Confirm");
    Tap("LH_Setting/Close");

    Tap("LH_Main/bt_PVP");
    Tap("Match");
    // The search takes real time, which would use up the patience for the loading.
    WaitFor("go_PVP");
    WaitForPlay();
    EXPECT_LT(WaitFor("tr_Energy").Position().y, WaitFor("Slot0").Position().y);
    Tap("pn_Chat/bt_Chat");
    // In slot order: the chosen phrase replaces the first default, and the other five keep their
    // places.
    EXPECT_THAT(Texts("go_ChatList"), ElementsAre("Here I come!", "Well played!", "Thanks!",
                                                  "Oops!", "Wow!", "Good game!"));
    TapText("Here I come!");
    // The list shows the same words, so it has to be gone before the wait below can prove that the
    // phrase was said.
    WaitUntilGone("go_ChatList");
    WaitForText("Here I come!");
    RunFor(0.3);
    Capture("said");
}

}  // namespace
