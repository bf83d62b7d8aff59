// The mailbox's account of a day's changes to the user's lineup.
#include "franchise/season/lineupMail.h"

#include <utility>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// Compares two states of a club, before and after a day's lineup steps, and words the difference
// as mail. Where reduces a roster to one entry a player, both for the photograph and for the later
// state. The two states alone decide who is mentioned; the recorded moves only supply reasons. For
// the user's club, WatchUserLineup must therefore run before the steps that record moves, and
// UserLineupMail after them, since the first empties the franchise's move list and the second
// consumes it.
struct Seen {
    std::string label;  // "NAME (POS)"
    Squad squad = Squad::Main;
    int32_t daysOut = 0;
    const char* place = "FORWARD";  // the kind of place he dresses in
};

// A template because skaters and goalies are different types that both carry player.name. The
// position may be empty, which drops the brackets, but not null, as its first character is read.
template <class Entry>
std::string LabelOf(const Entry& entry, const char* position) {
    std::string label = MailUpper(entry.player.name);
    if (*position != '\0') label += std::string(" (") + position + ")";
    return label;
}

// emplace keeps the first entry of a key, so a player found in two squads counts for the one
// earlier in kSquadOrder. The map's key order also becomes the order of the mail's lines.
std::map<uint64_t, Seen> Where(const FranchiseRoster& club) {
    std::map<uint64_t, Seen> seen;
    for (Squad squad : kSquadOrder) {
        for (const FranchisePlayer& p : SkatersOf(club, squad))
            seen.emplace(p.player.key, Seen{LabelOf(p, SkaterPositionLabel(p.player.role)), squad, p.injury.daysLeft,
                                            IsDefenceman(p) ? "DEFENCE" : "FORWARD"});
        for (const FranchiseGoalie& g : GoaliesOf(club, squad))
            seen.emplace(g.player.key,
                         Seen{LabelOf(g, GoaliePositionLabel()), squad, g.injury.daysLeft, "GOALTENDER"});
    }
    return seen;
}

std::string Days(int32_t days) { return std::to_string(days) + (days == 1 ? " DAY" : " DAYS"); }

// The last move the steps told of the player in that direction; null when none did.
const LineupMove* MoveOf(const std::vector<LineupMove>& moves, uint64_t key, bool in) {
    // The search runs on after a match, so a later move replaces an earlier one. The result points
    // into `moves` and is valid only while that vector is unchanged.
    const LineupMove* found = nullptr;
    for (const LineupMove& move : moves)
        if (move.playerKey == key && move.in == in) found = &move;
    return found;
}

// A player released during the day is found only in the photograph, and one who joined during the
// day only in `now`, so both are asked before the nameless fallback.
std::string PlaceLabel(const LineupPhoto& before, const std::map<uint64_t, Seen>& now, uint64_t key) {
    if (const auto it = before.labels.find(key); it != before.labels.end()) return it->second;
    if (const auto it = now.find(key); it != now.end()) return it->second.label;
    return "A PLAYER";
}

// Why he came in, as the step that brought him in told it.
std::string InReason(const LineupMove& move, const LineupPhoto& before, const std::map<uint64_t, Seen>& now,
                     const Seen& where) {
    switch (move.cause) {
        case LineupCause::CoversInjured:
        case LineupCause::HealthyAgain: return ", IN PLACE OF " + PlaceLabel(before, now, move.place);
        case LineupCause::ReplacesGone: return ", IN PLACE OF " + PlaceLabel(before, now, move.place) + ", RELEASED";
        case LineupCause::EmptyPlace: return std::string(", TO FILL AN EMPTY ") + where.place + " PLACE";
        // No place is named here; for a claim, LineupMail has already written where the player
        // came from.
        case LineupCause::WaiverClaim:
        case LineupCause::Injured: break;
    }
    return {};
}

// A player back in the place his cover kept, the cover dressed again the
// same day for a player hurt that day: on the day's balance the healed
// player came in for the hurt one.
LineupMove NetMove(const LineupMove& move, const std::vector<LineupMove>& moves, const std::map<uint64_t, Seen>& now) {
    // Example: A is healthy and takes his place back from B, then B is dressed again to cover the
    // hurt C. B is still in the main squad, so "in place of B" would be untrue; the copy names C
    // instead. The cause stays HealthyAgain.
    if (move.cause != LineupCause::HealthyAgain) return move;
    const auto cover = now.find(move.place);
    if (cover == now.end() || cover->second.squad != Squad::Main) return move;
    const LineupMove* again = MoveOf(moves, move.place, true);
    if (again == nullptr || again->cause != LineupCause::CoversInjured) return move;
    LineupMove net = move;
    net.place = again->place;
    return net;
}

}  // namespace

LineupPhoto TakeLineupPhoto(const FranchiseRoster& club) {
    LineupPhoto photo;
    for (const auto& [key, where] : Where(club)) {
        photo.onClub.insert(key);
        photo.labels.emplace(key, where.label);
        if (where.squad == Squad::Main) photo.dressed.insert(key);
        // Only players with days left get an entry, so LineupMail can take the mere presence of a
        // key as having been hurt.
        if (where.daysOut > 0) photo.hurtDays[key] = where.daysOut;
    }
    return photo;
}

std::vector<MailLine> LineupMail(const LineupPhoto& before, const std::vector<LineupMove>& moves,
                                 const FranchiseRoster& after, int32_t day, int32_t seasonYear) {
    const std::map<uint64_t, Seen> now = Where(after);
    std::vector<std::string> outs, ins, healed;
    int hurt = 0;
    for (uint64_t key : before.dressed) {
        const auto it = now.find(key);
        // Players who left the club or are still in the main squad are passed over, so someone
        // moved out and back in on the same day gives no line.
        if (it == now.end() || it->second.squad == Squad::Main) continue;
        const Seen& where = it->second;
        const LineupMove* move = MoveOf(moves, key, false);
        // Either sign is enough: a recorded injury, or days left on the roster even if the move
        // has another cause or none was recorded.
        if ((move != nullptr && move->cause == LineupCause::Injured) || where.daysOut > 0) {
            ++hurt;
            outs.push_back("OUT: " + where.label + " - INJURED, " + Days(where.daysOut));
        } else {
            outs.push_back("OUT: " + where.label + " - TO THE " +
                           (where.squad == Squad::Farm ? "FARM" : "SCRATCHED LIST"));
        }
    }
    for (const auto& [key, where] : now) {
        if (where.squad == Squad::Main) {
            if (before.dressed.count(key) != 0) continue;
            const LineupMove* move = MoveOf(moves, key, true);
            std::string line = "IN: " + where.label;
            if (move != nullptr && move->cause == LineupCause::WaiverClaim)
                line += " - CLAIMED OFF WAIVERS";
            else if (move != nullptr && move->cause == LineupCause::HealthyAgain)
                line += " - HEALTHY AGAIN";
            else
                line += before.onClub.count(key) != 0 ? " - FROM THE RESERVES" : " - NEW TO THE CLUB";
            // The reason is appended to the origin, as in "- HEALTHY AGAIN, IN PLACE OF ...".
            // Without a recorded move the line ends at the origin.
            if (move != nullptr) line += InReason(NetMove(*move, moves, now), before, now, where);
            ins.push_back(std::move(line));
        } else if (where.daysOut <= 0 && before.hurtDays.count(key) != 0) {
            // Reached only outside the main squad, so a healed player who is dressed gets no
            // separate mail.
            healed.push_back(where.label);
        }
    }

    std::vector<MailLine> mail;
    if (!outs.empty() || !ins.empty()) {
        MailLine m;
        m.day = day;
        m.season = seasonYear;
        m.text = "LINEUP CHANGED";
        if (hurt > 0) m.text += " - " + std::to_string(hurt) + " OUT INJURED";
        m.items = std::move(outs);
        m.items.insert(m.items.end(), ins.begin(), ins.end());
        mail.push_back(std::move(m));
    }
    for (const std::string& label : healed) {
        MailLine m;
        m.day = day;
        m.season = seasonYear;
        m.text = label + " IS HEALTHY AGAIN";
        m.items = {"THEY STAY OUT OF THE LINEUP UNTIL YOU DRESS THEM."};
        mail.push_back(std::move(m));
    }
    return mail;
}

LineupPhoto WatchUserLineup(Franchise& franchise) {
    // Without this, moves left from earlier would pass as the reasons for today's changes.
    franchise.lineupMoves.clear();
    return TakeLineupPhoto(franchise.roster);
}

std::vector<MailLine> UserLineupMail(const LineupPhoto& before, Franchise& franchise, int32_t day,
                                     int32_t seasonYear) {
    // The exchange empties the franchise's list before LineupMail runs. The temporary it returns
    // lives until the whole expression ends, so the pointers MoveOf takes into it stay valid. A
    // second call would find no causes.
    return LineupMail(before, std::exchange(franchise.lineupMoves, {}), franchise.roster, day, seasonYear);
}
