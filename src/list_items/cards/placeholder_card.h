// A card face that stands in for a real one while a layout is being made.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_CardF : public engine::Component {
public:
    void Clear();
    void SetData();

    static void Describe(engine::Schema<IH_CardF>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Type, sp_Icon;
    engine::Ref<toolkit::Label> lb_Cost;
};
