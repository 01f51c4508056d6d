// Asks whether to run auto battles on a stage that has no drops left today.
#pragma once

#include "net/packet/object_id.h"
#include "ui/window.h"

namespace toolkit {
class Toggle;
}

class LH_DlgCheckYN : public Window<LH_DlgCheckYN> {
public:
    /// Takes the stage record's id and the number of runs. A player who has opted out is not asked.
    void Show(const Args& args = {}) override;
    void OnClick_OK();
    void OnClick_Close();

    static void Describe(engine::Schema<LH_DlgCheckYN>& schema);

private:
    void SendRequest() const;

    /// "Do not ask again".
    engine::Ref<toolkit::Toggle> tg_State;
    ObjectId ChapterOID;
    int16_t AutoCount = 0;
};
