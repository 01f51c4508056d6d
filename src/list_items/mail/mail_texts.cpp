/*
 * Turns a mail's raw texts and times into displayable words from the text container. Ages and
 * remaining times share MailTimeText, so both are worded alike.
 */
#include "list_items/mail/mail_texts.h"

#include "core/clock.h"
#include "core/parse.h"
#include "data/client/text_container.h"

namespace {

constexpr int kTextExpired = 220137;
constexpr int kTextUnderAMinute = 220139;
constexpr int kTextHours = 220140;
constexpr int kTextDays = 220141;
constexpr int kTextMinutes = 220142;

}  // namespace

std::string MailText(const std::string& text, bool is_string) {
    // With is_string set, even 220137 comes back unchanged. Without it, the same text is looked up
    // as an id.
    const auto id = is_string ? std::nullopt : core::TryParse<int>(text);
    return id ? CiTextContainer::Get(*id) : text;
}

std::string MailTimeText(core::TimeSpan span) {
    // The first unit that reaches 1 wins and the rest is dropped: 26 hours give 1 day, 90 minutes
    // give 1 hour. Zero and negative spans fall through to the last text.
    if (span.Days() >= 1) return CiTextContainer::Format(kTextDays, span.Days());
    if (span.Hours() >= 1) return CiTextContainer::Format(kTextHours, span.Hours());
    if (span.Minutes() >= 1) return CiTextContainer::Format(kTextMinutes, span.Minutes());
    return CiTextContainer::Get(kTextUnderAMinute);
}

std::string MailAgeText(core::DateTime received) {
    return MailTimeText(core::Clock::Now() - received);
}

std::string MailExpiredText() { return CiTextContainer::Get(kTextExpired); }
