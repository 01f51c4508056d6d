// The scene of the training walkthrough, which runs without the servers. The game manager under it
// turns the back key into the question whether to quit, as it does in the lobby, asked in the
// walkthrough's own language. Once the walkthrough has shown its last scene, the scene says that
// it is over and offers the same question on a button.
#pragma once

#include "engine/engine.h"

class PH_Tutorial;

class SH_Training : public engine::Component {
public:
    static void Describe(engine::Schema<SH_Training>& schema);

private:
    void OnStart() override;
    void Update() override;
    void OnClick_Leave();

    engine::Ref<PH_Tutorial> walkthrough;
    /// The closing words and the button to leave, hidden until the walkthrough ends.
    engine::Ref<engine::Object> go_End;
};
