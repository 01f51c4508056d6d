// The developers' view of the newest lines of the game's own log, over every window. Only a
// developer service state makes it, when the platform login starts; a live game has none.
#pragma once

#include <set>

#include "core/log.h"
#include "engine/engine.h"
#include "ui/prebuilt.h"

namespace toolkit {
class Label;
class ScrollView;
class Table;
}  // namespace toolkit

class TEMP_LogViewer : public engine::Component, public Prebuilt<TEMP_LogViewer> {
public:
    /// The lines that it keeps and shows.
    static constexpr size_t kNewestLines = 100;

    /// Makes the viewer from its template under the interface root, unless there is one already.
    /// Outside developer mode it makes nothing.
    static void Create();

    /// Hides the lines, or shows them again; the button stays.
    void OnClick_Toggle();
    bool IsShown() const;

    static void Describe(engine::Schema<TEMP_LogViewer>& schema);

private:
    void OnCreate() override;
    void Update() override;
    /// Puts the kept lines in the rows, and keeps the newest in view unless the player has
    /// scrolled away from them.
    void Refresh();
    toolkit::Label& Row(size_t index);
    /// A tap on a row shows its line whole, or cut again.
    void ToggleWhole(size_t row);

    core::LogCapture log_{kNewestLines};
    /// What the rows show, as `LogCapture::Written` counted it.
    size_t shown_ = 0;
    float refreshed_at_ = 0;
    /// The count, as `LogCapture::Written` counts lines, of the line in the first row.
    size_t first_shown_ = 0;
    /// The lines shown whole, by that count.
    std::set<size_t> whole_;

    engine::Ref<engine::Object> go_Lines;
    engine::Ref<toolkit::ScrollView> sv_Lines;
    engine::Ref<toolkit::Table> tb_Lines;
    engine::Ref<toolkit::Label> it_Line;
    std::vector<engine::Ref<toolkit::Label>> rows_;
};
