// What the lessons on opening cubes have in common. Their cards come with the tutorial's own
// message, so they make up the replies that the screens expect.
#pragma once

#include "net/protocol/game/tutorial_messages.h"
#include "tutorial/scenario.h"

namespace TUTO {

class CubeLesson : public TBase {
public:
    void Exit() override;

protected:
    using Cards = NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>;

    static constexpr Vec2 kOpenAllButton{0, -777};

    /// Throws for an empty cube, whose result would never offer to open its cards.
    static Cards Required(const Cards& cards);
    /// Points at the result's skip button for as long as the cube's effect plays, until the
    /// result offers to open its cards or, for an empty cube, to close.
    static Routine OfferSkip(bool has_cards = true);
    /// Flips every card. The player closes the presentation of each new one.
    Routine OpenAll();
    /// Closes that many windows from the top, one a frame.
    static Routine Escape(int windows);
};

}  // namespace TUTO
