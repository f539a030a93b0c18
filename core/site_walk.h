// A walk over a site-structure tree in document order that keeps no stack:
// it goes down with each node's child cursor and back up through the parent
// pointers, so a tree of any depth is walked in constant extra memory. It
// uses the nodes' cursors, so it must not interleave with another walk over
// the same nodes.
#pragma once

#include "core/site_xml.h"

#include <cstddef>

// enter(node, depth, first) is called before a node's children, with the
// depth below top (0 for top) and whether the node is the first child of its
// parent; leave(node, depth) after its children.
template <class Enter, class Leave>
void WalkSiteTree(const CSiteXml& xml, CSiteNode& top, Enter&& enter, Leave&& leave)
{
    size_t depth = 0;
    enter(top, depth, true);
    CSiteNode* current = &top;
    CSiteNode* next = xml.GetFirstChild(current);
    bool first = true;
    for (;;) {
        if (next != nullptr) {
            ++depth;
            enter(*next, depth, first);
            current = next;
            next = xml.GetFirstChild(current);
            first = true;
            continue;
        }
        leave(*current, depth);
        if (current == &top)
            return;
        current = current->m_pParent;
        --depth;
        next = xml.GetNextChild(current);
        first = false;
    }
}
