// A card that a cube can give.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_ShopR : public engine::Component {
public:
    /// An unknown card leaves the cell blank.
    void SetData(int card_id);
    void Clear();

    static void Describe(engine::Schema<IH_ShopR>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Type, sp_Icon;
    engine::Ref<toolkit::Label> lb_Name;
};
