// One change to a shared online league, as the host commits it and every
// peer applies it, with its one-line text form (the league log's line and
// the payload of the event message), the text of trade asset lists, squad
// tokens and the trade answer a joiner sends. All free functions, no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/standings.h"

struct LeagueEvent {
    // The numbers are part of the text form and of the log; 8 is not used,
    // and 5, 6 and 7 are three codes of one squad move.
    enum Type : int {
        TradeProposed = 1,
        TradeAccepted = 2,
        Signed = 3,
        Released = 4,
        SquadMove = 5,
        LastSquadMove = 7,
        DraftPicked = 9,
        GameResultEvent = 10,
        DayAdvanced = 11,
        DayForced = 12,
        GmLeft = 13,
        GmSeated = 14,
        DraftOpened = 15,
        DraftClosed = 16,
        LastType = 16,
    };

    uint32_t seq = 0;
    int type = 0;
    std::string actor;  // a GM name, "host", the draft's name for a pick or the offering or accepting club
    TradeProposal trade;
    std::string league;
    GameResult result;
    bool playoff = false;
    std::string club;
    uint64_t player = 0;  // a player key; the GM id of a seat
    Squad fromSquad = Squad::Main;
    Squad toSquad = Squad::Main;
    int day = -1;       // session day of a day event
    int year = 0;       // season year of a signing or release; the draft year
    int actionDay = 0;  // day of a signing or release
    int injuryRate = 0;
    int fighting = 1;
    std::string playedHome;  // the game of the day played by hand
    std::string playedAway;
    std::vector<std::pair<uint64_t, uint64_t>> waivers;
    int pickRound = 0;
    int pickNumber = 0;
    std::string pickOrigin;

    bool operator==(const LeagueEvent&) const = default;
};

// A GM name every peer accepts: 1 to 32 bytes, none of them a control byte,
// a blank, DEL or a comma, and not "-" alone (the log's empty token). Names
// travel as one token of the event line and as one comma field of the save,
// so anything else would break both on every peer.
bool GmNameAcceptable(std::string_view name);

// One line without a line end; an empty text field is written "-".
std::string EncodeEvent(const LeagueEvent& event);
// Fills a default-constructed event; on false it may be partly filled and
// must be discarded.
bool DecodeEvent(std::string_view text, LeagueEvent& event);

// "-" for none, else "p/<key>/<club>" and "d/<year>/<round>/<club>" items
// joined by ",".
std::string EncodeAssets(const std::vector<TradeAsset>& assets);
// Empties the list first.
bool DecodeAssets(std::string_view text, std::vector<TradeAsset>& assets);

// "Main", "Scratched" or "Farm" exactly; anything else leaves the squad as it was.
bool SquadFromToken(std::string_view token, Squad& squad);

namespace league {

// The trade answer message: kind byte 13 followed by the offer's text.
inline constexpr uint8_t kTradeAnswerKind = 13;
inline constexpr uint8_t kTradeDeclineKind = 22;

std::vector<uint8_t> EncodeTradeAnswer(const TradeProposal& proposal);
// The same text after kind byte 22: the GM turned the offer down.
std::vector<uint8_t> EncodeTradeDecline(const TradeProposal& proposal);
// The text is the message after its kind byte.
bool DecodeTradeAnswer(std::string_view text, TradeProposal& proposal);

}  // namespace league
