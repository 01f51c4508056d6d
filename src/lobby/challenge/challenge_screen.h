// The challenges on offer or, while one runs, its wins, losses and rewards.
#pragma once

#include "net/protocol/game/challenge_messages.h"
#include "ui/window.h"

class DeckCarousel;
class IH_Challenge;
namespace BattleServer {
struct ChallengeRewardItem;
struct CRefChallenge;
}  // namespace BattleServer
namespace toolkit {
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace toolkit

class LH_Challenge : public Window<LH_Challenge> {
public:
    enum class EffectType { NONE, WIN, LOSS };
    /// How the last challenge battle ended. The detail page shows it once.
    static inline EffectType eEffectType{};

    /// Both pages stay hidden until the server has answered.
    void Show(const Args& args = {}) override;
    /// Takes the `G_C_CHALLENGE_ENTER`.
    void Reveal(const Args& args = {}) override;
    void Backward() override { object().SetActive(false); }
    void Forward() override;

    void SetDetail(const Protocol::CGamePacket::G_C_CHALLENGE_PROC& packet);
    void RefreshDeck();
    /// The reward has been seen.
    void RewardResult() { RequestState(); }

    static void Describe(engine::Schema<LH_Challenge>& schema);

private:
    using Step = BattleServer::ChallengeRewardItem;

    static constexpr int PROGRESS_WIDTH = 676;
    static constexpr float REWARD_POSITION_X = -203;

    void RequestState();
    void SetList(const NetworkLib::List<Protocol::CGamePacket::CChallengeMode>& list);
    void ShowScore(int wins, int losses);
    void ShowOutcome(int losses);
    void SetRewardInfo(int wins, bool running);
    static void SetRewardItem(toolkit::Sprite& icon, toolkit::Label& count, const Step& step);

    void OnClick_Close() { Hide(); }
    void OnClick_OK() { RequestState(); }
    void OnClick_Deck();
    void OnClick_Challenge();
    void OnClick_Reward();
    void OnClick_RewardInfo();
    void OnClick_NextRewardInfo();

    engine::Ref<engine::Object> go_Main, go_Detail;
    engine::Ref<toolkit::Grid> gr_List;
    engine::Ref<toolkit::ScrollView> sv_List;
    std::vector<engine::Ref<IH_Challenge>> rows_;

    engine::Ref<toolkit::Label> lb_DetailTitle, lb_Win, lb_Progress;
    engine::Ref<toolkit::ProgressBar> pb_Win;
    std::vector<engine::Ref<engine::Object>> go_LineList, go_LoseList;
    engine::Ref<engine::Object> go_Reward, go_NextReward, fx_Win, fx_Loss;
    engine::Ref<toolkit::Sprite> sp_Reward, sp_NextReward;
    engine::Ref<toolkit::Label> lb_Reward, lb_RewardText, lb_NextReward, lb_NextRewardInfo;
    engine::Ref<engine::Object> go_DeckBtn, go_ChallengeBtn, go_RewardBtn;
    engine::Ref<DeckCarousel> decks;

    std::shared_ptr<BattleServer::CRefChallenge> data;
    /// The step reached and the one after it, within `data`. Either may be null.
    const Step *cReward = nullptr, *cNextReward = nullptr;
};
