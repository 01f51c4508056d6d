// A card that the player lacks, in grey. A tap tells where it is obtained.
#pragma once

#include "list_items/cards/card_cell_base.h"

class IH_CardY : public IH_CardBase_Barrack {
public:
    void Clear();
    void SetData(std::shared_ptr<DiCard> localData);
    void OnTap_This();

    static void Describe(engine::Schema<IH_CardY>& schema);

private:
    void OnCreate() override;

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
};
