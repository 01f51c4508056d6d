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
    Clear();
    CTableLoader::LoadFile(_fileName, _sheetName);
}

CTablePVEAI::Sheets::Sheets(std::vector<std::vector<std::string>> sheets)
    : sheets_(std::move(sheets)) {
    for (const auto& records : sheets_) named_[std::string(SheetName(records))].push_back(&records);
}

const std::vector<const std::vector<std::string>*>& CTablePVEAI::Sheets::Named(
    std::string_view name) const {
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
        command->SetRawData(_rawData);
        addMakeList(command);
    }
}

void CTablePVEAI::addMakeList(std::shared_ptr<const CRefAICommand> _command) {
    (makeList.empty() ? commandList : makeList.back().commands).push_back(std::move(_command));
}

void CTablePVEAI::CloseBlock() {
    if (makeList.empty()) {
        core::LogError("Script {}: a Repeat_End has no Repeat_Begin", m_strTableName);
        return;
    }
    const Block block = std::move(makeList.back());
    makeList.pop_back();
    // Blocks nest, so that a few rows could ask for billions of commands: they are counted
    // before they are written out.
    core::ChargeWork(uint64_t{block.count} * block.commands.size() *
                     sizeof(decltype(block.commands)::value_type));
    for (int round = 0; round < block.count; ++round) {
        for (const auto& command : block.commands) addMakeList(command);
    }
}

std::vector<int> CTablePVEAI::GetTotalCardList() const {
    std::vector<int> cards;
    for (const auto& command : commandList) {
        const auto* card_command = dynamic_cast<const CRefAICard*>(command.get());
        if (!card_command) continue;
        for (const auto& candidate : card_command->refIds) {
            if (std::ranges::count(cards, candidate.refID) == 0) cards.push_back(candidate.refID);
        }
    }
    return cards;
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
    lastTick = core::Clock::TickCount() - pauseDelta;
    isPaused = false;
}

}  // namespace PVPServer
