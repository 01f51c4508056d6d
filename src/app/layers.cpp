/*
 * Registers a name for each of five layer numbers while static variables are initialised, so
 * nothing here needs calling.
 */
#include "app/layers.h"

#include "engine/objects/layers.h"

namespace {

[[maybe_unused]] const bool named = [] {
    engine::NameLayer(QD::kSystemUiLayer, "UI_System");
    engine::NameLayer(QD::kTutorialUiLayer, "UI_Tutorial");
    engine::NameLayer(QD::kUnitLayer, "Play_Unit");
    engine::NameLayer(QD::kProjectileLayer, "Play_Proj");
    engine::NameLayer(QD::kWarFogLayer, "WarFog");
    return true;
}();

}  // namespace
