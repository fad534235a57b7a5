// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculation_step.h"

#include <array>
#include <charconv>
#include <system_error>

#include "engine/fittings_text.h"
#include "engine/messages.h"
#include "engine/network_calculation.h"
#include "engine/typed_numbers.h"

namespace norvalis {

namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;

// Writes a tee side as its log word; None, and any value the switch does not list, falls through
// to "none", which teeOfName reads back as None.
const char* teeName(TeeSide side)
{
    switch (side) {
    case TeeSide::Branch: return "branch";
    case TeeSide::Passage: return "passage";
    case TeeSide::None: break;
    }
    return "none";
}

// Anything but a side named is no tee.
TeeSide teeOfName(const std::string& name)
{
    // The comparison is exact and case-sensitive: "Branch" or " branch" reads as None.
    if (name == "branch")
        return TeeSide::Branch;
    if (name == "passage")
        return TeeSide::Passage;
    return TeeSide::None;
}

// Only two words are ever written: every kind but Exhaust is logged as "supply".
const char* kindName(NetworkKind kind)
{
    return kind == NetworkKind::Exhaust ? "exhaust" : "supply";
}

NetworkKind kindOfName(const std::string& name)
{
    // The inverse of kindName: any text but exactly "exhaust" reads as Supply, and so does a
    // missing "kind" input, since LoggedStep::input returns an empty text for it.
    return name == "exhaust" ? NetworkKind::Exhaust : NetworkKind::Supply;
}

const char* quantityName(CorrectionTexts::Quantity quantity)
{
    // Each of the four quantities gets its own word, so quantityOfName reads every one of them
    // back as itself.
    switch (quantity) {
    case CorrectionTexts::Quantity::Diameter: return "diameter";
    case CorrectionTexts::Quantity::Velocity: return "velocity";
    case CorrectionTexts::Quantity::ExtraLoss: return "extraLoss";
    case CorrectionTexts::Quantity::None: break;
    }
    return "none";
}

// The correction took the extra loss for any quantity it did not know by name.
CorrectionTexts::Quantity quantityOfName(const std::string& name)
{
    // "none" must be tested by name because the fall-through below is ExtraLoss: a missing
    // "quantity" input, read as an empty text, becomes ExtraLoss, not None.
    if (name == "none")
        return CorrectionTexts::Quantity::None;
    if (name == "diameter")
        return CorrectionTexts::Quantity::Diameter;
    if (name == "velocity")
        return CorrectionTexts::Quantity::Velocity;
    return CorrectionTexts::Quantity::ExtraLoss;
}

// Whole numbers the log holds (a grid row count, a spinner position, a material code) were
// written by the program, never typed; anything else reads as 0.
int loggedInt(const std::string& text)
{
    try {
        // typedInt throws ConversionError for text it cannot read, and catching it here lets a
        // replay go on: "" or "abc" gives 0.
        return typedInt(text);
    } catch (const ConversionError&) {
        return 0;
    }
}

Inputs setupInputs(const SetupTexts& texts)
{
    // The log's keys are shorter than the field names ("total" for totalSections); setupOf must
    // read back exactly these six keys.
    return {{"total", texts.totalSections},  {"trunk", texts.trunkSections},
            {"branch", texts.branch},        {"count", texts.sectionCount},
            {"first", texts.firstSection},   {"junction", texts.junctionSection}};
}

Inputs walkInputs(const WalkSection& step)
{
    // The tee and the kind are logged as words rather than enum values. walkOf reads "fittings"
    // through fittingsOfText even when this function wrote no such key.
    Inputs inputs{{"flow", step.texts.flow},
                  {"length", step.texts.length},
                  {"ownZeta", step.texts.ownZeta},
                  {"tee", teeName(step.texts.tee)},
                  {"kind", kindName(step.kind)}};
    // A step without a list logs as the steps before lists did.
    if (!step.fittings.empty())
        inputs.emplace_back("fittings", fittingsText(step.fittings));
    return inputs;
}

Inputs correctionInputs(const CorrectSection& step)
{
    const CorrectionTexts& t = step.texts;
    // The two flags are logged as words. correctionOf tests only for "rectangular" and "yes", so
    // any other text reads back as round and not flexible.
    return {{"quantity", quantityName(t.quantity)},
            {"shape", t.rectangular ? "rectangular" : "round"},
            {"flexible", t.flexible ? "yes" : "no"},
            {"diameter", t.diameter},
            {"width", t.width},
            {"height", t.height},
            {"velocity", t.velocity},
            {"extraLoss", t.extraLoss},
            {"kind", kindName(step.kind)}};
}

ConfirmSetup setupOf(const LoggedStep& s)
{
    // The inner braces fill SetupTexts' fields in declaration order, so this list of keys must
    // stay in that order.
    return {{s.input("total"), s.input("trunk"), s.input("branch"), s.input("count"), s.input("first"),
             s.input("junction")}};
}

WalkSection walkOf(const LoggedStep& s)
{
    // The first braces fill WalkTexts positionally (flow, length, ownZeta, tee), matching the keys
    // walkInputs writes.
    return {{s.input("flow"), s.input("length"), s.input("ownZeta"), teeOfName(s.input("tee"))},
            kindOfName(s.input("kind")),
            fittingsOfText(s.input("fittings"))};
}

CorrectSection correctionOf(const LoggedStep& s)
{
    // Built field by field, so the order of CorrectionTexts' fields does not matter here, unlike
    // in setupOf and walkOf.
    CorrectionTexts texts;
    texts.quantity = quantityOfName(s.input("quantity"));
    texts.rectangular = s.input("shape") == "rectangular";
    texts.flexible = s.input("flexible") == "yes";
    texts.diameter = s.input("diameter");
    texts.width = s.input("width");
    texts.height = s.input("height");
    texts.velocity = s.input("velocity");
    texts.extraLoss = s.input("extraLoss");
    return {texts, kindOfName(s.input("kind"))};
}

// The tolerance is no typed text but the dialog's number: written so that it reads back exactly,
// whatever the locale.
Inputs propertiesInputs(const CalculationProperties& p)
{
    // With no format given, to_chars writes the shortest text that from_chars reads back as the
    // same double, and it never uses the locale's separator. 32 characters is more than the
    // longest such text, e.g. the 24 of -1.7976931348623157e+308.
    std::array<char, 32> tolerance{};
    const auto written = std::to_chars(tolerance.data(), tolerance.data() + tolerance.size(), p.imbalanceTolerance);
    return {{"object", p.object},
            {"system", p.system},
            {"engineer", p.engineer},
            {"date", p.date},
            {"tolerance", std::string(tolerance.data(), written.ptr)}};
}

// A tolerance that does not read keeps the default.
CalculationProperties propertiesOf(const LoggedStep& s)
{
    // Only the four texts are given; imbalanceTolerance keeps its default unless the read below
    // succeeds.
    CalculationProperties p{s.input("object"), s.input("system"), s.input("engineer"), s.input("date")};
    const std::string tolerance = s.input("tolerance");
    double value = 0.0;
    const auto read = std::from_chars(tolerance.data(), tolerance.data() + tolerance.size(), value);
    // The whole text must be consumed: "0.1x" reads 0.1 but stops short of the end, so the default
    // is kept. An empty text fails with invalid_argument and also keeps it.
    if (read.ec == std::errc{} && read.ptr == tolerance.data() + tolerance.size())
        p.imbalanceTolerance = value;
    return p;
}

}  // namespace

std::string LoggedStep::input(const std::string& key) const
{
    // A linear search in logged order. For a duplicated key the first one wins, and a missing key
    // gives an empty text, the same as an empty input.
    for (const auto& [name, value] : inputs)
        if (name == key)
            return value;
    return {};
}

// The name is kept apart from the message so that callers can read it through name().
UnknownStepError::UnknownStepError(const std::string& name)
    : std::runtime_error(message::unknownStep(name)), name_(name)
{
}

LoggedStep loggedStep(const Step& step)
{
    namespace n = step_name;
    // The separator and outcome are left empty for the caller to fill. Steps with no inputs take
    // the default empty list.
    const auto logged = [](const char* name, Inputs inputs = {}) { return LoggedStep{name, std::move(inputs), {}, {}}; };
    // StepCases needs one case per alternative of Step, so a kind of step added to the variant
    // without a case here does not compile.
    return std::visit(
        StepCases{
            [&](const ChooseTrunk&) { return logged(n::ChooseTrunk); },
            [&](const ChooseBranch& s) { return logged(n::ChooseBranch, {{"total", s.total}}); },
            [&](const ConfirmSetup& s) { return logged(n::ConfirmSetup, setupInputs(s.texts)); },
            [&](const WalkSection& s) { return logged(n::WalkSection, walkInputs(s)); },
            [&](const ConfirmVelocityBand& s) {
                return logged(n::ConfirmVelocityBand, {{"min", s.minimum}, {"max", s.maximum}});
            },
            [&](const CorrectSection& s) { return logged(n::CorrectSection, correctionInputs(s)); },
            [&](const TypeSectionNumber& s) { return logged(n::TypeSectionNumber, {{"section", s.text}}); },
            [&](const SpinToSection& s) {
                // std::to_string writes plain decimal digits with no separator, which loggedInt
                // reads back through typedInt.
                return logged(n::SpinToSection, {{"section", std::to_string(s.position)}});
            },
            [&](const ChooseMaterial& s) { return logged(n::ChooseMaterial, {{"code", std::to_string(s.code)}}); },
            [&](const RestartTrunk& s) { return logged(n::RestartTrunk, {{"gridRows", std::to_string(s.gridRows)}}); },
            [&](const StartNewCalculation&) { return logged(n::StartNewCalculation); },
            [&](const FillGridFromResultsFile& s) {
                // The file's lines stay as one text, '\x1e' between them, under the single key
                // "rows".
                return logged(n::FillGridFromResultsFile, {{"file", s.file}, {"rows", s.lines}});
            },
            [&](const EditSection& s) { return logged(n::EditSection, editInputs(s.edit)); },
            [&](const InsertSection& s) {
                // The position is written from its integer, while flow and length stay as typed.
                // stepOf reads them back under the same three keys.
                return logged(n::InsertSection, {{"after", std::to_string(s.texts.after)},
                                                 {"flow", s.texts.flow},
                                                 {"length", s.texts.length}});
            },
            [&](const DeleteSection& s) {
                // The rejoins go through rejoinsText, and stepOf reads them back with
                // rejoinsOfText.
                return logged(n::DeleteSection,
                              {{"section", std::to_string(s.section)}, {"rejoin", rejoinsText(s.rejoins)}});
            },
            [&](const AddBranch& s) {
                return logged(n::AddBranch, {{"junction", s.texts.junction}, {"count", s.texts.count}});
            },
            [&](const SetProperties& s) { return logged(n::SetProperties, propertiesInputs(s.properties)); },
        },
        step);
}

Step stepOf(const LoggedStep& logged)
{
    namespace n = step_name;
    // Names are compared exactly, in turn, against the step_name constants that loggedStep wrote.
    const std::string& name = logged.name;
    if (name == n::ChooseTrunk)
        return ChooseTrunk{};
    if (name == n::ChooseBranch)
        return ChooseBranch{logged.input("total")};
    if (name == n::ConfirmSetup)
        return setupOf(logged);
    if (name == n::WalkSection)
        return walkOf(logged);
    if (name == n::ConfirmVelocityBand)
        return ConfirmVelocityBand{logged.input("min"), logged.input("max")};
    if (name == n::CorrectSection)
        return correctionOf(logged);
    if (name == n::TypeSectionNumber)
        return TypeSectionNumber{logged.input("section")};
    if (name == n::SpinToSection)
        return SpinToSection{loggedInt(logged.input("section"))};
    if (name == n::ChooseMaterial)
        return ChooseMaterial{loggedInt(logged.input("code"))};
    if (name == n::RestartTrunk)
        return RestartTrunk{loggedInt(logged.input("gridRows"))};
    if (name == n::StartNewCalculation)
        return StartNewCalculation{};
    if (name == n::FillGridFromResultsFile)
        return FillGridFromResultsFile{logged.input("file"), logged.input("rows")};
    if (name == n::EditSection)
        return EditSection{editOfStep(logged)};
    if (name == n::InsertSection)
        return InsertSection{{loggedInt(logged.input("after")), logged.input("flow"), logged.input("length")}};
    if (name == n::DeleteSection)
        return DeleteSection{loggedInt(logged.input("section")), rejoinsOfText(logged.input("rejoin"))};
    if (name == n::AddBranch)
        return AddBranch{{logged.input("junction"), logged.input("count")}};
    if (name == n::SetProperties)
        return SetProperties{propertiesOf(logged)};
    // Only a name none of the tests above matched gets here.
    throw UnknownStepError(name);
}

std::string stepDescription(const NetworkCalculation& calc, const Step& step)
{
    // Section and branch numbers come from calc, not from the step, so calc must stand where the
    // step is taken. The edit, insert and delete cases use the step's own section number instead.
    const Network& net = calc.network();
    const int current = net.currentSection;
    namespace d = message::step_description;
    // std::visit needs every case to return the same type; the explicit std::string on the
    // fixed-text cases makes them agree with the cases that build a string.
    return std::visit(
        StepCases{
            [&](const ChooseTrunk&) -> std::string { return d::kChooseTrunk; },
            [&](const ChooseBranch&) -> std::string { return d::kChooseBranch; },
            [&](const ConfirmSetup&) -> std::string { return d::kConfirmSetup; },
            [&](const WalkSection&) {
                // The same step reads as the first or the second pass depending on the workflow
                // state at the time of the call.
                return calc.state() == WorkflowState::FirstPass ? d::firstPass(current) : d::secondPass(current);
            },
            [&](const ConfirmVelocityBand&) { return d::sizing(net.currentBranch); },
            [&](const CorrectSection&) { return d::correction(current); },
            [&](const TypeSectionNumber&) -> std::string { return d::kChooseSection; },
            [&](const SpinToSection&) -> std::string { return d::kChooseSection; },
            [&](const ChooseMaterial&) { return d::material(current); },
            [&](const RestartTrunk&) -> std::string { return d::kRestartTrunk; },
            [&](const StartNewCalculation&) -> std::string { return d::kNewCalculation; },
            [&](const FillGridFromResultsFile&) -> std::string { return d::kResultsFile; },
            [&](const EditSection& s) { return d::edit(s.edit.section); },
            [&](const InsertSection& s) { return d::insertion(s.texts.after); },
            [&](const DeleteSection& s) { return d::deletion(s.section); },
            [&](const AddBranch&) -> std::string { return d::kAddBranch; },
            [&](const SetProperties&) -> std::string { return d::kSetProperties; },
        },
        step);
}

}  // namespace norvalis
