// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a calculation file of version 3 are either refused with a content error or
// give a calculation that is written out byte for byte as read back; the recovery reading of the
// same bytes refuses them too or restores a calculation that passes the same round. No other
// exception and no read outside the tables may come of it.
#include <cstdint>

#include <QByteArray>

#include "fuzz/scratch_file.h"
#include "io/calculation_file_error.h"
#include "io/calculation_file_v3.h"

using namespace norvalis;
using fuzzing::propertyBroken;

namespace {

void roundTrip(const StoredCalculation& calc)
{
    QByteArray written;
    try {
        written = calculationStateContent(calc);
    } catch (const CalculationContentError&) {
        propertyBroken("a calculation that was accepted cannot be written");
    }
    StoredCalculation back;
    try {
        back = parseCalculationState(written);
    } catch (const CalculationContentError&) {
        propertyBroken("a calculation that was accepted is refused once written");
    }
    if (calculationStateContent(back) != written)
        propertyBroken("a calculation changed on the way through the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        roundTrip(parseCalculationState(content));
    } catch (const CalculationContentError&) {
    }
    try {
        roundTrip(recoverCalculationState(content).calculation);
    } catch (const CalculationContentError&) {
    }
    return 0;
}
