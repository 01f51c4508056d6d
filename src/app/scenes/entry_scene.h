// The root of the entry scene. It runs start-up from the configuration to the touch screen, whose
// tap logs in to the game server.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Label;
class ProgressBar;
}  // namespace toolkit

class SH_Entry : public NIRoot {
public:
    /// Null once the scene has been left.
    static engine::Ref<SH_Entry> Instance() { return instance_; }

    /// The gauge and its label.
    void ShowProgress(bool bShow);
    void SetGauge(float progress);
    void SetLoadingText(const std::string& msg);

    void OnClick_Screen();

    static void Describe(engine::Schema<SH_Entry>& schema);

    engine::Ref<engine::Object> go_Screen;

private:
    void OnCreate() override { instance_ = this; }
    void OnStart() override { StartRoutine(StartUp()); }

    engine::Routine StartUp();
    engine::Routine PrepareDevice();
    engine::Routine PellLogin();
    engine::Routine GameServerLogin();
    /// It sets `packs_loaded_` only if it succeeds.
    engine::Routine LoadPacks();

    static inline engine::Ref<SH_Entry> instance_;

    engine::Ref<toolkit::ProgressBar> pb_LoadingGage;
    engine::Ref<toolkit::Label> lb_FileInfo, lb_Copyright;
    bool packs_loaded_ = false;
};
