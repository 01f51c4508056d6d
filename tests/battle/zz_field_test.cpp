/*
 * Plays matches in which both sides hold the id of each card that is not an ability, once for each
 * pair of two enhance values and three seeds, and prints the highest unit count either team
 * reached next to the size of the largest JSON snapshot, with no expectation on the numbers.
 */
#include "benchmarks/armies.h"
#include "net/packet/json_form.h"
#include "tests/battle/sample_battle.h"

namespace {
using namespace sample;
TEST(ZZField, Heaviest) {
    LoadTables();
    Side all;
    for (const auto& [id, card] : CSingleton<CTableCard>::Instance().dicCard())
        if (card->m_CardType != CARD_TYPE::ABILITY) all.cards.push_back(id);
    for (const uint8_t enhance : {uint8_t{0}, uint8_t{5}}) {
        all.enhance = enhance;
        all.level = 50;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            Match match({.mode = GAME_MODE::PVP,
                         .blue = all,
                         .red = all,
                         .seed = seed,
                         .pause_milliseconds = 100});
            MakeQueensImmortal(match.Room());
            int most[2] = {0, 0};
            size_t biggest = 0;
            for (int tick = 0; tick < 3000 && !match.battle->HasEnded(); ++tick) {
                match.TickWithPlayer();
                match.inbox.Take();
                most[0] = std::max(most[0], match.Room().m_TeamBlue.GetUnitCount());
                most[1] = std::max(most[1], match.Room().m_TeamRed.GetUnitCount());
                // Snapshots are measured at ticks 99, 199 and so on up to 2999, thirty at most,
                // while unit counts are taken on each tick. A peak in size between two samples
                // does not show.
                if (tick % 100 == 99) {
                    biggest = std::max(biggest,
                                       NetworkLib::ToJsonString(*match.battle->Snapshot()).size());
                }
            }
            printf("enhance %d seed %d: most units blue %d red %d, snapshot %zu bytes\n", enhance,
                   (int)seed, most[0], most[1], biggest);
        }
    }
}
}  // namespace
