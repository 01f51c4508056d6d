#include "app/developer/log_viewer.h"

#include "app/config.h"
#include "app/game_manager.h"
#include "core/error.h"
#include "core/text.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "toolkit/controls/button.h"
#include "toolkit/layout/grid.h"
#include "toolkit/layout/scroll_view.h"
#include "toolkit/widgets/label.h"

namespace {

constexpr char kTemplate[] = "shell/log_viewer";
/// Lines come many a frame; the rows follow them this often, in seconds.
constexpr float kRefreshSeconds = 0.25f;
/// Of a line, in UTF-16 units, so that a line of a whole message takes a few rows, not a screen.
/// A tap on a cut line shows it whole, up to the longer bound, past which only the log file has it.
constexpr int kLongestShownLine = 240;
constexpr int kLongestWholeLine = 8'000;
constexpr std::string_view kCutMark = " …";
/// Nearer the end than this, the view follows the newest lines.
constexpr float kFollowingProgress = 0.98f;

engine::Color ColorOf(core::LogLevel level) {
    switch (level) {
        case core::LogLevel::Debug: return engine::Color::Rgb(0x88A8D8);
        case core::LogLevel::Info: return engine::Color::Rgb(0xDFEDFF);
        case core::LogLevel::Warning: return engine::Color::Rgb(0xFFD662);
        case core::LogLevel::Error: return engine::Color::Rgb(0xFF6C6C);
    }
    return engine::Color::Rgb(0xDFEDFF);
}

}  // namespace

void TEMP_LogViewer::Describe(engine::Schema<TEMP_LogViewer>& schema) {
    FIELDS(go_Lines, sv_Lines, tb_Lines, it_Line);
    HANDLERS(OnClick_Toggle);
}
REGISTER_COMPONENT(TEMP_LogViewer);

void TEMP_LogViewer::Create() {
    if (!QD::Config::CHEATER() || !MeGM::Instance() || Instance()) return;
    try {
        engine::Instantiate(kTemplate, MeGM::Instance()->go_UIRoot.get());
    } catch (const core::Error& error) {
        core::LogError("[Error] : {}", error.what());
    }
}

void TEMP_LogViewer::OnCreate() {
    it_Line->object().SetActive(false);
    go_Lines->SetActive(false);
}

bool TEMP_LogViewer::IsShown() const { return go_Lines->IsActiveInHierarchy(); }

void TEMP_LogViewer::OnClick_Toggle() {
    go_Lines->SetActive(!go_Lines->IsActive());
    if (IsShown()) Refresh();
}

void TEMP_LogViewer::Update() {
    if (!IsShown() || log_.Written() == shown_) return;
    if (engine::Time::Unscaled() < refreshed_at_ + kRefreshSeconds) return;
    Refresh();
}

toolkit::Label& TEMP_LogViewer::Row(size_t index) {
    while (rows_.size() <= index) {
        engine::Object& row = it_Line->object().Clone(&tb_Lines->object());
        row.SetActive(true);
        const size_t made = rows_.size();
        row.Get<toolkit::Button>()->on_click = [this, made] { ToggleWhole(made); };
        rows_.emplace_back(row.Get<toolkit::Label>());
    }
    return *rows_[index];
}

void TEMP_LogViewer::ToggleWhole(size_t row) {
    const size_t line = first_shown_ + row;
    if (!whole_.erase(line)) whole_.insert(line);
    Refresh();
}

void TEMP_LogViewer::Refresh() {
    const bool fits = sv_Lines->ContentBounds().Size().y <= sv_Lines->GetPanel().View().Size().y;
    const bool following = shown_ == 0 || fits || sv_Lines->Progress() >= kFollowingProgress;
    shown_ = log_.Written();
    refreshed_at_ = engine::Time::Unscaled();
    const std::vector<core::LogCapture::Entry> lines = log_.Entries();
    const size_t first = first_shown_ = shown_ - lines.size();
    // Lines that the viewer no longer keeps are shown whole no more.
    std::erase_if(whole_, [&](size_t line) { return line < first; });
    for (size_t i = 0; i < lines.size(); ++i) {
        toolkit::Label& row = Row(i);
        const auto& [level, text] = lines[i];
        const int longest = whole_.contains(first + i) ? kLongestWholeLine : kLongestShownLine;
        std::string shown = core::TextPrefix(text, longest);
        if (shown.size() < text.size()) shown += kCutMark;
        row.SetText(shown);
        row.SetColor(ColorOf(level));
    }
    tb_Lines->Reposition();
    if (following) sv_Lines->SetProgress(1);
}
