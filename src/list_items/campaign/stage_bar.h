// One stage in the chapter map's list, with its stars and its reward card.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

namespace toolkit {
class Button;
class Label;
class Sprite;
}  // namespace toolkit
struct DiStage;

class IH_StageBar : public engine::Component {
public:
    /// A stage that the player has reached.
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo>& netData);
    /// A stage that is not open yet.
    void SetData(std::shared_ptr<DiStage> localData);
    void Clear();

    void OnClick_This();

    static void Describe(engine::Schema<IH_StageBar>& schema);

    std::shared_ptr<DiStage> LocalData;
    /// The player cache's own record; null while the stage is not open.
    NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo> NetData;

private:
    void SetLit(bool lit);
    void ShowTitle(const char* color);
    void ShowStars(int count);

    engine::Ref<toolkit::Button> bt_This;
    engine::Ref<toolkit::Sprite> sp_Bar, sp_Back, sp_Icon, sp_Frame;
    engine::Ref<toolkit::Label> lb_Number, lb_StageName;
    std::vector<engine::Ref<toolkit::Sprite>> starbacks;
    std::vector<engine::Ref<engine::Object>> stars;
};
