/*
 * Registers the component; its behaviour is inherited from the card face.
 */
#include "list_items/cards/deck_preview.h"

#include "engine/templates/schema.h"

REGISTER_COMPONENT(IH_Deck);
