#pragma once

// Everything the hydraulic engine offers.
#include "engine/calculation_record.h"
#include "engine/branch_review.h"
#include "engine/currency.h"
#include "engine/faults.h"
#include "engine/flex_duct.h"
#include "engine/losses.h"
#include "engine/network.h"
#include "engine/network_calculation.h"
#include "engine/recalc.h"
#include "engine/reference_calculators.h"
#include "engine/setup_rules.h"
#include "engine/sizing.h"
#include "engine/tables_init.h"
#include "engine/tee.h"
#include "engine/typed_numbers.h"
#include "engine/workflow_state.h"
