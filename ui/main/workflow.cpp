#include "ui/main/workflow.h"

#include <array>

namespace norvalis {

namespace {

constexpr bool On = true;
constexpr bool Off = false;
constexpr PanelSetting kInUse{On, PanelColor::ButtonFace};
constexpr PanelSetting kSwitchedOff{Off, PanelColor::Grey};
// Closed, keeping the colour the last path left, so the user sees where the work stopped.
constexpr PanelSetting kClosed{Off, std::nullopt};
constexpr PanelSetting kAtStart{Off, PanelColor::ApplicationWorkspace};

struct StateRow {
    WorkflowState state;
    StateLook look;
};

const std::array<StateRow, 8> kStates{{
    {WorkflowState::Start,
     {.setupConfirm = Off, .branchLayout = Off, .branchMenu = Off, .sectionInput = kAtStart, .velocityBand = kAtStart,
      .zetaSum = {Off, PanelColor::ButtonShadow}, .tee = kAtStart, .material = kAtStart,
      .crossSection = {Off, PanelColor::Grey}, .correction = kAtStart}},
    {WorkflowState::TrunkChosen,
     {.setupConfirm = On, .branchLayout = Off, .flowAndLength = On, .branchMenu = Off, .sectionInput = kClosed,
      .velocityBand = kSwitchedOff, .crossSection = kSwitchedOff, .correction = kSwitchedOff}},
    {WorkflowState::BranchChosen,
     {.setupConfirm = On, .branchLayout = On, .flowAndLength = On, .branchMenu = Off, .sectionInput = kClosed,
      .velocityBand = kSwitchedOff, .correction = kSwitchedOff}},
    {WorkflowState::SetupRefused, {.setupConfirm = Off, .branchMenu = Off, .sectionInput = kClosed}},
    {WorkflowState::FirstPass, {.setupConfirm = Off, .branchMenu = Off, .sectionInput = kInUse}},
    {WorkflowState::VelocityBand,
     {.setupConfirm = Off, .branchMenu = Off, .sectionInput = kSwitchedOff, .velocityBand = kInUse}},
    {WorkflowState::SecondPass,
     {.setupConfirm = Off, .flowAndLength = Off, .branchMenu = Off, .sectionInput = kInUse,
      .velocityBand = kSwitchedOff, .zetaSum = kInUse}},
    {WorkflowState::PathClosed,
     {.setupConfirm = Off, .branchMenu = On, .material = kInUse, .correction = kInUse}},
}};

}  // namespace

const StateLook& lookOf(WorkflowState state)
{
    for (const StateRow& row : kStates)
        if (row.state == state)
            return row.look;
    return kStates.front().look;
}

}  // namespace norvalis
