// One step of the chain of consecutive achievements: done, being worked on, or still ahead.
#pragma once

#include "engine/engine.h"

struct DiAchieve;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_AchieveC : public engine::Component {
public:
    void SetComplete(const DiAchieve& data);
    void SetCurrent(const DiAchieve& data);
    void SetNonComplete();

    static void Describe(engine::Schema<IH_AchieveC>& schema);

private:
    /// Only the current node turns. An empty text hides the label.
    void Draw(bool is_current, float alpha, const std::string& text);

    engine::Ref<toolkit::Sprite> sp_Back;
    engine::Ref<toolkit::Label> lb_Info;
};
