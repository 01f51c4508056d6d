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
    void HighlightOn();
    void HighlightOff() { checkUpdate = highlightUpdate = nullptr; }

    bool InBound(engine::Vec3 pos) const { return area_.InBound(pos); }

    static void Describe(engine::Schema<BiSpotHighlighter>&) {}

    /// Null also while the held card highlights nothing.
    std::shared_ptr<BiCommand> Target;

private:
    using Step = void (BiSpotHighlighter::*)();

    void LateUpdate() override;
    void update_check();
    void update_highlight();
    void Highlight(const DiCard& card, float range, const std::vector<engine::Ref<BiUnit>>& units,
                   engine::Color color) const;

    /// Set while a highlighting card is held, and while its spot is in its area.
    Step checkUpdate = nullptr, highlightUpdate = nullptr;
    PlacementArea area_;
    bool isVisible = false;
};
