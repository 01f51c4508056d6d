// The engine's names that the whole toolkit uses.
#pragma once

#include "engine/math/curve.h"
#include "engine/objects/callback.h"
#include "engine/objects/object.h"
#include "toolkit/rect.h"

namespace toolkit {

using engine::Callback;
using engine::Color;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Schema;
using engine::Vec2;
using engine::Vec3;

}  // namespace toolkit
