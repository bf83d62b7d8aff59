// Handing the memory the program has freed back to the system.
#pragma once

namespace norvik {

// The C library keeps freed blocks for later use, so a process that frees
// much (a match leaving the stack) would keep its size for good; this
// returns every whole free page. Costs a walk of the heap: call it when a
// screen goes, not every frame. Does nothing where the library offers no way.
void ReleaseFreedHeap();

}  // namespace norvik
