// The three decks and the collection.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Deck : public Window<LH_Deck> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
