// Handing the memory the program has freed back to the system.
#pragma once

#include <cstddef>
#include <cstdint>

namespace norvik {

// The C library keeps freed blocks for later use, so a process that frees
// much (a match leaving the stack) would keep its size for good; this
// returns every whole free page. Costs a walk of the heap: call it when a
// screen goes, not every frame. Does nothing where the library offers no way.
void ReleaseFreedHeap();

// Bytes the C library holds free for later use (0 where it does not say).
std::size_t FreeHeapBytes();
// Resident bytes of this process (0 where the system does not say).
std::size_t ResidentBytes();

// Memory freed while a screen runs (the pregame board's pictures when the
// puck drops, the renderer's working memory of a crowded frame) goes back
// too, in time a frame can spare: the loop asks once a frame, and the keeper
// looks at most once a second. A release is due when the process has grown
// by kWorthReleasing since the first look, the last release or the last
// look that found it smaller, and
// the heap holds at least that much free, so memory taken for good costs at
// most one walk of the heap each time it grows that much.
class HeapKeeper {
public:
    static constexpr std::uint64_t kLookMicros = 1'000'000;
    static constexpr std::size_t kWorthReleasing = 8u * 1024u * 1024u;

    // Whether a release is due at nowMicros; true at most once a second.
    bool Due(std::uint64_t nowMicros);
    // Releases and takes the size left as the new mark.
    void Release();

private:
    bool looked_ = false;
    std::uint64_t lastLook_ = 0;
    std::size_t mark_ = 0;
};

}  // namespace norvik
