// "Сохранить" and "Открыть": the results grid's data rows to and from the results text file.
// Only the grid's texts travel; the network tables and the labels stay as they are.
#include <optional>
#include <vector>

#include <QDir>

#include "io/calculation_file_error.h"
#include "io/io_error.h"
#include "io/results_file.h"
#include "io/window_snapshot.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/string_grid.h"

namespace norvalis {

namespace {

constexpr int kFirstDataRow = 2;
constexpr int kHeadingRows = 2;

}  // namespace

void TF1::N5Click()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(QStringLiteral("TXTFiles (*.txt)"));
    if (!fileName)
        return;
    // Rows 2 to RowCount: the data rows and the row just past them, which closes the file with
    // an empty line.
    std::vector<ResultsRow> rows;
    for (int row = kFirstDataRow; row <= ui_->StringGrid1->rowCount(); ++row) {
        ResultsRow texts;
        for (int c = 0; c < kResultsFieldCount; ++c)
            texts[c] = ui_->StringGrid1->cell(c + 1, row);
        rows.push_back(texts);
    }
    try {
        saveResultsFile(*fileName, rows);
    } catch (const InOutError& e) {
        const QString reason = systemReasonText(e.systemCode());
        throw CalculationFileError(QStringLiteral("Не удалось сохранить результаты в файл «%1»: %2.")
                                       .arg(QDir::toNativeSeparators(*fileName), reason),
                                   reason);
    }
}

void TF1::N6Click()
{
    // The grid about to be replaced may be the only copy of the work.
    if (mayDiscardWork_ && !mayDiscardWork_())
        return;
    const std::optional<QString> fileName = dialogs_.askOpenFileName(QStringLiteral("TXT_Files (*.txt)"));
    if (!fileName)
        return;
    ResultsFileReader reader(*fileName);
    // The lines are read whole before the grid changes, so a file longer than the grid may hold
    // is refused with the grid as it was; a line that fails to read still leaves the lines read
    // before it in the grid.
    std::vector<ResultsRow> lines;
    std::exception_ptr readError;
    try {
        while (!reader.atEnd()) {
            if (lines.size() == kMaxResultsFileLines)
                throw CalculationFileError(
                    QStringLiteral("Файл «%1» не открыт: в нём больше %2 строк, а таблица результатов вмещает не более %2.")
                        .arg(QDir::toNativeSeparators(*fileName))
                        .arg(kMaxResultsFileLines));
            lines.push_back(reader.readRow());
        }
    } catch (const CalculationFileError&) {
        throw;
    } catch (...) {
        readError = std::current_exception();
    }
    // Each line goes into the row just past the rows before it; the grid grows to the last of
    // them once: the file's last line, saved from the empty row past the data, ends up out of
    // sight. Growing row by row would lay the grid out once per line.
    int row = kFirstDataRow - 1;
    for (const ResultsRow& fields : lines) {
        ++row;
        for (int c = 0; c < kResultsFieldCount; ++c)
            ui_->StringGrid1->setCell(c + 1, row, fields[c]);
    }
    if (row >= kFirstDataRow) {
        // Passing through the first data row leaves one heading row fixed, as growing row by
        // row always did.
        ui_->StringGrid1->setRowCount(kFirstDataRow);
        ui_->StringGrid1->setRowCount(row);
        steps().fillGridFromResultsFile(fileName->toStdString());
    }
    if (readError)
        std::rethrow_exception(readError);
    reader.close();
    ui_->StringGrid1->setFixedRows(kHeadingRows);
}

}  // namespace norvalis
