// Choosing the faceoff dot of a stoppage and lining a side up behind a point.
#include "match/officiating/faceoff.h"

#include <algorithm>

namespace {

// Of a pair laid out left then right: the left one when x is left of centre.
FaceoffDot LeftOrRight(const RinkGeometry& rink, const FaceoffDot* pair, float x) {
    return x < rink.centerX ? pair[0] : pair[1];
}

const FaceoffDot* EndPair(const RinkGeometry& rink, bool top) { return top ? &rink.endDots[0] : &rink.endDots[2]; }
const FaceoffDot* NeutralPair(const RinkGeometry& rink, bool top) {
    return top ? &rink.neutralDots[0] : &rink.neutralDots[2];
}

}  // namespace

FaceoffDot FaceoffDotFor(const RinkGeometry& rink, Stoppage stoppage, float x, float y, AttackDir dir) {
    switch (stoppage) {
    case Stoppage::Opening:
    case Stoppage::PeriodStart:
        return rink.centerDot;
    case Stoppage::Icing:
    case Stoppage::Penalty:
        // A side attacking the bottom net defends the top end.
        return LeftOrRight(rink, EndPair(rink, dir == AttackDir::Bottom), x);
    case Stoppage::Offside:
        return LeftOrRight(rink, NeutralPair(rink, y < rink.centerY), x);
    default:
        break;
    }
    // Freeze, BoxWalkEnd and any value nobody defined: by the zone of the puck.
    if (y <= rink.blueLineY[0] || y >= rink.blueLineY[1])
        return LeftOrRight(rink, EndPair(rink, y < rink.centerY), x);
    return LeftOrRight(rink, NeutralPair(rink, y < rink.centerY), x);
}

std::array<glm::vec2, 5> FaceoffFormation(AttackDir dir, glm::vec2 point, float minX, float maxX, float minY,
                                          float maxY, const FormationShape& shape) {
    // Depths point toward the side's own net: down the rink for a side
    // attacking the top net.
    const float s = dir == AttackDir::Bottom ? -1.0f : 1.0f;
    std::array<glm::vec2, 5> spots{{
        {point.x - shape.wingSpread, point.y + s * shape.wingDepth},
        {point.x, point.y + s * shape.centerDepth},
        {point.x + shape.wingSpread, point.y + s * shape.wingDepth},
        {point.x - shape.defenceSpread, point.y + s * shape.defenceDepth},
        {point.x + shape.defenceSpread, point.y + s * shape.defenceDepth},
    }};
    for (glm::vec2& p : spots) {
        p.x = std::clamp(p.x, minX, std::max(minX, maxX));
        p.y = std::clamp(p.y, minY, std::max(minY, maxY));
    }
    return spots;
}
