// Building a season game's match configuration.
#include "match/pregameConfig.h"

#include "match/art/jerseyClash.h"

namespace {

bool IsJerseyChoice(const std::string& label) {
    return label == kJerseyHome || label == kJerseyAway || label == kJerseyAlternate;
}

void ChooseJerseys(const PregameInputs& in, ExhibitionConfig& config) {
    config.homeJersey = kJerseyHome;
    config.awayJersey = kJerseyAway;
    const bool chosen = IsJerseyChoice(in.jersey);
    // The side the user did not dress gives way; with no choice, the visitors.
    const bool otherIsHome = chosen && !in.userIsHome;
    std::string& other = otherIsHome ? config.homeJersey : config.awayJersey;
    if (chosen) {
        std::string& user = in.userIsHome ? config.homeJersey : config.awayJersey;
        // On a clash the other club takes what the user's club would have
        // worn by side: at home in "Away", the visitors wear "Home"; away in
        // "Home", the hosts wear "Away".
        const char* userBySide = in.userIsHome ? kJerseyHome : kJerseyAway;
        user = in.jersey;
        if (other == user) other = userBySide;
    }
    // Two different sets can still look alike: a club whose home jersey is
    // white against a road white.
    const std::string& otherId = otherIsHome ? config.homeId : config.awayId;
    const std::string& ownId = otherIsHome ? config.awayId : config.homeId;
    const std::string& own = otherIsHome ? config.awayJersey : config.homeJersey;
    other = rink::JerseyAvoidingClash(otherIsHome, otherId, other, ownId, own);
}

int ActiveOnSide(const std::vector<PlayerSlot>& slots, bool home) {
    int n = 0;
    for (const PlayerSlot& s : slots)
        if (s.active != 0 && s.home == home) ++n;
    return n;
}

bool Refused(const std::vector<PlayerSlot>& slots, const PlayerSlot& wanted) {
    for (const PlayerSlot& s : slots) {
        if (s.active == 0) continue;
        if (s.device == wanted.device) return true;
        if (s.home == wanted.home && wanted.position >= 0 && s.position == wanted.position) return true;
    }
    return ActiveOnSide(slots, wanted.home) >= kMaxSlotsPerSide;
}

// A new seat fills the list up to its limit, then takes the place of the
// first free one; with none free it is dropped.
void Seat(std::vector<PlayerSlot>& slots, const PlayerSlot& slot) {
    if (slots.size() < kMaxPlayerSlots) {
        slots.push_back(slot);
        return;
    }
    for (PlayerSlot& s : slots) {
        if (s.active == 0) {
            s = slot;
            return;
        }
    }
}

void SeatHumans(const PregameInputs& in, ExhibitionConfig& config) {
    for (const ClubSlot& binding : in.devices) {
        if (binding.device < 0 || binding.device >= in.deviceCount) continue;
        PlayerSlot slot;
        slot.device = binding.device;
        slot.home = binding.bench == in.userIsHome;
        slot.position = binding.position;
        slot.active = 1;
        slot.seat = -1;
        if (Refused(config.slots, slot)) continue;
        Seat(config.slots, slot);
    }
    if (in.noDefaultHuman && in.devices.empty()) return;
    for (const PlayerSlot& s : config.slots)
        if (s.active != 0) return;
    PlayerSlot slot;
    slot.device = in.deviceCount >= 2 ? 1 : 0;
    slot.home = in.userIsHome;
    slot.position = in.defaultPosition ? -1 : -2;
    slot.active = 1;
    slot.seat = -1;
    Seat(config.slots, slot);
}

}  // namespace

ExhibitionConfig BuildPregameConfig(const PregameInputs& in) {
    ExhibitionConfig config;
    config.homeId = in.home.TeamID;
    config.awayId = in.away.TeamID;
    config.homeName = in.home.Name;
    config.awayName = in.away.Name;
    config.homeAbbr = in.home.Abbr;
    config.awayAbbr = in.away.Abbr;
    config.league = in.league;
    ChooseJerseys(in, config);
    config.homeStarter = in.userIsHome ? in.starter : -1;
    config.awayStarter = in.userIsHome ? -1 : in.starter;
    SeatHumans(in, config);
    config.homeControl = ActiveOnSide(config.slots, true) > 0 ? kControlHuman : kControlCpu;
    config.awayControl = ActiveOnSide(config.slots, false) > 0 ? kControlHuman : kControlCpu;
    config.userIsHome = in.userIsHome;
    return config;
}

std::vector<ClubSlot> SeatBindings(const std::vector<PlayerSlot>& seats, bool userIsHome) {
    std::vector<ClubSlot> bound;
    for (const PlayerSlot& seat : seats)
        if (seat.active != 0 && seat.active != 2) bound.push_back(ClubSlot{seat.device, seat.home == userIsHome, seat.position});
    return bound;
}
