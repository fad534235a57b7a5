#include "ui/main/workflow.h"

#include <array>

namespace norvalis {

namespace {

constexpr bool On = true;
constexpr bool Off = false;
constexpr PanelSetting kUnchanged{};
constexpr PanelSetting kInUse{On, PanelColor::ButtonFace};
constexpr PanelSetting kSwitchedOff{Off, PanelColor::Grey};
// Closed, keeping the colour the last path left, so the user sees where the work stopped.
constexpr PanelSetting kClosed{Off, std::nullopt};

struct StateRow {
    WorkflowState state;
    StateLook look;
    unsigned steps;  // a bit per allowed step
};

using enum WorkflowStep;

constexpr unsigned bit(WorkflowStep step)
{
    return 1u << static_cast<unsigned>(step);
}

// clang-format off
const std::array<StateRow, 8> kStates{{
    {WorkflowState::Start,
     {Off, Off, std::nullopt, Off,
      {Off, PanelColor::ApplicationWorkspace}, {Off, PanelColor::ApplicationWorkspace},
      {Off, PanelColor::ButtonShadow}, {Off, PanelColor::ApplicationWorkspace},
      {Off, PanelColor::ApplicationWorkspace}, {Off, PanelColor::Grey}, {Off, PanelColor::ApplicationWorkspace}},
     (bit(ChooseTrunk))},
    {WorkflowState::TrunkChosen,
     {On, Off, On, Off, kClosed, kSwitchedOff, kUnchanged, kUnchanged, kUnchanged, kSwitchedOff, kSwitchedOff},
     (bit(ChooseTrunk) | bit(ConfirmSetup))},
    {WorkflowState::BranchChosen,
     {On, On, On, Off, kClosed, kSwitchedOff, kUnchanged, kUnchanged, kUnchanged, kUnchanged, kSwitchedOff},
     (bit(ChooseTrunk) | bit(ConfirmSetup))},
    {WorkflowState::SetupRefused,
     {Off, std::nullopt, std::nullopt, Off, kClosed, kUnchanged, kUnchanged, kUnchanged, kUnchanged, kUnchanged,
      kUnchanged},
     (bit(ChooseTrunk))},
    {WorkflowState::FirstPass,
     {Off, std::nullopt, std::nullopt, Off, kInUse, kUnchanged, kUnchanged, kUnchanged, kUnchanged, kUnchanged,
      kUnchanged},
     (bit(ChooseTrunk) | bit(WalkSection))},
    {WorkflowState::VelocityBand,
     {Off, std::nullopt, std::nullopt, Off, kSwitchedOff, kInUse, kUnchanged, kUnchanged, kUnchanged, kUnchanged,
      kUnchanged},
     (bit(ChooseTrunk) | bit(ConfirmVelocityBand))},
    {WorkflowState::SecondPass,
     {Off, std::nullopt, Off, Off, kInUse, kSwitchedOff, kInUse, kUnchanged, kUnchanged, kUnchanged, kUnchanged},
     (bit(ChooseTrunk) | bit(WalkSection))},
    {WorkflowState::PathClosed,
     {Off, std::nullopt, std::nullopt, On, kUnchanged, kUnchanged, kUnchanged, kUnchanged, kInUse, kUnchanged, kInUse},
     (bit(ChooseTrunk) | bit(ChooseBranch) | bit(WalkSection) | bit(CorrectSection))},
}};
// clang-format on

const StateRow& rowOf(WorkflowState state)
{
    for (const StateRow& row : kStates)
        if (row.state == state)
            return row;
    return kStates.front();
}

}  // namespace

const StateLook& lookOf(WorkflowState state)
{
    return rowOf(state).look;
}

bool stepAllowed(WorkflowState state, WorkflowStep step)
{
    return (rowOf(state).steps & bit(step)) != 0;
}

}  // namespace norvalis
