/*
 * Hands the text table to the label class during static initialisation, and writes looked-up text
 * into a label.
 */
#include "ui/widgets/localize.h"

#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"

[[maybe_unused]] static const bool labels_read_the_text_table =
    toolkit::Label::SetTextSource(CiTextContainer::Get);

void NULocalize::Describe(engine::Schema<NULocalize>& schema) {
    FIELDS(key);
    OPTIONAL_FIELDS(targetLbl);
    schema.Shorthand("key");
}
REGISTER_COMPONENT(NULocalize);

void NULocalize::OnEnable() {
    // A label already held, found earlier or set by the layout, is not written on enabling.
    if (!targetLbl) OnChangeLanguage();
}

void NULocalize::OnChangeLanguage() {
    if (!targetLbl) targetLbl = object().Get<toolkit::Label>();
    if (targetLbl) targetLbl->SetText(CiTextContainer::Get(key));
}
