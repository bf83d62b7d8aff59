// The host's form of both rosters on the wire and on a joiner.
#include "match/lanForm.h"

#include <algorithm>
#include <limits>

#include "match/rinkModel.h"

namespace rink {

namespace {

void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutI16(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto clamped = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    const auto u = static_cast<std::uint16_t>(clamped);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

void PutForm(std::vector<std::uint8_t>& out, const FormLine& f) {
    for (std::int32_t v : {f.grade, f.kind, f.games, f.points, f.plusMinus, f.goals, f.assists}) PutI16(out, v);
}

// A cursor over the message with a sticky failure.
struct Reader {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t pos = 0;
    bool ok = true;

    bool Has(std::size_t n) {
        ok = ok && size - pos >= n;
        return ok;
    }
    std::uint8_t U8() { return Has(1) ? bytes[pos++] : 0; }
    std::int32_t I32() {
        if (!Has(4)) return 0;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[pos++]) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
    std::int32_t I16() {
        if (!Has(2)) return 0;
        const auto u = static_cast<std::uint16_t>(bytes[pos] | bytes[pos + 1] << 8);
        pos += 2;
        return static_cast<std::int16_t>(u);
    }
    FormLine Form() {
        FormLine f;
        for (std::int32_t* v : {&f.grade, &f.kind, &f.games, &f.points, &f.plusMinus, &f.goals, &f.assists})
            *v = I16();
        return f;
    }
};

}  // namespace

std::vector<std::uint8_t> EncodeLanForm(bool home, const RosterStreaks& streaks) {
    std::vector<std::uint8_t> out{kLanFormTag, static_cast<std::uint8_t>(home ? 1 : 0)};
    PutI32(out, streaks.hotPlayerId);
    PutI32(out, streaks.coldPlayerId);
    PutForm(out, streaks.hotForm);
    PutForm(out, streaks.coldForm);
    const std::size_t n = std::min(streaks.players.size(), kLanFormPlayersMax);
    out.push_back(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        PutI32(out, streaks.players[i].playerId);
        PutForm(out, streaks.players[i].form);
    }
    const std::size_t g = std::min(streaks.hotGroup.size(), kLanFormGroupMax);
    out.push_back(static_cast<std::uint8_t>(g));
    for (std::size_t i = 0; i < g; ++i) PutI32(out, streaks.hotGroup[i]);
    return out;
}

bool DecodeLanForm(const std::uint8_t* bytes, int size, bool& home, RosterStreaks& out) {
    if (bytes == nullptr || size < 2 || bytes[0] != kLanFormTag || bytes[1] > 1) return false;
    Reader r{bytes, static_cast<std::size_t>(size), 2};
    RosterStreaks s;
    s.hotPlayerId = r.I32();
    s.coldPlayerId = r.I32();
    s.hotForm = r.Form();
    s.coldForm = r.Form();
    const std::size_t n = r.U8();
    if (!r.ok || n > kLanFormPlayersMax) return false;
    for (std::size_t i = 0; i < n && r.ok; ++i) {
        PlayerForm p;
        p.playerId = r.I32();
        p.form = r.Form();
        s.players.push_back(p);
    }
    const std::size_t g = r.U8();
    if (!r.ok || g > kLanFormGroupMax) return false;
    for (std::size_t i = 0; i < g && r.ok; ++i) s.hotGroup.push_back(r.I32());
    if (!r.ok || r.pos != r.size) return false;
    home = bytes[1] == 1;
    out = std::move(s);
    return true;
}

void TakeHostForm(RinkModel& m, bool home, const RosterStreaks& hostForm) {
    const auto& ids = m.lan.hostIds[home ? 0 : 1];
    // Before the host's keys (an older host sends none, and no form either) ids stand as they came.
    const auto local = [&](std::int32_t id) -> std::int32_t {
        if (id < 0) return -1;
        if (const auto found = ids.find(id); found != ids.end()) return found->second;
        return m.lan.hostKeysTaken ? -1 : id;
    };
    RosterStreaks mine;
    mine.hotPlayerId = local(hostForm.hotPlayerId);
    mine.coldPlayerId = local(hostForm.coldPlayerId);
    if (mine.hotPlayerId >= 0) mine.hotForm = hostForm.hotForm;
    if (mine.coldPlayerId >= 0) mine.coldForm = hostForm.coldForm;
    for (const PlayerForm& p : hostForm.players)
        if (const std::int32_t id = local(p.playerId); id >= 0) mine.players.push_back({id, p.form});
    for (std::int32_t id : hostForm.hotGroup)
        if (const std::int32_t here = local(id); here >= 0) mine.hotGroup.push_back(here);
    (home ? m.setup.homeStreaks : m.setup.awayStreaks) = std::move(mine);
}

}  // namespace rink
