// Storage for the elements of one reader's trees. A site of ten thousand
// pages has thirty thousand elements; taking each from the heap and giving
// it back one by one costs more than reading the text. The pool carves
// elements from blocks of many and keeps the blocks for the next tree: once
// every element of a tree is gone, the next tree is laid out from the start
// of the first block again, in document order, so that building it and
// taking it apart walk memory front to back. A deleted element's place is
// reused at once while others are still alive. The blocks go with the pool.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CSiteNodePool {
public:
    explicit CSiteNodePool(std::size_t slotSize);
    CSiteNodePool(const CSiteNodePool&) = delete;
    CSiteNodePool& operator=(const CSiteNodePool&) = delete;
    // Every slot must have been released by then.
    ~CSiteNodePool() = default;

    // Room for one element of the pool's slot size, suitably aligned for
    // any type.
    void* Allocate();
    // Gives back a slot that Allocate answered.
    void Release(void* slot);
    // How many slots are in use.
    std::size_t GetLiveCount() const { return m_nLive; }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };

    std::size_t m_nSlotSize;
    std::vector<Block> m_blocks;
    std::size_t m_nBlock = 0;       // the block that m_pUnused is in
    std::byte* m_pUnused = nullptr; // the not yet used rest of that block
    std::byte* m_pEnd = nullptr;
    FreeSlot* m_pFree = nullptr; // released slots, while others are in use
    std::size_t m_nLive = 0;
};
