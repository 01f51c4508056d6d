// Outlines the units that a held card would affect. It shares its object with the spot picker.
#pragma once

#include "battle_client/placement/placement_area.h"
#include "engine/engine.h"

class BiCommand;
class BiUnit;

class BiSpotHighlighter : public engine::Component {
public:
    void Init();
    /// A slot was pressed.
    void SetCommand(std::shared_ptr<BiCommand> target);
    /// Whether the finger is over the field.
    void SetVisible(bool visible) { isVisible = visible; }
    /// The press ended.
    void Reset();

    // Neither touches the units.
    void HighlightOn() { state_ = State::Armed; }
    void HighlightOff() { state_ = State::Off; }

    bool InBound(engine::Vec3 pos) const { return area_.InBound(pos); }

    static void Describe(engine::Schema<BiSpotHighlighter>&) {}

    /// Null also while the held card highlights nothing.
    std::shared_ptr<BiCommand> Target;

private:
    enum class State { Off, Armed, Highlighting };

    void LateUpdate() override;
    void Highlight(const DiCard& card, float range, const std::vector<engine::Ref<BiUnit>>& units,
                   engine::Color color) const;

    State state_ = State::Off;
    PlacementArea area_;
    bool isVisible = false;
};
