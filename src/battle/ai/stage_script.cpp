#include "battle/ai/stage_script.h"

#include <algorithm>

#include "battle/ai/script_commands.h"
#include "battle/team/team.h"
#include "core/log.h"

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

void CTablePVEAI::Parser_Card(std::string_view _buffer) {
    CTableLoader::Parser_Card(_buffer);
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
