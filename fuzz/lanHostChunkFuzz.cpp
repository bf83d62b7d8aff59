// Fuzzes a LAN host's chunk handler with arbitrary chunks from clients: the
// first byte picks the client id (0..15), the rest is the chunk. Whatever
// arrives, the host's seats and pause stay within their ranges.
#include <cstdint>
#include <memory>

#include "match/rinkModel.h"
#include "match/rinkModelSlots.h"
#include "quietStdout.h"

namespace {

RinkModel& Host() {
    static std::unique_ptr<RinkModel> m = [] {
        ExhibitionConfig config;
        config.homeId = "carolina";
        config.awayId = "vegas";
        auto built = std::make_unique<RinkModel>(1280, 720, false);
        built->Log().SetLogCallback([](const norvik::LogEntry&) {});
        built->Build(config, RinkType::NorthAmerican, {});
        built->lan.netRole = NetRole::Host;
        built->control.slots.assign(12, PlayerSlot{});
        for (int k = 0; k < 11; ++k) {
            const SeatPlan plan = NetPlanSeat(k);
            built->control.slots[static_cast<std::size_t>(k + 1)] = PlayerSlot{-1, plan.home, plan.position, 2, k};
        }
        built->control.usesSlots = true;
        rink::SyncSlotStates(built->control);
        built->lan.netSendTap = [](int, std::span<const std::uint8_t>, bool) {};
        return built;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 2048) return 0;
    const fuzzsupport::QuietStdout quiet;
    RinkModel& m = Host();
    m.NetHostChunk(data[0] % 16, data + 1, static_cast<int>(size - 1));
    if (m.pause.pauseRequester < -1 || m.pause.pauseRequester > 11) __builtin_trap();
    if (m.control.slots.size() > 12) __builtin_trap();
    m.lan.queuedEvents.clear();
    return 0;
}
