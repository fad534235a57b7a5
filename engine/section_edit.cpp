// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/section_edit.h"

#include "engine/fittings_text.h"
#include "engine/network_calculation.h"
#include "engine/typed_numbers.h"

namespace norvalis {

namespace {

bool isDone(const StepOutcome& out)
{
    // A step counts only if it was taken and its outcome text is exactly "done"; a refused or
    // skipped step leaves the found inputs as they were.
    return out.taken && NetworkCalculation::outcomeText(out) == "done";
}

bool beginsNewNetwork(const LoggedStep& step)
{
    return step.name == step_name::RestartTrunk || step.name == step_name::StartNewCalculation;
}

TeeSide teeOfInput(const std::string& name)
{
    // Any text other than "branch" or "passage" reads as no tee. teeInput writes "none" back for
    // that case.
    return name == "branch" ? TeeSide::Branch : name == "passage" ? TeeSide::Passage : TeeSide::None;
}

const char* teeInput(TeeSide side)
{
    return side == TeeSide::Branch ? "branch" : side == TeeSide::Passage ? "passage" : "none";
}

// A number typed with one separator, written as if typed with the step's own.
std::string withSeparator(std::string text, const std::string& typedWith, const std::string& stepSeparator)
{
    // Nothing is rewritten when both separators match or the step recorded no separator.
    if (typedWith == stepSeparator || stepSeparator.empty())
        return text;
    // The search resumes after the inserted separator, so the new text is never matched again.
    // Example: "1,5" typed with "," into a "." step becomes "1.5".
    for (std::size_t at = text.find(typedWith); at != std::string::npos; at = text.find(typedWith, at + stepSeparator.size()))
        text.replace(at, typedWith.size(), stepSeparator);
    return text;
}

void setInput(LoggedStep& step, const std::string& key, const std::string& value)
{
    // The first input with the key is overwritten in place, keeping its position in the list; only
    // a missing key is appended.
    for (auto& [name, text] : step.inputs)
        if (name == key) {
            text = value;
            return;
        }
    step.inputs.emplace_back(key, value);
}

const char* sizeKindInput(SectionSizeEdit::Kind kind)
{
    switch (kind) {
    case SectionSizeEdit::Kind::Round: return "round";
    case SectionSizeEdit::Kind::Rectangular: return "rectangular";
    case SectionSizeEdit::Kind::Velocity: return "velocity";
    case SectionSizeEdit::Kind::Band: break;
    }
    // Band, and any value outside the listed kinds, is written as "band".
    return "band";
}

SectionSizeEdit::Kind sizeKindOfInput(const std::string& name)
{
    if (name == "round")
        return SectionSizeEdit::Kind::Round;
    if (name == "rectangular")
        return SectionSizeEdit::Kind::Rectangular;
    if (name == "velocity")
        return SectionSizeEdit::Kind::Velocity;
    // Any unrecognised text reads as Band, the kind that releases a fixed size.
    return SectionSizeEdit::Kind::Band;
}

char separatorOf(const LoggedStep& step)
{
    // Falls back to ',' when the step's separator is not a single byte, that is, when it is empty
    // or a multibyte UTF-8 character.
    return step.decimalSeparator.size() == 1 ? step.decimalSeparator[0] : ',';
}

}  // namespace

SectionInputs sectionInputs(const NetworkCalculation& start, const std::vector<LoggedStep>& log, int section)
{
    SectionInputs found;
    found.section = section;
    // A copy of start replays each step, so every step sees the state its predecessors left. The
    // state before the step tells the first pass from the second.
    NetworkCalculation calc = start;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const LoggedStep& step = log[i];
        const WorkflowState before = calc.state();
        const StepOutcome out = calc.replayStep(step);
        // The check follows the replay and comes before the "done" test, so even a restart that
        // was not done clears what was found, except the section number.
        if (beginsNewNetwork(step)) {
            found = SectionInputs{};
            found.section = section;
            continue;
        }
        if (!isDone(out))
            continue;
        if (step.name == step_name::WalkSection && out.section == section) {
            // Later matching steps overwrite the texts, so the last one wins, while every index is
            // kept for applyEdit to rewrite.
            if (before == WorkflowState::FirstPass) {
                found.firstPassSteps.push_back(i);
                found.flow = step.input("flow");
                found.length = step.input("length");
            } else {
                found.secondPassSteps.push_back(i);
                found.ownZeta = step.input("ownZeta");
                found.tee = teeOfInput(step.input("tee"));
                found.fittings = fittingsOfText(step.input("fittings"));
                // A list's sum follows the rules the calculation is taken by, not the text the
                // step was typed with.
                if (!found.fittings.empty())
                    found.ownZeta = calc.network().sectionOwnZeta[section].text(separatorOf(step));
            }
        } else if (step.name == step_name::ConfirmVelocityBand) {
            const Network& net = calc.network();
            // A band step belongs to the section when the branch in hand, as the replay leaves it,
            // begins at that section.
            if (net.branchFirstSection[net.currentBranch] == section) {
                found.bandSteps.push_back(i);
                found.minVelocity = step.input("min");
                found.maxVelocity = step.input("max");
            }
        }
    }
    // Decided by the final network: only the trunk's last section has no tee.
    found.hasTee = section != calc.network().trunkSections;
    return found;
}

namespace {

std::vector<LoggedStep> applyEdit(const NetworkCalculation& start, const std::vector<LoggedStep>& log,
                                  const SectionEdit& edit, const std::string& typedWith)
{
    // The indices are positions in log, and edited is a copy of it, so they stay valid.
    const SectionInputs inputs = sectionInputs(start, log, edit.section);
    std::vector<LoggedStep> edited = log;
    auto put = [&](LoggedStep& step, const char* key, const std::optional<std::string>& text) {
        // Only the fields the edit sets are written, each turned into the separator of the step
        // that receives it.
        if (text)
            setInput(step, key, withSeparator(*text, typedWith, step.decimalSeparator));
    };
    for (std::size_t i : inputs.firstPassSteps) {
        put(edited[i], "flow", edit.flow);
        put(edited[i], "length", edit.length);
    }
    for (std::size_t i : inputs.secondPassSteps) {
        put(edited[i], "ownZeta", edit.ownZeta);
        // The tee is left alone on the trunk's last section, which has none.
        if (edit.tee && inputs.hasTee)
            setInput(edited[i], "tee", teeInput(*edit.tee));
        if (edit.fittings)
            setInput(edited[i], "fittings", edit.fittings->empty() ? std::string() : fittingsText(*edit.fittings));
        else if (edit.ownZeta && !edited[i].input("fittings").empty())
            // A Σζ typed over the list: the list no longer applies.
            setInput(edited[i], "fittings", {});
    }
    for (std::size_t i : inputs.bandSteps) {
        put(edited[i], "min", edit.minVelocity);
        put(edited[i], "max", edit.maxVelocity);
    }
    return edited;
}

}  // namespace

std::vector<LoggedStep> editedLog(const NetworkCalculation& start, const std::vector<LoggedStep>& log,
                                  const SectionEdit& edit, char32_t separator)
{
    // The separator code point becomes UTF-8 text so it can be matched inside the typed strings.
    return applyEdit(start, log, edit, utf8Of(separator));
}

std::vector<LoggedStep> logWithoutEdits(const NetworkCalculation& start, const std::vector<LoggedStep>& log)
{
    std::vector<LoggedStep> plain;
    // Each edit folds into the plain log built so far, so it sees only earlier steps with earlier
    // edits already applied. Its own step's separator serves as typedWith, and the edit steps
    // themselves drop out.
    for (const LoggedStep& step : log) {
        if (step.name == step_name::EditSection)
            plain = applyEdit(start, plain, editOfStep(step), step.decimalSeparator);
        else
            plain.push_back(step);
    }
    return plain;
}

std::vector<std::pair<std::string, std::string>> editInputs(const SectionEdit& edit)
{
    // The section always comes first; optional fields follow only when set.
    std::vector<std::pair<std::string, std::string>> inputs{{"section", std::to_string(edit.section)}};
    auto add = [&inputs](const char* key, const std::optional<std::string>& text) {
        if (text)
            inputs.emplace_back(key, *text);
    };
    add("flow", edit.flow);
    add("length", edit.length);
    add("ownZeta", edit.ownZeta);
    if (edit.tee)
        inputs.emplace_back("tee", teeInput(*edit.tee));
    add("min", edit.minVelocity);
    add("max", edit.maxVelocity);
    // When a size is set, all four texts are written, even empty ones, and always after "size",
    // which editOfStep relies on.
    if (edit.size) {
        inputs.emplace_back("size", sizeKindInput(edit.size->kind));
        inputs.emplace_back("diameter", edit.size->diameter);
        inputs.emplace_back("width", edit.size->width);
        inputs.emplace_back("height", edit.size->height);
        inputs.emplace_back("velocity", edit.size->velocity);
    }
    add("extraLoss", edit.extraLoss);
    if (edit.material)
        inputs.emplace_back("material", std::to_string(*edit.material));
    if (edit.flexible)
        inputs.emplace_back("flexible", *edit.flexible ? "yes" : "no");
    if (edit.fittings)
        inputs.emplace_back("fittings", fittingsText(*edit.fittings));
    return inputs;
}

SectionEdit editOfStep(const LoggedStep& step)
{
    SectionEdit edit;
    // Keys may come in any order, except the size texts, and a repeated key overwrites the earlier
    // value.
    for (const auto& [key, value] : step.inputs) {
        if (key == "section") {
            try {
                // std::stoi throws invalid_argument or out_of_range, so a non-numeric or huge
                // section number becomes 0.
                edit.section = std::stoi(value);
            } catch (const std::exception&) {
                edit.section = 0;
            }
        } else if (key == "flow") {
            edit.flow = value;
        } else if (key == "length") {
            edit.length = value;
        } else if (key == "ownZeta") {
            edit.ownZeta = value;
        } else if (key == "tee") {
            edit.tee = teeOfInput(value);
        } else if (key == "min") {
            edit.minVelocity = value;
        } else if (key == "max") {
            edit.maxVelocity = value;
        } else if (key == "size") {
            // emplace replaces any size read so far, so a second "size" key drops the texts read
            // before it.
            edit.size.emplace().kind = sizeKindOfInput(value);
        } else if (key == "diameter" || key == "width" || key == "height" || key == "velocity") {
            // Written after "size", as editInputs writes them.
            if (edit.size)
                (key == "diameter" ? edit.size->diameter
                 : key == "width"  ? edit.size->width
                 : key == "height" ? edit.size->height
                                   : edit.size->velocity) = value;
        } else if (key == "extraLoss") {
            edit.extraLoss = value;
        } else if (key == "material") {
            try {
                edit.material = std::stoi(value);
            } catch (const std::exception&) {
                edit.material = 0;
            }
        } else if (key == "flexible") {
            // Any value other than "yes" reads as false.
            edit.flexible = value == "yes";
        } else if (key == "fittings") {
            edit.fittings = fittingsOfText(value);
        }
    }
    return edit;
}

}  // namespace norvalis
