/*
 * Fills a stage from its row and ties it to the chapter whose `sheetID` equals field 0.
 */
#include "data/client/stage_records.h"

#include "core/text.h"
#include "net/define/constants.h"

void DiStage::SetRawData(const RecordFields& values) {
    values.Read(1, refID, nameID);
    values.ReadPair(3, clearType, clearValue);
    // Fewer than three types throw; further ones are ignored.
    const auto types = values.List(4, starTypes.size());
    for (size_t i = 0; i < starTypes.size(); ++i)
        starTypes[i] = values.Convert<uint16_t>(4, types[i]);
    // Commas separate the record's fields, so a comma inside a value is written as a substitute
    // and restored here.
    starValues = core::Split(
        core::Replace(values.Text(5), NetDefine::Const::ConvertedFieldSplitter, ","), "|");
    values.Read(6, aiID, mapName, cost, rewardID, nameIdx, explainIdx, summaryIdx, tipIdx,
                requireCards, stageType);

    enemyList.clear();
    const auto chapters = CiContainer<DiChapter>::GetValues();
    const auto chapter = std::ranges::find(chapters, values.Text(0), &DiChapter::sheetID);
    // Without a matching chapter the parent is null, not an error.
    parent = chapter == chapters.end() ? nullptr : *chapter;
}
