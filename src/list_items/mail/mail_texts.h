// The words and times of a mail, as its row and its dialog show them.
#pragma once

#include <string>

#include "core/date_time.h"

/// The server's own mail holds text ids, unless `is_string`. What is no number is shown as it is.
std::string MailText(const std::string& text, bool is_string);
/// In its largest unit only.
std::string MailTimeText(core::TimeSpan span);
std::string MailAgeText(core::DateTime received);
std::string MailExpiredText();
