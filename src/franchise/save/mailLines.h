// The mailbox's letters in the franchise save text: one "fmail" line a
// letter, day, season, summary flag, headline, then its detail lines, texts
// escaped. The line is ours: readers of earlier builds pass over a key they
// do not know, and a save without these lines reads with no letters.
#pragma once

#include <string>
#include <string_view>

#include "franchise/season/mailLine.h"

void AppendMailLine(std::string& out, const MailLine& mail);
// Day, season and flag must be strict ints, and the headline's field must
// follow them; any number of detail lines may come after it. The letter is
// written only on success.
bool ParseMailLine(std::string_view value, MailLine& mail);
