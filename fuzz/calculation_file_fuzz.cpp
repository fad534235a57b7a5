// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a calculation file are either refused with a content error or give a
// calculation that, written and read again, is written out byte for byte the same. No other
// exception and no read outside the tables may come of it.
#include <cstdint>

#include <QByteArray>

#include "fuzz/scratch_file.h"
#include "io/calculation_file.h"

using namespace norvalis;
using fuzzing::propertyBroken;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Calculation calc;
    try {
        calc = parseCalculation(content);
    } catch (const CalculationContentError&) {
        return 0;
    }
    const QByteArray written = calculationFileContent(calc);
    Calculation back;
    try {
        back = parseCalculation(written);
    } catch (const CalculationContentError&) {
        propertyBroken("a calculation that was accepted is refused once written");
    }
    if (calculationFileContent(back) != written)
        propertyBroken("a calculation changed on the way through the file");
    if (!(back.window == calc.window))
        propertyBroken("the window's part changed on the way through the file");
    return 0;
}
