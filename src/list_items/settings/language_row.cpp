/*
 * Fills a language's row and, on a tap, asks the player to confirm the change. The object's name
 * doubles as the language code, so it must be set before a tap; tapping the current language does
 * nothing.
 */
#include "list_items/settings/language_row.h"

#include "app/options.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/ui_constants.h"

void IH_Language::Describe(engine::Schema<IH_Language>& schema) {
    FIELDS(lb_Lang, go_Highlight);
    HANDLERS(OnClick);
}
REGISTER_COMPONENT(IH_Language);

void IH_Language::SetLanguage(const std::string& lang) { lb_Lang->SetText(lang); }

void IH_Language::SetHighlight(bool active) {
    go_Highlight->SetActive(active);
    lb_Lang->SetColor(active ? QD::UI::MC_135_150_184_255 : QD::UI::MC_72_87_120_255);
}

void IH_Language::OnClick() {
    if (object().name == QD::OPTION::INFO::Language.Get()) return;
    NL_YN::Instance()->Show({NL_YN::Q_LANGUAGE_CHANGE, object().name});
}
