// A LAN host and a joiner as two match screens in one process, each reading
// its own person's keys through the screen's input, the chunks of each handed
// to the other after the link's delay: what the two screens show of the
// people's skaters, their seats and the banners over the ice is held side by
// side, frame by frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match/goalieSaves.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/officiating/matchInjuries.h"
#include "match/overlays/pauseMenu.h"
#include "match/overlays/skaterTags.h"
#include "match/rinkLifecycle.h"
#include "match/rinkPeriods.h"
#include "match/rinkUpdate.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"

namespace {

using Keys = std::set<SDL_Keycode>;

struct Chunk {
    int due = 0;  // the frame it arrives
    std::vector<std::uint8_t> bytes;
};

// The tags of a screen, in one order, as one text.
std::string TagsText(const RinkModel& m) {
    std::set<std::string> sorted;
    for (const rink::SkaterTag& t : rink::SkaterTags(m))
        sorted.insert(std::string(t.side ? "home " : "away ") + std::to_string(t.index) + " " + t.text);
    std::string out;
    for (const std::string& s : sorted) out += s + "; ";
    return out;
}

std::vector<std::string> FlashTexts(const RinkModel& m) {
    std::vector<std::string> out;
    for (const ui::FlashEntry& f : m.banners.injuryFlashes) out.push_back(f.text);
    return out;
}

// A person at the keys: two directions held for a while, now and then a
// pass, a shot, a burst, a hook or a line key.
struct Person {
    explicit Person(std::uint32_t seed) : state(seed) {}
    std::uint32_t state;
    Keys held;
    int left = 0;
    Keys Next() {
        state = state * 1664525u + 1013904223u;
        if (--left <= 0) {
            static const SDL_Keycode kDirs[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
            held = {kDirs[(state >> 8) % 4], kDirs[(state >> 12) % 4]};
            left = 10 + static_cast<int>((state >> 16) % 30);
        }
        Keys keys = held;
        static const SDL_Keycode kKeys[] = {SDLK_RETURN, SDLK_BACKSPACE, SDLK_LSHIFT, SDLK_e, SDLK_q, SDLK_TAB};
        if ((state >> 20) % 9 == 0) keys.insert(kKeys[(state >> 24) % 6]);
        return keys;
    }
};

class RinkLanPair : public rinkscreen::RinkScreenTest {
protected:
    // A host whose person sits at its keyboard and a joiner in seat 0, both
    // past the pregame board, with five-minute periods; the link takes delay
    // frames each way.
    void Start(int delay = 0) {
        delay_ = delay;
        ExhibitionConfig h = CpuConfig();
        h.homeControl = "KEYBOARD";
        h.netRole = NetRole::Host;
        h.port = 0;
        host_ = std::make_unique<RinkState>(Context(1280, 720), h, RinkType::NorthAmerican);
        ASSERT_TRUE(host_->onEnter());
        RinkModel& hm = host_->Model();
        ASSERT_EQ(hm.lan.netRole, NetRole::Host);
        // Chunks travel by hand, not through the sockets.
        hm.lan.server->onClientDisconnected = nullptr;
        delete hm.lan.server;
        hm.lan.server = nullptr;
        hm.lan.netSendTap = [this](int id, std::span<const std::uint8_t> b, bool) {
            if (id == 0) toJoiner_.push_back({frame_ + delay_, {b.begin(), b.end()}});
        };
        ExhibitionConfig c = CpuConfig();
        c.homeControl = c.awayControl = "Keyboard";
        c.netRole = NetRole::Client;
        c.port = 9;
        c.host = "127.0.0.1";
        joiner_ = std::make_unique<RinkState>(Context(1280, 720), c, RinkType::NorthAmerican);
        ASSERT_TRUE(joiner_->onEnter());
        RinkModel& jm = joiner_->Model();
        ASSERT_EQ(jm.lan.netRole, NetRole::Client);
        jm.lan.client->onDisconnected = nullptr;
        delete jm.lan.client;
        jm.lan.client = nullptr;
        jm.lan.netSendTap = [this](int, std::span<const std::uint8_t> b, bool) {
            toHost_.push_back({frame_ + delay_, {b.begin(), b.end()}});
        };
        for (RinkModel* m : {&hm, &jm}) {
            m->world.clock.periodLength = 300.0f;
            m->world.clock.seconds = 300.0f;
            rink::CloseIntro(*m);
        }
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
        hm.NetHostChunk(0, hello.data(), static_cast<int>(hello.size()));
        for (int i = 0; i < 2 * delay_ + 4; ++i) Frame({}, {});
        ASSERT_EQ(jm.lan.localPeerId, 1);
    }
    // One frame of both machines, each with its own person's keys; between
    // periods the host starts the next one after two seconds.
    void Frame(const Keys& hostKeys, const Keys& joinerKeys) {
        ++frame_;
        clock_.Advance(16'667);
        RinkModel& hm = host_->Model();
        if (rink::PauseMenuTakesInput(hm) && hm.world.clock.inIntermission) {
            if (++between_ > 120) rink::StartNextPeriod(hm);
        } else {
            between_ = 0;
        }
        input_.keys = rink::PauseMenuTakesInput(hm) ? Keys{} : hostKeys;
        host_->processInput();
        host_->update();
        Deliver(toJoiner_, [this](const Chunk& c) {
            joiner_->Model().NetClientChunk(c.bytes.data(), static_cast<int>(c.bytes.size()));
        });
        input_.keys = joinerKeys;
        joiner_->processInput();
        joiner_->update();
        Deliver(toHost_, [this](const Chunk& c) {
            host_->Model().NetHostChunk(0, c.bytes.data(), static_cast<int>(c.bytes.size()));
        });
        input_.keys.clear();
    }
    template <typename Take>
    void Deliver(std::vector<Chunk>& queue, const Take& take) {
        std::vector<Chunk> later;
        for (Chunk& c : queue) {
            if (c.due <= frame_) take(c);
            else later.push_back(std::move(c));
        }
        queue.swap(later);
    }

    std::unique_ptr<RinkState> host_;
    std::unique_ptr<RinkState> joiner_;
    std::vector<Chunk> toJoiner_;
    std::vector<Chunk> toHost_;
    int delay_ = 0;
    int frame_ = 0;
    int between_ = 0;
};

TEST_F(RinkLanPair, BothScreensTagTheSamePeoplesSkaters) {
    // Side by side, and through a link of 100 ms each way.
    for (const int delay : {0, 6}) {
        SCOPED_TRACE("delay " + std::to_string(delay) + " frames");
        Start(delay);
        RinkModel& hm = host_->Model();
        RinkModel& jm = joiner_->Model();
        Person atHost{7};
        Person atJoiner{99};
        std::vector<std::string> shown;  // the host's tags, frame by frame
        struct Seat {
            int where = -1;  // 0..4 home, 5..9 away
            int since = 0;
        };
        std::map<std::string, Seat> seats;
        int frames = 0, apart = 0, late = 0, changes = 0, flickers = 0;
        std::string firstLate;
        for (int frame = 0; frame < 60 * 300 && !hm.world.clock.gameOver; ++frame) {
            Frame(atHost.Next(), atJoiner.Next());
            ++frames;
            const std::string there = TagsText(hm);
            const std::string here = TagsText(jm);
            // Each seat's skater on the host's screen: a tag that leaves a
            // skater within a tenth of a second of coming to him is the seat
            // trading skaters, not following play.
            for (const rink::SkaterTag& t : rink::SkaterTags(hm)) {
                const std::string seat = t.text.substr(0, t.text.find(' '));
                const int where = (t.side ? 0 : 5) + t.index;
                Seat& s = seats[seat];
                if (s.where >= 0 && s.where != where) {
                    ++changes;
                    if (frame - s.since < 6) ++flickers;
                    s.since = frame;
                }
                s.where = where;
            }
            shown.push_back(there);
            apart += here != there ? 1 : 0;
            // The joiner shows what the host showed as long ago as the link
            // and a snapshot's period take.
            if (static_cast<int>(shown.size()) > delay + 4) {
                bool seen = false;
                for (int k = delay; k <= delay + 4 && !seen; ++k)
                    seen = shown[shown.size() - 1 - static_cast<std::size_t>(k)] == here;
                if (!seen) {
                    ++late;
                    if (firstLate.empty())
                        firstLate = "frame " + std::to_string(frame) + ": joiner " + here + " host " + there;
                }
            }
        }
        EXPECT_GE(hm.world.clock.period, 3);
        // A whistle can show one frame's mix of before and after it.
        EXPECT_LE(late, 5) << "first: " << firstLate;
        EXPECT_LE(flickers * 50, changes) << flickers << " of " << changes << " changes undone within 0.1 s";
        if (delay == 0) {
            EXPECT_LE(apart * 20, frames) << apart << " of " << frames << " frames tag other skaters";
        }
        host_.reset();
        joiner_.reset();
        toJoiner_.clear();
        toHost_.clear();
    }
}

TEST_F(RinkLanPair, AJoinersKeysPlayOnlyAtTheHost) {
    Start();
    RinkModel& hm = host_->Model();
    RinkModel& jm = joiner_->Model();
    // Play on until the host's person carries the puck on both screens.
    int frame = 0;
    for (; frame < 60 * 120; ++frame) {
        Frame({SDLK_UP}, {});
        if (hm.world.puck.possession == Possession::Home && jm.world.puck.possession == Possession::Home &&
            jm.world.puck.carrierIndex == jm.control.slotStates[0].skater && !rink::InStoppage(jm.world))
            break;
    }
    ASSERT_LT(frame, 60 * 120) << "the host's person never carried the puck";
    // The joiner shoots and changes lines on its own keys: its screen keeps
    // the host's carrier and lines until the host says otherwise.
    const std::int32_t carrier = jm.world.puck.carrierIndex;
    std::int32_t onIce[5];
    for (int i = 0; i < 5; ++i) onIce[i] = jm.world.skaters.home[i].playerId;
    for (const Keys& keys : {Keys{SDLK_BACKSPACE}, Keys{}, Keys{SDLK_TAB}, Keys{}, Keys{SDLK_RETURN}, Keys{}}) {
        input_.keys = keys;
        joiner_->processInput();
        EXPECT_EQ(jm.world.puck.possession, Possession::Home);
        EXPECT_EQ(jm.world.puck.carrierIndex, carrier);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(jm.world.skaters.home[i].playerId, onIce[i]);
        EXPECT_EQ(jm.control.slotStates[0].skater, carrier);
    }
}

TEST_F(RinkLanPair, AGoaliesInjuryReadsOnBothScreensUntilHeIsReplaced) {
    Start();
    RinkModel& hm = host_->Model();
    RinkModel& jm = joiner_->Model();
    for (int i = 0; i < 120; ++i) Frame({}, {});
    // The joiner's goalie is hurt in his crease, as a contact hurts him.
    GameInjury hurt;
    hurt.tier = 1;
    ASSERT_TRUE(rink::NoteGoalieInjury(hm, false, hurt));
    rink::BeginGoalieSubstitution(hm, false);
    const std::vector<std::string> banner = FlashTexts(hm);
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[1], "REPLACING GOALIE");
    // The joiner shows the host's lines, as they stood this frame or, just
    // after a change, the frame before (the host sends as its next tick starts).
    int apart = 0, shownFrames = 0;
    std::vector<std::string> before = banner;
    for (int i = 0; i < 60 * 12; ++i) {
        Frame({}, {});
        const std::vector<std::string> there = FlashTexts(hm);
        const std::vector<std::string> here = FlashTexts(jm);
        apart += here != there && here != before ? 1 : 0;
        shownFrames += here == banner ? 1 : 0;
        before = there;
    }
    EXPECT_GT(shownFrames, 60);
    EXPECT_EQ(apart, 0);
    EXPECT_TRUE(FlashTexts(jm).empty()) << "the banner came down on the joiner's screen with the host's";
}

TEST_F(RinkLanPair, BothScreensListTheSameSeatRows) {
    Start();
    RinkModel& hm = host_->Model();
    RinkModel& jm = joiner_->Model();
    const auto rows = [](const RinkModel& m) { return rink::PausePlayerRows(m); };
    // The joiner plays on his keyboard, then on his first pad.
    for (int i = 0; i < 30; ++i) Frame({}, {SDLK_LEFT});
    const std::vector<std::string> keyboard = rows(hm);
    ASSERT_EQ(keyboard.size(), 2u);
    EXPECT_EQ(keyboard[1].substr(0, 7), "P2  KB ") << keyboard[1];
    EXPECT_EQ(rows(jm), keyboard);
    input_.pads.push_back({});
    input_.ReopenControllers();
    input_.pads[0].buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = true;
    for (int i = 0; i < 30; ++i) Frame({}, {});
    input_.pads[0].buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = false;
    const std::vector<std::string> pad = rows(hm);
    ASSERT_EQ(pad.size(), 2u);
    EXPECT_EQ(pad[1].substr(0, 7), "P2  C1 ") << pad[1];
    EXPECT_EQ(rows(jm), pad);
}

}  // namespace
