// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/grid_csv.h"

#include <QDir>

#include "engine/messages.h"
#include "io/calculation_file_error.h"
#include "io/file_replace.h"
#include "io/io_error.h"

namespace norvalis {

namespace {

// Quotes only when needed: any ';', '"', CR or LF triggers it, and inner quotes are doubled, so
// a"b;c becomes "a""b;c" while plain text passes unchanged.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QByteArray gridCsvContent(const std::vector<QStringList>& rows)
{
    // The mark is written once before the first row, so an empty rows vector yields just these
    // three bytes and nothing else.
    QByteArray content("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& text : row)
            fields.append(csvField(text));
        content.append(fields.join(QLatin1Char(';')).toUtf8());
        content.append("\r\n");
    }
    return content;
}

void saveGridCsv(const QString& fileName, const std::vector<QStringList>& rows)
{
    try {
        replaceFileContent(fileName, gridCsvContent(rows));
    } catch (const InOutError& e) {
        // NoTemporaryFileError derives from InOutError and is caught here too; the reason takes
        // the write wording, since systemReasonText defaults to FileAccess::Write, and is passed
        // both inside the message and on its own.
        const QString reason = systemReasonText(e.systemCode());
        throw CalculationFileError(QString::fromUtf8(message::file::kTableNotWritten)
                                       .arg(QDir::toNativeSeparators(fileName), reason),
                                   reason);
    }
}

}  // namespace norvalis
