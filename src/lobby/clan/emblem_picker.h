// The popup in which the founder of a clan picks its emblem.
#pragma once

#include "ui/window.h"

class IH_ClanMark;
namespace toolkit {
class Grid;
class ScrollView;
}  // namespace toolkit

class LH_ClanMarkSelect : public Window<LH_ClanMarkSelect> {
public:
    /// Takes the window whose `SetValue` gets the chosen emblem's id.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void SetSelect(IH_ClanMark& mark);

    static void Describe(engine::Schema<LH_ClanMarkSelect>& schema);

private:
    void OnClick_OK();
    void OnClick_Close() { Hide(); }

    engine::Ref<NIWindow> caller;
    engine::Ref<IH_ClanMark> currentSelect, it_ClanMark;
    std::vector<engine::Ref<IH_ClanMark>> clanMarkList;
    engine::Ref<toolkit::Grid> gd_List;
    engine::Ref<toolkit::ScrollView> sv_List;
};
