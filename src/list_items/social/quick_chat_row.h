// A quick-chat phrase, in the battle's list or in the editor of the presets.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_BattleChat : public engine::Component {
public:
    enum class STATE {
        NONE,
        /// Not yet unlocked.
        YET,
        AVAILABLE,
        /// Listed, but already in a preset.
        USE,
        /// A preset with a phrase, and one without.
        OCCUPY,
        EMPTY,
    };

    /// The phrase's text id, or 0 for none.
    void SetData(int refID);
    void SetState(STATE state);
    /// In the editor, moves the phrase into or out of the presets.
    void OnClick_This();

    static void Describe(engine::Schema<IH_BattleChat>& schema);

    int RefID = 0;
    STATE CurrState = STATE::NONE;

private:
    engine::Ref<toolkit::Label> lb_Sentence;
    engine::Ref<toolkit::Sprite> sp_Back;
};
