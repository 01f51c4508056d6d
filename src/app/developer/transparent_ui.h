// The developers' overlay, whose buttons hide the whole interface to show the scene behind it.
// Outside developer mode it does nothing.
#pragma once

#include "engine/engine.h"
#include "ui/prebuilt.h"

namespace toolkit {
class Label;
}

class TEMP_TransparentUI : public engine::Component, public Prebuilt<TEMP_TransparentUI> {
public:
    void OnClick_Transparent();
    /// These show or hide the button for that place.
    static void SetLobby(bool value);
    static void SetBattle(bool value);

    static void Describe(engine::Schema<TEMP_TransparentUI>& schema);

    /// The interface is transparent.
    static inline bool IsCleared = false;
    // Test switches for battles.
    static inline bool Infinite_Resource = false;
    static inline bool Infinite_Time = false;

private:
    void FadeAllButThis(const engine::Object& parent, float alpha) const;

    engine::Ref<toolkit::Label> lb_FPS;
    engine::Ref<engine::Object> go_LobbyBtn, go_BattleBtn;
};
