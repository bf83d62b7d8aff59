// What the network lobby knows and does, without a window: the role menu,
// the host address being typed, the connection to a LAN host while joining,
// the fixture and seat the host sent, and what one frame's buttons and typed
// text make of them. The screen draws it and opens what it asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/logger.h"
#include "match/exhibitionConfig.h"
#include "match/lanSetup.h"
#include "match/rinkGeometry.h"
#include "ui/menuRows.h"

namespace norvik {
class NetClient;
}  // namespace norvik

namespace ui {

struct NetRoleRow {
    NetRoleAction action;
    const char* label;
};

// The role menu, top to bottom; the resume row only when a saved online
// league exists.
std::vector<NetRoleRow> NetRoleRows(bool canResume);

}  // namespace ui

inline constexpr std::size_t kLobbyAddressMaxChars = 64;
inline constexpr const char* kLobbyTypeAddress = "TYPE THE HOST'S IP ADDRESS";
inline constexpr const char* kLobbyCouldNotResolve = "COULD NOT RESOLVE ";
inline constexpr const char* kLobbyConnecting = "CONNECTING TO ";
inline constexpr const char* kLobbyWaitingForFixture = "CONNECTED - WAITING FOR THE FIXTURE ...";
inline constexpr const char* kLobbyLostHost = "LOST THE HOST";
inline constexpr const char* kLobbyLeftReason = rink::kLanLobbyLeftReason;
inline constexpr const char* kLobbyTypeGmName = "TYPE YOUR GM NAME";
// The address entry's legend in pad names: on a keyboard B types a letter, so
// Escape, the pad's START, is what leaves.
inline constexpr const char* kLobbyAddressLegend = "ENTER / A TO CONNECT   START TO CANCEL";

// The GM name typed for joining an online league, kept for the whole process.
std::string& LeagueGmName();

// A typed GM name as it may be kept: control bytes dropped (spaces, tabs and
// commas stay until the name is submitted).
std::string StripNameControls(const std::string& typed);
// The submitted name: spaces, tabs and commas removed; empty when what is
// left is no name every peer accepts.
std::string SubmittedGmName(const std::string& typed);

// A typed host address: the host part and the port to join.
struct LobbyAddress {
    std::string host;
    std::uint16_t port = kDefaultNetPort;
};

// Trailing blanks removed, split at the first ':'; a port that is not a
// plain number from 1 to 65535 (a colon alone included) joins on 28000. An
// empty host means there is nothing to join.
LobbyAddress ParseLobbyAddress(const std::string& typed);

// "YOUR SEAT: " with the club abbreviation and position the seat plays, and
// " (AUTO-SWITCH)" for a seat without a position; empty for the no-seat byte.
std::string LobbySeatLine(std::uint8_t seat, const std::string& firstAbbr, const std::string& secondAbbr);

// What the screen has to do after a frame.
struct LobbyOutcome {
    enum class Open { Nothing, MainMenu, HostMatch, HostLeague, JoinLeague, ResumeLeague, ClientMatch };
    Open open = Open::Nothing;
    bool quit = false;
    bool startTextEntry = false;  // empty the typed text and start text input
    bool stopTextEntry = false;   // stop text input and empty the typed text
    std::optional<ExhibitionConfig> match;  // ClientMatch: the match to start
    RinkType rink = RinkType::NorthAmerican;
    std::string gmName;  // JoinLeague: the GM name to join as
    std::string address;  // JoinLeague: the host address typed before a refusal
};

class NetLobbyModel {
public:
    enum Phase : int { RoleMenu = 0, GmName = 1, AddressEntry = 2, Connecting = 3, FixtureShown = 4 };

    explicit NetLobbyModel(bool canResume = false);
    ~NetLobbyModel();
    NetLobbyModel(const NetLobbyModel&) = delete;
    NetLobbyModel& operator=(const NetLobbyModel&) = delete;

    LobbyOutcome Handle(const FrameButtons& input, const TypedText& text = {});
    // Drives the connection in phases 3 and 4; every client callback runs here.
    LobbyOutcome Update();
    LobbyOutcome PumpJoin();
    // Disconnects from the host ("left the lobby") and lets the client go.
    void Leave();
    // The GM name step again, with the name the league's host refused and why;
    // the address typed for that host goes on with the next name.
    void RetypeGmName(const std::string& name, const std::string& refusal, const std::string& address = {});

    // The client's callbacks, as the transport calls them.
    void OnConnected();
    void OnDisconnected(const std::string& reason);
    void OnChunk(const std::uint8_t* bytes, int size);

    void SetCanResume(bool canResume) { canResume_ = canResume; }
    // The cursor on the role menu's row of that action (left where it is
    // when the menu has none).
    void Focus(ui::NetRoleAction action);
    const std::string& gmName() const { return LeagueGmName(); }
    std::vector<ui::NetRoleRow> Rows() const { return ui::NetRoleRows(canResume_); }

    int phase() const { return phase_; }
    int cursor() const { return cursor_; }
    bool canResume() const { return canResume_; }
    const std::string& addressText() const { return addressText_; }
    const std::string& statusText() const { return statusText_; }
    const std::string& hostText() const { return hostText_; }
    std::uint16_t port() const { return port_; }
    const std::string& fixtureFirst() const { return fixtureFirst_; }
    const std::string& fixtureSecond() const { return fixtureSecond_; }
    const std::string& fixtureLeague() const { return fixtureLeague_; }
    std::uint8_t seat() const { return seat_; }
    bool connected() const { return connected_; }
    bool hasClient() const { return client_ != nullptr; }
    const norvik::NetClient* client() const { return client_.get(); }
    // "first  at  second" by club name.
    std::string FixtureLine() const;
    std::string SeatLine() const;

private:
    LobbyOutcome ActOnRow();
    LobbyOutcome EditAddress(const FrameButtons& input, const TypedText& text);
    LobbyOutcome EditGmName(const FrameButtons& input, const TypedText& text);
    LobbyOutcome Join(const LobbyAddress& address);
    LobbyOutcome StartClientMatch();
    // Back to typing an address after the host was lost or refused.
    LobbyOutcome BackToAddress();
    void ForgetFixture();
    void DropClient();

    int phase_ = RoleMenu;
    int cursor_ = 0;
    bool canResume_ = false;
    std::string addressText_;
    std::string statusText_;
    std::string refusedAtAddress_;
    std::string hostText_;
    std::uint16_t port_ = kDefaultNetPort;
    std::string fixtureFirst_;
    std::string fixtureSecond_;
    std::string fixtureLeague_;
    std::uint8_t seat_ = 255;
    bool connected_ = false;
    bool refused_ = false;
    norvik::Logger logger_;
    // Last, so it goes first: its callbacks reach the fields above.
    std::unique_ptr<norvik::NetClient> client_;
};
