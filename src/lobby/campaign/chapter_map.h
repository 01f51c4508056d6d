// The map of the campaign: a row of chapters over the stages of the one on display. A chapter is
// open once the player cache holds a record of one of its stages.
#pragma once

#include "core/numeric.h"
#include "net/define/social_enums.h"
#include "net/packet/fields.h"
#include "toolkit/motion/tween.h"
#include "ui/window.h"

namespace Protocol::CGamePacket {
struct CChapterInfo;
}
namespace toolkit {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace toolkit
class IH_ChapterPlanet;
class IH_StageBar;

class LH_ChapterSelect : public Window<LH_ChapterSelect> {
public:
    /// With what `Show` takes after the type.
    enum class TYPE {
        Normal = 0,            ///< The id of a stage to open
        Open_StarCollect = 10  ///< The id of a chapter whose star rewards are to open
    };

    /// Without arguments, on the chapter last played.
    void Show(const Args& args = {}) override;
    void Backward() override;
    void Forward() override;

    void SelectChapter(int chapterID);
    void SetChapterData(int chapterID);
    /// Moves the mark of the next stage under `parent`; null hides it.
    void SetCurrentFX(engine::Object* parent);
    void RefreshNew(NetDefine::NEW_NOTICE type, bool value);

    /// The first stage of the campaign with all its stars, or null. Auto battles are taught on it.
    static NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo> FirstMasteredStage();

    void OnClick_Collect();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_ChapterSelect>& schema);

    /// What the layout holds: one planet and one background per chapter, and the bars of a
    /// chapter's stages. The content check holds them to the tables.
    int PlanetCount() const { return core::Count(chapterList); }
    int BackgroundCount() const { return core::Count(backplateList); }
    int StageBarCount() const { return core::Count(stageList); }

    /// `Show` has run to its end.
    bool IsProcessed = false;
    std::vector<engine::Ref<IH_StageBar>> stageList;
    /// The stages, which stand lower while the lesson on auto battles talks about them.
    toolkit::RowsAside rowsAside;

private:
    // Each is false when it could not do so.
    bool ShowPlanets();
    bool StartAutoBattleTutorial();
    bool OpenAsAsked(const Args& args);

    void ShowStages();
    int GetChapterIdx(int chapterID) const;
    NetDefine::NEW_NOTICE StarNotice() const;

    /// Sprite names, by the chapter's position.
    std::vector<std::string> backplateList;
    engine::Ref<toolkit::Sprite> tex_BackPlate;
    engine::Ref<toolkit::ScrollView> sv_Chapters;
    engine::Ref<toolkit::Grid> gd_Chapters;
    std::vector<engine::Ref<IH_ChapterPlanet>> chapterList;
    engine::Ref<toolkit::Label> lb_StarCollect;
    engine::Ref<engine::Object> go_StarCollect_New, go_CurrentFX;
    int currentChapterID = 0;
};
