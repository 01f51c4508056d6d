// Fills a label with the text of an id, and again after a change of language. A label that only
// ever shows one text does not need it: its own `id` follows the language.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
}

class NULocalize : public engine::Component {
public:
    int key = 0;
    /// Found on its own object when it is not set.
    engine::Ref<toolkit::Label> targetLbl;

    void OnChangeLanguage();

    static void Describe(engine::Schema<NULocalize>& schema);

private:
    void OnEnable() override;
};
