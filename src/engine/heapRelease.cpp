// Handing freed memory back to the system, where the C library allows it.
#include "engine/heapRelease.h"

#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace norvik {

void ReleaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t FreeHeapBytes() {
#if defined(__GLIBC__)
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

std::size_t ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<std::size_t>(resident) * 4096u : 0;
}

bool HeapKeeper::Due(std::uint64_t nowMicros) {
    if (looked_ && nowMicros - lastLook_ < kLookMicros) return false;
    lastLook_ = nowMicros;
    const std::size_t resident = ResidentBytes();
    if (!looked_ || resident < mark_) mark_ = resident;
    looked_ = true;
    return resident - mark_ >= kWorthReleasing && FreeHeapBytes() >= kWorthReleasing;
}

void HeapKeeper::Release() {
    ReleaseFreedHeap();
    mark_ = ResidentBytes();
}

}  // namespace norvik
