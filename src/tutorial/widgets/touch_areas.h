// Areas of the tutorial's overlay that hand their touches to the running scenario.
#pragma once

#include "tutorial/widgets/scene.h"

/// Its touch box follows its widget.
class TU_TouchArea : public engine::Component {
public:
    /// An event without a handler is ignored.
    struct Handlers {
        TU_Scene::FuncOnPress onPress;
        TU_Scene::FuncOnClick onClick;
        TU_Scene::FuncOnDragOver onDragOver, onDragOut;
        TU_Scene::FuncOnDrag onDrag;
        TU_Scene::FuncOnDragOver onDrop;
        /// Runs inside `Show` or `Hide`.
        TU_Scene::FuncOnFinish onFinish;
    };

    void Hide(bool disable, Handlers handlers = {});

    static void Describe(engine::Schema<TU_TouchArea>& schema);

    engine::Ref<toolkit::Widget> wg_This;

protected:
    virtual void SetPlayData(Handlers handlers) { handlers_ = std::move(handlers); }
    void CallOnFinish() const { TU_Scene::Call(handlers_.onFinish); }

private:
    using Dragged = TU_Scene::Dragged;

    /// The handlers belong to a scenario, which may be gone by the next activation.
    void OnDisable() override { handlers_ = {}; }

    void OnPress(bool pressed) { TU_Scene::Call(handlers_.onPress, pressed); }
    void OnClick() { TU_Scene::Call(handlers_.onClick); }
    void OnDragOver(Dragged dragged) { TU_Scene::Call(handlers_.onDragOver, dragged); }
    void OnDragOut(Dragged dragged) { TU_Scene::Call(handlers_.onDragOut, dragged); }
    void OnDrag(engine::Vec2 delta) { TU_Scene::Call(handlers_.onDrag, delta); }
    void OnDrop(Dragged dragged) { TU_Scene::Call(handlers_.onDrop, dragged); }

    Handlers handlers_;
};

/// A box that cannot be seen, but for the effects attached to it.
class TU_IOB : public TU_TouchArea {
public:
    void Show(Handlers handlers = {});
    void ActiveChildFX(bool active);
};

/// Where a card is to be dropped.
class TU_DropTarget : public TU_TouchArea {
public:
    void Show(Handlers handlers = {});
    /// It is lit while a drop would count.
    virtual void SetSprite(bool lit) = 0;

private:
    void SetPlayData(Handlers handlers) override;
};

/// A round spot.
class TU_TOS : public TU_DropTarget {
public:
    void SetSprite(bool lit) override;
    static void Describe(engine::Schema<TU_TOS>& schema);

private:
    static constexpr char sn_On[] = "range_on", sn_Off[] = "range_off";

    engine::Ref<toolkit::Sprite> sp_Circle;
};

/// A lane along the field.
class TU_Line : public TU_DropTarget {
public:
    void SetSprite(bool lit) override;
    static void Describe(engine::Schema<TU_Line>& schema);

    /// How far to either side of the lane a drop counts, in world units.
    float width = 3;

private:
    static constexpr char sn_On[] = "Tuto_Tracker_02", sn_Off[] = "Tuto_Tracker_01";

    engine::Ref<toolkit::Sprite> sp_Line;
};
