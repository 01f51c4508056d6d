/*
 * Shows and hides the input-blocking overlay, and turns its spinner a little on each fixed step.
 */
#include "ui/wait_indicator.h"

#include "engine/templates/schema.h"

void NUWait::Describe(engine::Schema<NUWait>& schema) { FIELDS(spinTarget, angularVelocity); }
REGISTER_COMPONENT(NUWait);

void NUWait::Show(bool silent) {
    spinTarget->SetActive(!silent);
    object().SetActive(true);
}

void NUWait::Hide() {
    if (!maintenance) object().SetActive(false);
}

void NUWait::FixedUpdate() {
    const auto turn = engine::Euler({0, 0, engine::Time::kFixedStep * angularVelocity});
    // Normalising on every step keeps rounding errors from building up in the rotation.
    spinTarget->SetLocalRotation(glm::normalize(spinTarget->LocalRotation() * turn));
}
