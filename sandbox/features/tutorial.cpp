/*
 * Tracks the tutorial as a list of open steps per account and hands out what the steps grant.
 * BeginTutorial opens them, lobby entry tells the client which remain, and OnStep closes one and
 * gives its reward. The PVP lessons take a detour: PlanPvpLesson supplies a scripted match, its
 * settling names a cube as the reward, and a later step opens that cube. The second cube step can
 * also be started or skipped from the server's side, through the last two functions.
 */
#include "sandbox/features/tutorial.h"

#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/tutorial_messages.h"
#include "sandbox/features/campaign.h"
#include "sandbox/features/matchmaking.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/ranking.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

using Step = TUTORIAL_INDEX;

constexpr Step kSteps[] = {Step::OPENING,         Step::SUMMON,    Step::UNIT_ENHANCE,
                           Step::CREATE_NICK,     Step::AUTO_GAME, Step::PVP_1_WIN,
                           Step::PVP_1_CUBE_OPEN, Step::PVP_2_WIN, Step::PVP_2_CUBE_OPEN};
constexpr int kFirstLessonCube = 14400;
constexpr int kSecondLessonCube = 14401;
/// The first cube of all brings this many cards that the player lacks.
constexpr size_t kSummonedCards = 3;

struct TutorialState : CNetObjTypeBase {
    static constexpr char kKey[] = "tutorial";
    List<int> open_steps;
    NET_RECORD(TutorialState, open_steps);
};

void Complete(Account& me, Step step) {
    std::erase(me.State<TutorialState>().open_steps, ToInt(step));
}

bool IsSecondCubeLessonDue(const Account& me) {
    return IsStepOpen(me, Step::PVP_2_CUBE_OPEN) && !IsStepOpen(me, Step::PVP_2_WIN);
}

/// The lessons name cards by slot, so they are played with the starting deck whatever the player
/// has made of it.
Side LessonSide(const Account& me) {
    Deck deck;
    for (const auto& [id, row] : Table<CTableTutorialPlayerDeck>().dicTutorialPlayerDeck()) {
        PCardInfo& card = deck.emplace_back();
        // The player must own the card, but its own level is not used: bEnhance comes from the
        // table. An account that lacks one of these cards gets NOT_EXIST_CARD.
        card.lCardIdx =
            Required(FindBy(me.cards, &CInvenCardInfo::nRefID, id), ErrorNum::NOT_EXIST_CARD)
                .oiCardIdx;
        card.nRefID = id;
        card.bSlot = static_cast<int8_t>(row->m_bSlot);
        card.bEnhance = row->m_bEnhance;
    }
    return ScriptedSide(me.Id(), std::move(deck));
}

void OnOpening(Account& me, const C_G_OPENNING_TUTORIAL&, G_C_OPENNING_TUTORIAL&) {
    // The step is not completed here. ListOpenSteps does that at the next lobby entry, so an
    // opening battle that was broken off can be started again.
    Require(IsStepOpen(me, Step::OPENING), ErrorNum::INVALID_TUTORIAL);
    const StagePlace place{DS::TUTO_OPENING_CHAPTER, DS::TUTO_OPENING_STAGE};
    StartStageBattle(me, {.mode = GAME_MODE::SINGLE_TUTORIAL,
                          .place = place,
                          .sides = {LessonSide(me), {{}, ScriptDeck(StageRow(place))}}});
}

// Takes the first cards of grade 1 or lower that the player lacks, in the order of
// CollectableCards. A player who lacks fewer than three gets only those.
List<CInvenCardInfo> SummonNewCards(Account& me) {
    List<CInvenCardInfo> cards;
    for (const int id : CollectableCards()) {
        if (cards.size() == kSummonedCards) break;
        if (GradeOf(id) > 1 || FindBy(me.cards, &CInvenCardInfo::nRefID, id)) continue;
        cards.push_back(CopyOf<CInvenCardInfo>(*GainCard(me, id, 1)));
    }
    return cards;
}

/// Gives what one enhancement of the first card costs.
void FundEnhancement(Account& me, G_C_TUTORIAL_EVENT& event) {
    const CInvenCardInfo& card = *me.cards[0];
    const CRefEnhanceCost& cost = NextEnhancementCost(card);
    event.CardInfo = CopyOf<CInvenCardInfo>(*GainCard(me, card.nRefID, cost.m_sNeedCardCount));
    event.GoodsInfo = GainGoods(me, ToInt(GOODS_TYPE::GOLD), cost.m_nNeedGold);
}

void OnStep(Account& me, const C_G_TUTORIAL_EVENT& request, G_C_TUTORIAL_EVENT& reply) {
    const Step step{reply.nTutoID = request.nTutoID};
    // The step is closed right after this check, so a repeated request fails here and brings no
    // second reward.
    Require(IsStepOpen(me, step), ErrorNum::INVALID_TUTORIAL);
    Complete(me, step);
    switch (step) {
        case Step::SUMMON: reply.listCard = SummonNewCards(me); break;
        case Step::UNIT_ENHANCE: FundEnhancement(me, reply); break;
        case Step::CREATE_NICK: Rename(me, reply.strNickName = request.strNickName); break;
        case Step::AUTO_GAME:
            PlayAutomatically(me, reply.oiChapterIdx = request.oiChapterIdx, 1,
                              *reply.SingleAutoReg,
                              {.card_is_certain = true, .levels_give_energy = false});
            break;
        case Step::PVP_1_CUBE_OPEN: reply.listCubeCard = OpenCubeItem(me, kFirstLessonCube); break;
        case Step::PVP_2_CUBE_OPEN: reply.listCubeCard = OpenCubeItem(me, kSecondLessonCube); break;
        // The opening and the two wins grant nothing here; reporting them just closes the step.
        default: break;
    }
}

void ListOpenSteps(Account& me, G_C_MAIN_ENTER& entry) {
    Complete(me, Step::OPENING);
    // Taken from the full list, so it stays false while the nickname is held back below.
    entry.bTutorialCmpl = me.State<TutorialState>().open_steps.empty();
    for (const int step : me.State<TutorialState>().open_steps) {
        // Listed now, the nickname would be asked for at once, and the cube lesson never start.
        if (step == Step::CREATE_NICK && IsSecondCubeLessonDue(me)) continue;
        entry.listTutoInfo.AddNew().nTutoID = step;
    }
}

const GameHandlers kHandlers(OnOpening, OnStep);
const Listener kOnLobbyEntry(ListOpenSteps);

}  // namespace

// Appends to the list, so it is meant to run once per account; a second call would list each step
// twice.
void BeginTutorial(Account& account) {
    for (const Step step : kSteps) account.State<TutorialState>().open_steps.push_back(ToInt(step));
}

bool IsStepOpen(const Account& account, TUTORIAL_INDEX step) {
    return Holds(account.State<TutorialState>().open_steps, ToInt(step));
}

// The first lesson takes precedence while its win is open. Once both wins are closed the result is
// empty.
std::optional<MatchPlan> PlanPvpLesson(const Account& account) {
    const bool is_first = IsStepOpen(account, Step::PVP_1_WIN);
    if (!is_first && !IsStepOpen(account, Step::PVP_2_WIN)) return std::nullopt;
    const StagePlace place = is_first ? StagePlace{DS::TUTO_PVP_CHAPTER_01, DS::TUTO_PVP_STAGE_01}
                                      : StagePlace{DS::TUTO_PVP_CHAPTER_02, DS::TUTO_PVP_STAGE_02};
    return MatchPlan{.mode = GAME_MODE::PVP,
                     .pvp_mode = PVP_MODE::TUTORIAL,
                     .place = place,
                     .sides = {LessonSide(account), ScriptedSide(ScriptedOpponentFor(account).Id(),
                                                                 ScriptDeck(StageRow(place)))},
                     .settle = [is_first](Account& player, PVP_C_MATCH_RESULT& result) {
                         // Without a win nothing is paid and the step stays open, so the same
                         // lesson is planned again. A win does not close the step either: that
                         // waits for the client's report to OnStep.
                         if (result.bGameResult != GAME_RESULT::WIN) return;
                         PayWinner(player, result);
                         result.nRewardItemID = is_first ? kFirstLessonCube : kSecondLessonCube;
                     }};
}

void StartSecondCubeLessonIfDue(Account& account) {
    GameLink* link = GameLink::Of(account.Id());
    if (!link || !IsSecondCubeLessonDue(account)) return;
    C_G_TUTORIAL_EVENT step;
    step.nTutoID = ToInt(Step::PVP_2_CUBE_OPEN);
    G_C_TUTORIAL_EVENT event;
    // Runs the step as if the client had asked for it, so the check, the closing and the cards are
    // the same. Once closed the lesson is no longer due, and another call does nothing.
    OnStep(account, step, event);
    link->Send(event);
}

void SkipMissedCubeLesson(Account& account) {
    if (!IsSecondCubeLessonDue(account)) return;
    // With this step closed, ListOpenSteps no longer holds the nickname back.
    Complete(account, Step::PVP_2_CUBE_OPEN);
    OpenCubeItem(account, kSecondLessonCube);
}

}  // namespace sandbox
