// One chapter in the chapter map's row of planets.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit
class NUToggle;
struct DiChapter;

inline constexpr int kStagesPerChapter = 9;
inline constexpr int kStarsPerStage = 3;
inline constexpr int kStarsPerChapter = kStagesPerChapter * kStarsPerStage;

class IH_ChapterPlanet : public engine::Component {
public:
    /// An open chapter, from the player's records of its stages.
    void SetData(const NetworkLib::List<Protocol::CGamePacket::CChapterInfo>& netStages);
    /// A locked chapter.
    void SetData(const std::shared_ptr<DiChapter>& localData);
    void Clear();

    void OnClick_This();

    static void Describe(engine::Schema<IH_ChapterPlanet>& schema);

    /// 0 when cleared.
    int ChapterID = 0;
    /// Enabled only for an open chapter.
    engine::Ref<NUToggle> tg_This;

private:
    void SetOpen(bool open);
    void ShowCaptions(const char* number_color, const char* name_color, const char* star_color,
                      int stars);

    engine::Ref<toolkit::Sprite> sp_Planet, sp_Star;
    engine::Ref<toolkit::Label> lb_Number, lb_Name, lb_StarCollect;
    engine::Ref<engine::Object> go_Next;
};
