// Heap memory for the tests of handing freed memory back: blocks small
// enough to come from the heap rather than from a mapping of their own, all
// of them touched so that they count as resident.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace heaptest {

inline constexpr std::size_t kBlock = 32 * 1024;

// Touched blocks of bytes in all.
inline std::vector<std::unique_ptr<char[]>> Blocks(std::size_t bytes) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    return blocks;
}

// Blocks touched, then freed while something allocated after them stays, so
// the C library cannot simply shorten its heap.
class Freed {
public:
    explicit Freed(std::size_t bytes) : blocks_(Blocks(bytes)), later_(Blocks(kBlock)) { blocks_.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::unique_ptr<char[]>> later_;
};

}  // namespace heaptest
