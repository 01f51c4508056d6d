/*
 * Shows a message by activating its own object and hides it again once its time has run out.
 */
#include "battle_hud/global_notice.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"

void GH_GlobalNotice::Describe(engine::Schema<GH_GlobalNotice>& schema) { FIELDS(lb_Msg); }
REGISTER_COMPONENT(GH_GlobalNotice);

void GH_GlobalNotice::Show(const std::string& msg, float duration, int new_priority) {
    // The priority counts only while a message is showing. A new one of equal priority replaces
    // it, and a hidden banner accepts any.
    if (object().IsActive() && new_priority < priority) return;
    priority = new_priority;
    lb_Msg->SetText(msg);
    endTime = duration > 0 ? engine::Time::Unscaled() + duration : 0;
    object().SetActive(true);
}

void GH_GlobalNotice::Hide() {
    endTime = 0;
    object().SetActive(false);
}

void GH_GlobalNotice::Update() {
    if (endTime > 0 && engine::Time::Unscaled() > endTime) Hide();
}
