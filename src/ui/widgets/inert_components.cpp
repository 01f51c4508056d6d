// Components that a layout may carry, and that do nothing.
#include "engine/engine.h"
#include "engine/templates/schema.h"

class NUArrow : public engine::Component {};
REGISTER_COMPONENT(NUArrow);

class NUCircularItem : public engine::Component {};
REGISTER_COMPONENT(NUCircularItem);

class NUCircularView : public engine::Component {};
REGISTER_COMPONENT(NUCircularView);

class NUPlaySE : public engine::Component {};
REGISTER_COMPONENT(NUPlaySE);
