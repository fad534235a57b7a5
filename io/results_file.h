// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QByteArray>
#include <QString>

namespace norvalis {

// The results text file: one line per grid row, grid columns 1 to 13 in fixed 15-byte fields,
// Windows-1251, CR LF after every line. Columns 1 to 12 are cut and padded to 15 bytes, column 13
// is cut to 15 but not padded.
inline constexpr int kResultsFieldCount = 13;
inline constexpr int kResultsFieldWidth = 15;

// The texts of grid columns 1 to 13 of one row.
using ResultsRow = std::array<QString, kResultsFieldCount>;

// One line without its line end, as bytes of the file.
QByteArray resultsLine(const ResultsRow& row);
// The whole file: every row's line followed by CR LF.
QByteArray resultsFileContent(const std::vector<ResultsRow>& rows);

// Writes the rows to the file. The new content goes to a temporary file beside the target that
// replaces it only once everything is written, so a failed save leaves the previous file whole.
// Throws InOutError with the system's error code.
void saveResultsFile(const QString& fileName, const std::vector<ResultsRow>& rows);

// Reads a results file line by line. Lines may end in CR LF, LF or CR; a byte 26 (Ctrl-Z) ends the
// file. Every failure throws InOutError; the file is closed when the reader goes away.
class ResultsFileReader {
public:
    explicit ResultsFileReader(const QString& fileName);
    ~ResultsFileReader();
    ResultsFileReader(const ResultsFileReader&) = delete;
    ResultsFileReader& operator=(const ResultsFileReader&) = delete;

    // True at the end of the file or at a Ctrl-Z.
    bool atEnd();
    // The next line's 13 fields: each the next bytes up to 15 of them, stopping early at the end
    // of the line, so a short line leaves the remaining fields empty. Whatever follows the 13th
    // field is skipped, and the reader moves to the start of the next line.
    ResultsRow readRow();
    // Closes the file, reporting a failure of the close itself.
    void close();

private:
    // The next byte without taking it, or -1 at the end of the file (Ctrl-Z included).
    int peek();
    // Reads more of the file behind what is left unread; false at its end.
    bool fill();
    // Fills until the current line's end is in the buffer: the index of its CR, LF or Ctrl-Z,
    // or the buffer's end at the end of the file.
    qsizetype lineEnd();

    int fd_ = -1;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
    std::array<QByteArray, kResultsFieldCount> previousBytes_;
    ResultsRow previousFields_;
};

// Reads a whole results file; a convenience over ResultsFileReader.
std::vector<ResultsRow> readResultsFile(const QString& fileName);

}  // namespace norvalis
