// Keeps the shown windows in order, with one stack for each kind of window.
#pragma once

#include "core/named_enum.h"
#include "engine/objects/ref.h"

class NIWindow;

/// Main windows get their depths when they are pushed. Notices keep those of their layout, and are
/// served first. The other two kinds are never stacked.
NAMED_ENUM(WindowKind, int, MAIN = 10, NOTICE = 100, TUTORIAL = 200, OVERLAY = 300);

class NUStack {
public:
    using TYPE = WindowKind;

    /// A window that is stacked already moves to the top. A notice closes those that would cover
    /// it.
    static void Push(NIWindow& window);
    /// Deactivates the top notice, or else the top main window. False when there is none.
    static bool Pop();
    static bool Pop(TYPE type);
    /// Hides every notice, and every main window above the bottom one.
    static void PopAll();

    /// Gives the back key to the top window. False when there is none to take it.
    static bool Escape();
    static bool IsBlocked();
    static engine::Ref<NIWindow> GetTop(TYPE type);

    /// Makes the window the only one on its stack, unless it is on it already.
    static void SetBottom(NIWindow& window);
    /// Deactivates and forgets windows without telling them.
    static void Clear(TYPE type);
    static void Clear();
};
