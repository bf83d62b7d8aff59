// What a day changed in who dresses at the user's club, told in the mailbox:
// a photograph of the club before the day's repairs, and the mail of the
// players who left or joined the main squad and why, and of the hurt
// players who are healthy again but stay scratched.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/season/mailLine.h"

struct Franchise;

// The club as the day found it, after the day's injuries.
struct LineupPhoto {
    std::set<uint64_t> dressed;              // main skaters and goalies
    std::set<uint64_t> onClub;               // every player of the club
    std::map<uint64_t, int32_t> hurtDays;    // players out, by days out
    std::map<uint64_t, std::string> labels;  // "NAME (POS)" of every player of the club
};

LineupPhoto TakeLineupPhoto(const FranchiseRoster& club);

// At most one mail of the main squad's changes ("LINEUP CHANGED", then one
// item a player: who went out and why, then who came in, from where and
// why), then one mail for each player healed today who is not dressed. The
// why of each line is the cause `moves` gives for the player, as the step
// that moved him told it (the last move of a player counts). Players who
// left the club have mails of their own and are only named as the player
// whose place someone took. Nothing when nothing of the sort happened.
std::vector<MailLine> LineupMail(const LineupPhoto& before, const std::vector<LineupMove>& moves,
                                 const FranchiseRoster& after, int32_t day, int32_t seasonYear);

// The user's club photographed, with a fresh account of its lineup moves:
// the steps that move one of its players in or out from here on tell why.
LineupPhoto WatchUserLineup(Franchise& franchise);
// LineupMail of the user's club against that photograph, with the causes told
// since; the account is emptied.
std::vector<MailLine> UserLineupMail(const LineupPhoto& before, Franchise& franchise, int32_t day,
                                     int32_t seasonYear);
