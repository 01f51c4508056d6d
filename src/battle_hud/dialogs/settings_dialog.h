// Switches the music and the sound effects during a battle.
#pragma once

#include "ui/window.h"

class NUStateButton;

class DH_Setting : public Window<DH_Setting> {
public:
    void Show(const Args& args = {}) override;

    void OnClick_Close() { Hide(); }
    void OnClick_BGM();
    void OnClick_Effect();

    static void Describe(engine::Schema<DH_Setting>& schema);

private:
    engine::Ref<NUStateButton> st_BGM, st_Effect;
};
