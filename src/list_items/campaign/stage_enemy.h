// One of the enemy's cards on the stage screen. A tap opens the card's information.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Sprite;
}

class IH_StageEnemy : public engine::Component {
public:
    /// Shows the cell, which is empty unless there is such a card.
    void SetData(int refID);
    void Clear() { SetData(kNoCard); }
    void Hide() { object().SetActive(false); }

    void OnClick_This();

    static void Describe(engine::Schema<IH_StageEnemy>& schema);

    static constexpr int kNoCard = -1;
    int RefID = kNoCard;

private:
    engine::Ref<toolkit::Sprite> sp_Type, sp_Icon;
};
