// Fuzzes a LAN client's chunk handler, after a welcome, with arbitrary chunks
// from a host, each applied snapshot drawn once: a hostile host must not make
// the client read outside its rosters, boxes or slot rows.
#include <cstdint>
#include <memory>

#include "match/lanSetup.h"
#include "match/lanSnapshot.h"
#include "match/rinkModel.h"
#include "match/rinkModelSlots.h"
#include "quietStdout.h"

namespace {

RinkModel& Client() {
    static std::unique_ptr<RinkModel> m = [] {
        ExhibitionConfig config;
        config.homeId = "carolina";
        config.awayId = "vegas";
        auto built = std::make_unique<RinkModel>(1280, 720, false);
        built->Log().SetLogCallback([](const norvik::LogEntry&) {});
        built->Build(config, RinkType::NorthAmerican, {});
        built->lan.netRole = NetRole::Client;
        built->control.slots = {PlayerSlot{0, true, -1, 1, -1}, PlayerSlot{-1, false, -1, 2, 0}};
        built->control.usesSlots = true;
        rink::SyncSlotStates(built->control);
        built->lan.localPeerId = 1;
        built->lan.netSendTap = [](int, std::span<const std::uint8_t>, bool) {};
        const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
        built->NetClientChunk(welcome.data(), static_cast<int>(welcome.size()));
        return built;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    const fuzzsupport::QuietStdout quiet;
    RinkModel& m = Client();
    m.NetClientChunk(data, static_cast<int>(size));
    rink::NetClientApplyLatest(m);
    rink::NetClientRenderState(m, 1.0f / 60.0f);
    if (m.world.puck.carrierIndex < -1 || m.world.puck.carrierIndex > 4) __builtin_trap();
    if (m.lan.localPeerId >= static_cast<std::int32_t>(m.control.slots.size())) __builtin_trap();
    return 0;
}
