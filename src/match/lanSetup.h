// The messages that open a LAN match: the hello and welcome both ends trade
// with their protocol number, and the setup a host sends every joiner right
// after its welcome: the seat it gave that joiner and the fixture (first
// club, second club, league). The match and the lobby read them alike.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/logger.h"

namespace rink {

// Both ends must speak exactly this number.
inline constexpr std::int32_t kLanProtocol = 17;
inline constexpr std::uint8_t kLanHelloTag = 1;
inline constexpr std::uint8_t kLanWelcomeTag = 2;
inline constexpr int kLanGreetingBytes = 5;
inline constexpr std::uint8_t kLanSetupTag = 6;
inline constexpr std::uint8_t kLanRosterKeysTag = 8;
// The most players of one side the roster keys carry.
inline constexpr std::size_t kLanRosterKeysMax = 40;
// No seat: a client id outside the joiner seats.
inline constexpr std::uint8_t kLanNoSeat = 255;
inline constexpr int kLanSetupMaxBytes = 256;
inline constexpr std::size_t kLanSetupTextMaxBytes = 64;
inline constexpr std::size_t kLanLeagueMaxBytes = 32;
// Why the lobby's connection closes: its GM goes on into the match, which
// connects again by itself.
inline constexpr const char* kLanLobbyLeftReason = "left the lobby";
// What a host tells its joiners as it leaves the match.
inline constexpr const char* kLanHostLeftReason = "the host left the match";

// A hello or welcome: the tag, then the protocol number (little-endian).
std::vector<std::uint8_t> EncodeLanGreeting(std::uint8_t tag, std::int32_t protocol = kLanProtocol);
// True for a 5-byte hello or welcome, whatever protocol it carries.
bool ReadLanGreeting(const std::uint8_t* bytes, int size, std::uint8_t& tag, std::int32_t& protocol);

// The seat byte of a joiner: client id + 1 for ids 0 to 10, else none.
std::uint8_t LanSeatByte(int clientId);

// The whole message. False, with nothing written and the error line on log,
// when a text is longer than a length byte may say or the message outgrows
// its frame.
bool EncodeLanSetup(std::uint8_t seat, const std::string& first, const std::string& second,
                    const std::string& league, std::vector<std::uint8_t>& out, norvik::Logger& log);

// Reads a setup chunk: the tag, the seat byte, then three texts, each a
// length byte and that many bytes, the third ending exactly at the chunk's
// end. The texts become a match configuration and so logo and flag paths:
// both club ids must be path-safe ids and the league code upper-case
// letters, digits and '_' of at most 32 bytes. False, with every output
// untouched, for anything else.
bool DecodeLanSetup(const std::uint8_t* bytes, int size, std::uint8_t& seat, std::string& first, std::string& second,
                    std::string& league);

// The host's roster keys, sent to a joiner right after its setup. The events
// name players by id, and each machine numbers its players' rows in the order
// it first needed their clubs, so two machines' ids rarely agree; the
// players' keys always do. A joiner maps the host's ids to its own by them,
// and takes the goalie the host has in net (its starter may be another).
//   byte 0     kLanRosterKeysTag (8)
//   then twice, home first:
//     8 bytes  key of the goalie in net (0: none)
//     byte     n, at most kLanRosterKeysMax
//     n times  int32 id, then 8 bytes key     (all little-endian)
// The message ends with the away side's last pair.
struct LanSideKeys {
    std::uint64_t goalieInNet = 0;
    std::vector<std::pair<std::int32_t, std::uint64_t>> players;  // (host id, key)

    bool operator==(const LanSideKeys&) const = default;
};
struct LanRosterKeys {
    LanSideKeys home;
    LanSideKeys away;

    bool operator==(const LanRosterKeys&) const = default;
};

// Players past kLanRosterKeysMax of a side are left out.
std::vector<std::uint8_t> EncodeLanRosterKeys(const LanRosterKeys& keys);
// False, with out untouched, for another tag or a message cut or too long.
bool DecodeLanRosterKeys(const std::uint8_t* bytes, int size, LanRosterKeys& out);

}  // namespace rink
