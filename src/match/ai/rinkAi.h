// What the computer skaters share: the separation steering every computer
// movement goes through, a side's view of the rink (which way it attacks and
// where its lines are), and the support-spot choice of a team-mate of the
// carrier. Pure values and functions; SDL-free.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include "match/rinkModel.h"

class RinkModel;
struct Strategy;

namespace rink {

// The unit vector from `from` to `to`; zero when they are closer than 0.0001.
glm::vec2 AiUnitTo(glm::vec2 from, glm::vec2 to);

// Separation steering for one skater: toward a target, pushed away from every
// other skater within 30 (weight 0.9); zero inside the dead zone of 12.
struct AiSteer {
    glm::vec2 self{0.0f};
    glm::vec2 others[9]{};
    int count = 0;
    glm::vec2 Toward(glm::vec2 target) const;
};

// A side's view of the rink: s = +1 when it attacks toward high y.
struct AiFrame {
    float s = 1.0f;
    float attackBlue = 0.0f;
    float ownBlue = 0.0f;
    float attackGoal = 0.0f;
    float ownGoal = 0.0f;
    float attackDotY = 0.0f;  // y of the end-zone faceoff dots of the attacked end
    float redLine = 0.0f;
    // Depth toward the attacked end: grows as y moves the way the side attacks.
    float Depth(float y) const { return y * s; }
};
AiFrame FrameFor(const RinkModel& m, bool side);

// What the score asks of a computer side: chase a deficit, protect a lead,
// or neither (see aiScorePosture.cpp).
enum class Posture { Even, Chase, Protect };

// What a support skater knows when he picks his spot.
struct OffenseSituation {
    std::int32_t zone = 0;  // PuckZoneFor of the side
    std::int32_t role = 0;  // AssignOffenseRole: 2 net front, 3 point, 0 or 1 otherwise
    std::int32_t index = 0;
    bool powerPlay = false;
    bool pointLaneOpen = false;  // no opponent between the point man's step-down spot and the net
    Posture posture = Posture::Even;
    std::int32_t carrierIndex = -1;
    glm::vec2 me{0.0f};
    glm::vec2 puck{0.0f};
    glm::vec2 carrier{0.0f};
    float centerX = 258.0f;
    float minX = 23.0f;  // side boards
    float maxX = 493.0f;
    AiFrame frame;
    float wingSpread = 95.0f;
    float leadAttack = 55.0f;
    float onsideMargin = 32.0f;
    float defenceSpread = 55.0f;
    float dBack = 150.0f;
};

// The spot a team-mate of the carrier takes (see aiSupport.cpp for the roles).
glm::vec2 DecideOffenseSpot(const OffenseSituation& situation);

// The posture of a side at this score and time.
Posture PostureFor(const RinkModel& m, bool side);

void UpdateAiSkater(RinkModel& match, bool side, int index, float dt);

// A chaser's body check, else his poke check when the puck is within reach.
// A role's pressure passes allowBody false when it is no place to finish a check.
void TryAiChecks(RinkModel& match, bool side, int index, float pokeReach, bool pokeInReach, bool allowBody = true);

// A role's pressure: a body check is finished on a carrier along the boards;
// inside the checker's attacking zone only by a forward rated a checker, and
// only when his hit would land on the carrier.
bool BodyCheckFits(RinkModel& match, bool side, int index);
float AiPokeReach(const MatchWorld& world, const OnIceSkater& s);

// He would reach in from behind a carrier skating away: a hook, not a poke.
bool StickFromBehind(const MatchWorld& world, bool side, int index);

}  // namespace rink
