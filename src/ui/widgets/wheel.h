// A vertical ring of items that coasts after a drag and comes to rest with one item in focus.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace toolkit {
class Widget;
}
class NU_ScrollItem;

class NU_ScrollView : public engine::Component {
public:
    using OnFocusDelegate = std::function<void(engine::Object& item)>;
    /// Called once each time an item has been centred.
    OnFocusDelegate onFocus;

    /// Moves the wheel up by that many units and lays all items out.
    void ScrollDelta(float delta);
    /// Without `force`, only a coasting wheel turns.
    void SpringTo(int focusIndex, bool force);
    void SpringTo(const NU_ScrollItem* item);
    /// Turns to the first item that holds a card. Without `useSpring`, only an inactive wheel does.
    void ResetPosition(bool useSpring);

    void OnPress(bool pressed);
    void OnDrag(engine::Vec2 delta);

    static void Describe(engine::Schema<NU_ScrollView>& schema);

private:
    void OnCreate() override;
    void OnStart() override { ScrollDelta(0); }
    void Update() override;
    void LateUpdate() override;

    void MoveCenterItem(float delta);
    void ArrangeRing();

    /// The distance from the centre at which an item would shrink to nothing.
    float Length = 700;
    /// The spacing of the items.
    float Height = 160;
    float ItemDownScale = 1;
    bool UseScale = false;
    float momentumAmount = 35;
    float springStrength = 5;
    /// At this speed, coasting turns into centring.
    float springMomentum = 0.1f;
    std::vector<engine::Ref<NU_ScrollItem>> ItemList;

    float momentum = 0;
    bool isDragging = false, isSpringTo = false;
    /// The item nearest the centre and its height, and the one that the spring centres.
    int closeIndex = 0;
    float closePosY = 0;
    int focusIndex = 0;
    /// Units of scrolling for each pixel dragged.
    float screenDelta = 0;
};

/// Its object's widget carries its opacity. Touches on it act on the wheel.
class NU_ScrollItem : public engine::Component {
public:
    /// `order` is 0 at the centre and falls by one with each place away from it.
    void SetDepth(int order, int value);
    void SetActiveInfo(bool active) { go_Info->SetActive(active); }
    NU_ScrollView& Wheel() const { return *TargetView; }

    static void Describe(engine::Schema<NU_ScrollItem>& schema);

private:
    void OnPress(bool pressed) { TargetView->OnPress(pressed); }
    void OnDrag(engine::Vec2 delta) { TargetView->OnDrag(delta); }

    engine::Ref<NU_ScrollView> TargetView;
    /// The widgets that follow its place in depth, and their depths at the centre.
    std::vector<engine::Ref<toolkit::Widget>> widgets;
    std::vector<int> depths;
    engine::Ref<engine::Object> go_Info;
};
