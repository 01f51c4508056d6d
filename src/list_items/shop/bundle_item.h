// One of the goods or items in a bundle offer.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

namespace BattleServer {
struct CRefItem_Spackage;
}

struct DiInfo;

class IH_ItemBundle : public engine::Component {
public:
    void SetItem(std::shared_ptr<BattleServer::CRefItem_Spackage> line);
    void Clear();
    void OnClick_Slot();

    static void Describe(engine::Schema<IH_ItemBundle>& schema);

private:
    void DrawGoods(const DiInfo& info);
    void DrawItem(const DiInfo& info);
    // Takes the count from `package`, so that must be set first.
    void Draw(const std::string& picture);
    void ScalePicture(float scale);

    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_Count;

    // Null after Clear, which makes OnClick_Slot do nothing. It stays set when the line could not
    // be drawn, so a blank slot can still answer a tap.
    std::shared_ptr<BattleServer::CRefItem_Spackage> package;
};
