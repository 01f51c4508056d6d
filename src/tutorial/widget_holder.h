// What the holders of the tutorial's overlay have in common: its widgets, and effects that are
// parked until they are attached to one.
#pragma once

#include "tutorial/widgets/scene.h"

namespace TUTO {

class WidgetHolder : public engine::Component {
public:
    /// Shows `fxs[index]` in the middle of `parent`.
    void AttachFX(int index, engine::Object& parent);
    void DetachFX(int index);
    /// Hides everything at once. No widget calls back.
    virtual void CleanUp();

    /// Moves `child` to the middle of `parent`, unturned and unscaled.
    static void SetParent(engine::Object& parent, engine::Object& child);

    static void Describe(engine::Schema<WidgetHolder>& schema);

    engine::Ref<TU_IBC> ib_Clear;
    engine::Ref<TU_IBT> ib_Tint;
    engine::Ref<TU_IBF> ib_Focus;
    engine::Ref<TU_TBC> tb_Character;
    engine::Ref<TU_TBE> tb_Explain;
    /// The texts of `tb_Explain` and of `tb_Character`.
    engine::Ref<TU_TWE> tt_Center, tt_LeftSide;
    engine::Ref<TU_BTN> bt_Next;
    engine::Ref<TU_AOC> ao_Circle;
    engine::Ref<TU_AOS> ao_Screen;
    engine::Ref<TU_TOS> to_Spot;
    /// What the player taps or drags.
    engine::Ref<TU_IOB> io_Box;
    engine::Ref<engine::Object> tr_FXParent;
    std::vector<engine::Ref<engine::Object>> fxs;
};

/// The holder of an overlay without lanes, a drop area or sounds. The game's own is `TTool`.
class Tool : public WidgetHolder {
public:
    static inline engine::Ref<Tool> Instance;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace TUTO
