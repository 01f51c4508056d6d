/*
 * Keeps a vector of windows for each kind, with the top at the back, and activates or deactivates
 * windows as they enter or leave. Push tells the covered window Backward, and Pop tells the
 * uncovered one Forward. Lookups go through StackOf, which first drops destroyed windows.
 */
#include "ui/window_stack.h"

#include "ui/window.h"

namespace {

using Stack = std::vector<engine::Ref<NIWindow>>;

constexpr int kDepthPerWindow = 10;

/// Without the windows that have been destroyed.
Stack& StackOf(WindowKind type) {
    static std::map<WindowKind, Stack> container;
    Stack& stack = container[type];
    std::erase(stack, nullptr);
    return stack;
}

engine::Ref<NIWindow> TopAboveBottom(WindowKind type) {
    const auto top = NUStack::GetTop(type);
    return top && !top->isBottom ? top : nullptr;
}

// A bottom main window is held back, so Pop and PopAll stop there, but a bottom notice can still
// be popped.
engine::Ref<NIWindow> TopToClose(WindowKind type) {
    return type == WindowKind::MAIN ? TopAboveBottom(type) : NUStack::GetTop(type);
}

void MakeRoomForNotice(const NIWindow& notice) {
    while (const auto top = TopAboveBottom(WindowKind::NOTICE)) {
        // Equal depths count as covering. With 115 and 130 stacked, a new 120 pops 130 and stops
        // at 115.
        if (top->Depth() < notice.Depth()) break;
        NUStack::Pop(WindowKind::NOTICE);
    }
}

}  // namespace

void NUStack::Push(NIWindow& window) {
    const TYPE type = window.stackType;
    if (type == TYPE::NOTICE) {
        // Left in the system band by its last showing, it would be stacked over a notice that
        // still covers it, and which then could not be closed.
        window.SetNormalDlg();
        MakeRoomForNotice(window);
    } else if (type != TYPE::MAIN) {
        return;
    }

    if (GetTop(type).get() != &window) {
        std::erase(StackOf(type), engine::Ref<NIWindow>(window));
        const auto covered = GetTop(type);
        if (type == TYPE::MAIN) {
            const int below = covered ? covered->Depth() : 0;
            // The next multiple of ten above the covered window: 0 gives 10, and both 20 and 25
            // give 30.
            window.SetStackDepth((below / kDepthPerWindow + 1) * kDepthPerWindow);
        }
        if (covered) covered->Backward();
        StackOf(type).emplace_back(window);
    }
    window.object().SetActive(true);
}

bool NUStack::Pop() { return Pop(TYPE::NOTICE) || Pop(TYPE::MAIN); }

bool NUStack::Pop(TYPE type) {
    const auto window = TopToClose(type);
    if (!window) return false;
    StackOf(type).pop_back();
    window->SetStackDepth(0);
    window->object().SetActive(false);
    if (const auto uncovered = GetTop(type)) uncovered->Forward();
    return true;
}

void NUStack::PopAll() {
    for (const TYPE type : {TYPE::NOTICE, TYPE::MAIN}) {
        while (const auto top = TopToClose(type)) {
            top->Hide();
            // The first attempt may have closed only a panel within the window.
            if (GetTop(type) == top) top->Hide();
            // Hide is virtual and may leave the window on top, and then the loop would not end.
            // Only this kind is given up: main windows are still tried after a stuck notice.
            if (GetTop(type) == top) break;
        }
    }
}

bool NUStack::Escape() {
    for (const TYPE type : {TYPE::NOTICE, TYPE::MAIN}) {
        if (const auto top = TopToClose(type)) {
            top->Escape();
            return true;
        }
    }
    return false;
}

bool NUStack::IsBlocked() {
    // A notice decides alone, so one that does not block outweighs a blocking main window beneath
    // it.
    const auto top = GetTop(TYPE::NOTICE) ? GetTop(TYPE::NOTICE) : GetTop(TYPE::MAIN);
    return top && top->isBlockWindow;
}

engine::Ref<NIWindow> NUStack::GetTop(TYPE type) {
    const Stack& stack = StackOf(type);
    return stack.empty() ? nullptr : stack.back();
}

void NUStack::SetBottom(NIWindow& window) {
    if (std::ranges::count(StackOf(window.stackType), engine::Ref<NIWindow>(window)) > 0) return;
    Clear(window.stackType);
    Push(window);
}

void NUStack::Clear(TYPE type) {
    // The stack is emptied before the first window is deactivated, so code run by that finds no
    // top window of this kind.
    for (Stack cleared = std::exchange(StackOf(type), {}); !cleared.empty(); cleared.pop_back()) {
        cleared.back()->SetStackDepth(0);
        cleared.back()->object().SetActive(false);
    }
}

void NUStack::Clear() {
    Clear(TYPE::MAIN);
    Clear(TYPE::NOTICE);
}
