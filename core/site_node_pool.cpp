#include "core/site_node_pool.h"

#include <algorithm>

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kFirstBlockSlots = 16;
constexpr std::size_t kMaxBlockSlots = 1024;

} // namespace

CSiteNodePool::CSiteNodePool(std::size_t slotSize)
    : m_nSlotSize(((slotSize < sizeof(FreeSlot) ? sizeof(FreeSlot) : slotSize) + kAlignment - 1) / kAlignment *
                  kAlignment)
{
}

void* CSiteNodePool::Allocate()
{
    ++m_nLive;
    if (m_pFree != nullptr) {
        FreeSlot* slot = m_pFree;
        m_pFree = slot->next;
        return slot;
    }
    if (m_pUnused == m_pEnd) {
        // The next kept block, or a new one twice the size of the last.
        if (m_pEnd != nullptr)
            ++m_nBlock;
        if (m_nBlock == m_blocks.size()) {
            const std::size_t slots =
                m_blocks.empty() ? kFirstBlockSlots : std::min(2 * m_blocks.back().size / m_nSlotSize, kMaxBlockSlots);
            // new[] of bytes is aligned for any type of its size or smaller,
            // and every slot size is a multiple of that alignment.
            m_blocks.push_back(Block{std::unique_ptr<std::byte[]>(new std::byte[slots * m_nSlotSize]), slots * m_nSlotSize});
        }
        m_pUnused = m_blocks[m_nBlock].bytes.get();
        m_pEnd = m_pUnused + m_blocks[m_nBlock].size;
    }
    void* slot = m_pUnused;
    m_pUnused += m_nSlotSize;
    return slot;
}

void CSiteNodePool::Release(void* slot)
{
    if (--m_nLive == 0) {
        // Nothing is in use: start again at the front of the first block.
        m_pFree = nullptr;
        m_nBlock = 0;
        m_pUnused = m_pEnd = nullptr;
        if (!m_blocks.empty()) {
            m_pUnused = m_blocks.front().bytes.get();
            m_pEnd = m_pUnused + m_blocks.front().size;
        }
        return;
    }
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = m_pFree;
    m_pFree = freed;
}
