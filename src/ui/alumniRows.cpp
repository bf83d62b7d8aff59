// The alumni rows and where each former player is now.
#include "ui/alumniRows.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/playerLocation.h"
#include "franchise/season/seasonCalendar.h"

namespace ui {

namespace {

// Walks the list and stops at the first hit. Key and name must both agree, so a retiree who shares
// only one of them with the record doesn't count.
bool RetiredAmong(const std::vector<RetiredPlayer>& list, uint64_t key, const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const RetiredPlayer& r) { return r.key == key && r.name == name; });
}

// Tries the active players first and the retired lists second, so a player found in both is shown
// where he plays. When neither lookup hits, the default status NotFound is what comes back.
AlumniNow WhereNow(const Franchise& franchise, const AlumniRecord& record) {
    AlumniNow now;
    std::string club;
    if (LocateByKeyAndName(franchise, record.key, record.name, club)) {
        // A player who was found but has no club is in the free-agent pool, so the empty string is
        // a result here and not a failure.
        now.status = club.empty() ? AlumniNow::FreeAgent : AlumniNow::OnClub;
        now.club = club;
        return now;
    }
    // A record with key 0 or no name would equal a retiree entry just as blank, so it skips the
    // retired lists and stays NotFound.
    if (record.key != 0 && !record.name.empty() &&
        (RetiredAmong(franchise.roster.retired, record.key, record.name) ||
         RetiredAmong(franchise.retiredPlayers, record.key, record.name)))
        now.status = AlumniNow::Retired;
    return now;
}

}  // namespace

const char* AlumniReasonText(int32_t reason) {
    switch (static_cast<AlumniReason>(reason)) {
        case AlumniReason::Graduated: return "GRADUATED";
        case AlumniReason::AgedOut: return "AGED OUT";
        case AlumniReason::Traded: return "TRADED";
        case AlumniReason::SignedAway: return "SIGNED AWAY";
        case AlumniReason::LoanEnded: return "LOAN ENDED";
        default: return "MOVED ON";
    }
}

std::vector<AlumniRow> AlumniRowsFor(const Franchise& franchise, const AlumniNowText& now) {
    // Pointers are sorted instead of copies of the records. They stay valid because the franchise
    // is const here and its alumni list isn't touched before the rows are built.
    std::vector<const AlumniRecord*> order;
    order.reserve(franchise.alumni.size());
    for (const AlumniRecord& record : franchise.alumni) order.push_back(&record);
    // Filed as season 3 Bo, season 4 Cy, season 4 Al, the order becomes Al, Cy, Bo. Records equal
    // in both season and name keep their filing order.
    std::stable_sort(order.begin(), order.end(), [](const AlumniRecord* a, const AlumniRecord* b) {
        if (a->season != b->season) return a->season > b->season;
        return a->name < b->name;
    });

    std::vector<AlumniRow> rows;
    rows.reserve(order.size());
    for (const AlumniRecord* record : order) {
        AlumniRow row;
        row.key = record->key;
        row.seasonLabel = FormatSeasonYears(record->season);
        row.name = record->name;
        row.formerClub = franchise.playerTeam;
        row.reason = static_cast<int32_t>(record->reason);
        row.reasonText = AlumniReasonText(row.reason);
        row.position = record->position;
        const AlumniNow where = WhereNow(franchise, *record);
        // Calling an empty std::function throws, so the test is what makes the text optional.
        if (now) row.nowText = now(where);
        if (where.status == AlumniNow::OnClub) row.nowClub = where.club;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace ui
