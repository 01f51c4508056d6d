// The steps of a journey through the tutorial, played by doing only what the overlay points at.
#pragma once

#include "app/layers.h"
#include "core/format.h"
#include "handlers/game_handlers.h"
#include "tests/journeys/battle_steps.h"
#include "toolkit/controls/button.h"
#include "tutorial/scenario.h"
#include "tutorial/widgets/widgets.h"
#include "ui/window.h"

class LessonJourney : public BattleJourney {
protected:
    using Lesson = NetDefine::TUTORIAL_INDEX;

    static constexpr char kNickname[] = "Newcomer";
    static constexpr Lesson kFirstLessons[] = {
        Lesson::OPENING,   Lesson::SUMMON,          Lesson::PVP_1_WIN,  Lesson::PVP_1_CUBE_OPEN,
        Lesson::PVP_2_WIN, Lesson::PVP_2_CUBE_OPEN, Lesson::CREATE_NICK};

    explicit LessonJourney(const char* preset = "fresh") : BattleJourney({.preset = preset}) {}

    static TUTO::TManager& Manager() { return *TUTO::TManager::Instance(); }
    static TUTO::TTool& Tools() { return *Manager().Tools; }
    static std::string Step() {
        return std::string(Manager().CurrentScene ? Manager().CurrentScene->CurrentStep() : "");
    }

    /// Logs in as a player who has only these lessons left.
    void BeginWith(std::initializer_list<Lesson> lessons) {
        Launch();
        WaitFor("go_Screen");
        std::vector<std::string> ids;
        for (const Lesson lesson : lessons) ids.push_back(std::to_string(ToInt(lesson)));
        sandbox.Patch(R"({"open_steps": [)" + core::Join(ids, ",") + "]}", "", "tutorial");
        LogIn();
    }

    /// Follows a lesson, from its beginning or from where it is, to its end or to that step.
    void Follow(Lesson lesson, std::string_view last_step = "") {
        const std::string name = core::ToString(lesson);
        RunUntil(name + " to begin", [=] { return Manager().CurrentNetID == lesson; });
        const auto scene = Manager().CurrentScene;
        const auto is_over = [&] { return Manager().CurrentScene != scene || Step() == last_step; };
        for (int move = 0; !is_over(); ++move) {
            if (move == kMostMoves) throw std::runtime_error(name + " goes in circles");
            int frames = 0;
            RunUntil(
                "the move of " + name + " after " + Step(),
                [&] {
                    if (is_over()) return true;
                    return ++frames % kFramesPerLook == 0 &&
                           MakeAMove(lesson, fmt::format("{}_{:02}", name, move));
                },
                kLongestBattle);
        }
        if (!last_step.empty() && Step() != last_step)
            throw std::runtime_error(name + " has ended early");
    }

    /// From the home screen, the two lessons that its screens start: enhancing a card, and the
    /// auto battle once three stages have three stars. It ends on the chapter map.
    void FollowTheLaterLessons() {
        Tap("LH_Main/bt_Deck");
        Follow(Lesson::UNIT_ENHANCE);
        EXPECT_EQ(sandbox.Stored().cards[0]->bEnhance, 1);
        EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), sandbox.Stored().user.ulGold);
        Press(engine::Key::Back);
        Tap("LH_Deck/Header/Close");

        Tap("LH_Main/bt_Mission");
        for (const int stage : {1, 2, 3}) WinStage(stage);
        const int level = NiStub_G2C::MyLevel_RP.Value();
        const std::string energy = core::ToString(NiStub_G2C::MyEnergy_RP.Value());
        Follow(Lesson::AUTO_GAME);
        EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), sandbox.Stored().user.ulGold);
        // The free run gains a level, and leaves the energy as it was on both sides.
        EXPECT_GT(NiStub_G2C::MyLevel_RP.Value(), level);
        EXPECT_EQ(energy_announced_, (std::pair{energy, energy}));
        EXPECT_EQ(NiStub_G2C::MyEnergy_RP.Value(), sandbox.Stored().energy);
    }

    /// From the chapter map, and back to it.
    void WinStage(int number) {
        Tap("Stage" + std::to_string(number));
        Tap("Start");
        WaitForPlay();
        PlayToTheEnd();
        RunUntil("the rewards", [&] { return !CloseAnnouncement() && CanTouch("DH_PVE/Exit"); });
        Tap("DH_PVE/Exit");
        WaitFor("LH_ChapterSelect");
    }

    void EnterNickname(const std::string& nickname) {
        Tap("NL_Nick/in_Nick");
        Type(nickname);
        Tap("NL_Nick/go_Create");
    }

    /// A new card or a new level.
    bool CloseAnnouncement() {
        for (const char* button : {"LH_EnhanceResult/Take", "LH_DlgLvUp/OK"}) {
            if (!CanTouch(button)) continue;
            if (std::string_view(button) == "LH_DlgLvUp/OK") {
                Capture(fmt::format("level_up_{}", NiStub_G2C::MyLevel_RP.Value()));
                energy_announced_ = {Texts("LH_DlgLvUp/lb_AP1").at(0),
                                     Texts("LH_DlgLvUp/lb_AP2").at(0)};
            }
            Tap(button);
            return true;
        }
        return false;
    }

    /// No lesson runs, the overlay is gone, and every window is back on its own layer.
    void ExpectFreeInterface() {
        EXPECT_FALSE(Manager().IsPlaying);
        EXPECT_FALSE(Manager().IsBlocked);
        EXPECT_FALSE(IsVisible("TU_Tools"));
        for (const NIWindow* window :
             PrebuiltRoot().GetAllInChildren<NIWindow>(engine::Include::Inactive)) {
            EXPECT_NE(window->object().layer, QD::kTutorialUiLayer) << window->object().name;
        }
    }

    /// Before and after, by the last level-up notice.
    std::pair<std::string, std::string> energy_announced_;

    /// Called when the overlay waits for the player, before the move is made.
    virtual void Look(Lesson, const std::string& /*move*/) {}
    /// How far beside the pointer's end the next drag ends, in layout units.
    virtual engine::Vec2 Slip() { return {0, 0}; }

private:
    static constexpr int kMostMoves = 50;
    static constexpr int kFramesPerLook = 12;
    static constexpr double kLongestBattle = 320;

    bool MakeAMove(Lesson lesson, const std::string& move) {
        const engine::Ref<TU_Pointer> pointers[] = {Tools().ao_Circle, Tools().ao_Screen};
        for (const auto& pointer : pointers) {
            if (!pointer->object().IsActive() || !CanTouch("TU_Tools/io_Box")) continue;
            Look(lesson, move);
            Drag(PointAt(pointer->startPos), PointAt(pointer->endPos + Slip()));
            return true;
        }
        if (CloseAnnouncement()) return false;
        const bool offers_next =
            Tools().bt_Next->object().IsActive() && Tools().bt_Next->bt_This->IsActiveAndEnabled();
        // With the target, the box only carries the effect of a grant.
        if (offers_next || (CanTouch("TU_Tools/io_Box") && !IsVisible("io_Target"))) {
            Look(lesson, move);
            Tap(offers_next ? "TU_Tools/bt_Next" : "TU_Tools/io_Box");
            return true;
        }
        if (!CanTouch("NL_Nick/in_Nick")) return false;
        Look(lesson, move);
        EnterNickname(kNickname);
        WaitUntilGone("NL_Nick");
        return true;
    }
};
