// The script that plays the red side of a stage: one sheet of commands, run in order, once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/seeded_hash.h"
#include "data/table/table_loader.h"

namespace BattleServer {
class CTeam;
}

namespace PVPServer {

class CConnection;
class CRefAICommand;

/// Repeat blocks are written out while the sheet is read.
class CTablePVEAI : public CTableLoader {
public:
    /// The most card plays that a script may ask of a battle, repeats written out: as many as one
    /// command may play at once. Each makes a unit or casts a skill, for the battle and for the
    /// player's view of it, and all may fall due in one tick. A script that asks for more fails
    /// the load.
    static constexpr uint64_t kMostPlays = 65'535;
    using Commands = std::vector<std::shared_ptr<const CRefAICommand>>;

    /// The sheets of one text, each once, as `LoadFile` and `GiveMeBytes` find them by name.
    class Sheets {
    public:
        explicit Sheets(std::vector<std::vector<std::string>> sheets);
        /// In the text's order.
        const std::vector<const std::vector<std::string>*>& Named(std::string_view name) const;
        const std::vector<std::vector<std::string>>& All() const { return sheets_; }

    private:
        std::vector<std::vector<std::string>> sheets_;
        std::map<std::string, std::vector<const std::vector<std::string>*>, std::less<>> named_;
    };

    void LoadFile(const std::string& _fileName, std::string_view _sheetName);
    /// Like `GiveMeBytes`, from a text that is split already, so that the stages that share one
    /// text read it once.
    void GiveMeSheets(const Sheets& sheets, std::string_view _sheetName);
    void Clear() { *this = {}; }
    /// The same commands with a cursor of its own, so that battles can run side by side.
    std::shared_ptr<CTablePVEAI> Clone() const { return std::make_shared<CTablePVEAI>(*this); }

    /// Every card that the script names, once each, in the order of their first use. It is
    /// gathered while the script is read.
    const std::vector<int>& GetTotalCardList() const { return cardList; }

    void Start();
    /// Runs the commands that are due. Each one's delay counts from the end of the one before.
    void Run(CConnection& ConRed, BattleServer::CTeam& TeamRed, BattleServer::CTeam& TeamBlue);
    /// Paused time does not count towards a delay.
    void Pause();
    void Resume();

    Commands commandList;

private:
    struct Block {
        Commands commands;
        uint16_t count = 0;
        /// The most cards that the commands play, written out once.
        uint64_t plays = 0;
    };

    void Parser_Card(std::string_view _buffer) override;
    void ReadScript(const std::vector<const std::vector<std::string>*>& sheets);
    void parse_record_row(const TableRow& _rawData, const std::string& strSheet) override;
    void addMakeList(std::shared_ptr<const CRefAICommand> _command);
    void CloseBlock();
    /// Adds to `commandList`, and the command's cards to `cardList`.
    void Append(std::shared_ptr<const CRefAICommand> command);
    /// Throws once the script asks for more than `kMostPlays`.
    void CountPlays(uint64_t more);

    size_t cursor = 0;
    /// The tick count at which the last command ended.
    uint32_t lastTick = 0;
    /// How much of the present delay had passed when the pause began.
    uint32_t pauseDelta = 0;
    bool isPaused = false;
    /// The repeat blocks that are open, the innermost last.
    std::vector<Block> makeList;
    /// The most cards that the commands of `commandList` play, which a battle may be asked for
    /// in one tick, since their delays may all be 0.
    uint64_t plays = 0;
    std::vector<int> cardList;
    /// A repeat writes out the same commands many times; their cards are listed once.
    std::unordered_set<const CRefAICommand*> listedCommands;
    std::unordered_set<int, core::SeededHash<int>> listedCards;
};

}  // namespace PVPServer
