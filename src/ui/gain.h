// How something that the player has just received is shown: its icon, its frame and a sentence.
#pragma once

#include <optional>
#include <string>

/// Each factory gives nothing for what it does not know, and logs a missing table record.
struct Gain {
    static std::optional<Gain> OfCard(int ref_id, int count);
    static std::optional<Gain> OfItem(int ref_id, int count);
    static std::optional<Gain> OfGoods(int goods_type, int amount);
    /// The particles of a decomposed card of that grade.
    static std::optional<Gain> OfParticles(int grade, int count);

    std::string icon, frame, message;
    int count = 0;
    /// A card's; otherwise 0.
    int grade = 0;
};
