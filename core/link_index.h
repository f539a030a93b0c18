// The links of a menu by number, counted from 0 over all headers' links in
// display order, as the host enumerates them. The places are found in one
// pass on first use and kept until the tree changes shape, so that a host
// that reads or replaces every link in turn takes linear time in all,
// however many headers there are.
#pragma once

#include "core/menu_bar_item.h"

#include <cstdint>
#include <vector>

class CLinkIndex {
public:
    // Forgets the places; the next use finds them again.
    void Invalidate() noexcept;

    int Count(const CMenuBarItemArray& items);
    // The link with that number, or null when there is none.
    CMenuBarItem* Find(CMenuBarItemArray& items, int index);

private:
    struct Place {
        std::uint32_t header;
        std::uint32_t link;
    };

    // Whether the places were found for this very array of headers.
    bool IsCurrent(const CMenuBarItemArray& items) const;
    // Answers false, leaving the index unbuilt, when there is no memory
    // for it; the links are then found by walking the headers.
    bool Build(const CMenuBarItemArray& items);

    std::vector<Place> m_places;
    bool m_bBuilt = false;
    const CMenuBarItem* m_pHeaders = nullptr;
    INT_PTR m_nHeaders = 0;
};
