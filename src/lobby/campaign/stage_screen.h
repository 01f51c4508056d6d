// One stage before its battle: its goals, reward and enemies, and the player's three decks. From
// here the player fights it, practises it, or has the server fight it.
#pragma once

#include "net/protocol/game/player_records.h"
#include "ui/window.h"

namespace toolkit {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace toolkit
class DeckCarousel;
class IH_StageBar;
class IH_StageEnemy;
struct DiReward;
struct DiStage;

class LH_StageInfo : public Window<LH_StageInfo> {
public:
    /// Takes the stage's `IH_StageBar`.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void Backward() override;
    void Forward() override;

    void RefreshDeck();
    /// The drops that are left today, and the button that resets them.
    void RefreshAutoGetEnableCount();
    /// The captions of the auto-battle buttons.
    void RefreshAutoNCount();
    /// Opens all three decks.
    void RefreshLockedFunction();
    /// Shows that deck at once.
    void SetSVPosition(int index);

    /// Asks the server to fight the stage, with the wait indicator up.
    void RequestAutoBattles(int16_t runs);

    void OnClick_Close() { Hide(); }
    void OnClick_Start();
    /// Without testing for the cards that the stage requires.
    void OnClick_Start_Force();
    void OnClick_Practice();
    void OnClick_Auto() { TryAutoBattles(kFewRuns); }
    void OnClick_AutoN() { TryAutoBattles(kManyRuns); }
    void OnClick_Reset();
    void OnClick_Flip();
    void OnClick_Reward();
    void OnClick_EditDeck();

    void TUTO_PrepareAuto1ButtonState();
    void TUTO_OnClick_Auto() { RequestAutoBattles(kFewRuns); }

    static void Describe(engine::Schema<LH_StageInfo>& schema);

    /// `Show` has run to its end.
    bool IsProcessed = false;
    /// The player has chosen not to be asked about auto battles without drops.
    bool IgnoreRewardCheck = false;
    std::shared_ptr<DiStage> LocalData;
    /// The player cache's own record.
    NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo> NetData;
    std::shared_ptr<DiReward> LocalReward;

private:
    static constexpr int16_t kFewRuns = 1, kManyRuns = 5;

    void Refresh();
    void OpenDeckButton();
    void ShowEnemies();
    void ShowGoals();
    void ShowReward();
    void ShowRepeatFunctions();
    void EnableReset(bool enabled);
    engine::Routine resetScrollView();
    void ToggleFlipHelp();
    engine::Routine CloseFlipHelpOnPressElsewhere();

    /// With all three stars, which opens the auto battles.
    bool IsMastered() const;
    /// Whether the main deck holds every card that the stage requires. When it does not,
    /// `needCard` is the first that it lacks.
    bool hasEssentialCard(int& needCard) const;
    void TryAutoBattles(int16_t runs);

    using Label = engine::Ref<toolkit::Label>;
    using Sprite = engine::Ref<toolkit::Sprite>;
    using Button = engine::Ref<toolkit::Button>;

    Label lb_StageName, lb_StageExplain, lb_Cost;
    engine::Ref<engine::Object> go_Start;

    engine::Ref<IH_StageEnemy> it_Enemy;
    engine::Ref<toolkit::ScrollView> sv_Enemy;
    engine::Ref<toolkit::Grid> gd_Enemy;

    /// The two faces of the middle panel: the goals, and the drops of repeated battles.
    engine::Ref<engine::Object> go_Mission, go_Vending, go_FlipHelp;
    Sprite sp_Flip;
    std::vector<Label> missionList;
    std::vector<Sprite> IconList;
    Sprite sp_Reward_Type, sp_Reward_Icon, sp_VR_Type, sp_VR_Icon;
    Label lb_Reward_Grade, lb_Reward_Name, lb_VR_Count, lb_VR_Remain;

    Button bt_RewardReset, bt_Auto_1, bt_Auto_5;
    Label lb_RewardReset, lb_Auto_1, lb_Auto_5;
    /// Says why the auto buttons are disabled, and so only while they are.
    engine::Ref<engine::Object> go_AutoLocked;

    engine::Ref<DeckCarousel> decks;
    Sprite sp_Deck, sp_Deck_Lock;
    Label lb_Deck;
};
