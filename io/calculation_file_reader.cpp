// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/calculation_file_reader.h"

#include "io/calculation_file.h"
#include "io/calculation_file_error.h"
#include "io/project_file.h"

namespace norvalis {

namespace {

// Tries a project first, then a version-3 state file. Anything else goes to the log parser, which
// refuses what it cannot read. With recovering set, the lenient readers are used, and they report
// a lost part instead of refusing a damaged end.
OpenedCalculation readContent(const QByteArray& content, bool recovering)
{
    if (isProjectContent(content)) {
        RecoveredProject project = recovering ? recoverProject(content) : RecoveredProject{parseProject(content), {}};
        // The first system becomes content, and the rest are moved into otherSystems in their
        // order.
        OpenedCalculation opened{std::move(project.systems.front()), project.lost, {}};
        opened.otherSystems.assign(std::make_move_iterator(project.systems.begin() + 1),
                                   std::make_move_iterator(project.systems.end()));
        return opened;
    }
    if (isCalculationStateContent(content)) {
        // Strict reading reports nothing lost.
        if (!recovering)
            return {parseCalculationState(content), {}, {}};
        RecoveredCalculation recovered = recoverCalculationState(content);
        return {std::move(recovered.calculation), recovered.lost, {}};
    }
    if (!recovering)
        return {parseCalculationLog(content), {}, {}};
    RecoveredLog recovered = recoverCalculationLog(content);
    return {std::move(recovered.log), recovered.lost, {}};
}

OpenedCalculation readFile(const QString& fileName, bool recovering)
{
    const QByteArray content = readCalculationFileBytes(fileName);
    try {
        return readContent(content, recovering);
    } catch (const CalculationContentError& e) {
        throw calculationReadError(fileName, e.text());
    }
}

}  // namespace

OpenedCalculation readCalculationOfAnyVersion(const QString& fileName)
{
    return readFile(fileName, false);
}

OpenedCalculation recoverCalculationOfAnyVersion(const QString& fileName)
{
    return readFile(fileName, true);
}

}  // namespace norvalis
