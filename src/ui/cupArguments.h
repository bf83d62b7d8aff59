// What the season hub hands the cup view it opens over itself: the cup run
// on show, owned by the hub, which stays below the view for its whole life.
#pragma once

namespace season {
struct CupRun;
}

struct CupBoardView {
    const season::CupRun* run = nullptr;
};
