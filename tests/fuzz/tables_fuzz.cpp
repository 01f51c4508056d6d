// The texts of the table pack, read and linked as the game does once the pack is open: the
// client's records, the text table, the reference tables, the stages' scripts and maps.
#include "core/error.h"
#include "data/client/achievement_records.h"
#include "data/client/card_records.h"
#include "data/client/cubes.h"
#include "data/client/info_records.h"
#include "data/client/leagues.h"
#include "data/client/recipe_records.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "data/stage/map.h"
#include "data/table_pack.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

template <typename... Records>
void ClearRecords() {
    (CiContainer<Records>::Clear(), ...);
}

/// Everything that an earlier input filled, the maps too, so that each input is read as by a game
/// that has read nothing before, and a finding reproduces by itself.
void ForgetEarlierInputs() {
    PVPServer::ClearReferenceTables();
    CSingleton<PVPServer::CTableMap>::Instance().Clear();
    ClearRecords<DiClan, DiInfo, DiLoading, DiCard, DiUnit, DiQueen, DiSkill, DiAbility, DiCardInfo,
                 DiManufacture, DiChapter, DiStage, DiReward, DiStarReward, DiAchieve,
                 DiAchieveComplete>();
    CiTextContainer::Clear();
    CiCubeContainer::Clear();
    CiLeagueContainer::Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FileSet set = fuzz::SplitFiles({data, size}, "Card.ccs");
    ForgetEarlierInputs();
    try {
        CiTableLoader::ReadTexts(set.files);
        CiTableLoader::Link(set.files);
    } catch (const core::Error&) {
    }
    return 0;
}
