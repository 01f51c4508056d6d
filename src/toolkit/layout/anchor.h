// Keeps an object at a side of a widget whose size changes, or stretches its own widget over it.
#pragma once

#include "toolkit/widgets/widget.h"

namespace toolkit {

class Anchor final : public Component {
public:
    /// Null for the nearest widget above.
    Ref<Widget> target;
    Pivot side = Pivot::Center;
    Vec2 offset{0};
    /// The margins that are left at each side in x and y. With them, `side` has no effect.
    std::optional<Vec2> stretch;

    /// It also runs late in every frame.
    void Apply();

    static void Describe(Schema<Anchor>& schema);

private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace toolkit
