// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QDir>
#include <gtest/gtest.h>

#include "engine/tables_init.h"
#include "io/calculation_file.h"
#include "io/grid_csv.h"
#include "io/io_error.h"
#include "io/results_file.h"
#include "tests/io/file_bytes.h"
#include "tests/io/full_disk.h"

namespace norvalis {
namespace {

using testing::fileBytes;
using testing::FullDisk;
using testing::writeBytes;

// Each writer on a disk with no byte left: the old file keeps its bytes and the failure names
// the file and says the disk is full. The contents are small (a few hundred bytes up to a few
// kilobytes), where a buffered write once reported success.
TEST(FullDisk, EveryWriterKeepsTheOldFileAndSaysTheDiskIsFull)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "this machine does not allow mounting a small file system";
    Calculation calc;
    initNetworkTables(calc.network);
    struct Case {
        const char* name;
        QString file;
        std::function<void(const QString&)> save;
        QString message;
    };
    const QString results = disk.filePath(QStringLiteral("net.txt"));
    const QString csv = disk.filePath(QStringLiteral("grid.csv"));
    const QString json = disk.filePath(QStringLiteral("calc.json"));
    const Case cases[] = {
        {"results file", results,
         [](const QString& f) { saveResultsFile(f, std::vector<ResultsRow>(3, ResultsRow{QStringLiteral("1")})); },
         QStringLiteral("Disk full")},
        {"CSV", csv, [](const QString& f) { saveGridCsv(f, {{QStringLiteral("1"), QStringLiteral("2,5")}}); },
         QStringLiteral("Не удалось записать таблицу в файл «%1»: недостаточно места на диске.").arg(csv)},
        {"calculation", json, [&calc](const QString& f) { saveCalculationFile(f, calc); },
         QStringLiteral("Не удалось сохранить расчёт в файл «%1»: недостаточно места на диске.").arg(json)},
    };
    for (const Case& c : cases)
        writeBytes(c.file, QByteArray("old ") + c.name);
    disk.fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.save(c.file);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        EXPECT_EQ(fileBytes(c.file), QByteArray("old ") + c.name);
    }
    EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden).size(), 4) << "no temporary file is left";
}

}  // namespace
}  // namespace norvalis
