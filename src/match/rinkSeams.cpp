// Routines the match calls where their work would belong, with nothing to
// do in this program: the carry timer's reset on a new puck carrier, since
// the computer skaters keep no carry timer.
#include "match/rinkSeams.h"

#include "match/rinkModel.h"

namespace rink {

void ResetCarryTimer(RinkModel&) {}

}  // namespace rink
