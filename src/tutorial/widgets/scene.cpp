/*
 * Describes the holder's references to the engine, all as optional, so a layout may leave some
 * widgets out.
 */
#include "tutorial/widgets/scene.h"

#include "engine/templates/schema.h"
#include "tutorial/widgets/widgets.h"

void TU_Scene::Describe(engine::Schema<TU_Scene>& schema) {
    OPTIONAL_FIELDS(ib_Clear, ib_Tint, ib_Focus, tb_Character, tb_Explain, tx_Center, tx_LeftSide);
    OPTIONAL_FIELDS(bt_Next, ao_Circle, ao_Screen, to_Spot, iobList, fxs);
}
REGISTER_COMPONENT(TU_Scene);
