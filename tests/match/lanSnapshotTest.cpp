// A LAN client's view: the host's snapshot message, the checks that refuse a
// snapshot whole, the slot rows, interpolation with its 48-unit jump, and
// the own skater's correction and its hold after a faceoff.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "net/netSnapshot.h"
#include "officiatingFixture.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/replay/snapshotFrame.h"
#include "match/rinkModelSlots.h"
#include "match/lanSnapshot.h"

namespace {

// The parts of a hand-made snapshot a case changes.
struct Shape {
    // May not exceed kSkaterWords: Message reads this many words from an array of that size.
    int skaterWords = rink::kSkaterWords;
    // The number of pairs, a mask of the active rows, then the pairs of row and skater. The
    // default names no row.
    std::vector<std::int32_t> slotWords = {0, 0};
    // 0 is a loose puck; 1 and 2 are the held states, which need a carrier from 0 to 4.
    std::int32_t possession = 0;
    std::int32_t carrier = -1;
    glm::vec2 ownPos{200.0f, 300.0f};  // home skater 2
};

// Builds the chunk a host would send: the tag byte, then the delta from an empty snapshot. It
// holds 1 slot item, 1 random state, 10 skaters, 2 goalies and 1 puck, 15 items in all.
std::vector<std::uint8_t> Message(const Shape& shape) {
    norvik::NetSnapshot snap;
    snap.Reset();
    snap.AddItem(rink::kItemSlots, 0, shape.slotWords.data(), static_cast<int>(shape.slotWords.size()));
    const std::int32_t rng = 77;
    snap.AddItem(rink::kItemRandom, 0, &rng, 1);
    // Items 0 to 4 are the home skaters and 5 to 9 the visitors, so item 7 is the visitors' skater
    // 2.
    for (int k = 0; k < 10; ++k) {
        OnIceSkater s;
        s.pos = k == 2 ? shape.ownPos : glm::vec2(100.0f + 10.0f * static_cast<float>(k), 200.0f);
        std::int32_t w[rink::kSkaterWords];
        rink::SkaterItemWords(s, k < 5 ? 0 : 1, k % 5, false, w);
        // All the words are filled in, but just the first skaterWords are sent; a shorter shape
        // loses the tail.
        snap.AddItem(rink::kItemSkater, static_cast<std::uint16_t>(k), w, shape.skaterWords);
    }
    for (int g = 0; g < 2; ++g) {
        const GoalieComponent goalie;
        std::int32_t w[rink::kGoalieWords];
        rink::GoalieItemWords(goalie, g, w);
        snap.AddItem(rink::kItemGoalie, static_cast<std::uint16_t>(g), w, rink::kGoalieWords);
    }
    std::int32_t puck[rink::kPuckWords];
    rink::PuckItemWords(rink::PuckSnapInput{250.0f, 350.0f, 0.0f, 0.0f, shape.possession, shape.carrier}, puck);
    snap.AddItem(rink::kItemPuck, 0, puck, rink::kPuckWords);
    snap.Finish();
    // A delta from an empty snapshot carries the whole state, so the client needs no earlier
    // snapshot to read it.
    norvik::NetSnapshot empty;
    empty.Reset();
    empty.Finish();
    std::vector<std::uint8_t> out(1 + rink::kMaxSnapshotDeltaBytes);
    out[0] = rink::kSnapshotTag;
    const int n = norvik::NetSnapshotDelta::Create(empty, snap, out.data() + 1, rink::kMaxSnapshotDeltaBytes);
    // If no delta could be made, n is clamped to 0 and the tag byte alone is left; a negative size
    // would turn into a huge unsigned one.
    out.resize(static_cast<std::size_t>(1 + std::max(n, 0)));
    return out;
}

class LanSnapshot : public officiating::OfficiatingTest {
protected:
    // A client whose row 1 drives home skater 2.
    std::unique_ptr<RinkModel> Client() {
        auto m = Match();
        m->lan.netRole = NetRole::Client;
        m->control.slots = {PlayerSlot{-1, true, -1, 2, 1}, PlayerSlot{0, true, -1, 2, 0}};
        m->control.usesSlots = true;
        // The row states are brought into step with the new slots first, so that row 1 has a state
        // to write the skater into.
        rink::SyncSlotStates(m->control);
        m->control.slotStates[1].skater = 2;
        m->lan.localPeerId = 1;
        const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
        // The client is welcomed by hand, before any snapshot is fed to it; there is no host at
        // the other end.
        m->NetClientChunk(welcome.data(), 5);
        return m;
    }
    // Takes both steps of a snapshot, receiving and applying, and tells by the counter whether it
    // was accepted. A refused one leaves the count as it was.
    static bool Apply(RinkModel& m, const Shape& shape) {
        const std::uint32_t before = m.lan.appliedCount;
        const std::vector<std::uint8_t> bytes = Message(shape);
        m.NetClientChunk(bytes.data(), static_cast<int>(bytes.size()));
        rink::NetClientApplyLatest(m);
        return m.lan.appliedCount == before + 1;
    }
};

TEST_F(LanSnapshot, TheHostsMessageBeginsWithTheFirstSkaterOfFifteenItems) {
    auto host = Match();
    host->lan.netRole = NetRole::Host;
    std::uint8_t message[1 + rink::kMaxSnapshotDeltaBytes];
    const int size = host->NetBuildSnapshot(message, static_cast<int>(sizeof message));
    ASSERT_GT(size, 7);
    EXPECT_LT(size, 1200);
    // The opening bytes are pinned literally, so a change to the packing or the item order fails
    // here even when writer and reader still agree.
    const std::vector<std::uint8_t> head(message, message + 7);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x04, 0x00, 0x0F, 0x80, 0x80, 0x08, 0x0D}));
    // A client reads the host's world back from it.
    auto c = Client();
    c->NetClientChunk(message, size);
    rink::NetClientApplyLatest(*c);
    EXPECT_EQ(c->lan.appliedCount, 1u);
    EXPECT_EQ(c->world.rng, host->world.rng);
}

TEST_F(LanSnapshot, MovementDirectionFromVelocity) {
    struct Case {
        float vx, vy;
        SkateDir want;
    };
    // (10, 10) is a speed of about 14.1 and still counts as idle, while (14, -14), about 19.8, has
    // a direction.
    const Case cases[] = {{10, 10, SkateDir::Idle},
                          {0, 20, static_cast<SkateDir>(7)},
                          {-20, 0, static_cast<SkateDir>(5)},
                          {14, -14, static_cast<SkateDir>(2)}};
    for (const Case& c : cases) EXPECT_EQ(rink::SkateDirForVelocity(c.vx, c.vy), c.want) << c.vx << "," << c.vy;
}

TEST_F(LanSnapshot, ASnapshotOfTheWrongShapeIsRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(Shape&)> change;
        bool applied;
    };
    // Each entry changes one aspect of a good message. Skater items may have 13 or 9 words but not
    // 12, so the count is matched, not treated as a minimum. The carrier is checked while the puck
    // is held; with a loose puck even 9 passes.
    const Case cases[] = {
        {"13-word skaters", [](Shape&) {}, true},
        {"9-word skaters", [](Shape& s) { s.skaterWords = 9; }, true},
        {"12-word skaters", [](Shape& s) { s.skaterWords = 12; }, false},
        {"27-word slot item", [](Shape& s) { s.slotWords.assign(27, 0); }, false},
        {"possession 3", [](Shape& s) { s.possession = 3; }, false},
        {"possession -1", [](Shape& s) { s.possession = -1; }, false},
        {"held by carrier 5", [](Shape& s) { s.possession = 1; s.carrier = 5; }, false},
        {"held by carrier -2", [](Shape& s) { s.possession = 2; s.carrier = -2; }, false},
        {"held by carrier 4", [](Shape& s) { s.possession = 2; s.carrier = 4; }, true},
        {"loose, carrier 9", [](Shape& s) { s.carrier = 9; }, true},
    };
    for (const Case& k : cases) {
        // A new client for each case keeps an accepted snapshot from affecting the next result.
        auto c = Client();
        Shape shape;
        k.change(shape);
        EXPECT_EQ(Apply(*c, shape), k.applied) << k.what;
        // The nine-word form has no action timer or poke direction, and these must read as zero.
        if (k.applied && shape.skaterWords == 9) {
            EXPECT_FLOAT_EQ(c->lan.snapBuffers[c->lan.latestBuffer].skaters[0].actionTimer, 0.0f);
            EXPECT_EQ(c->lan.snapBuffers[c->lan.latestBuffer].skaters[0].pokeDir, glm::vec2(0.0f));
        }
    }
}

TEST_F(LanSnapshot, SlotPairsOutsideTheRowsOrSkatersLeaveTheRowsAlone) {
    auto c = Client();
    Shape shape;
    // Two pairs, mask 3 for rows 0 and 1, then row 0 driving skater 3 and row 1 driving skater 2.
    shape.slotWords = {2, 3, 0, 3, 1, 2};
    ASSERT_TRUE(Apply(*c, shape));
    EXPECT_EQ(c->control.slotStates[0].skater, 3);
    EXPECT_TRUE(c->lan.slotActive[0]);
    EXPECT_TRUE(c->lan.slotActive[1]);
    // Row 14 and skater 6 do not exist. Unlike a wrong shape, such pairs are skipped one by one:
    // the snapshot is still applied, and both rows keep the skaters they had.
    shape.slotWords = {2, 3, 14, 1, 0, 6};
    ASSERT_TRUE(Apply(*c, shape));
    EXPECT_EQ(c->control.slotStates[0].skater, 3);
    EXPECT_EQ(c->control.slotStates[1].skater, 2);
}

TEST_F(LanSnapshot, TheOwnSkaterIsPulledAQuarterOfTheWayOrSnapsPast48Units) {
    auto c = Client();
    Shape shape;
    ASSERT_TRUE(Apply(*c, shape));  // the first snapshot places him
    OnIceSkater& own = c->world.skaters.home[2];
    EXPECT_EQ(own.pos, shape.ownPos);
    // A gap of 30 is within the 48 units, so a quarter of it is closed: 200 + 30 / 4 = 207.5.
    shape.ownPos = own.pos + glm::vec2(30.0f, 0.0f);
    ASSERT_TRUE(Apply(*c, shape));
    EXPECT_NEAR(own.pos.x, 207.5f, 1e-3f);
    // A gap of 50 is past the limit, so he is put on the host's position at once.
    shape.ownPos = own.pos + glm::vec2(0.0f, 50.0f);
    ASSERT_TRUE(Apply(*c, shape));
    EXPECT_EQ(own.pos, shape.ownPos);
}

TEST_F(LanSnapshot, OthersAreDrawnBetweenSnapshotsAndAJumpIsDrawnAtOnce) {
    auto c = Client();
    c->world.clock.faceoffTimer = 0.0f;
    Shape shape;
    ASSERT_TRUE(Apply(*c, shape));
    shape.ownPos = {200.0f, 330.0f};  // home skater 2 slides 30, everyone else stays
    // Without a local peer, skater 2 is drawn like the others, between snapshots, and his own
    // prediction does not disturb the numbers.
    c->lan.localPeerId = -1;          // nobody is predicted
    ASSERT_TRUE(Apply(*c, shape));
    // One frame of 1/60 s covers half the way between two snapshots: 300 + 30 / 2 = 315.
    rink::NetClientRenderState(*c, 1.0f / 60.0f);
    EXPECT_NEAR(c->world.skaters.home[2].pos.y, 315.0f, 1e-3f);
    // From 330 to 400 is more than 48, so he is drawn at 400 straight away, not at the midpoint
    // 365.
    shape.ownPos = {200.0f, 400.0f};  // 70 more: a jump
    ASSERT_TRUE(Apply(*c, shape));
    rink::NetClientRenderState(*c, 1.0f / 60.0f);
    EXPECT_NEAR(c->world.skaters.home[2].pos.y, 400.0f, 1e-3f);
}

TEST_F(LanSnapshot, AfterAFaceoffTheOwnSkaterFollowsTheHostFor07Seconds) {
    auto c = Client();
    c->world.clock.faceoffTimer = 0.0f;
    c->lan.clientFaceoffTimer = rink::kLanPredictHold;
    // The key is held from the start, so his standing still during the hold shows that his own
    // input is being ignored.
    c->lan.netInputHeld.right = true;
    Shape shape;
    ASSERT_TRUE(Apply(*c, shape));
    // Two equal snapshots leave nothing to interpolate; any movement after this comes from
    // prediction.
    ASSERT_TRUE(Apply(*c, shape));
    for (int i = 0; i < 40; ++i) rink::NetClientRenderState(*c, 1.0f / 60.0f);  // 0.667 s
    EXPECT_EQ(c->world.skaters.home[2].pos, shape.ownPos);
    // The hold of 0.7 s runs out at about frame 42; these ten frames reach 50, or 0.833 s, leaving
    // several in which the held key moves him.
    for (int i = 0; i < 10; ++i) rink::NetClientRenderState(*c, 1.0f / 60.0f);
    EXPECT_GT(c->world.skaters.home[2].pos.x, shape.ownPos.x);  // his own keys move him now
}

}  // namespace
