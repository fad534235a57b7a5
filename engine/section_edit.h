// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <utility>

#include "engine/section_fitting_data.h"
#include "engine/step_texts.h"

namespace norvalis {

class NetworkCalculation;
struct LoggedStep;

// A size set on a section by an edit: fixed round, W×H or by a velocity, or Band to release a
// fixed size so that the path's band sizes the section again. Texts as typed, either separator.
struct SectionSizeEdit {
    enum class Kind { Band, Round, Rectangular, Velocity };
    Kind kind = Kind::Band;
    std::string diameter;
    std::string width;
    std::string height;
    std::string velocity;

    friend bool operator==(const SectionSizeEdit&, const SectionSizeEdit&) = default;
};

// What "Изменение участка" changes of one section; an empty field stays as it was typed.
struct SectionEdit {
    int section = 0;
    std::optional<std::string> flow;
    std::optional<std::string> length;
    std::optional<std::string> ownZeta;
    std::optional<TeeSide> tee;
    // The velocity band of the path the section begins; both or neither.
    std::optional<std::string> minVelocity;
    std::optional<std::string> maxVelocity;
    // The section's fittings chosen anew: their sum becomes the own Σζ (ownZeta then holds its
    // text), an empty list drops the one the section had. Without it, an own Σζ typed over the
    // section's list drops the list: it no longer adds up to what was typed.
    std::optional<std::vector<SectionFitting>> fittings;

    // Taken only by calculations whose figures follow their inputs.
    std::optional<SectionSizeEdit> size;
    std::optional<std::string> extraLoss;
    std::optional<int> material;  // code 1..8
    std::optional<bool> flexible;

    friend bool operator==(const SectionEdit&, const SectionEdit&) = default;
};

// Where one section's inputs were typed in a log without edits: the indices of the steps that
// typed them, and the texts they last typed (with the decimal separator they were typed with).
// Only steps that came out "done" count, and only those of the network in hand: a restart or a
// new calculation begins another network.
struct SectionInputs {
    int section = 0;
    std::vector<std::size_t> firstPassSteps;   // flow and length
    std::vector<std::size_t> secondPassSteps;  // own Σζ and tee side
    std::vector<std::size_t> bandSteps;        // the band of the path the section begins
    std::string flow;
    std::string length;
    std::string ownZeta;
    TeeSide tee = TeeSide::None;
    std::string minVelocity;
    std::string maxVelocity;
    // The fittings the own Σζ was last built from; empty when it was typed. ownZeta then holds
    // their sum as the calculation's rules give it, in the step's own decimal separator.
    std::vector<SectionFitting> fittings;
    // The trunk's last section has no tee.
    bool hasTee = true;

    bool walked() const { return !firstPassSteps.empty(); }
};

// start: the calculation where the log begins, its own log empty.
SectionInputs sectionInputs(const NetworkCalculation& start, const std::vector<LoggedStep>& log, int section);

// The log with every edit in it folded into the steps it changed: plain steps only.
std::vector<LoggedStep> logWithoutEdits(const NetworkCalculation& start, const std::vector<LoggedStep>& log);

// A log without edits with the edit's texts put into the steps that typed them. Texts are typed
// with the separator given and written into each step with its own.
std::vector<LoggedStep> editedLog(const NetworkCalculation& start, const std::vector<LoggedStep>& log,
                                  const SectionEdit& edit, char32_t separator);

// The edit as the log keeps it, and back.
std::vector<std::pair<std::string, std::string>> editInputs(const SectionEdit& edit);
SectionEdit editOfStep(const LoggedStep& step);

}  // namespace norvalis
