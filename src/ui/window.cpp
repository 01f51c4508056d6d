/*
 * Shows and hides windows through NUStack and moves their panels in depth. The stack calls
 * SetStackDepth to place a window, while SetSystemDlg and SetNormalDlg move a popup between bands.
 * Each move ends in ShiftPanels with a relative amount.
 */
#include "ui/window.h"

#include "app/constants.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/panel.h"

namespace {

// The depths at which popups are laid out.
constexpr int kNormalBandStart = 110;
constexpr int kNormalBandEnd = 199;
constexpr int kSystemBandStart = 400;

int LowestDepth(const NIWindow& window) {
    const auto panels = toolkit::Panel::AllUnder(window.object());
    // 0 lies outside both bands, so a window without panels is never moved between them.
    return panels.empty() ? 0 : std::ranges::min(panels, {}, &toolkit::Panel::Depth)->Depth();
}

}  // namespace

void NIWindow::Describe(engine::Schema<NIWindow>& schema) {
    FIELDS(stackType, isBottom, isBlockWindow);
    HANDLERS(Close);
}

void NIWindow::Show(const Args&) { NUStack::Push(*this); }

void NIWindow::Hide(const Args&) {
    if (NUStack::GetTop(stackType).get() == this) NUStack::Pop(stackType);
}

void NIWindow::SetSystemDlg() {
    const int lowest = LowestDepth(*this);
    if (lowest >= kNormalBandStart && lowest <= kNormalBandEnd) {
        ShiftPanels(QD::CONST::SystemDlgAddDepth);
    }
}

void NIWindow::SetNormalDlg() {
    if (LowestDepth(*this) >= kSystemBandStart) ShiftPanels(-QD::CONST::SystemDlgAddDepth);
}

int NIWindow::Depth() const {
    const auto* root = object().Get<toolkit::Panel>();
    return root ? root->Depth() : stack_depth_;
}

void NIWindow::ShiftPanels(int depths) { toolkit::Panel::ShiftAll(object(), depths); }

// Only the difference is applied: going from 20 to 10 shifts by -10, and repeating a depth shifts
// by 0.
void NIWindow::SetStackDepth(int depth) { ShiftPanels(depth - std::exchange(stack_depth_, depth)); }
