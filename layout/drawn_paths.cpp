// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/drawn_paths.h"

#include <algorithm>

#include "engine/path_sections.h"

namespace norvalis {

// Returns the first path whose span holds s. Drawn paths do not overlap, because each begins after
// the last section numbered before it.
int NetworkTree::pathOf(int s) const
{
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].holds(s))
            return static_cast<int>(i);
    return -1;
}

NetworkTree networkTree(const Network& net, const NetworkProgress& progress)
{
    NetworkTree tree;
    // The count is clamped, so an out-of-range progress.paths cannot run past the branch tables.
    const int pathCount = std::clamp(progress.paths, 0, kMaxPathNumber + 1);
    int lastNumbered = 0;
    for (int p = 0; p < pathCount; ++p) {
        DrawnPath path;
        path.number = p;
        const SectionRange span = spanOfPath(net, p);
        path.first = span.first;
        path.last = span.last;
        if (p > 0)
            path.junction = net.branchNextSection[p];
        const bool isLast = p == pathCount - 1;
        // Every path before the last is closed; only the last one follows progress.
        path.closed = !isLast || progress.lastPathClosed;
        path.flowsUpTo = isLast ? progress.lastPathFlowsUpTo : path.last;

        // Sections must continue the numbering: a trunk of 1..6 means branch 1 must start at 7.
        // lastNumbered moves only for drawn paths, so after an undrawn branch the next one must
        // follow the last drawn path.
        const bool numbered = path.first == lastNumbered + 1 && path.last >= path.first && path.last <= kMaxSections;
        if (p > 0) {
            // The parent is looked up only among paths drawn so far, so a junction on an undrawn
            // or later path gives -1, and the branch is left undrawn.
            path.parent = tree.pathOf(path.junction);
            if (!numbered || path.parent < 0) {
                tree.undrawn.push_back({p, path.junction});
                continue;
            }
        } else if (!numbered) {
            // Without its trunk nothing can be drawn.
            break;
        }
        lastNumbered = path.last;
        tree.paths.push_back(path);
    }
    return tree;
}

}  // namespace norvalis
