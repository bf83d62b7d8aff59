// What a day changed in who dresses at the user's club, told in the mailbox:
// a photograph of the club before the day's repairs, and the mail of the
// players who left or joined the main squad and why, and of the hurt
// players who are healthy again but stay scratched.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/season/mailLine.h"

// The club as the day found it, after the day's injuries.
struct LineupPhoto {
    std::set<uint64_t> dressed;            // main skaters and goalies
    std::set<uint64_t> onClub;             // every player of the club
    std::map<uint64_t, int32_t> hurtDays;  // players out, by days out
};

LineupPhoto TakeLineupPhoto(const FranchiseRoster& club);

// At most one mail of the main squad's changes ("LINEUP CHANGED", then one
// item a player: who went out and why, then who came in and from where), then
// one mail for each player healed today who is not dressed. Players who left
// the club have mails of their own and are not named here. Nothing when
// nothing of the sort happened.
std::vector<MailLine> LineupMail(const LineupPhoto& before, const FranchiseRoster& after, int32_t day,
                                 int32_t seasonYear);
