// One emblem of the emblem picker.
#pragma once

#include "engine/engine.h"

struct DiClan;
namespace toolkit {
class Button;
class Sprite;
}  // namespace toolkit

class IH_ClanMark : public engine::Component {
public:
    void Clear(bool deactive = false);
    /// A missing emblem hides the cell.
    void SetData(const std::shared_ptr<DiClan>& localData, bool active);
    void SetData(int refID, bool active);
    void SetSelect(bool select);

    static void Describe(engine::Schema<IH_ClanMark>& schema);

    int RefID = 0;

private:
    void OnClick_This();

    engine::Ref<toolkit::Button> bt_This;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Select;
};
