// One tab's list of achievements. Its rows come from the table, and the server's entries add the
// progress. It sits on the tab's page, and stays invisible until its rows have settled.
#pragma once

#include "data/client/achievement_records.h"
#include "engine/engine.h"
#include "net/define/social_enums.h"
#include "net/protocol/game/achievement_messages.h"

class IH_Achieve;
namespace toolkit {
class Grid;
class ScrollBar;
class ScrollView;
}  // namespace toolkit

class AchievementList : public engine::Component {
public:
    using Entries = NetworkLib::List<Protocol::CGamePacket::CAchieve>;

    /// Until it is filled.
    void Conceal();
    /// A row for each achievement of that `ACHIEVE_TYPE`.
    void Fill(NetDefine::ACHIEVE_TYPE type, const Entries& entries);
    /// A row for each chain of those types, which shows the step that the entries name.
    void FillChains(std::initializer_list<NetDefine::ACHIEVE_TYPE> types, const Entries& entries,
                    bool number_steps);

    static void Describe(engine::Schema<AchievementList>& schema);

private:
    using Records = std::vector<std::shared_ptr<DiAchieve>>;

    void Update() override;
    void MakeRows(const Records& records);
    void SetScrollBar();

    engine::Ref<IH_Achieve> it_Achieve;
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gr_List;
    engine::Ref<toolkit::ScrollBar> sb_Achieve;

    std::vector<engine::Ref<IH_Achieve>> rows_;
    /// Frames since it was filled, until it appears.
    std::optional<int> frameCnt;
};
