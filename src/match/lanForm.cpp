// The host's form of both rosters on the wire and on a joiner.
#include "match/lanForm.h"

#include <algorithm>
#include <limits>

#include "franchise/online/leagueMessages.h"
#include "match/rinkModel.h"

namespace rink {

namespace {

// A negative id such as -1 for nobody goes out as its two's complement bits, FF FF FF FF, and
// Reader::I32 casts them back to -1.
void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) { league::PutU32(out, static_cast<std::uint32_t>(v)); }

// Values past 16 bits stop at the limit instead of wrapping: 40000 goes out as 32767, where a bare
// cast would have made it -25536.
void PutI16(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto clamped = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    league::PutU16(out, static_cast<std::uint16_t>(clamped));
}

// The seven values carry no names on the wire, so their order here and in Reader::Form must change
// together.
void PutForm(std::vector<std::uint8_t>& out, const FormLine& f) {
    for (std::int32_t v : {f.grade, f.kind, f.games, f.points, f.plusMinus, f.goals, f.assists}) PutI16(out, v);
}

// A cursor over the message with a sticky failure.
struct Reader {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t pos = 0;
    // Once a read fails this stays false: the && skips the later reads, which then return 0.
    // Callers may therefore read several fields in a row and check ok once afterwards.
    bool ok = true;

    std::uint8_t U8() {
        std::uint8_t v = 0;
        ok = ok && league::GetU8(bytes, size, pos, v);
        return v;
    }
    std::int32_t I32() {
        std::uint32_t v = 0;
        ok = ok && league::GetU32(bytes, size, pos, v);
        return static_cast<std::int32_t>(v);
    }
    std::int32_t I16() {
        std::uint16_t v = 0;
        ok = ok && league::GetU16(bytes, size, pos, v);
        return static_cast<std::int16_t>(v);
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
    // The count is cut before it is written, so the byte always equals the number of entries that
    // follow. A message without players or group is 40 bytes; a player adds 18 and a group id 4.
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
    // Decoding fills a local, and the caller's outputs are written after the last check, so a
    // message that breaks off halfway changes nothing.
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
    // The cursor must stop exactly at the end: bytes left over refuse the message just as missing
    // ones do.
    if (!r.ok || r.pos != r.size) return false;
    home = bytes[1] == 1;
    out = std::move(s);
    return true;
}

void TakeHostForm(RinkModel& m, bool home, const RosterStreaks& hostForm) {
    // Each side has its own id map, index 0 for home, so the home flag must be the one that came
    // with this form.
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
    // The form is copied only with a player to show it on; otherwise it keeps its default values
    // beside the id -1.
    if (mine.hotPlayerId >= 0) mine.hotForm = hostForm.hotForm;
    if (mine.coldPlayerId >= 0) mine.coldForm = hostForm.coldForm;
    for (const PlayerForm& p : hostForm.players)
        if (const std::int32_t id = local(p.playerId); id >= 0) mine.players.push_back({id, p.form});
    for (std::int32_t id : hostForm.hotGroup)
        if (const std::int32_t here = local(id); here >= 0) mine.hotGroup.push_back(here);
    (home ? m.setup.homeStreaks : m.setup.awayStreaks) = std::move(mine);
}

}  // namespace rink
