// The mailbox's account of a day's changes to the user's lineup.
#include "franchise/season/lineupMail.h"

#include <string>

#include "franchise/rosterWalk.h"

namespace {

struct Seen {
    std::string label;  // "NAME (POS)"
    Squad squad = Squad::Main;
    int32_t daysOut = 0;
};

template <class Entry>
std::string LabelOf(const Entry& entry, const char* position) {
    std::string label = MailUpper(entry.player.name);
    if (*position != '\0') label += std::string(" (") + position + ")";
    return label;
}

std::map<uint64_t, Seen> Where(const FranchiseRoster& club) {
    std::map<uint64_t, Seen> seen;
    for (Squad squad : kSquadOrder) {
        for (const FranchisePlayer& p : SkatersOf(club, squad))
            seen.emplace(p.player.key, Seen{LabelOf(p, SkaterPositionLabel(p.player.role)), squad, p.injury.daysLeft});
        for (const FranchiseGoalie& g : GoaliesOf(club, squad))
            seen.emplace(g.player.key, Seen{LabelOf(g, GoaliePositionLabel()), squad, g.injury.daysLeft});
    }
    return seen;
}

std::string Days(int32_t days) { return std::to_string(days) + (days == 1 ? " DAY" : " DAYS"); }

}  // namespace

LineupPhoto TakeLineupPhoto(const FranchiseRoster& club) {
    LineupPhoto photo;
    for (const auto& [key, where] : Where(club)) {
        photo.onClub.insert(key);
        if (where.squad == Squad::Main) photo.dressed.insert(key);
        if (where.daysOut > 0) photo.hurtDays[key] = where.daysOut;
    }
    return photo;
}

std::vector<MailLine> LineupMail(const LineupPhoto& before, const FranchiseRoster& after, int32_t day,
                                 int32_t seasonYear) {
    const std::map<uint64_t, Seen> now = Where(after);
    std::vector<std::string> outs, ins, healed;
    int hurt = 0;
    for (uint64_t key : before.dressed) {
        const auto it = now.find(key);
        if (it == now.end() || it->second.squad == Squad::Main) continue;
        if (it->second.daysOut > 0) {
            ++hurt;
            outs.push_back("OUT: " + it->second.label + " - INJURED, " + Days(it->second.daysOut));
        } else {
            outs.push_back("OUT: " + it->second.label + " - TO THE " +
                           (it->second.squad == Squad::Farm ? "FARM" : "SCRATCHED LIST"));
        }
    }
    for (const auto& [key, where] : now) {
        if (where.squad == Squad::Main) {
            if (before.dressed.count(key) != 0) continue;
            ins.push_back("IN: " + where.label +
                          (before.onClub.count(key) != 0 ? " - FROM THE RESERVES" : " - NEW TO THE CLUB"));
        } else if (where.daysOut <= 0 && before.hurtDays.count(key) != 0) {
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
