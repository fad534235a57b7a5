// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "engine/network.h"
#include "engine/path_sections.h"
#include "engine/workflow_state.h"

namespace norvalis {

// The network as a function of its inputs, under the rules whose figures follow them: every
// path's set-up and band, every section's flow, length, own Σζ, tee side, material, sizing and
// additional resistance, and the network's kind. The walk's steps, corrections and edits of such
// a calculation all work through the functions below, so that after any of them the network is
// what recomputeNetwork gives.

// Whether path p was set up and accepted: the trunk once its counts were, a branch once its
// junction was recorded, and its sections lie among those set up.
bool isAcceptedPath(const Network& net, int p);

// The accepted path whose sections hold s, or -1.
int pathOfSection(const Network& net, int s);

// How far the walk has determined path p's figures in the state given.
struct PathStage {
    bool sized = false;    // diameters, velocities, R and Pd
    int zetaBefore = 0;    // sections before this one have their Σζ
    bool closed = false;   // section losses, path losses, the path's loss and bore
};
PathStage stageOfPath(const Network& net, WorkflowState state, int p);

// Whether section s has had its flow and length typed: it lies in a path walked before the one
// in hand, or in that path once its flows are all taken, or holds a flow typed on its first pass.
bool isSectionWalked(const Network& net, WorkflowState state, int s);
// Whether section s is sized: its path's band is confirmed.
bool isSectionSized(const Network& net, WorkflowState state, int s);

// Sizes every section of path p: a fixed section keeps the size set by hand, the others are
// sized inside the path's band as the second rules size a path. onSectionSized is told each
// section as soon as it is complete.
void sizePathFromInputs(Network& net, int p, const std::function<void(int)>& onSectionSized = {});

// Σζ of section s of path p: its own coefficients and the tee at its end (none at the trunk's
// last section), the tee met by the section after it, or by the junction at a branch's end.
void takeSectionZeta(Network& net, int p, int s);

// Σζ of the sections of path p before section `before`: those the second pass has passed,
// whether taken or stepped over with the navigator.
void takeZetaBefore(Network& net, int p, int before);

// Every section's loss and the losses from the path's first section, the path's loss and, for a
// branch, the bore of the diaphragm that balances it against the path it joins.
void totalPathFromInputs(Network& net, int p);

// Every figure the walk has determined in the state given, path by path in the order they were
// walked (a branch's tee and bore read the path it joins). Figures not yet determined stay as
// stored.
void recomputeNetwork(Network& net, WorkflowState state);
Network recomputedNetwork(Network net, WorkflowState state);

// What recomputeNetwork gives after the inputs of section s alone changed, from a network that
// was what its inputs gave before: only the figures that can depend on s are taken again. With
// sizesMayChange false the change leaves every diameter as it was (Σζ, tee, length, additional
// resistance, material); otherwise the path of s is sized again from s on, until a section after
// it comes out the size it had (from its first section, whose band is an input, to its end). Falls back to the whole recompute where the paths are not laid
// out as a walk lays them. A fault leaves the network part recomputed: the caller puts it back.
void recomputeAfterChangeOf(Network& net, WorkflowState state, int s, bool sizesMayChange);

}  // namespace norvalis
