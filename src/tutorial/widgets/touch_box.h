// Areas of the tutorial overlay that hand their touches to the running scenario.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Sprite;
}

class TU_IOB : public engine::Component {
public:
    using Dragged = engine::Ref<engine::Object>;
    struct Handlers {
        std::function<void(bool pressed)> onPress;
        std::function<void()> onClick;
        std::function<void(Dragged)> onDragOver, onDragOut;
        std::function<void(engine::Vec2 delta)> onDrag;
        std::function<void(Dragged)> onDrop;
    };

    void Show(engine::Vec2 position, engine::Vec2 size, Handlers handlers = {});
    /// Deactivating it in any way forgets the handlers.
    void Hide() { object().SetActive(false); }

    static void Describe(engine::Schema<TU_IOB>& schema);

private:
    void OnDisable() override { handlers_ = {}; }

    void OnPress(bool pressed);
    void OnClick();
    void OnDragOver(Dragged dragged);
    void OnDragOut(Dragged dragged);
    void OnDrag(engine::Vec2 delta);
    void OnDrop(Dragged dragged);

    Handlers handlers_;
};

/// A spot or a lane on which a card is to be dropped. It lights up while the drop would count.
class TU_DropTarget : public TU_IOB {
public:
    void SetSprite(bool lit);
    static void Describe(engine::Schema<TU_DropTarget>& schema);

private:
    void OnEnable() override { SetSprite(false); }

    std::string sn_On, sn_Off;
};
