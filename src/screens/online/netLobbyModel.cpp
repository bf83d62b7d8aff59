// The network lobby's rules: the role menu, the address rule, joining a LAN
// host and reading its fixture.
#include "screens/online/netLobbyModel.h"

#include <utility>

#include "engine/commandLine.h"
#include "engine/utf8Text.h"
#include "franchise/online/leagueEvent.h"
#include "league/teamRepository.h"
#include "net/netClient.h"
#include "match/lanSetup.h"
#include "match/rinkChoice.h"
#include "match/rinkModel.h"
#include "screens/online/lanLaunchModel.h"

namespace ui {

// Runs the lobby as a set of phases: Handle turns buttons and typed text into phase changes and a
// LobbyOutcome the caller carries out, while Update pumps the client during a join. The client's
// callbacks record the status, seat and fixture, and PumpJoin acts on a lost or refused connection
// once they have returned. A LAN join goes from the menu through the address and connecting to the
// fixture, and falls back to the address on failure. The league path collects a GM name and leaves
// the joining to the caller.
std::vector<NetRoleRow> NetRoleRows(bool canResume) {
    std::vector<NetRoleRow> rows = {{NetRoleAction::HostMatch, "HOST MATCH"},
                                    {NetRoleAction::JoinMatch, "JOIN MATCH"},
                                    {NetRoleAction::HostLeague, "HOST LEAGUE (ONLINE)"},
                                    {NetRoleAction::JoinLeague, "JOIN LEAGUE (ONLINE)"}};
    // Goes in above BACK, which moves from index 4 to 5, so rows are told apart by action and not
    // by index.
    if (canResume) rows.push_back({NetRoleAction::ResumeLeague, "RESUME LEAGUE (ONLINE)"});
    rows.push_back({NetRoleAction::Back, "BACK"});
    return rows;
}

}  // namespace ui

namespace {

// Indexed by SeatPlan::position, so the order has to match the numbers NetPlanSeat gives.
constexpr const char* kPositionLabels[] = {"LW", "C", "RW", "LD", "RD"};
constexpr int kPlannedSeats = 11;

// Counts characters, not bytes, so a two-byte letter uses up one place of the address limit.
std::size_t CharCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += norvik::Utf8CharLength(text, i)) ++count;
    return count;
}

void DropLastChar(std::string& text) {
    std::size_t last = 0;
    // Ends with last at the start of the final character: for a one-byte letter followed by a
    // two-byte one it is 1, and the resize removes both bytes of the second.
    for (std::size_t i = 0; i < text.size(); i += norvik::Utf8CharLength(text, i)) last = i;
    if (!text.empty()) text.resize(last);
}

}  // namespace

std::string& LeagueGmName() {
    // One string shared by every lobby in the process, so the text outlives the model that edited
    // it.
    static std::string name;
    return name;
}

std::string StripNameControls(const std::string& typed) {
    std::string kept;
    for (const char c : typed) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
        // control bytes without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && c != '\t') || byte == 127) continue;
        kept += c;
    }
    return kept;
}

std::string SubmittedGmName(const std::string& typed) {
    std::string name;
    // Blanks and commas go from the middle as well as the ends: "Al, B" becomes "AlB" before it is
    // judged.
    for (const char c : StripNameControls(typed))
        if (c != ' ' && c != '\t' && c != ',') name += c;
    return GmNameAcceptable(name) ? name : std::string();
}

LobbyAddress ParseLobbyAddress(const std::string& typed) {
    std::string text = typed;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    LobbyAddress out;
    const std::size_t colon = text.find(':');
    // Without a colon find gives npos, and substr then takes the whole text. "rinkhost:4000"
    // splits into "rinkhost" and 4000.
    out.host = text.substr(0, colon);
    if (colon != std::string::npos) norvik::ApplyPortText(text.substr(colon + 1), out.port);
    return out;
}

std::string LobbySeatLine(std::uint8_t seat, const std::string& firstAbbr, const std::string& secondAbbr) {
    if (seat == rink::kLanNoSeat) return "";
    // Seats outside the plan play for the first club wherever the match puts them.
    bool first = true;
    int position = -1;
    if (seat >= 1 && seat <= kPlannedSeats) {
        // Seats count from 1 and the plan from 0, so seat 1 asks for plan entry 0. Seat 0 and
        // seats above 11 skip this and read as "Any".
        const SeatPlan plan = NetPlanSeat(seat - 1);
        first = plan.home;
        position = plan.position;
    }
    std::string line = "YOUR SEAT: " + (first ? firstAbbr : secondAbbr) + "  ";
    if (position >= 0 && position <= 4) return line + kPositionLabels[position];
    return line + "Any (AUTO-SWITCH)";
}

NetLobbyModel::NetLobbyModel(bool canResume) : canResume_(canResume) {}

NetLobbyModel::~NetLobbyModel() { DropClient(); }

std::string NetLobbyModel::FixtureLine() const {
    // The setup's first club is at home; visitors first, as the host's pregame board reads it.
    return ClubNameFor(fixtureSecond_) + "  @  " + ClubNameFor(fixtureFirst_);
}

std::string NetLobbyModel::SeatLine() const {
    return LobbySeatLine(seat_, ClubAbbrFor(fixtureFirst_), ClubAbbrFor(fixtureSecond_));
}

void NetLobbyModel::Focus(ui::NetRoleAction action) {
    const std::vector<ui::NetRoleRow> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].action == action) cursor_ = static_cast<int>(i);
}

LobbyOutcome NetLobbyModel::Handle(const FrameButtons& input, const TypedText& text) {
    LobbyOutcome out;
    if (input.quit) {
        out.quit = true;
        return out;
    }
    // Back while an address is being typed is the text's own Backspace.
    const bool typing = phase_ == GmName || phase_ == AddressEntry;
    const std::string& typedText = phase_ == GmName ? LeagueGmName() : addressText_;
    // The text is tested as it stood before this frame's edit, so the Backspace that removes the
    // last letter does not also leave; the next one does.
    if (input.menu || (input.back && (!typing || typedText.empty()))) {
        out.open = LobbyOutcome::Open::MainMenu;
        return out;
    }
    switch (phase_) {
        case RoleMenu: {
            const int count = static_cast<int>(Rows().size());
            // The menu loses a row when SetCanResume(false) is called, and a cursor on row 5 of 6
            // would then point past the end.
            if (cursor_ >= count) cursor_ = count - 1;
            // Adding count keeps the sum from going negative: from row 0 of 5 it gives 4, the
            // bottom row.
            if (input.up) cursor_ = (cursor_ + count - 1) % count;
            if (input.down) cursor_ = (cursor_ + 1) % count;
            if (input.confirm) return ActOnRow();
            return out;
        }
        case GmName:
            return EditGmName(input, text);
        case AddressEntry:
            return EditAddress(input, text);
        case FixtureShown:
            if (input.confirm) return StartClientMatch();
            return out;
        default:
            return out;
    }
}

LobbyOutcome NetLobbyModel::ActOnRow() {
    LobbyOutcome out;
    const std::vector<ui::NetRoleRow> rows = Rows();
    // Indexes without a check, relying on Handle having brought the cursor into range just before.
    switch (rows[static_cast<std::size_t>(cursor_)].action) {
        case ui::NetRoleAction::HostMatch: out.open = LobbyOutcome::Open::HostMatch; break;
        case ui::NetRoleAction::JoinMatch:
            addressText_.clear();
            statusText_.clear();
            ForgetFixture();
            phase_ = AddressEntry;
            out.startTextEntry = true;
            break;
        case ui::NetRoleAction::HostLeague: out.open = LobbyOutcome::Open::HostLeague; break;
        case ui::NetRoleAction::JoinLeague:
            LeagueGmName().clear();
            statusText_.clear();
            phase_ = GmName;
            out.startTextEntry = true;
            break;
        case ui::NetRoleAction::ResumeLeague: out.open = LobbyOutcome::Open::ResumeLeague; break;
        case ui::NetRoleAction::Back: out.open = LobbyOutcome::Open::MainMenu; break;
    }
    return out;
}

LobbyOutcome NetLobbyModel::EditAddress(const FrameButtons& input, const TypedText& text) {
    // The limit is tested before each whole character, so a long paste is cut between characters
    // and the rest of it is dropped.
    for (std::size_t i = 0; i < text.typed.size() && CharCount(addressText_) < kLobbyAddressMaxChars;) {
        const std::size_t n = norvik::Utf8CharLength(text.typed, i);
        addressText_.append(text.typed, i, n);
        i += n;
    }
    if (text.backspace) DropLastChar(addressText_);
    // Typing and Backspace are applied first, so letters arriving in the same frame as the submit
    // still count.
    if (!text.submit && !input.confirm) return {};
    if (addressText_.empty()) {
        statusText_ = kLobbyTypeAddress;
        return {};
    }
    const LobbyAddress address = ParseLobbyAddress(addressText_);
    // Text can be present without a host, as with blanks alone or ":4000".
    if (address.host.empty()) {
        statusText_ = kLobbyTypeAddress;
        return {};
    }
    return Join(address);
}

LobbyOutcome NetLobbyModel::EditGmName(const FrameButtons& input, const TypedText& text) {
    std::string& name = LeagueGmName();
    name += StripNameControls(text.typed);
    if (text.backspace) DropLastChar(name);
    if (!text.submit && !input.confirm) return {};
    const std::string submitted = SubmittedGmName(name);
    // The phase and the typed text stay as they are, so the name can be corrected in place.
    if (submitted.empty()) {
        statusText_ = kLobbyTypeGmName;
        return {};
    }
    name = submitted;
    LobbyOutcome out;
    out.open = LobbyOutcome::Open::JoinLeague;
    out.stopTextEntry = true;
    out.gmName = submitted;
    // Empty unless RetypeGmName stored the address of a host that refused an earlier name.
    out.address = refusedAtAddress_;
    return out;
}

LobbyOutcome NetLobbyModel::Join(const LobbyAddress& address) {
    LobbyOutcome out;
    hostText_ = address.host;
    port_ = address.port;
    // Both flags are cleared because values left from an earlier try would make PumpJoin give up
    // on the new client at once.
    connected_ = false;
    refused_ = false;
    DropClient();
    client_ = std::make_unique<norvik::NetClient>();
    // Set before Connect so that nothing the client reports from then on is missed.
    client_->onConnected = [this] { OnConnected(); };
    client_->onDisconnected = [this](const std::string& reason) { OnDisconnected(reason); };
    client_->onChunk = [this](const norvik::NetChunk& chunk) { OnChunk(chunk.data, chunk.size); };
    // Success here only means the attempt is under way; connected_ waits for OnConnected. On
    // failure the phase stays at the address, with text entry still running.
    if (client_->Connect(hostText_, port_)) {
        statusText_ = kLobbyConnecting + hostText_ + " ...";
        phase_ = Connecting;
        out.stopTextEntry = true;
    } else {
        statusText_ = kLobbyCouldNotResolve + hostText_;
        DropClient();
    }
    return out;
}

LobbyOutcome NetLobbyModel::StartClientMatch() {
    if (client_ == nullptr || !client_->IsConnected()) {
        statusText_ = kLobbyLostHost;
        return BackToAddress();
    }
    LobbyOutcome out;
    out.open = LobbyOutcome::Open::ClientMatch;
    out.match = LanMatchConfig(NetRole::Client, fixtureFirst_, fixtureSecond_, fixtureLeague_, port_, hostText_);
    // The match has to be assigned first, since an empty optional may not be dereferenced.
    out.match->lanSeatClaim = seat_;
    out.rink = RinkTypeForHome(fixtureFirst_);
    return out;
}

LobbyOutcome NetLobbyModel::Update() {
    if (phase_ == Connecting || phase_ == FixtureShown) return PumpJoin();
    return {};
}

LobbyOutcome NetLobbyModel::PumpJoin() {
    if (client_ == nullptr) return {};
    client_->Update();
    client_->Poll();
    // Tested before the lost-host case, which would overwrite the reason OnDisconnected has just
    // put in statusText_.
    if (refused_) return BackToAddress();  // the refusal's reason stays on show
    // connected_ tells a dropped link from one not yet made; IsConnected() alone would end the
    // join while it was still connecting.
    if (connected_ && !client_->IsConnected()) {
        statusText_ = kLobbyLostHost;
        return BackToAddress();
    }
    return {};
}

// Leaves statusText_ alone, so the caller's reason shows above the address, which is also kept for
// another try.
LobbyOutcome NetLobbyModel::BackToAddress() {
    connected_ = false;
    refused_ = false;
    ForgetFixture();
    phase_ = AddressEntry;
    DropClient();
    LobbyOutcome out;
    out.startTextEntry = true;
    return out;
}

void NetLobbyModel::Leave() {
    if (client_ == nullptr) return;
    // Comes before the drop, which gives the host no reason of its own.
    client_->Disconnect(kLobbyLeftReason);
    DropClient();
}

void NetLobbyModel::RetypeGmName(const std::string& name, const std::string& refusal, const std::string& address) {
    DropClient();
    refusedAtAddress_ = address;
    // The refused name goes back into the field for editing, where choosing JOIN LEAGUE from the
    // menu would start with an empty one.
    LeagueGmName() = StripNameControls(name);
    statusText_ = refusal;
    Focus(ui::NetRoleAction::JoinLeague);
    phase_ = GmName;
}

void NetLobbyModel::OnConnected() {
    const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
    if (client_ != nullptr) client_->Send(hello.data(), static_cast<int>(hello.size()), true);
    connected_ = true;
}

void NetLobbyModel::OnDisconnected(const std::string& reason) {
    statusText_ = norvik::NetJoinEndLine(reason, client_ != nullptr && client_->closedByServer, connected_);
    // Only a flag is set, because dropping the client here would destroy it while it is still
    // running this callback.
    refused_ = true;
}

void NetLobbyModel::OnChunk(const std::uint8_t* bytes, int size) {
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    if (rink::ReadLanGreeting(bytes, size, tag, protocol)) {
        // Another protocol number is not this build's host: wait on as if nothing came.
        if (protocol == rink::kLanProtocol) statusText_ = kLobbyWaitingForFixture;
        return;
    }
    // The phase changes only when the chunk decodes as a setup; other chunks leave the lobby
    // waiting.
    if (rink::DecodeLanSetup(bytes, size, seat_, fixtureFirst_, fixtureSecond_, fixtureLeague_)) {
        statusText_.clear();
        phase_ = FixtureShown;
    }
}

void NetLobbyModel::ForgetFixture() {
    fixtureFirst_.clear();
    fixtureSecond_.clear();
    fixtureLeague_.clear();
    // With no seat, SeatLine() gives an empty line until the next setup arrives.
    seat_ = rink::kLanNoSeat;
}

void NetLobbyModel::DropClient() {
    if (client_ == nullptr) return;
    // Its destructor may report the end; this lobby has already moved on.
    client_->onConnected = nullptr;
    // Cleared before the reset so that a late report cannot change statusText_ or refused_, or
    // reach a lobby that is itself being destroyed.
    client_->onDisconnected = nullptr;
    client_->onChunk = nullptr;
    client_.reset();
}
