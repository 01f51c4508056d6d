/*
 * Makes sure that a control's object has a collider after its template is read.
 */
#include "toolkit/touch/control.h"

#include "engine/templates/schema.h"
#include "toolkit/touch/collider.h"

namespace toolkit {

void Control::Describe(Schema<Control>& schema) { schema.AfterReading(&Control::EnsureCollider); }

void Control::EnsureCollider() { Collider::Ensure(object()); }

}  // namespace toolkit
