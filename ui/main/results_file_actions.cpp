// "Сохранить" and "Открыть": the results grid's data rows to and from the results text file.
// Only the grid's texts travel; the network tables and the labels stay as they are.
#include <optional>
#include <vector>

#include "io/results_file.h"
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
    saveResultsFile(*fileName, rows);
}

void TF1::N6Click()
{
    const std::optional<QString> fileName = dialogs_.askOpenFileName(QStringLiteral("TXT_Files (*.txt)"));
    if (!fileName)
        return;
    ResultsFileReader reader(*fileName);
    // Each line grows the grid by one row before it is read into the row just past the grid:
    // the file's last line, saved from the empty row past the data, ends up out of sight.
    int row = kFirstDataRow - 1;
    while (!reader.atEnd()) {
        ++row;
        ui_->StringGrid1->setRowCount(row);
        const ResultsRow fields = reader.readRow();
        for (int c = 0; c < kResultsFieldCount; ++c)
            ui_->StringGrid1->setCell(c + 1, row, fields[c]);
    }
    reader.close();
    ui_->StringGrid1->setFixedRows(kHeadingRows);
}

}  // namespace norvalis
