// A walk over a site-structure tree in document order that keeps no stack:
// it goes down with each node's child cursor and back up through the parent
// pointers, so a tree of any depth is walked in constant extra memory. It
// uses the nodes' cursors, so it must not interleave with another walk over
// the same nodes.
#pragma once

#include "core/site_xml.h"

#include <cstddef>
#include <type_traits>

// What the walk does after entering a node: go into its children, pass
// them by, or end the walk there.
enum class SiteStep { Into, Past, Stop };

// enter(node, depth, first) is called before a node's children, with the
// depth below top (0 for top) and whether the node is the first child of its
// parent; it returns a SiteStep, or nothing to go into every node.
// leave(node, depth) is called after the children of each node gone into.
template <class Enter, class Leave>
void WalkSiteTree(const CSiteXml& xml, CSiteNode& top, Enter&& enter, Leave&& leave)
{
    const auto step = [&enter](CSiteNode& node, size_t depth, bool first) {
        if constexpr (std::is_void_v<decltype(enter(node, depth, first))>) {
            enter(node, depth, first);
            return SiteStep::Into;
        } else {
            return enter(node, depth, first);
        }
    };
    if (step(top, 0, true) != SiteStep::Into)
        return;
    size_t depth = 0;
    CSiteNode* current = &top;
    CSiteNode* next = xml.GetFirstChild(current);
    bool first = true;
    for (;;) {
        if (next != nullptr) {
            const SiteStep taken = step(*next, depth + 1, first);
            if (taken == SiteStep::Stop)
                return;
            first = taken == SiteStep::Into;
            if (first) {
                ++depth;
                current = next;
                next = xml.GetFirstChild(current);
            } else {
                next = xml.GetNextChild(current);
            }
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
