// Mail texts of moves, letters and loan requests.
#include "franchise/season/mailTexts.h"

#include "engine/utf8Text.h"
#include "franchise/development/loans.h"
#include "franchise/franchiseRecords.h"
#include "league/leagueRules.h"

namespace {

// Turns single transactions and loan requests into headlines and detail lines. ClubMoveMail does
// most of the work: it works out on which side of the move the user's club stands, switches on the
// move's type, and puts the mail together from the label, letter, player-line and contract
// helpers, adding a reason at the end where the notes hold one. Club names and contract terms come
// through callables that may be empty; the club's id is then shown instead, and the contract part
// is left out.
std::string ClubLabel(const ClubNameFn& clubName, const std::string& club) {
    return MailUpper(clubName ? clubName(club) : club);
}

std::string PlayerLabel(const Transaction& t) {
    std::string label = MailUpper(t.playerName);
    if (!t.position.empty()) label += " (" + MailUpper(t.position) + ")";
    return label;
}

// The moves whose notes hold the reason the game made them (the notes of a
// trade, a compensation pick or an injury exemption say something else).
bool HasReason(TransactionType type) {
    return type == TransactionType::Signing || type == TransactionType::FreeAgent || type == TransactionType::CallUp ||
           type == TransactionType::SendDown || type == TransactionType::Loan || type == TransactionType::Release;
}

// The entry with which a club keeps its own restricted player: its headline
// says how, so its note is no further reason.
bool KeptByItsClub(const Transaction& t) {
    // The two notes work as markers compared as whole text. If their wording changed, entries
    // holding the old text would be treated as ordinary signings.
    return t.type == TransactionType::FreeAgent &&
           (t.notes == kMatchedOfferSheetNote || t.notes == kQualifyingReturnNote);
}

std::string ContractText(const ContractTextFn& contract, const Transaction& t) {
    return contract ? contract(t) : std::string();
}

}  // namespace

std::string AbbrevFirstName(const std::string& name) {
    const size_t blank = name.find(' ');
    // A leading blank would otherwise become the initial: " Berg" would turn into " . Berg".
    if (blank == std::string::npos || blank == 0) return name;
    // The initial is measured in bytes of its UTF-8 character, so a first letter of two bytes is
    // not cut in half. Only the first blank splits the name: "Anna van Berg" becomes "A. van
    // Berg".
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(blank + 1);
}

std::string MailLetter(bool arriving, const Transaction& t) {
    // Taking the row from the key gives a player the same letter each time the mail is built; key
    // 7 gives row 1. The divisor must equal the number of rows in both letter tables.
    const size_t row = static_cast<size_t>(t.playerKey % 3);
    return MailUpper(t.playerName) + ": " + (arriving ? kThanks[row] : kGoodbyes[row]);
}

std::string MailPlayerLine(const Transaction& t, const ClubNameFn& clubName, const ContractTextFn& contract) {
    std::string line = PlayerLabel(t) + ": " + ClubLabel(clubName, t.fromClub) + " TO " + ClubLabel(clubName, t.toClub);
    const std::string terms = ContractText(contract, t);
    if (!terms.empty()) line += "  " + MailUpper(terms);
    return line;
}

// Both flags can be false, for a move between other clubs, or both true, for one within the user's
// club. Each case below settles which combinations deserve mail and returns false for the rest.
bool ClubMoveMail(const Transaction& t, const std::string& userClub, const ClubNameFn& clubName,
                  const ContractTextFn& contract, MailLine& out, bool graduated) {
    const bool fromUser = t.fromClub == userClub;
    const bool toUser = t.toClub == userClub;
    const std::string p = PlayerLabel(t);
    std::string headline;
    std::vector<std::string> items;
    switch (t.type) {
    case TransactionType::CallUp:
        // The receiving side is tested first, so a call-up with the user's club on both sides
        // reads as the user's own.
        if (toUser) {
            headline = "CALLED UP " + p + " FROM " + ClubLabel(clubName, t.fromClub);
        } else if (fromUser) {
            headline = ClubLabel(clubName, t.toClub) + " CALLED UP " + p;
        } else {
            return false;
        }
        items.push_back(MailPlayerLine(t, clubName, contract));
        break;
    case TransactionType::SendDown:
        if (!fromUser) return false;
        headline = "SENT DOWN " + p + " TO " + ClubLabel(clubName, t.toClub);
        items.push_back(MailPlayerLine(t, clubName, contract));
        break;
    case TransactionType::Signing:
    case TransactionType::FreeAgent:
        // This test has to precede the plain signing below, whose condition a kept player also
        // meets; he would then be announced as signed and send a letter of thanks.
        if (toUser && !fromUser && KeptByItsClub(t)) {
            // Kept, not signed: no letter of a player who arrives.
            headline = t.notes == kMatchedOfferSheetNote ? "MATCHED THE OFFER SHEET FOR " + p
                                                          : p + " STAYS ON THE QUALIFYING OFFER";
            const std::string terms = ContractText(contract, t);
            if (!terms.empty()) items.push_back("CONTRACT: " + MailUpper(terms));
        } else if (toUser && !fromUser) {
            headline = "SIGNED " + p;
            items.push_back(MailLetter(true, t));
            const std::string terms = ContractText(contract, t);
            if (!terms.empty()) items.push_back("CONTRACT: " + MailUpper(terms));
        } else if (fromUser && !toUser && !t.toClub.empty()) {
            // Reached only with a named new club; a move away from the user's club to an empty
            // club id gives no mail.
            headline = p + " SIGNS WITH " + ClubLabel(clubName, t.toClub);
            items.push_back(MailLetter(false, t));
        } else {
            return false;
        }
        break;
    case TransactionType::Release:
        if (!UsersRelease(t, userClub)) return false;
        // Graduation outranks expiry: a graduate whose contract also ran out gets neither the free
        // agent headline nor the expiry line. The goodbye letter follows in all three cases.
        if (graduated) {
            headline = p + " GRADUATED";
        } else if (ExpiredRelease(t)) {
            headline = p + " BECOMES A FREE AGENT";
            items.push_back("THEIR CONTRACT EXPIRED AND WAS NOT RENEWED.");
        } else {
            headline = p + " RELEASED";
        }
        items.push_back(MailLetter(false, t));
        break;
    case TransactionType::Retirement:
        if (!fromUser) return false;
        headline = p + " RETIRES";
        items.push_back(MailLetter(false, t));
        break;
    case TransactionType::Transfer:
        // A move inside the user's own league is no news to the user's club.
        if (!fromUser || toUser || LeagueForTeam(t.toClub) == LeagueForTeam(userClub)) return false;
        headline = p + " MOVES ON TO " + ClubLabel(clubName, t.toClub);
        items.push_back(MailLetter(false, t));
        items.push_back(MailPlayerLine(t, clubName, contract));
        break;
    case TransactionType::Loan:
        // A borrowed player sends no letter. The break leaves only the switch, so the reason line
        // after it can still be added.
        if (toUser && !fromUser) {
            headline = "BORROWED " + p + " FROM " + ClubLabel(clubName, t.fromClub);
            items.push_back(MailPlayerLine(t, clubName, contract));
            break;
        }
        if (!fromUser) return false;
        headline = "LOANED " + p + " TO " + ClubLabel(clubName, t.toClub);
        items.push_back(MailPlayerLine(t, clubName, contract));
        items.push_back("THEY STAY YOURS AND COST YOU NOTHING WHILE THEY ARE OUT.");
        break;
    case TransactionType::LoanEnd:
        // Only the lender is told; when a player the user borrowed goes back, this gives no mail.
        if (!toUser) return false;
        headline = p + " RETURNS FROM " + ClubLabel(clubName, t.fromClub);
        items.push_back(MailPlayerLine(t, clubName, contract));
        break;
    default:
        return false;
    }
    // A move the game made for the user's club says why.
    if (HasReason(t.type) && !t.notes.empty() && !KeptByItsClub(t) && !ExpiredRelease(t))
        items.push_back("REASON: " + MailUpper(t.notes));
    // `out` is first written here, after every `return false`, which is why the cases fill locals
    // instead. Items are replaced, not appended to.
    out.text = std::move(headline);
    out.items = std::move(items);
    return true;
}

MailLine LoanRequestMail(const IncomingLoan& request, int32_t seasonYear, const ClubNameFn& clubName,
                         const std::string& playerName) {
    // The borrower's label is built once because both the headline and the first item use it.
    const std::string club = ClubLabel(clubName, request.borrower);
    MailLine mail;
    mail.day = request.day;
    mail.season = seasonYear;
    mail.text = "LOAN REQUEST FROM " + club;
    mail.items.push_back(club + " ASKS TO BORROW " + (playerName.empty() ? std::string("A PLAYER") : MailUpper(playerName)));
    mail.items.push_back("THEY STAY YOURS AND COST YOU NOTHING. DECLINING IS FREE.");
    // The number of days comes from the constant, so the text follows if the lifetime of a request
    // changes.
    mail.items.push_back("OPEN FOR " + std::to_string(kLoanRequestLifeDays) + " DAYS. ANSWER IN TRADES, INCOMING.");
    return mail;
}
