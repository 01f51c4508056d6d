// Weak stand-ins that let the handlers link until these classes have bodies.
#include "core/log.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "ui/popups/nickname_popup.h"

// Sends each of these calls to NOT_BUILT unless a strong definition of the same function is linked
// in, which the linker then takes without a duplicate symbol error. The signatures have to match
// exactly for that to work.
[[gnu::weak]] void NUNotice::Refresh(Type) { NOT_BUILT(); }
[[gnu::weak]] void NUNotice::SetAlarmTimer(Type, core::DateTime) { NOT_BUILT(); }
[[gnu::weak]] void NP_Top::RefreshAllNotice() { NOT_BUILT(); }
[[gnu::weak]] void LH_Main::Backward() { NOT_BUILT(); }
[[gnu::weak]] void LH_Main::Forward() { NOT_BUILT(); }
[[gnu::weak]] void LH_Main::OnCreate() { NOT_BUILT(); }
[[gnu::weak]] void LH_Main::RefreshAllNotice() { NOT_BUILT(); }
[[gnu::weak]] void LH_Main::SetMonthlyPkgInfo(bool, int, int) { NOT_BUILT(); }
[[gnu::weak]] void NL_Nick::Show(const Args&) { NOT_BUILT(); }
[[gnu::weak]] void NL_Nick::Hide(const Args&) { NOT_BUILT(); }
