// A card's picture in the frame of its grade.
#pragma once

#include "app/game_manager.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "toolkit/widgets/sprite.h"
#include "ui/display_values.h"

inline void ShowCardIcon(toolkit::Sprite& icon, toolkit::Sprite& frame,
                         const std::shared_ptr<DiCard>& card) {
    const auto info = CiContainer<DiInfo>::Get(card->refID);
    MeGM::SetIcon(icon, info ? info->iconName : "", card);
    frame.SetName(QD::UI::GetSpriteNameByCardGrade(card->grade));
}

/// Gives the card's record, or null, with nothing changed, when the tables lack the card or its
/// icon.
inline std::shared_ptr<DiCard> TryShowCardIcon(toolkit::Sprite& icon, toolkit::Sprite& frame,
                                               int card_id) {
    const auto card = CiContainer<DiCard>::Get(card_id);
    if (!card || !CiContainer<DiInfo>::Get(card_id)) return nullptr;
    ShowCardIcon(icon, frame, card);
    return card;
}

inline void ShowEmptyCardIcon(toolkit::Sprite& icon, toolkit::Sprite& frame) {
    MeGM::SetIcon(icon);
    frame.SetName(QD::UI::IT_EmptyCard);
}
