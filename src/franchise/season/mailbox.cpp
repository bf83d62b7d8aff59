// Mailbox lines rebuilt from the transaction log.
#include "franchise/season/mailbox.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "franchise/season/dayNews.h"

namespace {

std::string ClubLabel(const ClubNameFn& clubName, const std::string& club) {
    return MailUpper(clubName ? clubName(club) : club);
}

bool Graduated(const std::vector<AlumniRecord>* alumni, const Transaction& t) {
    if (alumni == nullptr) return false;
    return std::any_of(alumni->begin(), alumni->end(), [&](const AlumniRecord& a) {
        return a.reason == AlumniReason::Graduated && a.key == t.playerKey && a.name == t.playerName &&
               (a.season == 0 || a.season == t.seasonYear || t.seasonYear == 0);
    });
}

bool SignsAway(const Transaction& later, const Transaction& release, const std::string& userClub) {
    const bool signing = later.type == TransactionType::Signing || later.type == TransactionType::FreeAgent ||
                         later.type == TransactionType::Transfer;
    return signing && later.playerKey == release.playerKey && later.playerName == release.playerName &&
           !later.toClub.empty() && later.toClub != userClub;
}

// The contract that ran out is no release of a restricted player whom the
// club keeps (a matched offer sheet, the qualifying offer) on that day or
// later. The archive lists a day's moves newest first, so the list's order
// is not asked.
bool KeptByTheClub(const std::vector<Transaction>& transactions, const Transaction& release,
                   const std::string& userClub) {
    return std::any_of(transactions.begin(), transactions.end(), [&](const Transaction& t) {
        const bool kept = t.notes == kMatchedOfferSheetNote || t.notes == kQualifyingReturnNote;
        return t.type == TransactionType::FreeAgent && kept && t.toClub == userClub &&
               t.playerKey == release.playerKey && t.playerName == release.playerName &&
               std::make_pair(t.seasonYear, t.day) >= std::make_pair(release.seasonYear, release.day);
    });
}

MailLine InjuryExemptMail(const Transaction& t, int32_t date) {
    MailLine mail;
    mail.day = date;
    mail.season = t.seasonYear;
    mail.text = MailUpper(t.position) + " " + MailUpper(t.playerName) + " IS INJURED FOR 14+ DAYS";
    mail.items.push_back(mail.text + ". THEIR CONTRACT IS EXEMPT FROM THE TEAM'S SALARY LIMIT FOR " + t.notes +
                         " DAYS");
    return mail;
}

// The news of one day's group of the user's trades and waiver claims.
void AppendGroupNews(const std::vector<Transaction>& group, int32_t date, const std::string& userClub,
                     const ClubNameFn& clubName, const ContractTextFn& contract, std::vector<MailLine>& out) {
    for (const NewsItem& item : DayNewsItems(group, {}, userClub, clubName)) {
        MailLine mail;
        mail.day = date;
        mail.text = item.text;
        if (item.index >= 0 && static_cast<size_t>(item.index) < group.size()) {
            const Transaction& t = group[static_cast<size_t>(item.index)];
            if (t.type == TransactionType::WaiverClaim) {
                mail.items.push_back(MailPlayerLine(t, clubName, contract));
            } else if (t.type == TransactionType::Trade && t.tradeId >= 1) {
                std::vector<std::string> details;
                bool picksLogged = false;
                for (const Transaction& part : group) {
                    if (part.type != TransactionType::Trade || part.tradeId != t.tradeId) continue;
                    mail.items.push_back(MailPlayerLine(part, clubName, contract));
                    picksLogged = picksLogged || part.playerKey == 0;
                    if (!part.notes.empty() && std::find(details.begin(), details.end(), part.notes) == details.end())
                        details.push_back(part.notes);
                }
                // A trade whose picks have lines of their own is told whole by
                // its move lines; the players' notes would name each pick a
                // second time, once as given and once as got. A trade logged
                // before picks had lines names them only in its notes.
                if (!picksLogged)
                    for (const std::string& detail : details) mail.items.push_back(MailUpper(detail));
            }
        }
        out.push_back(std::move(mail));
    }
}

MailLine DeadlineSummary(const std::vector<Transaction>& transactions, int32_t seasonYear, int32_t deadlineDay,
                         const ClubNameFn& clubName) {
    std::map<int32_t, const Transaction*> trades;  // ascending trade id, first transaction of each
    for (const Transaction& t : transactions) {
        if (t.type != TransactionType::Trade || t.tradeId < 1 || t.day != deadlineDay) continue;
        if (seasonYear != 0 && t.seasonYear != seasonYear) continue;
        trades.emplace(t.tradeId, &t);
    }
    MailLine mail;
    mail.day = deadlineDay;
    mail.season = seasonYear;
    mail.summary = true;
    if (trades.empty()) {
        mail.text = "TRADE DEADLINE - A QUIET DAY";
    } else {
        mail.text = "TRADE DEADLINE - " + std::to_string(trades.size()) + (trades.size() == 1 ? " DEAL" : " DEALS");
        for (const auto& [id, first] : trades)
            mail.items.push_back(ClubLabel(clubName, first->fromClub) + " AND " + ClubLabel(clubName, first->toClub));
    }
    return mail;
}

}  // namespace

std::vector<MailLine> MailboxLines(const std::vector<Transaction>& transactions, const std::string& userClub,
                                   const ClubNameFn& clubName, int32_t seasonYear,
                                   const std::vector<MailLine>& storedMails, int32_t deadlineDay,
                                   const ContractTextFn& contract, int32_t lastDay,
                                   const std::vector<AlumniRecord>* alumni) {
    std::set<int32_t> clubTrades;
    for (const Transaction& t : transactions)
        if (t.type == TransactionType::Trade && t.tradeId >= 1 && (t.fromClub == userClub || t.toClub == userClub))
            clubTrades.insert(t.tradeId);

    // The year end stamps its moves with the finished season's last game
    // day, so that day's moves open the next season's mailbox. A finished
    // season shorter than the new one ended before the new one's last day:
    // its latest move is on that last day. (Without moves of that season
    // the day selects nothing either way.)
    int32_t latest = INT32_MIN;
    for (const Transaction& t : transactions)
        if (t.seasonYear == seasonYear - 1) latest = std::max(latest, t.day);
    const int32_t leadInDay = std::min(lastDay, latest);

    std::vector<MailLine> direct;
    std::map<int32_t, std::vector<Transaction>> groups;  // by mail date
    for (size_t i = 0; i < transactions.size(); ++i) {
        const Transaction& t = transactions[i];
        const bool ledIn = t.seasonYear == seasonYear - 1 && t.day >= leadInDay;
        const bool selected = seasonYear == 0 || t.seasonYear == seasonYear || ledIn;
        if (!selected) continue;
        const int32_t date = ledIn || t.day > lastDay ? -1 : t.day;
        if (t.type == TransactionType::InjuryExempt) {
            if (t.toClub == userClub) direct.push_back(InjuryExemptMail(t, date));
            continue;
        }
        if (t.type == TransactionType::Trade) {
            if (clubTrades.count(t.tradeId) != 0) groups[date].push_back(t);
            continue;
        }
        if (t.type == TransactionType::WaiverClaim) {
            if (t.fromClub == userClub || t.toClub == userClub) groups[date].push_back(t);
            continue;
        }
        if (UsersRelease(t, userClub) && KeptByTheClub(transactions, t, userClub)) continue;
        MailLine mail;
        if (!ClubMoveMail(t, userClub, clubName, contract, mail, Graduated(alumni, t))) continue;
        if (UsersRelease(t, userClub)) {
            for (size_t j = i + 1; j < transactions.size(); ++j) {
                if (!SignsAway(transactions[j], t, userClub)) continue;
                mail.items.push_back(MailUpper(t.playerName) + " HAS SIGNED WITH " +
                                     ClubLabel(clubName, transactions[j].toClub));
                break;
            }
        }
        mail.day = date;
        mail.season = 0;
        mail.summary = false;
        direct.push_back(std::move(mail));
    }

    std::vector<MailLine> lines;
    for (const auto& [date, group] : groups) AppendGroupNews(group, date, userClub, clubName, contract, lines);
    for (MailLine& mail : direct) lines.push_back(std::move(mail));
    for (const MailLine& mail : storedMails)
        if (seasonYear == 0 || mail.season == seasonYear) lines.push_back(mail);
    if (deadlineDay >= 0) lines.push_back(DeadlineSummary(transactions, seasonYear, deadlineDay, clubName));

    std::stable_sort(lines.begin(), lines.end(), [](const MailLine& a, const MailLine& b) {
        if (a.day != b.day) return a.day < b.day;
        return a.summary && !b.summary;
    });
    return lines;
}
