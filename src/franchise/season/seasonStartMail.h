// The mails a franchise season starts with: the user's players ranked for
// the coming entry draft and, at a college club, who arrived and who returns.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/development/draftClass.h"
#include "franchise/season/mailLine.h"

struct Franchise;

// At most two mails (the draft mail first), day -1, season `seasonYear`;
// empty without a player club. `ranking` is the coming draft's class in
// ranking order (empty without a draft).
std::vector<MailLine> SeasonStartMail(const Franchise& franchise, const std::vector<DraftProspect>& ranking,
                                      int32_t seasonYear);

// The season-start mails of the franchise's season year, once a year: empty
// when that year's were sent, else SeasonStartMail over the coming draft's
// class (empty while the draft league's table is not final) and the year is
// marked sent.
std::vector<MailLine> SeasonStartMailOnce(Franchise& franchise);
