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
    // Thrown out of the checking helpers and caught only by editSectionInputs, which returns the
    // refusal as it stands; giving it a type of its own means no other exception is caught in its
    // place.
    InputEditRefusal refusal;
};

// One message shared by the three "must be above zero" checks below and by the band's lower bound.
const std::string kPositive = message::kNeedPositive;

// An edit with every text converted and checked.
struct CheckedEdit {
    // Each optional stays empty where the edit left that input alone, so applyEdit keeps the
    // stored value.
    std::optional<Currency> flow;
    std::optional<Currency> length;
    std::optional<Currency> ownZeta;
    // The section's list of fittings: replaced (empty: dropped), or dropped under a typed own Σζ.
    std::optional<std::vector<SectionFitting>> fittings;
    std::optional<VelocityBand> band;
    std::optional<SectionSizing::Kind> sizeKind;
    // The four size fields are set only for the size kind chosen and stay zero otherwise.
    // applySize writes all four, so a round size, for example, leaves the section with width and
    // height 0.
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

// Any converted amount passes here, including zero and negatives; the positive check is layered on
// top where needed.
Currency currencyOf(const std::string& field, const std::string& text, const char* key)
{
    return converted(field, text, key, [](const std::string& f, const std::string& t) { return fieldCurrency(f, t); });
}

// A number that must be above zero, as stored.
Currency positiveCurrency(const std::string& field, const std::string& text, const char* key)
{
    const Currency value = currencyOf(field, text, key);
    // Zero and negative amounts are both refused.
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

// The converted real is narrowed to double, the type the sizing and the band store.
double positiveReal(const std::string& field, const std::string& text, const char* key)
{
    const auto value = static_cast<double>(
        converted(field, text, key, [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    // Written as a negated "above zero" test so that a NaN, for which every comparison is false,
    // is refused as well.
    if (!(value > 0))
        throw Refused{{fieldRefusal(field, text, kPositive), key}};
    return value;
}

// The band of the path section s begins, when its band is confirmed; both texts, or one and the
// band's other bound as it stands.
std::optional<VelocityBand> checkedBand(const Network& net, WorkflowState state, const SectionEdit& edit)
{
    // Neither bound typed: no band, and applyEdit leaves the path's band as it is.
    if (!edit.minVelocity && !edit.maxVelocity)
        return std::nullopt;
    const int p = pathOfSection(net, edit.section);
    // Bounds typed for a section that does not begin a path, or whose path is not yet sized, are
    // ignored rather than refused. In that case they are not even converted.
    if (p < 0 || spanOfPath(net, p).first != edit.section || !stageOfPath(net, state, p).sized)
        return std::nullopt;
    // Starts from the stored band so that a bound left untyped keeps its value.
    VelocityBand band = net.pathVelocityBands[p];
    if (edit.minVelocity)
        band.min = static_cast<double>(
            converted(message::field::kMinVelocity, *edit.minVelocity, "min",
                      [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    if (edit.maxVelocity)
        band.max = static_cast<double>(
            converted(message::field::kMaxVelocity, *edit.maxVelocity, "max",
                      [](const std::string& f, const std::string& t) { return fieldReal(f, t); }));
    // The texts for messages: the typed text, or the stored bound written with a comma. For
    // example, min "9" typed against a stored max of 8 is refused by minAboveMax, which names "9"
    // and the stored max, under the key "min".
    const std::string minText = edit.minVelocity.value_or(Currency::fromValue(band.min).text(','));
    const std::string maxText = edit.maxVelocity.value_or(Currency::fromValue(band.max).text(','));
    if (!(band.min > 0))
        throw Refused{{fieldRefusal(message::field::kMinVelocity, minText, kPositive), "min"}};
    // A bound pair that fails is always reported under "min", even when only the max was typed.
    if (band.min > band.max)
        throw Refused{{message::minAboveMax(minText, maxText), "min"}};
    return band;
}

// Records the size kind and converts only the numbers that kind needs; a Band size carries none.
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

// The checks run in a fixed order: flow, length, Σζ, fittings, band, size, extra loss, material.
// The first failure is the one reported. Nothing in the network is touched here.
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
            checked.ownZeta = sumOfFittings(*edit.fittings, net.rules);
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
    // Only the code's validity is checked here; applyMaterial later reads the code from the edit
    // itself.
    if (edit.material && !materialOfCode(*edit.material))
        throw Refused{{fieldRefusal(message::field::material(s), std::to_string(*edit.material), message::kMaterialCodes),
                       "material"}};
    return checked;
}

// Assumes checkSize ran, so sizeKind holds a value. The flexible flag is left as it was.
void applySize(Network& net, int s, const CheckedEdit& checked)
{
    SectionSizing& sizing = net.sectionSizings[s];
    sizing.kind = *checked.sizeKind;
    sizing.diameter = checked.diameter;
    sizing.velocity = checked.velocity;
    // Only a rectangular duct has sides.
    net.sectionWidth[s] = checked.width;
    net.sectionHeight[s] = checked.height;
}

// The material and the flexible duct: a flexible duct has no material of its own (code 0); a
// material chosen makes the duct rigid unless it is made flexible in the same edit, and a duct
// made rigid without a material is sheet steel.
void applyMaterial(Network& net, int s, const SectionEdit& edit)
{
    // The order matters. A chosen material first makes the duct rigid, a flexible choice in the
    // same edit then overrides that, and a flexible duct finally drops its code to 0. Editing only
    // flexible=false on a duct with code 0 therefore leaves sheet steel.
    SectionSizing& sizing = net.sectionSizings[s];
    if (edit.material) {
        net.sectionMaterial[s] = *edit.material;
        sizing.flexible = false;
    }
    if (edit.flexible)
        sizing.flexible = *edit.flexible;
    if (sizing.flexible)
        net.sectionMaterial[s] = 0;
    else if (!materialOfCode(net.sectionMaterial[s]))
        net.sectionMaterial[s] = kSheetSteelCode;
}

void applyEdit(Network& net, const SectionEdit& edit, const CheckedEdit& checked)
{
    const int s = edit.section;
    SectionRecord& sec = net.sections[s];
    if (checked.flow)
        sec.flow = *checked.flow;
    if (checked.length)
        sec.length = *checked.length;
    // The container type's static contains decides whether s has a slot. Without one, the Σζ and a
    // non-empty list are not stored, but an empty list still erases.
    if (checked.ownZeta && decltype(net.sectionOwnZeta)::contains(s))
        net.sectionOwnZeta[s] = *checked.ownZeta;
    if (checked.fittings && checked.fittings->empty())
        net.sectionFittings.erase(s);
    else if (checked.fittings && decltype(net.sectionOwnZeta)::contains(s))
        net.sectionFittings[s] = *checked.fittings;
    // The trunk's last section has no tee.
    if (edit.tee && s != net.trunkSections)
        net.sectionTeeKind[s] = *edit.tee == TeeSide::Branch ? 'o' : *edit.tee == TeeSide::Passage ? 'p' : 'n';
    if (checked.band) {
        const int p = pathOfSection(net, s);
        // A band is only checked for a section that begins a sized path, so p here is that path.
        net.pathVelocityBands[p] = *checked.band;
        // The band typed last is the path in hand's.
        if (p == net.currentBranch) {
            net.velocityMin = checked.band->min;
            net.velocityMax = checked.band->max;
        }
    }
    if (checked.sizeKind)
        applySize(net, s, checked);
    if (checked.extraLoss)
        sec.extraLoss = *checked.extraLoss;
    // The material rule runs only when the edit touched the material or the flexible choice;
    // otherwise the stored code stays as it is.
    if (edit.material || edit.flexible)
        applyMaterial(net, s, edit);
}

// Section s's inputs changed and the network recomputed: only what depends on s is taken again.
template <typename Change>
void changedAndRecomputed(Network& net, WorkflowState state, int s, bool sizesMayChange, Change change)
{
    change(net);
    recomputeAfterChangeOf(net, state, s, sizesMayChange);
}

}  // namespace

// Aggregates are in the order kind, diameter, velocity, flexible. A rectangular correction stores
// diameter 0; its sides are written by correctSectionInputs. An extra-loss correction keeps the
// sizing, and the flexible choice always replaces the old one.
SectionSizing sizingAfterCorrection(SectionSizing before, const SectionCorrection& correction, bool flexible)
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

void correctSectionInputs(Network& net, WorkflowState state, int s, const SectionCorrection& correction,
                          bool flexible)
{
    // Checked before any change, so a refusal here leaves the network untouched.
    if (!isSectionSized(net, state, s))
        throw SectionOutsidePathError(message::sectionNotSized(s));
    // An additional resistance alters only the section's losses, never the path's sizes.
    const bool sizesMayChange = correction.kind != SectionCorrection::Kind::ExtraLoss;
    changedAndRecomputed(net, state, s, sizesMayChange, [&](Network& changed) {
        SectionSizing& sizing = changed.sectionSizings[s];
        sizing = sizingAfterCorrection(sizing, correction, flexible);
        // The sides are set for W×H, cleared for a diameter or a velocity, and untouched for an
        // extra loss, which alone writes the section's extraLoss.
        if (correction.kind == SectionCorrection::Kind::RectangularDiameter) {
            changed.sectionWidth[s] = correction.width;
            changed.sectionHeight[s] = correction.height;
        } else if (correction.kind != SectionCorrection::Kind::ExtraLoss) {
            changed.sectionWidth[s] = 0;
            changed.sectionHeight[s] = 0;
        } else {
            changed.sections[s].extraLoss = correction.extraLoss;
        }
        // A flexible duct has no material of its own: its friction starts from sheet steel.
        if (flexible)
            changed.sectionMaterial[s] = 0;
        else if (!materialOfCode(changed.sectionMaterial[s]))
            changed.sectionMaterial[s] = kSheetSteelCode;
    });
}

SectionInputs inputsOfSection(const Network& net, WorkflowState state, int s, char decimalSeparator)
{
    SectionInputs inputs;
    inputs.section = s;
    // Set even for a section not yet walked. It is false only for the trunk's last section.
    inputs.hasTee = s != net.trunkSections;
    // An unwalked section returns with every list of steps empty, which marks all its inputs as
    // not given.
    if (!isSectionWalked(net, state, s))
        return inputs;
    const SectionRecord& sec = net.sections[s];
    inputs.firstPassSteps = {0};
    inputs.flow = sec.flow.text(decimalSeparator);
    inputs.length = sec.length.text(decimalSeparator);
    const int p = pathOfSection(net, s);
    const PathStage stage = stageOfPath(net, state, p);
    // Sections before zetaBefore have had their Σζ taken, so their Σζ, tee and fittings are shown.
    if (s < stage.zetaBefore) {
        inputs.secondPassSteps = {0};
        // A section without a Σζ slot shows zero.
        inputs.ownZeta = (decltype(net.sectionOwnZeta)::contains(s) ? net.sectionOwnZeta[s] : Currency{}).text(decimalSeparator);
        const char side = net.sectionTeeKind[s];
        inputs.tee = side == 'o' ? TeeSide::Branch : side == 'p' ? TeeSide::Passage : TeeSide::None;
        if (const auto listed = net.sectionFittings.find(s); listed != net.sectionFittings.end())
            inputs.fittings = listed->second;
    }
    // Matches checkedBand: the band belongs to the first section of a sized path.
    if (stage.sized && spanOfPath(net, p).first == s) {
        inputs.bandSteps = {0};
        const VelocityBand band = net.pathVelocityBands[p];
        inputs.minVelocity = Currency::fromValue(band.min).text(decimalSeparator);
        inputs.maxVelocity = Currency::fromValue(band.max).text(decimalSeparator);
    }
    return inputs;
}

InputEditRefusal editSectionInputs(Network& net, WorkflowState state, const SectionEdit& edit)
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
