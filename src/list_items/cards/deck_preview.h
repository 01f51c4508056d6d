// A card of another player's deck, on their profile. It is drawn and tapped like any card face.
#pragma once

#include "list_items/cards/card_face.h"

class IH_Deck : public IH_CardDS {};
