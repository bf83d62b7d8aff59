// The text form of league events, asset lists and trade answers.
#include "franchise/online/leagueEvent.h"

#include "franchise/save/saveText.h"

namespace {

// The log's token for an empty text: an empty token would shift every later
// field of the line.
constexpr std::string_view kEmptyToken = "-";

// The six ASCII blanks are listed by hand because std::isspace depends on the locale and must not
// be given a negative char, which a byte above 127 can be.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whitespace-separated tokens of one line, taken one at a time.
class Tokens {
public:
    // Keeps a view, not a copy, so the line must outlive this object and the tokens Next hands
    // out.
    explicit Tokens(std::string_view text) : text_(text) {}

    // A run of blanks counts as one separator, so an empty field could never be seen here. At the
    // end of the line it returns false and leaves the token as it was.
    bool Next(std::string_view& token) {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return false;
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
        token = text_.substr(start, pos_ - start);
        return true;
    }
    // The reverse of PutText: "-" becomes an empty string. A field whose real text is "-"
    // therefore comes back empty.
    bool Text(std::string& out) {
        std::string_view token;
        if (!Next(token)) return false;
        out = token == kEmptyToken ? std::string() : std::string(token);
        return true;
    }
    // The token is used up even when it is not a number, so a caller cannot try it again as
    // another kind of field.
    bool Int(int& out) {
        std::string_view token;
        return Next(token) && SeasonParseInt(token, out);
    }
    bool Key(uint64_t& out) {
        std::string_view token;
        return Next(token) && RosterParseUint64(token, out);
    }
    // Any non-zero number reads as true, though EncodeEvent writes only 0 and 1.
    bool Flag(bool& out) {
        int value = 0;
        if (!Int(value)) return false;
        out = value != 0;
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// One or more digits, the value kept modulo 2^32.
bool ParseSequence(std::string_view token, uint32_t& out) {
    if (token.empty()) return false;
    uint32_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        // Unsigned arithmetic wraps instead of failing: "4294967296" gives 0 and "4294967297"
        // gives 1.
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    // Written only once every character has proved to be a digit, so a bad token leaves the
    // caller's number alone.
    out = value;
    return true;
}

// The blank goes in front of the field, so the Put functions cannot write the first field of a
// line. The encoders append that one directly.
void PutText(std::string& out, std::string_view text) {
    out += ' ';
    out += text.empty() ? kEmptyToken : text;
}

void PutInt(std::string& out, int64_t value) {
    out += ' ';
    AppendSaveInt(out, value);
}

void PutUint(std::string& out, uint64_t value) {
    out += ' ';
    AppendSaveUint(out, value);
}

// These words must stay the ones SquadFromToken accepts. Any value other than Scratched and Farm
// is written as "Main".
const char* SquadToken(Squad squad) {
    if (squad == Squad::Scratched) return "Scratched";
    if (squad == Squad::Farm) return "Farm";
    return "Main";
}

// Covers 5, 6 and 7, which share one payload. These codes have no case of their own in the two
// switches and are picked up in the default branch.
bool IsSquadMove(int type) { return type >= LeagueEvent::SquadMove && type <= LeagueEvent::LastSquadMove; }

// The && chain fixes the reading order, which must match the trade case of EncodeEvent. Each asset
// list is taken as a single token and then split by DecodeAssets.
bool DecodeTrade(Tokens& in, TradeProposal& trade) {
    std::string_view first;
    std::string_view second;
    return in.Text(trade.firstClub) && in.Text(trade.secondClub) && in.Int(trade.seasonYear) && in.Int(trade.day) &&
           in.Next(first) && DecodeAssets(first, trade.firstGives) && in.Next(second) &&
           DecodeAssets(second, trade.secondGives);
}

// "12:34" gives the pair 12 and 34. The cut is at the first colon, so any further colon stays in
// the second half and goes to the number parser.
bool DecodeWaiver(std::string_view token, std::pair<uint64_t, uint64_t>& pair) {
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) return false;
    return RosterParseUint64(token.substr(0, colon), pair.first) &&
           RosterParseUint64(token.substr(colon + 1), pair.second);
}

bool DecodeDay(Tokens& in, LeagueEvent& e) {
    if (!in.Text(e.league) || !in.Int(e.day) || !in.Int(e.injuryRate) || !in.Int(e.fighting) ||
        !in.Text(e.playedHome) || !in.Text(e.playedAway))
        return false;
    uint64_t count = 0;
    if (!in.Key(count)) return false;
    // Pairs already in the event must not mix with the ones read below.
    e.waivers.clear();
    // The list grows only as pairs are read, and nothing is reserved from the count. A count
    // larger than the pairs on the line ends in false at the first missing token.
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view token;
        std::pair<uint64_t, uint64_t> pair;
        if (!in.Next(token) || !DecodeWaiver(token, pair)) return false;
        e.waivers.push_back(pair);
    }
    return true;
}

bool DecodeResult(Tokens& in, LeagueEvent& e) {
    GameResult& r = e.result;
    if (!in.Text(e.league) || !in.Text(r.home) || !in.Text(r.away) || !in.Int(r.homeGoals) ||
        !in.Int(r.awayGoals) || !in.Flag(r.overtime) || !in.Int(r.periods))
        return false;
    // Lines written before results carried the playoff flag end here.
    std::string_view token;
    // The playoff flag then keeps the value the event came with, which is false for a
    // default-constructed one. A token that is present but not a number fails the line instead.
    if (!in.Next(token)) return true;
    int value = 0;
    if (!SeasonParseInt(token, value)) return false;
    e.playoff = value != 0;
    return true;
}

// One item of an asset list, already cut at ",".
bool DecodeAsset(std::string_view item, TradeAsset& asset) {
    if (item.empty()) return false;
    std::vector<std::string_view> parts;
    SplitSaveFields(item, '/', parts);
    if (parts[0] == "p") {
        asset.kind = 0;
        if (parts.size() < 2 || !RosterParseUint64(parts[1], asset.playerKey)) return false;
        // The club is optional on reading: "p/77" is accepted and leaves it empty, while
        // EncodeAssets always writes the slash before it.
        if (parts.size() > 2) asset.pickClub = std::string(parts[2]);
        return true;
    }
    // A draft pick needs both numbers: "d/2026/1/X" gives year 2026, round 1 and club X, while
    // "d/2026" is refused.
    if (parts[0] == "d") {
        asset.kind = 1;
        if (parts.size() < 3 || !SeasonParseInt(parts[1], asset.pickYear) || !SeasonParseInt(parts[2], asset.pickRound))
            return false;
        if (parts.size() > 3) asset.pickClub = std::string(parts[3]);
        return true;
    }
    return false;
}

}  // namespace

bool GmNameAcceptable(std::string_view name) {
    // The limit counts bytes, so a name in multi-byte characters reaches it with fewer than 32 of
    // them.
    if (name.empty() || name.size() > 32 || name == kEmptyToken) return false;
    for (char c : name) {
        // Without the cast, bytes above 127 would be negative where char is signed, and the test
        // below 33 would refuse them.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 33 || byte == 127 || c == ',') return false;
    }
    return true;
}

// Every line starts with sequence number, type and actor; the type decides what follows. Draft
// opening number 12 by "host" for 2026 reads "12 15 host 2026". DecodeEvent reads by position, so
// a field added or moved here must change there too.
std::string EncodeEvent(const LeagueEvent& e) {
    std::string out;
    AppendSaveUint(out, e.seq);
    PutInt(out, e.type);
    PutText(out, e.actor);
    switch (e.type) {
    case LeagueEvent::TradeProposed:
    case LeagueEvent::TradeAccepted:
        PutText(out, e.trade.firstClub);
        PutText(out, e.trade.secondClub);
        PutInt(out, e.trade.seasonYear);
        PutInt(out, e.trade.day);
        // EncodeAssets writes its own "-" for an empty list, so PutText is not needed to keep the
        // token present.
        out += ' ';
        out += EncodeAssets(e.trade.firstGives);
        out += ' ';
        out += EncodeAssets(e.trade.secondGives);
        break;
    case LeagueEvent::Signed:
    case LeagueEvent::Released:
        PutText(out, e.club);
        PutUint(out, e.player);
        PutInt(out, e.year);
        PutInt(out, e.actionDay);
        break;
    case LeagueEvent::DraftPicked:
        PutText(out, e.club);
        PutUint(out, e.player);
        PutInt(out, e.year);
        PutInt(out, e.pickRound);
        PutInt(out, e.pickNumber);
        PutText(out, e.pickOrigin);
        break;
    case LeagueEvent::GameResultEvent:
        PutText(out, e.league);
        PutText(out, e.result.home);
        PutText(out, e.result.away);
        PutInt(out, e.result.homeGoals);
        PutInt(out, e.result.awayGoals);
        PutInt(out, e.result.overtime ? 1 : 0);
        PutInt(out, e.result.periods);
        // Must stay last, since DecodeResult treats the flag as optional and recognises a shorter
        // line by its absence.
        PutInt(out, e.playoff ? 1 : 0);
        break;
    case LeagueEvent::DayAdvanced:
    case LeagueEvent::DayForced:
        PutText(out, e.league);
        PutInt(out, e.day);
        PutInt(out, e.injuryRate);
        PutInt(out, e.fighting);
        PutText(out, e.playedHome);
        PutText(out, e.playedAway);
        // The count tells DecodeDay how many pairs to read. Two pairs look like "2 11:12 13:14".
        PutUint(out, e.waivers.size());
        for (const auto& [first, second] : e.waivers) {
            PutUint(out, first);
            // No blank around the colon: the pair has to stay one token for DecodeWaiver.
            out += ':';
            AppendSaveUint(out, second);
        }
        break;
    case LeagueEvent::GmSeated:
        PutUint(out, e.player);
        PutText(out, e.club);
        break;
    case LeagueEvent::DraftOpened:
    case LeagueEvent::DraftClosed:
        PutInt(out, e.year);
        break;
    default:
        if (IsSquadMove(e.type)) {
            PutText(out, e.club);
            PutUint(out, e.player);
            out += ' ';
            out += SquadToken(e.fromSquad);
            out += ' ';
            out += SquadToken(e.toSquad);
        }
        break;
    }
    return out;
}

// Reads the common start, then the fields of the type in the order EncodeEvent wrote them. Tokens
// after the last expected field are not looked at.
bool DecodeEvent(std::string_view text, LeagueEvent& e) {
    Tokens in(text);
    std::string_view token;
    if (!in.Next(token) || !ParseSequence(token, e.seq)) return false;
    // Numbers outside 0 to 16 are refused before the switch, so the default branch sees only squad
    // moves and types without a payload.
    if (!in.Int(e.type) || e.type < 0 || e.type > LeagueEvent::LastType) return false;
    if (!in.Text(e.actor)) return false;
    switch (e.type) {
    case LeagueEvent::TradeProposed:
    case LeagueEvent::TradeAccepted:
        return DecodeTrade(in, e.trade);
    case LeagueEvent::Signed:
    case LeagueEvent::Released:
        return in.Text(e.club) && in.Key(e.player) && in.Int(e.year) && in.Int(e.actionDay);
    case LeagueEvent::DraftPicked:
        return in.Text(e.club) && in.Key(e.player) && in.Int(e.year) && in.Int(e.pickRound) &&
               in.Int(e.pickNumber) && in.Text(e.pickOrigin);
    case LeagueEvent::GameResultEvent:
        return DecodeResult(in, e);
    case LeagueEvent::DayAdvanced:
    case LeagueEvent::DayForced:
        return DecodeDay(in, e);
    case LeagueEvent::GmSeated:
        return in.Key(e.player) && in.Text(e.club);
    case LeagueEvent::DraftOpened:
    case LeagueEvent::DraftClosed:
        return in.Int(e.year);
    default:
        if (IsSquadMove(e.type)) {
            std::string_view from;
            std::string_view to;
            return in.Text(e.club) && in.Key(e.player) && in.Next(from) && SquadFromToken(from, e.fromSquad) &&
                   in.Next(to) && SquadFromToken(to, e.toSquad);
        }
        return true;  // 0, 8 and 13 carry nothing after the actor
    }
}

// Player 77 and a first-round pick of 2026, both with club X, give "p/77/X,d/2026/1/X". Any kind
// other than 0 is written as a pick.
std::string EncodeAssets(const std::vector<TradeAsset>& assets) {
    if (assets.empty()) return std::string(kEmptyToken);
    std::string out;
    for (const TradeAsset& a : assets) {
        // Each item writes at least its prefix, so the text is empty only before the first one.
        if (!out.empty()) out += ',';
        if (a.kind == 0) {
            out += "p/";
            AppendSaveUint(out, a.playerKey);
        } else {
            out += "d/";
            AppendSaveInt(out, a.pickYear);
            out += '/';
            AppendSaveInt(out, a.pickRound);
        }
        out += '/';
        out += a.pickClub;
    }
    return out;
}

// On false the list keeps the items read before the bad one. An empty item, as in "p/1/X,,p/2/X",
// fails the whole list.
bool DecodeAssets(std::string_view text, std::vector<TradeAsset>& assets) {
    assets.clear();
    if (text.empty() || text == kEmptyToken) return true;
    // One trailing comma closes the list without an item.
    if (text.back() == ',') text.remove_suffix(1);
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Without a further comma the count is npos, which makes substr take the rest of the text.
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // A fresh asset for each item, so a club missing here is not inherited from the item
        // before.
        TradeAsset asset;
        if (!DecodeAsset(item, asset)) return false;
        assets.push_back(std::move(asset));
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

bool SquadFromToken(std::string_view token, Squad& squad) {
    if (token == "Main") {
        squad = Squad::Main;
    } else if (token == "Scratched") {
        squad = Squad::Scratched;
    } else if (token == "Farm") {
        squad = Squad::Farm;
    } else {
        return false;
    }
    return true;
}

namespace league {

// The clubs go in without the "-" token. An empty one leaves its place between single spaces,
// which DecodeTradeAnswer keeps, whereas Tokens would skip it.
std::vector<uint8_t> EncodeTradeAnswer(const TradeProposal& p) {
    std::string text = p.firstClub;
    text += ' ';
    text += p.secondClub;
    PutInt(text, p.seasonYear);
    PutInt(text, p.day);
    text += ' ';
    text += EncodeAssets(p.firstGives);
    text += ' ';
    text += EncodeAssets(p.secondGives);
    std::vector<uint8_t> message;
    message.reserve(text.size() + 1);
    message.push_back(kTradeAnswerKind);
    message.insert(message.end(), text.begin(), text.end());
    return message;
}

std::vector<uint8_t> EncodeTradeDecline(const TradeProposal& proposal) {
    std::vector<uint8_t> message = EncodeTradeAnswer(proposal);
    // The message holds at least its kind byte, so index 0 exists even for an offer with empty
    // fields.
    message[0] = kTradeDeclineKind;
    return message;
}

// Six fields need five single spaces; with fewer the answer is refused before the proposal is
// touched. A later failure can leave it partly filled.
bool DecodeTradeAnswer(std::string_view text, TradeProposal& p) {
    size_t spaces[5];
    size_t from = 0;
    for (size_t& at : spaces) {
        at = text.find(' ', from);
        if (at == std::string_view::npos) return false;
        from = at + 1;
    }
    // Field i + 1, between space i and the next one. In "A B 2026 5 p/1/X -" the spaces are at 1,
    // 3, 8, 10 and 16, so between(1) takes 4 characters from position 4: "2026".
    auto between = [&](int i) { return text.substr(spaces[i] + 1, spaces[i + 1] - spaces[i] - 1); };
    p.firstClub = std::string(text.substr(0, spaces[0]));
    p.secondClub = std::string(between(0));
    if (!SeasonParseInt(between(1), p.seasonYear) || !SeasonParseInt(between(2), p.day)) return false;
    if (!DecodeAssets(between(3), p.firstGives)) return false;
    return DecodeAssets(text.substr(spaces[4] + 1), p.secondGives);
}

}  // namespace league
