// The callbacks through which the tutorial's widgets report, and a plain holder of such widgets.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Button;
class Label;
class ScrollView;
class Sprite;
class Tween;
class Widget;
}  // namespace toolkit

class TU_AOC;
class TU_AOS;
class TU_BTN;
class TU_IBC;
class TU_IBF;
class TU_IBT;
class TU_IOB;
class TU_Line;
class TU_TBC;
class TU_TBE;
class TU_TOS;
class TU_TWE;
class TU_Typer;

/// For laying widgets out by hand. The game's own overlay is held by `TUTO::TTool`.
class TU_Scene : public engine::Component {
public:
    using Dragged = engine::Ref<engine::Object>;
    using FuncOnPress = std::function<void(bool pressed)>;
    using FuncOnClick = std::function<void()>;
    /// Also for drag-out and drop.
    using FuncOnDragOver = std::function<void(Dragged)>;
    using FuncOnDrag = std::function<void(engine::Vec2 delta)>;
    using FuncOnFinish = std::function<void()>;

    /// Calls a callback that is set. It takes a copy, because the callback may replace itself.
    static void Call(auto callback, auto... arguments) {
        if (callback) callback(arguments...);
    }

    static void Describe(engine::Schema<TU_Scene>& schema);

    engine::Ref<TU_IBC> ib_Clear;
    engine::Ref<TU_IBT> ib_Tint;
    engine::Ref<TU_IBF> ib_Focus;
    engine::Ref<TU_TBC> tb_Character;
    engine::Ref<TU_TBE> tb_Explain;
    engine::Ref<TU_Typer> tx_Center, tx_LeftSide;
    engine::Ref<TU_BTN> bt_Next;
    engine::Ref<TU_AOC> ao_Circle;
    engine::Ref<TU_AOS> ao_Screen;
    engine::Ref<TU_TOS> to_Spot;
    std::vector<engine::Ref<TU_IOB>> iobList;
    std::vector<engine::Ref<engine::Object>> fxs;
};
