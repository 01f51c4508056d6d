// One row of the settings screen's language list. Its object is named for its language code.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
}

class IH_Language : public engine::Component {
public:
    /// The caption.
    void SetLanguage(const std::string& lang);
    void SetHighlight(bool active);
    void OnClick();

    static void Describe(engine::Schema<IH_Language>& schema);

private:
    engine::Ref<toolkit::Label> lb_Lang;
    engine::Ref<engine::Object> go_Highlight;
};
