#include "app/loading_screen.h"

#include "core/log.h"
#include "data/client/info_records.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/controls/progress_bar.h"
#include "toolkit/widgets/label.h"

void NUScreen::Describe(engine::Schema<NUScreen>& schema) {
    FIELDS(go_Common, lb_TipTitle, lb_TipExplain, sb_Progress, lb_Percent);
}
REGISTER_COMPONENT(NUScreen);

void NUScreen::Init() {
    SetProgress(0);
    sb_Progress->SetAlpha(0);
    go_Common->SetActive(false);
}

engine::Routine NUScreen::ShowTip() {
    Init();
    sb_Progress->SetAlpha(1);
    object().SetActive(true);
    co_await engine::NextFrame();

    if (const auto tip = CiContainer<DiLoading>::GetRandomItem()) {
        lb_TipTitle->SetText(CiTextContainer::Get(tip->tipTitleID));
        lb_TipExplain->SetText(CiTextContainer::Get(tip->tipExplainID));
        NOT_BUILT();  // the tip's picture; and this screen's versus and challenge faces
    }
    go_Common->SetActive(true);
}

float NUScreen::Progress() const { return sb_Progress->Value(); }

void NUScreen::SetProgress(float progress) {
    sb_Progress->SetValue(progress);
    lb_Percent->SetText(core::Format("{0}%", core::RoundToInt(Progress() * 100)));
}
