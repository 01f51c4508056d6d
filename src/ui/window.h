// The base of every screen, dialog and popup: an inactive object with a root panel, which is shown
// by pushing it on the window stack.
#pragma once

#include "engine/engine.h"
#include "ui/args.h"
#include "ui/prebuilt.h"
#include "ui/window_stack.h"

class NIWindow : public engine::Component {
public:
    // An override of these two calls the base.
    virtual void Show(const Args& args = {});
    /// Does nothing unless the window is the top of its stack.
    virtual void Hide(const Args& args = {});

    /// Refreshes a shown window with new data.
    virtual void Reveal(const Args& = {}) {}
    virtual void SetValue(const Args& = {}) {}
    /// Another window is about to cover this one.
    virtual void Backward() {}
    /// This window is on top again.
    virtual void Forward() {}
    /// The back key.
    virtual void Escape() { Hide(); }

    /// Lifts a popup that is laid out at depths 110 to 199 above everything else, and back.
    virtual void SetSystemDlg();
    virtual void SetNormalDlg();

    bool IsShown() const { return object().IsActiveInHierarchy(); }
    /// The root panel's.
    int Depth() const;

    /// Any window's layout may name the handler "Close", which hides it.
    static void Describe(engine::Schema<NIWindow>& schema);

    NUStack::TYPE stackType = NUStack::TYPE::MAIN;
    /// Neither the back key nor another window removes it.
    bool isBottom = false;
    /// While it is on top, input counts as blocked.
    bool isBlockWindow = false;

protected:
    virtual void OnWindowDestroyed() {}

private:
    friend class NUStack;

    void OnDestroy() final { OnWindowDestroyed(); }
    void Close() { Hide(); }

    void ShiftPanels(int depths);
    /// Puts the panels that far above their places in the layout.
    void SetStackDepth(int depth);

    int stack_depth_ = 0;
};

/// A window of which there is one: `class LH_Shop : public Window<LH_Shop>`, `LH_Shop::Instance()`.
template <typename T>
class Window : public NIWindow, public Prebuilt<T> {};

/// The base of a scene's root component.
class NIRoot : public engine::Component {
public:
    /// Below the first active scene root, inactive objects included.
    template <typename T>
    static T* FindObject() {
        const NIRoot* root = engine::World::FindFirst<NIRoot>();
        return root ? root->object().GetInChildren<T>(engine::Include::Inactive) : nullptr;
    }
};
