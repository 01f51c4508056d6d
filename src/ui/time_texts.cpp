/*
 * Words a span of time by its largest unit that is not zero. Remaining and elapsed times step down
 * from days to seconds, and the first unit of at least 1 picks the pattern, which also gets the
 * next smaller unit: 1 day and 3 hours passes 1 and 3.
 */
#include "ui/time_texts.h"

#include "ui/text_builder.h"

namespace QD::UI {
namespace {

constexpr int kTextOnline = 200152;
constexpr int kTextAgoDays = 220115, kTextAgoHours = 220114, kTextAgoMinutes = 220113,
              kTextAgoSeconds = 220139;
constexpr int kTextLeftDays = 220206, kTextLeftHours = 220207, kTextLeftMinutes = 220208,
              kTextLeftSeconds = 220209;

}  // namespace

std::string MinutesAndSeconds(core::TimeSpan time) {
    return SB::Make("{0:00}:{1:00}", time.Minutes(), time.Seconds());
}

std::string GetConnectMsg(bool isConnect, core::TimeSpan elapsedTime) {
    if (isConnect) return CiTextContainer::Get(kTextOnline);
    // Both units are tested because a day and five minutes has an hours part of 0.
    if (elapsedTime.Days() >= 1 || elapsedTime.Hours() >= 1) return GetAgoTimeMsg(elapsedTime);
    return SB::Make(kTextAgoMinutes, elapsedTime.Minutes());
}

std::string GetRemainTimeMsg(core::TimeSpan deltaTime) {
    // A deadline already past counts as zero and reads as 0 seconds.
    const core::TimeSpan left = std::max(deltaTime, {});
    if (left.Days() >= 1) return SB::Make(kTextLeftDays, left.Days(), left.Hours());
    if (left.Hours() >= 1) return SB::Make(kTextLeftHours, left.Hours(), left.Minutes());
    if (left.Minutes() >= 1) return SB::Make(kTextLeftMinutes, left.Minutes(), left.Seconds());
    return SB::Make(kTextLeftSeconds, left.Seconds());
}

std::string GetAgoTimeMsg(core::TimeSpan ago) {
    if (ago.Days() >= 1) return SB::Make(kTextAgoDays, ago.Days(), ago.Hours());
    if (ago.Hours() >= 1) return SB::Make(kTextAgoHours, ago.Hours(), ago.Minutes());
    if (ago.Minutes() >= 1) return SB::Make(kTextAgoMinutes, ago.Minutes(), ago.Seconds());
    return SB::Make(kTextAgoSeconds, ago.Seconds());
}

}  // namespace QD::UI
