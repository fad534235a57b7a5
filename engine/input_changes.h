// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/network.h"
#include "engine/recalc.h"
#include "engine/workflow_state.h"

namespace norvalis {

struct SectionEdit;
struct SectionInputs;

// Corrections and edits of a calculation whose figures follow its inputs: each changes inputs
// only and then recomputes the network, so every figure that depends on them follows.

// The sizing a correction leaves on a section: a diameter, W×H or velocity fixes the size; an
// additional resistance keeps the sizing; the flexible-duct choice is the correction's.
SectionSizing sizingAfterCorrection(SectionSizing before, const SectionCorrection& correction, bool flexible);

// Applies a correction of section s, which must be sized (SectionOutsidePathError otherwise,
// naming it), as an input and recomputes the network. A fault leaves the network part changed:
// the caller keeps it to put back (the calculation has the copy it keeps for undo).
void correctSectionInputs(Network& net, WorkflowState state, int s, const SectionCorrection& correction,
                          bool flexible);

// What an edit of inputs came to: refused with a message naming the field and the section, and
// the key of the input refused; or taken (both empty).
struct InputEditRefusal {
    std::string message;
    std::string input;
};

// Applies an edit of a walked section's inputs and recomputes the network. Every text is
// converted (either separator) and checked before anything changes; a refusal changes nothing.
// A fault, thrown on, leaves the network part changed, as above. The section must be walked: the
// caller checks it.
InputEditRefusal editSectionInputs(Network& net, WorkflowState state, const SectionEdit& edit);

// A section's inputs as the network holds them, its numbers written with the separator, for an
// edit to start from. No step typed them: each list of steps holds one entry where the input was
// given (the flow and length walked, the Σζ taken, the band of the path it begins confirmed) and
// none where not.
SectionInputs inputsOfSection(const Network& net, WorkflowState state, int s, char decimalSeparator);

}  // namespace norvalis
