// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/calculation_properties.h"
#include "engine/network.h"
#include "engine/network_shape.h"
#include "engine/section_edit.h"
#include "engine/step_texts.h"

namespace norvalis {

class NetworkCalculation;

// Every step a user takes on a calculation, one type each. A new kind of step is one struct
// here plus the cases the compiler then asks for: taking it (NetworkCalculation), writing and
// reading it in the log (loggedStep, stepOf) and describing it (stepDescription).

struct ChooseTrunk {
    friend bool operator==(const ChooseTrunk&, const ChooseTrunk&) = default;
};

// total: the network's section count as its field holds it now (the user may have raised it
// for more branches).
struct ChooseBranch {
    std::string total;
    friend bool operator==(const ChooseBranch&, const ChooseBranch&) = default;
};

struct ConfirmSetup {
    SetupTexts texts;
    friend bool operator==(const ConfirmSetup&, const ConfirmSetup&) = default;
};

// fittings: on the second pass, the section's fittings when its own Σζ was built from them; their
// sum under the calculation's rules is then the own Σζ, whatever texts.ownZeta says. None: the
// Σζ was typed by hand, and a list the section had is dropped.
struct WalkSection {
    WalkTexts texts;
    NetworkKind kind = NetworkKind::Supply;
    std::vector<SectionFitting> fittings;
    friend bool operator==(const WalkSection&, const WalkSection&) = default;
};

struct ConfirmVelocityBand {
    std::string minimum;
    std::string maximum;
    friend bool operator==(const ConfirmVelocityBand&, const ConfirmVelocityBand&) = default;
};

struct CorrectSection {
    CorrectionTexts texts;
    NetworkKind kind = NetworkKind::Supply;
    friend bool operator==(const CorrectSection&, const CorrectSection&) = default;
};

// The navigator: its number typed, or its spinner moved to a position.
struct TypeSectionNumber {
    std::string text;
    friend bool operator==(const TypeSectionNumber&, const TypeSectionNumber&) = default;
};

struct SpinToSection {
    int position = 0;
    friend bool operator==(const SpinToSection&, const SpinToSection&) = default;
};

struct ChooseMaterial {
    int code = 0;
    friend bool operator==(const ChooseMaterial&, const ChooseMaterial&) = default;
};

// The warning's restart: the tables in use cleared (gridRows bounds them), the trunk chosen.
struct RestartTrunk {
    int gridRows = 0;
    friend bool operator==(const RestartTrunk&, const RestartTrunk&) = default;
};

struct StartNewCalculation {
    friend bool operator==(const StartNewCalculation&, const StartNewCalculation&) = default;
};

// The grid filled from an opened results file: its lines kept as one text, '\x1e' between them.
struct FillGridFromResultsFile {
    std::string file;
    std::string lines;
    friend bool operator==(const FillGridFromResultsFile&, const FillGridFromResultsFile&) = default;
};

// A section's typed inputs changed after the fact.
struct EditSection {
    SectionEdit edit;
    friend bool operator==(const EditSection&, const EditSection&) = default;
};

// The network's shape changed: a section inserted after another, a section deleted with the
// branches joined at its start joined anew, a branch begun at any calculated section.
struct InsertSection {
    InsertionTexts texts;
    friend bool operator==(const InsertSection&, const InsertSection&) = default;
};

struct DeleteSection {
    int section = 0;
    std::vector<Rejoin> rejoins;
    friend bool operator==(const DeleteSection&, const DeleteSection&) = default;
};

struct AddBranch {
    NewBranchTexts texts;
    friend bool operator==(const AddBranch&, const AddBranch&) = default;
};

// The calculation's properties set anew ("Свойства расчёта…").
struct SetProperties {
    CalculationProperties properties;
    friend bool operator==(const SetProperties&, const SetProperties&) = default;
};

// The network's kind chosen: supply or exhaust. The tees are taken for it.
struct ChooseKind {
    NetworkKind kind = NetworkKind::Supply;
    friend bool operator==(const ChooseKind&, const ChooseKind&) = default;
};

using Step = std::variant<ChooseTrunk, ChooseBranch, ConfirmSetup, WalkSection, ConfirmVelocityBand, CorrectSection,
                          TypeSectionNumber, SpinToSection, ChooseMaterial, RestartTrunk, StartNewCalculation,
                          FillGridFromResultsFile, EditSection, InsertSection, DeleteSection, AddBranch,
                          SetProperties, ChooseKind>;

// A visitor made of one callable per kind of step, for std::visit: a kind left out does not compile.
template <typename... Cases>
struct StepCases : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
StepCases(Cases...) -> StepCases<Cases...>;

// The names of the steps in the log and in calculation files.
namespace step_name {
inline constexpr const char* ChooseTrunk = "chooseTrunk";
inline constexpr const char* ChooseBranch = "chooseBranch";
inline constexpr const char* ConfirmSetup = "confirmSetup";
inline constexpr const char* WalkSection = "walkSection";
inline constexpr const char* ConfirmVelocityBand = "confirmVelocityBand";
inline constexpr const char* CorrectSection = "correctSection";
inline constexpr const char* TypeSectionNumber = "typeSectionNumber";
inline constexpr const char* SpinToSection = "spinToSection";
inline constexpr const char* ChooseMaterial = "chooseMaterial";
inline constexpr const char* RestartTrunk = "restartTrunk";
inline constexpr const char* StartNewCalculation = "startNewCalculation";
inline constexpr const char* FillGridFromResultsFile = "fillGridFromResultsFile";
inline constexpr const char* EditSection = "editSection";
inline constexpr const char* InsertSection = "insertSection";
inline constexpr const char* DeleteSection = "deleteSection";
inline constexpr const char* AddBranch = "addBranch";
inline constexpr const char* SetProperties = "setProperties";
inline constexpr const char* ChooseKind = "chooseKind";
}  // namespace step_name

// One user step as the log keeps it: its name, its inputs exactly as typed (UTF-8) with the
// decimal separator they were typed with, and its outcome.
struct LoggedStep {
    std::string name;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::string decimalSeparator;
    std::string outcome;

    // The input of that name; empty when the step has none.
    std::string input(const std::string& key) const;

    friend bool operator==(const LoggedStep&, const LoggedStep&) = default;
};

// A logged step of a name no step has.
class UnknownStepError : public std::runtime_error {
public:
    explicit UnknownStepError(const std::string& name);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The step's name and inputs as the log writes them; its separator and outcome are the taker's.
LoggedStep loggedStep(const Step& step);
// The step a logged one names, its inputs read as the programs that logged them read them: an
// input missing is an empty text, a whole number that does not read is 0. Throws
// UnknownStepError for a name no step has, FittingsTextError for a list of fittings that does not
// read (only a damaged file holds one).
Step stepOf(const LoggedStep& logged);

// The step as the user knows it, for a message (UTF-8): e.g. "подбор диаметров ветки №1",
// "ввод участка №3". calc stands where the step is taken.
std::string stepDescription(const NetworkCalculation& calc, const Step& step);

}  // namespace norvalis
