// What nearly every component needs of the engine. A source that describes a component also
// includes "engine/templates/schema.h".
#pragma once

#include "engine/math/curve.h"
#include "engine/objects/callback.h"
#include "engine/objects/object.h"
#include "engine/objects/time.h"
#include "engine/objects/world.h"
#include "engine/templates/template.h"
