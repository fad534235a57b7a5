// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/input_changes.h"

#include <optional>

#include "engine/messages.h"
#include "engine/recompute.h"
#include "engine/section_edit.h"
#include "engine/section_fitting.h"
#include "engine/typed_numbers.h"

namespace norvalis {

namespace {

// A refusal on the way through an edit's texts: its message and the input it names.
struct Refused {
    InputEditRefusal refusal;
};

const std::string kPositive = message::kNeedPositive;

// An edit with every text converted and checked.
struct CheckedEdit {
    std::optional<Currency> flow;
    std::optional<Currency> length;
    std::optional<Currency> ownZeta;
    // The section's list of fittings: replaced (empty: dropped), or dropped under a typed own Σζ.
    std::optional<std::vector<SectionFitting>> fittings;
    std::optional<VelocityBand> band;
    std::optional<SectionSizing::Kind> sizeKind;
    int diameter = 0;
    int width = 0;
    int height = 0;
    double velocity = 0.0;
    std::optional<Currency> extraLoss;
};

template <typename Convert>
auto converted(const std::string& field, const std::string& text, const char* key, Convert convert)
{
    try {
        return convert(field, text);
    } catch (const ConversionError& e) {
        throw Refused{{e.what(), key}};
    }
}

Currency currencyOf(const std::string& field, const std::string& text, const char* key)
{
    return converted(field, text, key, [](const std::string& f, const std::string& t) { return fieldCurrency(f, t); });
}

// A number that must be above zero, as stored.
Currency positiveCurrency(const std::string& field, const std::string& text, const char* key)
{
    const Currency value = currencyOf(field, text, key);
    if (!(value > Currency{}))
        throw Refused{{fieldRefusal(field, text, kPositive), key}};
    return value;
}

int positiveInt(const std::string& field, const std::string& text, const char* key)
{
    const int value = converted(field, text, key, [](const std::string& f, const std::string& t) { return fieldInt(f, t); });
    if (value <= 0)
        throw Refused{{fieldRefusal(field, text, kPositive), key}};
    return value;
}

double positiveReal(const std::string& field, const std::string& text, const char* key)
{
    const auto value = static_cast<double>(
        converted(field, text, key, [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    if (!(value > 0))
        throw Refused{{fieldRefusal(field, text, kPositive), key}};
    return value;
}

// The band of the path section s begins, when its band is confirmed; both texts, or one and the
// band's other bound as it stands.
std::optional<VelocityBand> checkedBand(const Network& net, WorkflowState state, const SectionEdit& edit)
{
    if (!edit.minVelocity && !edit.maxVelocity)
        return std::nullopt;
    const int p = PathOfSection(net, edit.section);
    if (p < 0 || SpanOfPath(net, p).first != edit.section || !StageOfPath(net, state, p).sized)
        return std::nullopt;
    VelocityBand band = net.PathVelocityBands[p];
    if (edit.minVelocity)
        band.min = static_cast<double>(
            converted(message::field::kMinVelocity, *edit.minVelocity, "min",
                      [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    if (edit.maxVelocity)
        band.max = static_cast<double>(
            converted(message::field::kMaxVelocity, *edit.maxVelocity, "max",
                      [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    const std::string minText = edit.minVelocity.value_or(Currency::fromValue(band.min).text(','));
    const std::string maxText = edit.maxVelocity.value_or(Currency::fromValue(band.max).text(','));
    if (!(band.min > 0))
        throw Refused{{fieldRefusal(message::field::kMinVelocity, minText, kPositive), "min"}};
    if (band.min > band.max)
        throw Refused{{message::minAboveMax(minText, maxText), "min"}};
    return band;
}

void checkSize(const SectionSizeEdit& size, int s, CheckedEdit& checked)
{
    switch (size.kind) {
    case SectionSizeEdit::Kind::Band:
        checked.sizeKind = SectionSizing::Kind::Band;
        break;
    case SectionSizeEdit::Kind::Round:
        checked.sizeKind = SectionSizing::Kind::Round;
        checked.diameter = positiveInt(message::field::diameter(s), size.diameter, "diameter");
        break;
    case SectionSizeEdit::Kind::Rectangular:
        checked.sizeKind = SectionSizing::Kind::Rectangular;
        checked.width = positiveInt(message::field::width(s), size.width, "width");
        checked.height = positiveInt(message::field::height(s), size.height, "height");
        break;
    case SectionSizeEdit::Kind::Velocity:
        checked.sizeKind = SectionSizing::Kind::Velocity;
        checked.velocity = positiveReal(message::field::velocity(s), size.velocity, "velocity");
        break;
    }
}

CheckedEdit checkedEdit(const Network& net, WorkflowState state, const SectionEdit& edit)
{
    const int s = edit.section;
    CheckedEdit checked;
    if (edit.flow)
        checked.flow = positiveCurrency(message::field::flow(s), *edit.flow, "flow");
    if (edit.length)
        checked.length = positiveCurrency(message::field::length(s), *edit.length, "length");
    if (edit.ownZeta)
        checked.ownZeta = currencyOf(message::field::ownZeta(s), *edit.ownZeta, "ownZeta");
    // Fittings chosen stand for the Σζ they sum under the calculation's rules.
    if (edit.fittings && !edit.fittings->empty()) {
        try {
            checked.ownZeta = SumOfFittings(*edit.fittings, net.Rules);
        } catch (const FittingRefused& refused) {
            throw Refused{{message::fittingsRefused(s, refused.what()), "ownZeta"}};
        }
    }
    if (edit.fittings)
        checked.fittings = *edit.fittings;
    else if (edit.ownZeta)
        checked.fittings = std::vector<SectionFitting>{};
    checked.band = checkedBand(net, state, edit);
    if (edit.size)
        checkSize(*edit.size, s, checked);
    if (edit.extraLoss)
        checked.extraLoss = currencyOf(message::field::extraLoss(s), *edit.extraLoss, "extraLoss");
    if (edit.material && !materialOfCode(*edit.material))
        throw Refused{{fieldRefusal(message::field::material(s), std::to_string(*edit.material), message::kMaterialCodes),
                       "material"}};
    return checked;
}

void applySize(Network& net, int s, const CheckedEdit& checked)
{
    SectionSizing& sizing = net.SectionSizings[s];
    sizing.kind = *checked.sizeKind;
    sizing.diameter = checked.diameter;
    sizing.velocity = checked.velocity;
    // Only a rectangular duct has sides.
    net.SectionWidth[s] = checked.width;
    net.SectionHeight[s] = checked.height;
}

// The material and the flexible duct: a flexible duct has no material of its own (code 0); a
// material chosen makes the duct rigid unless it is made flexible in the same edit, and a duct
// made rigid without a material is sheet steel.
void applyMaterial(Network& net, int s, const SectionEdit& edit)
{
    SectionSizing& sizing = net.SectionSizings[s];
    if (edit.material) {
        net.SectionMaterial[s] = *edit.material;
        sizing.flexible = false;
    }
    if (edit.flexible)
        sizing.flexible = *edit.flexible;
    if (sizing.flexible)
        net.SectionMaterial[s] = 0;
    else if (!materialOfCode(net.SectionMaterial[s]))
        net.SectionMaterial[s] = kSheetSteelCode;
}

void applyEdit(Network& net, const SectionEdit& edit, const CheckedEdit& checked)
{
    const int s = edit.section;
    SectionRecord& sec = net.Sections[s];
    if (checked.flow)
        sec.Flow = *checked.flow;
    if (checked.length)
        sec.Len = *checked.length;
    if (checked.ownZeta && decltype(net.SectionOwnZeta)::contains(s))
        net.SectionOwnZeta[s] = *checked.ownZeta;
    if (checked.fittings && checked.fittings->empty())
        net.SectionFittings.erase(s);
    else if (checked.fittings && decltype(net.SectionOwnZeta)::contains(s))
        net.SectionFittings[s] = *checked.fittings;
    // The trunk's last section has no tee.
    if (edit.tee && s != net.TrunkSections)
        net.SectionTeeKind[s] = *edit.tee == TeeSide::Branch ? 'o' : *edit.tee == TeeSide::Passage ? 'p' : 'n';
    if (checked.band) {
        const int p = PathOfSection(net, s);
        net.PathVelocityBands[p] = *checked.band;
        // The band typed last is the path in hand's.
        if (p == net.CurrentBranch) {
            net.VelocityMin = checked.band->min;
            net.VelocityMax = checked.band->max;
        }
    }
    if (checked.sizeKind)
        applySize(net, s, checked);
    if (checked.extraLoss)
        sec.ExtraLoss = *checked.extraLoss;
    if (edit.material || edit.flexible)
        applyMaterial(net, s, edit);
}

// The network recomputed after a change of section s's inputs, or as it was when the recompute
// faults. Only what depends on s is taken again.
template <typename Change>
void changedAndRecomputed(Network& net, WorkflowState state, int s, bool sizesMayChange, Change change)
{
    Network changed = net;
    change(changed);
    RecomputeAfterChangeOf(changed, state, s, sizesMayChange);
    net = std::move(changed);
}

}  // namespace

SectionSizing SizingAfterCorrection(SectionSizing before, const SectionCorrection& correction, bool flexible)
{
    SectionSizing after = before;
    switch (correction.kind) {
    case SectionCorrection::Kind::RoundDiameter:
        after = {SectionSizing::Kind::Round, correction.diameter, 0.0, false};
        break;
    case SectionCorrection::Kind::RectangularDiameter:
        after = {SectionSizing::Kind::Rectangular, 0, 0.0, false};
        break;
    case SectionCorrection::Kind::Velocity:
        after = {SectionSizing::Kind::Velocity, 0, correction.velocity, false};
        break;
    case SectionCorrection::Kind::ExtraLoss:
        break;
    }
    after.flexible = flexible;
    return after;
}

void CorrectSectionInputs(Network& net, WorkflowState state, int s, const SectionCorrection& correction,
                          bool flexible)
{
    if (!IsSectionSized(net, state, s))
        throw SectionOutsidePathError(message::sectionNotSized(s));
    const bool sizesMayChange = correction.kind != SectionCorrection::Kind::ExtraLoss;
    changedAndRecomputed(net, state, s, sizesMayChange, [&](Network& changed) {
        SectionSizing& sizing = changed.SectionSizings[s];
        sizing = SizingAfterCorrection(sizing, correction, flexible);
        if (correction.kind == SectionCorrection::Kind::RectangularDiameter) {
            changed.SectionWidth[s] = correction.width;
            changed.SectionHeight[s] = correction.height;
        } else if (correction.kind != SectionCorrection::Kind::ExtraLoss) {
            changed.SectionWidth[s] = 0;
            changed.SectionHeight[s] = 0;
        } else {
            changed.Sections[s].ExtraLoss = correction.extraLoss;
        }
        // A flexible duct has no material of its own: its friction starts from sheet steel.
        if (flexible)
            changed.SectionMaterial[s] = 0;
        else if (!materialOfCode(changed.SectionMaterial[s]))
            changed.SectionMaterial[s] = kSheetSteelCode;
    });
}

SectionInputs InputsOfSection(const Network& net, WorkflowState state, int s, char decimalSeparator)
{
    SectionInputs inputs;
    inputs.section = s;
    inputs.hasTee = s != net.TrunkSections;
    if (!IsSectionWalked(net, state, s))
        return inputs;
    const SectionRecord& sec = net.Sections[s];
    inputs.firstPassSteps = {0};
    inputs.flow = sec.Flow.text(decimalSeparator);
    inputs.length = sec.Len.text(decimalSeparator);
    const int p = PathOfSection(net, s);
    const PathStage stage = StageOfPath(net, state, p);
    if (s < stage.zetaBefore) {
        inputs.secondPassSteps = {0};
        inputs.ownZeta = (decltype(net.SectionOwnZeta)::contains(s) ? net.SectionOwnZeta[s] : Currency{}).text(decimalSeparator);
        const char side = net.SectionTeeKind[s];
        inputs.tee = side == 'o' ? TeeSide::Branch : side == 'p' ? TeeSide::Passage : TeeSide::None;
        if (const auto listed = net.SectionFittings.find(s); listed != net.SectionFittings.end())
            inputs.fittings = listed->second;
    }
    if (stage.sized && SpanOfPath(net, p).first == s) {
        inputs.bandSteps = {0};
        const VelocityBand band = net.PathVelocityBands[p];
        inputs.minVelocity = Currency::fromValue(band.min).text(decimalSeparator);
        inputs.maxVelocity = Currency::fromValue(band.max).text(decimalSeparator);
    }
    return inputs;
}

InputEditRefusal EditSectionInputs(Network& net, WorkflowState state, const SectionEdit& edit)
{
    CheckedEdit checked;
    try {
        checked = checkedEdit(net, state, edit);
    } catch (const Refused& refused) {
        return refused.refusal;
    }
    // A flow, a band or a size reaches the sizes of the section's path; the rest only its figures.
    const bool sizesMayChange = checked.flow || checked.band || checked.sizeKind;
    changedAndRecomputed(net, state, edit.section, sizesMayChange,
                         [&](Network& changed) { applyEdit(changed, edit, checked); });
    return {};
}

}  // namespace norvalis
