// The packed base's two ends over a link simulated in the test: datagrams
// delayed each by its own time and dropped by a rule or a seeded draw, the
// clock moved by hand. A lost piece goes again and nothing else does; a
// lossy, jittery link loads in a few round trips; a silent one is tried less
// and less often; receipts and pieces that are not what they claim change
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/textPack.h"
#include "franchise/online/leagueBaseTransfer.h"
#include "franchise/online/leagueMessages.h"

namespace {

using Bytes = std::vector<uint8_t>;
using league::BaseReceiver;
using league::BaseSender;

// Incompressible text, so the piece count follows the size.
std::string Noise(size_t size, uint32_t seed) {
    std::string text(size, '\0');
    for (char& c : text) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return text;
}

// A fixed draw for the link: loss and delay, from its own seed.
struct Draw {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// The two ends joined by a link in each direction. dropPiece decides per
// send of a piece (its number and how many times it went before); delayMs
// gives each datagram its time on the wire, so later ones may overtake.
struct SimulatedLink {
    explicit SimulatedLink(const std::string& text) : sender(text) {}

    struct Datagram {
        uint32_t due = 0;
        uint64_t order = 0;
        Bytes bytes;
    };

    // One frame of frameMs: the sender's due pieces, the joiner's arrivals
    // and its receipt, the host's arrivals.
    void Frame(uint32_t frameMs) {
        for (const uint32_t piece : sender.TakeDue(now)) {
            const int before = sends[piece]++;
            if (dropPiece && dropPiece(piece, before)) {
                dropped[piece]++;
                continue;
            }
            Put(toJoiner, sender.PieceMessage(piece));
        }
        bool arrived = false;
        for (const Bytes& bytes : Take(toJoiner)) {
            if (receiver.TakePiece(bytes.data() + 1, bytes.size() - 1) != BaseReceiver::Take::Ignored) arrived = true;
        }
        if (arrived && !(dropReceipt && dropReceipt())) Put(toHost, receiver.Receipt());
        for (const Bytes& bytes : Take(toHost)) sender.TakeReceipt(bytes.data() + 1, bytes.size() - 1, now);
        now += frameMs;
    }

    // Frames until the sender is done or the time runs out; the time it took.
    uint32_t RunUntilDone(uint32_t frameMs, uint32_t limitMs) {
        const uint32_t start = now;
        while (!sender.Done() && now - start < limitMs) Frame(frameMs);
        return now - start;
    }

    void Put(std::vector<Datagram>& queue, Bytes bytes) {
        queue.push_back({now + (delayMs ? delayMs() : 0), order++, std::move(bytes)});
    }

    std::vector<Bytes> Take(std::vector<Datagram>& queue) {
        std::vector<Datagram> due;
        auto split = std::stable_partition(queue.begin(), queue.end(), [this](const Datagram& d) { return d.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(queue.end()));
        queue.erase(split, queue.end());
        std::sort(due.begin(), due.end(), [](const Datagram& a, const Datagram& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        std::vector<Bytes> out;
        for (Datagram& d : due) out.push_back(std::move(d.bytes));
        return out;
    }

    BaseSender sender;
    BaseReceiver receiver;
    uint32_t now = 1000;
    uint64_t order = 0;
    std::vector<Datagram> toJoiner;
    std::vector<Datagram> toHost;
    std::function<bool(uint32_t piece, int sentBefore)> dropPiece;
    std::function<bool()> dropReceipt;
    std::function<uint32_t()> delayMs;
    std::map<uint32_t, int> sends;
    std::map<uint32_t, int> dropped;
};

std::string Unpacked(const BaseReceiver& receiver) {
    std::string text;
    EXPECT_TRUE(receiver.Unpack(text));
    return text;
}

TEST(LeagueBaseTransfer, OnlyTheLostPiecesGoAgain) {
    const std::string text = Noise(150 * 1024, 1);
    SimulatedLink link(text);
    const uint32_t last = link.sender.PieceCount() - 1;
    const std::set<uint32_t> lost = {0, 5, 6, 7, 60, last};
    link.dropPiece = [&lost](uint32_t piece, int before) { return before == 0 && lost.count(piece) != 0; };
    link.delayMs = [] { return 50u; };
    link.RunUntilDone(5, 10000);

    ASSERT_TRUE(link.sender.Done());
    ASSERT_TRUE(link.receiver.IsWhole());
    EXPECT_TRUE(Unpacked(link.receiver) == text);
    std::set<uint32_t> sentAgain;
    for (const auto& [piece, count] : link.sends) {
        EXPECT_LE(count, 2) << piece;
        if (count > 1) sentAgain.insert(piece);
    }
    EXPECT_EQ(sentAgain, lost);
    EXPECT_EQ(link.sender.PiecesSentAgain(), lost.size());
    EXPECT_EQ(link.sender.PiecesSent(), link.sender.PieceCount() + lost.size());
}

TEST(LeagueBaseTransfer, ALossyJitteryLinkLoadsInAFewRoundTrips) {
    // 10 % lost each way, 70-130 ms each way: about 200 ms a round trip.
    // 600 KB at the 14 KB a round trip the connection's own buffer lets
    // out would take more than 40 round trips; in flight it takes a few.
    const std::string text = Noise(600 * 1024, 2);
    SimulatedLink link(text);
    Draw draw{42};
    link.dropPiece = [&draw](uint32_t, int) { return draw.Next() % 10 == 0; };
    link.dropReceipt = [&draw] { return draw.Next() % 10 == 0; };
    link.delayMs = [&draw] { return 70 + draw.Next() % 61; };
    const uint32_t took = link.RunUntilDone(10, 60000);

    ASSERT_TRUE(link.sender.Done());
    EXPECT_TRUE(Unpacked(link.receiver) == text);
    EXPECT_LT(took, 15 * 200u);
    // Every piece sent again answers a loss: of the piece, or of the
    // receipts that would have named it in time.
    int lostPieces = 0;
    for (const auto& entry : link.dropped) lostPieces += entry.second;
    EXPECT_GE(static_cast<int>(link.sender.PiecesSentAgain()), lostPieces);
    EXPECT_LE(static_cast<int>(link.sender.PiecesSentAgain()), lostPieces + lostPieces / 2);
}

TEST(LeagueBaseTransfer, ASilentLinkIsTriedLessAndLessOften) {
    SimulatedLink link(Noise(300 * 1024, 3));
    link.dropPiece = [](uint32_t, int) { return true; };
    link.RunUntilDone(10, 20000);
    EXPECT_FALSE(link.sender.Done());
    // Nothing beyond the first window went, and each of its pieces at most
    // after 1, 2, 4 and then every 4 seconds.
    EXPECT_EQ(link.sends.size(), static_cast<size_t>(BaseSender::kStartWindow));
    for (const auto& [piece, count] : link.sends) EXPECT_LE(count, 7) << piece;
}

TEST(LeagueBaseTransfer, AReceiptNamesTheGapAndThePiecesPastIt) {
    const std::string text = Noise(10 * league::kBasePieceBytes - 200, 4);
    BaseSender sender(text);
    ASSERT_EQ(sender.PieceCount(), 10u);
    BaseReceiver receiver;
    EXPECT_EQ(receiver.Receipt(), (Bytes{21, 0, 0, 0, 0}));
    const std::vector<uint32_t> due = sender.TakeDue(0);
    ASSERT_EQ(due.size(), 10u);
    for (const uint32_t piece : {0u, 1u, 3u, 5u, 9u}) {
        const Bytes m = sender.PieceMessage(piece);
        EXPECT_NE(receiver.TakePiece(m.data() + 1, m.size() - 1), BaseReceiver::Take::Ignored);
    }
    // Two in a row, then pieces 3, 5 and 9: bits 0, 2 and 6 past the gap at 2.
    EXPECT_EQ(receiver.Receipt(), (Bytes{21, 2, 0, 0, 0, 0b01000101}));
    EXPECT_EQ(receiver.BytesIn(), 5u * league::kBasePieceBytes - (10u * league::kBasePieceBytes - sender.PackedSize()));
    const Bytes receipt = receiver.Receipt();
    sender.TakeReceipt(receipt.data() + 1, receipt.size() - 1, 100);
    EXPECT_FALSE(sender.Done());
    // Only 2, 4, 6, 7 and 8 are due again, once their wait has run out.
    const uint32_t wait = sender.ResendWaitMs();
    EXPECT_LT(wait, BaseSender::kFirstResendMs);
    EXPECT_TRUE(sender.TakeDue(wait).empty());
    EXPECT_EQ(sender.TakeDue(wait + 1), (std::vector<uint32_t>{2, 4, 6, 7, 8}));
    for (const uint32_t piece : {2u, 4u, 6u, 7u}) {
        const Bytes m = sender.PieceMessage(piece);
        EXPECT_EQ(receiver.TakePiece(m.data() + 1, m.size() - 1), BaseReceiver::Take::Taken);
    }
    const Bytes m = sender.PieceMessage(8);
    EXPECT_EQ(receiver.TakePiece(m.data() + 1, m.size() - 1), BaseReceiver::Take::Whole);
    EXPECT_EQ(receiver.Receipt(), (Bytes{21, 10, 0, 0, 0}));
    EXPECT_TRUE(Unpacked(receiver) == text);
    // A piece that comes again once the base is whole is taken, to be answered.
    EXPECT_EQ(receiver.TakePiece(m.data() + 1, m.size() - 1), BaseReceiver::Take::Taken);
}

TEST(LeagueBaseTransfer, PiecesThatAreNotOfTheBaseAreIgnoredBeforeAnythingIsMade) {
    const std::string text = Noise(5000, 5);
    BaseSender sender(text);
    const Bytes good = sender.PieceMessage(0);
    auto withField = [&good](size_t at, uint32_t value) {
        Bytes m = good;
        for (int i = 0; i < 4; ++i) m[1 + at + i] = static_cast<uint8_t>(value >> (8 * i));
        return m;
    };
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no header", {20, 1, 2, 3}},
        {"packed size 0", withField(0, 0)},
        {"packed size past the cap", withField(0, league::kMaxBaseBytes + 1)},
        {"text size 0", withField(4, 0)},
        {"text size past the cap", withField(4, league::kMaxBaseBytes + 1)},
        {"piece past the last", withField(8, 5)},
        {"a byte short", Bytes(good.begin(), good.end() - 1)},
        {"a byte long", [&good] { Bytes m = good; m.push_back(0); return m; }()},
    };
    for (const auto& [name, m] : cases) {
        BaseReceiver receiver;
        EXPECT_EQ(receiver.TakePiece(m.data() + 1, m.size() - 1), BaseReceiver::Take::Ignored) << name;
        EXPECT_FALSE(receiver.Started()) << name;
    }
    // Once started, a piece of another base's sizes is not taken into this one.
    BaseReceiver receiver;
    ASSERT_EQ(receiver.TakePiece(good.data() + 1, good.size() - 1), BaseReceiver::Take::Taken);
    const Bytes other = BaseSender(Noise(5000, 6) + "x").PieceMessage(1);
    EXPECT_EQ(receiver.TakePiece(other.data() + 1, other.size() - 1), BaseReceiver::Take::Ignored);
    EXPECT_EQ(receiver.BytesIn(), static_cast<uint32_t>(league::kBasePieceBytes));
}

TEST(LeagueBaseTransfer, AReceiptCannotClaimWhatWasNeverSent) {
    BaseSender sender(Noise(100 * 1024, 7));
    ASSERT_GT(sender.PieceCount(), static_cast<uint32_t>(BaseSender::kStartWindow));
    sender.TakeDue(0);
    const std::vector<Bytes> receipts = {
        {0xFF, 0xFF, 0xFF, 0xFF},                            // every piece in a row
        [] { Bytes b = {0, 0, 0, 0}; b.resize(4 + 129, 0xFF); return b; }(),  // a bitmap too long
        {1, 2},                                              // no word
    };
    for (const Bytes& r : receipts) sender.TakeReceipt(r.data(), r.size(), 50);
    EXPECT_FALSE(sender.Done());
    // The first window was acknowledged, nothing more: the rest still goes.
    const std::vector<uint32_t> next = sender.TakeDue(60);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), static_cast<uint32_t>(BaseSender::kStartWindow));
}

}  // namespace
