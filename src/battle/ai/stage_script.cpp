/*
 * Turns a stage's sheet into a flat list of commands and plays that list against the clock. While
 * loading, `parse_record_row` makes one command of a row, and rows between a Repeat_Begin and its
 * Repeat_End gather in the block on top of `makeList`. Closing a block writes its copies into the
 * block around it, or into `commandList` when no other is open, with work and card plays counted
 * first. `Start` then resets the cursor and the clock, and each `Run` goes on from the cursor
 * until it meets a command that is not due yet.
 */
#include "battle/ai/stage_script.h"

#include <algorithm>

#include "battle/ai/script_commands.h"
#include "battle/team/team.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "data/table/table_text.h"

namespace PVPServer {
namespace {

using Type = CRefAICommand::AICommandType;

/// What a command costs each time that it is written into the script, in the units of
/// `core::WorkBudget`: its place in the list.
constexpr uint64_t kCommandWork = sizeof(std::shared_ptr<const CRefAICommand>);
/// What listing a card of a command costs, once for each command however often it repeats.
constexpr uint64_t kListedCardWork = 32;

/// Saturates rather than wraps, for blocks nested in blocks.
uint64_t Times(uint64_t count, uint64_t each) {
    // Testing by division finds the overflow before the multiplication makes it. A count of 0 is
    // sorted out first, since it cannot be divided by.
    return count != 0 && each > UINT64_MAX / count ? UINT64_MAX : count * each;
}
uint64_t Plus(uint64_t a, uint64_t b) { return b > UINT64_MAX - a ? UINT64_MAX : a + b; }

/// Room for `more` commands at the end, made once rather than at each doubling as a repeat's copies
/// are appended; and still at least doubled, so that many small repeats do not move it each time.
void MakeRoom(CTablePVEAI::Commands& commands, size_t more) {
    const size_t needed = commands.size() + more;
    // With 100 commands in room for 128, 40 more need 140, and 256 are reserved.
    if (needed > commands.capacity()) commands.reserve(std::max(needed, 2 * commands.capacity()));
}

std::shared_ptr<CRefAICommand> MakeCommand(Type type) {
    switch (type) {
        case Type::HiddenCard: return std::make_shared<CRefAICard>();
        case Type::Spawn_Unit: return std::make_shared<CRefAIUnit>();
        case Type::Use_Skill: return std::make_shared<CRefAISkill>();
        case Type::Delay_Until: return std::make_shared<CRefAIDelay>();
        case Type::Set_UserHQStats: return std::make_shared<CRefAIHQStat>();
        case Type::Pause: return std::make_shared<CRefAIPause>();
        case Type::Resume: return std::make_shared<CRefAIResume>();
        default: return nullptr;
    }
}

}  // namespace

void CTablePVEAI::LoadFile(const std::string& _fileName, std::string_view _sheetName) {
    // Reading only appends, so without this a second load would add its commands to those of the
    // first and count both against `kMostPlays`.
    Clear();
    CTableLoader::LoadFile(_fileName, _sheetName);
}

CTablePVEAI::Sheets::Sheets(std::vector<std::vector<std::string>> sheets)
    : sheets_(std::move(sheets)) {
    // The map points at elements of `sheets_`, so that vector must not change from here on. Sheets
    // that share a name are kept under it together, in order.
    for (const auto& records : sheets_) named_[std::string(SheetName(records))].push_back(&records);
}

const std::vector<const std::vector<std::string>*>& CTablePVEAI::Sheets::Named(
    std::string_view name) const {
    // A name that no sheet has still needs a list to refer to, one that outlives the call.
    static const std::vector<const std::vector<std::string>*> none;
    const auto found = named_.find(name);
    return found == named_.end() ? none : found->second;
}

void CTablePVEAI::GiveMeSheets(const Sheets& sheets, std::string_view _sheetName) {
    m_strTableName = _sheetName;
    if (m_strTableName != "All") return ReadScript(sheets.Named(_sheetName));
    // As `GiveMeBytes` reads every sheet for that name.
    for (const auto& records : sheets.All()) parse_record(records);
}

void CTablePVEAI::Parser_Card(std::string_view _buffer) {
    const Sheets sheets(SplitSheets(_buffer));
    ReadScript(sheets.Named(m_strTableName));
}

void CTablePVEAI::ReadScript(const std::vector<const std::vector<std::string>*>& sheets) {
    for (const auto* records : sheets) parse_record(*records);
    // Checked after the last sheet, so a block may run on from one sheet into the next of the same
    // name. A block still open here is dropped with all that was written into it, inner blocks
    // included.
    if (!makeList.empty())
        core::LogError("Script {}: a Repeat_Begin is never closed", m_strTableName);
    makeList.clear();
}

void CTablePVEAI::parse_record_row(const TableRow& _rawData, const std::string&) {
    const auto type = static_cast<Type>(_rawData["type"].As<uint8_t>());
    if (type == Type::Repeat_Begin) {
        makeList.push_back({{}, _rawData["count"]});
    } else if (type == Type::Repeat_End) {
        CloseBlock();
    } else if (const auto command = MakeCommand(type)) {
        // Filled before it is added, because `addMakeList` asks the command at once for its plays.
        // A row whose type makes no command is passed over.
        command->SetRawData(_rawData);
        addMakeList(command);
    }
}

void CTablePVEAI::addMakeList(std::shared_ptr<const CRefAICommand> _command) {
    if (makeList.empty()) {
        core::ChargeWork(kCommandWork);
        CountPlays(_command->MostPlays());
        return Append(std::move(_command));
    }
    Block& block = makeList.back();
    // Inside a block nothing is charged or checked yet: the repeat count applies to the whole
    // block, so `CloseBlock` does both.
    block.plays = Plus(block.plays, _command->MostPlays());
    block.commands.push_back(std::move(_command));
}

void CTablePVEAI::CloseBlock() {
    if (makeList.empty()) {
        core::LogError("Script {}: a Repeat_End has no Repeat_Begin", m_strTableName);
        return;
    }
    const Block block = std::move(makeList.back());
    makeList.pop_back();
    // Blocks nest, so that a few rows could ask for billions of commands and card plays: they are
    // counted before they are written out.
    core::ChargeWork(Times(block.count, Times(block.commands.size(), kCommandWork)));
    // Three commands repeated 4 times put 12 into the outer block, and if that repeats 5 times, 60
    // into `commandList`; the plays multiply alike. With a count of 0 the block leaves nothing,
    // and its cards are not listed.
    const uint64_t plays = Times(block.count, block.plays);
    if (!makeList.empty()) {
        Block& outer = makeList.back();
        outer.plays = Plus(outer.plays, plays);
        MakeRoom(outer.commands, block.count * block.commands.size());
        for (int round = 0; round < block.count; ++round) {
            // Copies the pointers only: every round shares the same command objects, which is why
            // they are held as const.
            outer.commands.insert(outer.commands.end(), block.commands.begin(),
                                  block.commands.end());
        }
        return;
    }
    CountPlays(plays);
    MakeRoom(commandList, block.count * block.commands.size());
    for (int round = 0; round < block.count; ++round) {
        for (const auto& command : block.commands) Append(command);
    }
}

void CTablePVEAI::CountPlays(uint64_t more) {
    // `plays` never exceeds `kMostPlays`, so the subtraction cannot wrap, whereas adding a
    // saturated `more` could. At 65,000 plays, 535 more just fit and 536 throw.
    if (more > kMostPlays - plays) {
        throw core::ParseError(fmt::format("the script {} asks for more than {} card plays",
                                           m_strTableName, kMostPlays));
    }
    plays += more;
}

void CTablePVEAI::Append(std::shared_ptr<const CRefAICommand> command) {
    // The address can stand for the command, because `commandList` keeps the command alive. A
    // command with 3 cards is charged 96 units at its first copy and nothing at later ones.
    if (listedCommands.insert(command.get()).second) {
        if (const auto* card_command = dynamic_cast<const CRefAICard*>(command.get())) {
            core::ChargeWork(card_command->refIds.size() * kListedCardWork);
            for (const auto& candidate : card_command->refIds) {
                if (listedCards.insert(candidate.refID).second) cardList.push_back(candidate.refID);
            }
        }
    }
    commandList.push_back(std::move(command));
}

void CTablePVEAI::Start() {
    cursor = 0;
    lastTick = core::Clock::TickCount();
    isPaused = false;
}

void CTablePVEAI::Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) {
    CSkill& effects = TeamRed.m_Skill;
    if (isPaused || effects.m_SkillOutOfControl.IsActivate() ||
        effects.m_SkillResourceBlockade.IsActivate())
        return;
    for (; cursor < commandList.size(); ++cursor) {
        const CRefAICommand& command = *commandList[cursor];
        // The cursor stays on a command that is not due, so the next call asks it again. Commands
        // that are due follow each other within one call.
        if (!command.NeedActive(core::Clock::TickCount() - lastTick, TeamRed, TeamBlue)) return;
        command.Run(ConRed, TeamRed, TeamBlue);
        lastTick = core::Clock::TickCount();
    }
}

void CTablePVEAI::Pause() {
    if (isPaused) return;
    pauseDelta = core::Clock::TickCount() - lastTick;
    isPaused = true;
}

void CTablePVEAI::Resume() {
    if (!isPaused) return;
    // Moves the start of the delay forward. If the last command ended at 5,000 and the pause came
    // at 5,300, resuming at 9,000 sets 8,700, so 300 ticks still count as passed.
    lastTick = core::Clock::TickCount() - pauseDelta;
    isPaused = false;
}

}  // namespace PVPServer
