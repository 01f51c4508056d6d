// A new player's first hour: every lesson, and what its pointers and frames lie on.
#include <random>
#include <set>

#include "battle_client/battle_camera.h"
#include "battle_client/units/unit.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/card_slot.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "core/random.h"
#include "core/text.h"
#include "data/progression/level_table.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/window.h"
#include "list_items/cards/loading_card.h"
#include "list_items/rewards/result_panels.h"
#include "lobby/campaign/chapter_map.h"
#include "tests/journeys/tutorial_steps.h"
#include "toolkit/query.h"
#include "toolkit/widgets/label.h"

namespace {

using enum NetDefine::TUTORIAL_INDEX;
using engine::Vec2;
using toolkit::Rect;

struct Target {
    NetDefine::TUTORIAL_INDEX lesson;
    std::string_view step, widget;
};

/// What the mark of each step has to lie on.
constexpr Target kTargets[] = {
    {OPENING, "B_3", "Slot0"},
    {OPENING, "F_4", "Slot1"},
    {OPENING, "G_3", "Slot8"},
    {OPENING, "H_3", "Slot9"},
    {SUMMON, "B_1", "LH_Main/bt_Shop"},
    {SUMMON, "C_1", "bt_Free1"},
    {SUMMON, "C_3", "LH_ShopResult/go_Skip"},
    {SUMMON, "C_5", "LH_ShopResult/bt_OpenAll"},
    {SUMMON, "E_1", "LH_ShopResult/bt_OK"},
    {PVP_1_WIN, "B_1", "LH_Main/bt_PVP"},
    {PVP_1_WIN, "D_3", "LH_PVP/Match"},
    {PVP_1_WIN, "L_1", "Slot0"},
    {PVP_1_WIN, "N_1", "Slot3"},
    {PVP_1_WIN, "T_3", "DH_PVP/bt_Exit"},
    {PVP_1_CUBE_OPEN, "B_3", "LH_PVP/RewardSlot"},
    {PVP_1_CUBE_OPEN, "C_3", "NL_YN/Yes"},
    {PVP_1_CUBE_OPEN, "F_2", "LH_Cost/Yes"},
    {PVP_1_CUBE_OPEN, "K_1", "LH_ShopResult/bt_OK"},
    {PVP_2_WIN, "B_3", "LH_PVP/Match"},
    {PVP_2_WIN, "F_3", "Slot4"},
    {PVP_2_WIN, "J_1", "Slot5"},
    {PVP_2_WIN, "K_2", "tr_Energy"},
    {PVP_2_WIN, "M_1", "Slot6"},
    {PVP_2_CUBE_OPEN, "A_1", "LH_PVP/RewardSlot"},
    {UNIT_ENHANCE, "강화눌러봐_화살표_표시", "LH_Deck/Details"},
    {UNIT_ENHANCE, "카드정보_넥스트_출력", "LH_Deck/Values"},
    {UNIT_ENHANCE, "강화버튼_누르기_표시", "LH_Deck/Enhance"},
    {UNIT_ENHANCE, "강화결과_넥스트_출력", "LH_EnhanceResult/go_Result"},
    {UNIT_ENHANCE, "강화완료_누르기_출력", "LH_EnhanceResult/OK"},
    {AUTO_GAME, "자동진행_스테이지_누르기_표시", "Stage1"},
    {AUTO_GAME, "자동정보_넥스트_열기", "bt_Auto_5"},
    {AUTO_GAME, "한번진행_누르기_표시", "bt_Auto_1"},
    {AUTO_GAME, "자동진행_확인_누르기_표시", "LH_DlgAuto/OK"},
    {AUTO_GAME, "스테이지정보창_나가기_누르기_표시", "LH_StageInfo/Close"},
};

/// What the adviser's box of a step has to leave in view: what the step before showed, or what
/// its words speak of.
constexpr Target kLeftInView[] = {
    // The reward cube and the league points, and the rest of the result.
    {PVP_1_WIN, "S_1", "DH_PVP/infoWin"},
    {PVP_2_WIN, "S_1", "DH_PVP/infoWin"},
    // The energy bar, framed above the bottom row of cards.
    {PVP_2_WIN, "K_2", "tr_Energy"},
    {PVP_2_CUBE_OPEN, "J_1", "LH_ShopResult/go_Result"},
    {UNIT_ENHANCE, "강화버튼_누르기_표시", "LH_Deck/Values"},
    {UNIT_ENHANCE, "강화버튼_누르기_표시", "LH_Deck/gd_Stats"},
    {UNIT_ENHANCE, "카드정보_넥스트_출력", "LH_Deck/gd_Stats"},
    // The stages with three stars, and the star total above them.
    {AUTO_GAME, "도입_설명_넥스트_열기_02", "LH_ChapterSelect/Stages"},
    {AUTO_GAME, "도입_설명_넥스트_열기_02", "LH_ChapterSelect/Stars"},
};

/// What a step's frame has to show whole or leave in the dim, with none of its texts cut by an
/// edge.
constexpr Target kFramedWhole[] = {
    {UNIT_ENHANCE, "카드정보_넥스트_출력", "LH_Deck/LH_DlgCardD"},
};

class TutorialJourney : public LessonJourney {
protected:
    /// From the title screen to the end of the last lesson.
    void PlayEveryLesson() {
        LogIn();
        for (const Lesson lesson : kFirstLessons) {
            Follow(lesson);
            if (lesson == OPENING) ExpectEachFreezeLetGoOnce();
        }
        EXPECT_EQ(sandbox.Stored().user.strNickName, kNickname);
        // The second win has shown the level-up popup, while the rest of the interface was shut.
        EXPECT_EQ(NiStub_G2C::MyLevel_RP.Value(), 2);

        FollowTheLaterLessons();
        ExpectFreeInterface();
        EXPECT_EQ(targets_seen_.size(),
                  std::size(kTargets) + std::size(kLeftInView) + std::size(kFramedWhole));
    }

private:
    /// The opening freezes the battle at each of its pauses, and lets it go once after each, as
    /// the room's answers tell.
    void ExpectEachFreezeLetGoOnce() {
        RunUntil("the next lesson", [] { return Manager().CurrentNetID == SUMMON; });
        std::string pauses;
        for (const std::string& line : log.Lines()) {
            if (!core::Contains(line, "PVP_C_TUTORIAL_PAUSE")) continue;
            pauses += core::Contains(line, "PAUSE_OTHTER_CREATE") ? 'F' : 'S';
        }
        EXPECT_EQ(pauses, "FSFSFSFSFS");
    }

    /// The strike's hint glides from the card across the adviser's box, and leaves its words clear.
    void ExpectTheWordsClearOfTheHint(const std::string& move) {
        const engine::Object& hand = *Tools().ao_Circle->object().Find("sp_Circle");
        const Rect box = AreaOf(Tools().tb_Explain->wg_This);
        const auto is_on_box = [&] { return box.Contains(PointAt(Vec2(hand.LocalPosition()))); };
        RunUntil("the hint below the box", [&] { return !is_on_box(); });
        const engine::Image clear = GameWindow().Capture();
        RunUntil("the hint on the box", is_on_box);
        Capture(move + "_across");
        const engine::Image crossed = GameWindow().Capture();
        int covered = 0;
        for (int x = int(box.min.x); x < int(box.max.x); ++x) {
            for (int y = int(box.min.y); y < int(box.max.y); ++y) {
                const int row = clear.size.y - 1 - y;
                covered += clear.At(x, row) != crossed.At(x, row);
            }
        }
        EXPECT_EQ(covered, 0) << "pixels of the box";
    }

    /// The free run's result gives the bar and the gain as shares of the level that the run ends
    /// in, and that level's bar has moved.
    void ExpectTheGainOfTheLevelShown() {
        int start = 0, span = 0;
        CSingleton<PVPServer::CTableLvExp>::Instance().ExpByLevel(NiStub_G2C::MyLevel_RP.Value(),
                                                                  start, span);
        const int exp = NiStub_G2C::MyEXP_RP.Value();
        EXPECT_GT(exp, start) << "the run ends on the first point of a level";
        const auto share = [&](int points) { return 100.f * static_cast<float>(points) / span; };
        EXPECT_THAT(Texts("LH_DlgAuto/lb_Percent"),
                    testing::ElementsAre(fmt::format("{:.2f}%", share(exp - start))));
        EXPECT_THAT(Texts("LH_DlgAuto/lb_GainExp"),
                    testing::ElementsAre(fmt::format("+{:.2f}%", share(exp - exp_before_run_))));
    }

    void Look(Lesson lesson, const std::string& move) override {
        if (lesson == OPENING && Step() == "H_3") ExpectTheWordsClearOfTheHint(move);
        if (lesson == AUTO_GAME && Step() == "한번진행_누르기_표시")
            exp_before_run_ = NiStub_G2C::MyEXP_RP.Value();
        if (lesson == AUTO_GAME && Step() == "자동진행_확인_누르기_표시")
            ExpectTheGainOfTheLevelShown();
        // The adviser speaks of the arrow only while it is shown.
        for (const std::string& words : Texts("TU_Tools")) {
            const bool is_of_arrow =
                core::Contains(core::ToLower(words), "arrow") || core::Contains(words, "화살표");
            EXPECT_TRUE(!is_of_arrow || Tools().ao_Screen->object().IsActive()) << move;
        }
        ExpectRowsInPlaceUnlessTalkedOver(lesson);
        // The closing words speak of the free run's results, which stand clear of them.
        if (lesson == AUTO_GAME &&
            (Step() == "완료_넥스트_열기_01" || Step() == "완료_넥스트_열기_02")) {
            for (const char* row : {"LH_DlgAuto/sv_Items", "LH_DlgAuto/lb_Percent",
                                    "LH_DlgAuto/lb_GainExp", "LH_DlgAuto/go_Coin"})
                ExpectTextsClearOfTheBoxes(WaitFor(row), move);
        }
        const bool is_framed = Tools().ib_Focus->object().IsActive();
        // The dimming takes its place among the widgets from the frame drawn before.
        if (is_framed) {
            Capture(move);
            RunFrames();
        }
        Capture(move);

        for (const Target& shown : kLeftInView) {
            if (shown.lesson != lesson || shown.step != Step()) continue;
            targets_seen_.insert(&shown);
            ExpectTextsClearOfTheBoxes(WaitFor(shown.widget), move);
        }

        for (const Target& framed : kFramedWhole) {
            if (framed.lesson != lesson || framed.step != Step()) continue;
            targets_seen_.insert(&framed);
            EXPECT_TRUE(is_framed) << move;
            ExpectTextsWholeOnEitherSide(WaitFor(framed.widget), AreaOf(Tools().ib_Focus->wg_Focus),
                                         move);
        }

        const Rect mark = AreaOf(is_framed ? Tools().ib_Focus->wg_Focus : Tools().io_Box->wg_This);
        for (const Target& target : kTargets) {
            if (target.lesson != lesson || target.step != Step()) continue;
            targets_seen_.insert(&target);
            if (!IsVisible(target.widget)) {
                ADD_FAILURE() << move << " does not show " << target.widget;
                continue;
            }
            const Rect widget = toolkit::Locate(WaitFor(target.widget)).area;
            EXPECT_TRUE(widget.Contains(mark.Center()) && mark.Contains(widget.Center()))
                << move << " misses " << target.widget;
            // Around the control, and not over its texts.
            const engine::Object& tap_here = *Tools().fxs[TUTO::TTool::kTapHere];
            if (is_framed || !tap_here.IsActiveInHierarchy()) continue;
            const Rect frame = AreaOf(*tap_here.Get<toolkit::Widget>());
            EXPECT_TRUE(frame.Contains(widget.min) && frame.Contains(widget.max))
                << move << " covers " << target.widget;
        }
    }

    /// The result and the map make room for the adviser only while it talks over them.
    void ExpectRowsInPlaceUnlessTalkedOver(Lesson lesson) {
        const bool is_match = lesson == PVP_1_WIN || lesson == PVP_2_WIN;
        const toolkit::RowsAside* rows = nullptr;
        if (is_match && Step() == "T_3") rows = &DH_PVP::Instance()->infoWin->rowsAside;
        if (lesson == AUTO_GAME && Step() == "자동진행_스테이지_누르기_표시")
            rows = &LH_ChapterSelect::Instance()->rowsAside;
        if (!rows) return;
        EXPECT_FALSE(rows->empty());
        for (const auto& row : *rows) EXPECT_EQ(row->Factor(), 0) << row->object().name;
    }

    void ExpectTextsClearOfTheBoxes(const engine::Object& shown, const std::string& move) {
        for (const auto& box : {Tools().tb_Character->wg_This, Tools().tb_Explain->wg_This}) {
            if (!box->object().IsActiveInHierarchy()) continue;
            const Rect covered = AreaOf(box);
            for (const toolkit::Label* label : shown.GetAllInChildren<toolkit::Label>()) {
                if (!label->object().IsActiveInHierarchy() || label->Text().empty()) continue;
                EXPECT_TRUE(covered.Intersection(toolkit::Locate(label->object()).area).IsEmpty())
                    << move << " covers " << label->Text();
            }
        }
    }

    static void ExpectTextsWholeOnEitherSide(const engine::Object& shown, const Rect& frame,
                                             const std::string& move) {
        for (const toolkit::Label* label : shown.GetAllInChildren<toolkit::Label>()) {
            if (!label->object().IsActiveInHierarchy() || label->Text().empty()) continue;
            const Rect text = toolkit::Locate(label->object()).area;
            const Rect inside = frame.Intersection(text);
            EXPECT_TRUE(inside.IsEmpty() || inside == text)
                << move << "'s frame cuts " << label->Text();
        }
    }

    static Rect AreaOf(const engine::Ref<toolkit::Widget>& widget) { return AreaOf(*widget); }
    static Rect AreaOf(const toolkit::Widget& widget) {
        return Rect::Around(PointAt(TUTO::TTool::PositionOf(widget.object())),
                            PointAt(widget.Size()) - PointAt({0, 0}));
    }

    std::set<const Target*> targets_seen_;
    int exp_before_run_ = 0;
};

TEST_F(TutorialJourney, ANewPlayerIsLedThroughEveryLessonOnce) {
    PlayEveryLesson();
    Quit();
    EnterLobby();
    EXPECT_THAT(NiStub_G2C::TutorialList, testing::IsEmpty());
}

TEST_F(TutorialJourney, TheLessonsAreGivenInKoreanToo) {
    setenv("LANG", "ko_KR.UTF-8", /*replace=*/true);
    core::Random::SeedAll(2);
    PlayEveryLesson();
}

class TutorialSeeds : public LessonJourney, public testing::WithParamInterface<int> {
    /// The frames and spots of the battles have to lie on the units that their texts speak of.
    void Look(Lesson lesson, const std::string& move) override {
        const auto mine = BiBattleInfo::MyHQ, theirs = BiBattleInfo::YourHQ;
        ExpectMarkedCardPlayable(move);
        if (lesson == OPENING && Step() == "F_4") {
            EXPECT_LE(++lane_drags_, 2) << "a drop on the marked lane has not counted";
        } else if (lesson == OPENING && Step() == "G_3") {
            EXPECT_GE(UnitsUnder(*Tools().to_Spot->wg_This, *mine()), 2) << move;
        } else if (lesson == OPENING && Step() == "H_3") {
            EXPECT_GE(UnitsUnder(*Tools().to_Spot->wg_This, *theirs()), 2) << move;
        } else if (lesson == PVP_1_WIN && Step() == "N_1") {
            // Without it, the tanks would have nothing to show.
            EXPECT_EQ(Count(*theirs(), "ctower"), 1)
                << "the tower has not stood against the marine";
            EXPECT_EQ(Count(*mine(), "marine"), 0) << move;
        } else if (lesson == PVP_1_WIN && Step() == "P_1") {
            EXPECT_EQ(Count(*theirs(), "ctower"), 0) << "the tanks have not taken the tower";
            EXPECT_EQ(Count(*mine(), "plasmatank"), 2) << move;
        } else if (lesson == PVP_2_WIN && Step() == "H_1") {
            EXPECT_EQ(mine()->spawnedUnitList.size(), 2) << "no tower stands beside the Queen";
        } else if (lesson == PVP_1_WIN && (Step() == "F_1" || Step() == "H_1")) {
            const auto side = Step() == "F_1" ? mine() : theirs();
            EXPECT_TRUE(Covers(*Tools().ib_Focus->wg_Focus, side->GetQueenPos())) << move;
        }
    }

    /// Anywhere on a spot or a lane.
    Vec2 Slip() override {
        std::uniform_real_distribution<float> share(-0.45f, 0.45f);
        for (const auto& mark : {Tools().to_Spot->wg_This, Tools().to_Line->wg_This}) {
            if (mark->object().IsActive())
                return mark->Size() * Vec2{share(fingers_), share(fingers_)};
        }
        return {0, 0};
    }

    // A tap on a card that cannot be paid for would count all the same.
    static void ExpectMarkedCardPlayable(const std::string& move) {
        if (!IsPlaying() || !Tools().io_Box->object().IsActive()) return;
        const Vec2 mark = TUTO::TTool::PositionOf(Tools().io_Box->object());
        for (const auto& slot : UH_Battle::Instance()->slotList) {
            if (glm::distance(TUTO::TTool::PositionOf(slot->object()), mark) > 50) continue;
            EXPECT_TRUE(IsPlayable(*slot->Target)) << move;
        }
    }

    static bool Covers(const toolkit::Widget& mark, engine::Vec3 point) {
        const Vec2 viewport(BiCamera::Current->WorldToViewport(point));
        return Rect::Around(TUTO::TTool::PositionOf(mark.object()), mark.Size())
            .Contains((viewport - 0.5f) * Vec2(1080, 1920));
    }

    /// The side's living units whose model's name contains `kind`.
    static int Count(const BiHeadQuarter& side, std::string_view kind) {
        return std::ranges::count_if(side.spawnedUnitList, [&](const auto& unit) {
            return !unit->isDead && core::Contains(core::ToLower(unit->object().name), kind);
        });
    }

    static int UnitsUnder(const toolkit::Widget& mark, const BiHeadQuarter& side) {
        return std::ranges::count_if(side.spawnedUnitList, [&](const auto& unit) {
            return Covers(mark, unit->object().Position());
        });
    }

    int lane_drags_ = 0;
    std::mt19937 fingers_{static_cast<unsigned>(GetParam())};
};

class LessonMatch : public LessonJourney {};

// As before any match, the player is shown up to five of the opponent's cards, and which five of
// their own the opponent sees.
TEST_F(LessonMatch, ShowsFiveOfTheOpponentsCardsBeforeItBegins) {
    BeginWith({PVP_1_WIN});
    Follow(PVP_1_WIN, "D_5");
    WaitFor("go_PVP");
    RunFor(3);
    Capture("versus");
    const auto shown = [&](std::string_view side) {
        int faces = 0;
        for (const IH_Loading* face : WaitFor(side).GetAllInChildren<IH_Loading>()) {
            const auto& cost = *face->object().Find("lb_Cost")->Get<toolkit::Label>();
            const engine::Object* mark = face->object().Find("sp_Reveal");
            faces += side == "Tr_Enemy" ? !cost.Text().empty() : mark && mark->IsActive();
        }
        return faces;
    };
    // The opponent's script plays a tower and a marine, and nothing else.
    EXPECT_EQ(shown("Tr_Enemy"), 2);
    EXPECT_EQ(shown("Tr_My"), 5);
}

// In the lessons' matches this player never plays a card unasked, not even when the matches are
// left to them. The later stages are fought by the bot.
TEST_P(TutorialSeeds, FollowingThePointersIsEnoughToWin) {
    core::Random::SeedAll(GetParam());
    LogIn();
    for (const Lesson lesson : kFirstLessons) Follow(lesson);
    EXPECT_EQ(sandbox.Requests("C_G_PVP_MATCH_REG").size(), 2);
    ExpectFreeInterface();
    FollowTheLaterLessons();
    ExpectFreeInterface();
}
INSTANTIATE_TEST_SUITE_P(Several, TutorialSeeds, testing::Values(3, 4, 5, 6),
                         testing::PrintToStringParamName());

}  // namespace
