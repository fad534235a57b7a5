// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the build into a temporary prefix and looks at what landed where.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/kms_items.h"
#include "ui/reference/picture_files.h"

namespace norvalis {
namespace {

// Result of one child process: its exit code and everything it printed. An exit code of -1 marks a
// run that did not end normally, and its output then carries the reason instead.
struct Finished {
    int exitCode;
    QString output;
};

// Runs a program to its end and collects what it printed, waiting at most 120 s. DESTDIR is
// removed from the inherited environment because cmake --install prepends it to every install
// path. A DESTDIR set in the test's environment would move the tree away from the prefix the tests
// read.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DESTDIR"));
    process.setProcessEnvironment(environment);
    // Merged channels make readAll return stderr as well as stdout, so diagnostics a tool writes
    // to stderr reach the empty-output check in the menu entry test.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished is false on a timeout or a failed start, and a crash gives CrashExit. In
    // every one of these cases the exit code is reported as -1 with Qt's error string.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    // An unreadable file gives an empty map, so every later value() lookup is empty and the checks
    // on it fail.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A group header switches collection on or off. Keys are kept only between the [Desktop
        // Entry] header and the next header. The key is the text before the first '=' and the
        // value is everything after it, so "Exec=a=b" gives the key Exec and the value "a=b".
        // Localised keys such as Name[ru] are stored under their own bracketed names.
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// True only when every letter lies in the U+0400–U+04FF block and there is at least one letter.
// Digits, spaces and punctuation are not counted. For example, "Сеть 2" passes, "Сеть A" fails on
// the Latin letter, and "" or "12" fail for having no letters.
bool isCyrillic(const QString& text)
{
    int letters = 0;
    for (const QChar c : text)
        if (c.isLetter() && (c.unicode() < 0x0400 || c.unicode() > 0x04FF))
            return false;
        else if (c.isLetter())
            ++letters;
    return letters > 0;
}

// Installs the build once for the whole suite, and every test reads from that one prefix.
// NORVALIS_CMAKE_COMMAND and NORVALIS_BUILD_DIR must be defined as string literals at compile
// time.
class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held through a static pointer so the directory lives from suite set-up to tear-down.
        // Deleting it at tear-down removes the installed tree.
        prefix_ = new QTemporaryDir;
        ASSERT_TRUE(prefix_->isValid());
        const Finished install = run(QStringLiteral(NORVALIS_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(NORVALIS_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix_->path()});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete prefix_;
        prefix_ = nullptr;
    }

    // Valid only after SetUpTestSuite has created prefix_.
    static QString installed(const QString& relative) { return QDir(prefix_->path()).filePath(relative); }

    static QTemporaryDir* prefix_;
};

QTemporaryDir* InstallTree::prefix_ = nullptr;

// The share folder must hold exactly the file names listed in KmsItems, no more and no fewer. Both
// lists are sorted so that order does not matter.
TEST_F(InstallTree, ProgramAndItsThirteenPicturesWhereTheProgramLooks)
{
    const QFileInfo program(installed(QStringLiteral("bin/norvalis")));
    EXPECT_TRUE(program.isFile() && program.isExecutable());

    QStringList expected;
    for (const KmsItem& item : KmsItems)
        expected << QString::fromLatin1(item.fileName);
    expected.sort();
    QStringList pictures = QDir(installed(QStringLiteral("share/norvalis"))).entryList(QDir::Files);
    pictures.sort();
    EXPECT_EQ(pictures, expected);

    // From an empty working directory, the installed program's folders lead to its pictures.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // Moving to an empty folder keeps a lookup relative to the old working directory from passing
    // by accident. Comparing canonical paths ignores symlinks and "..".
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QStringList folders = standardPictureFolders(program.absolutePath());
    for (const QString& name : expected) {
        EXPECT_EQ(QFileInfo(locatePicture(name, folders)).canonicalFilePath(),
                  QFileInfo(installed(QStringLiteral("share/norvalis/") + name)).canonicalFilePath());
    }
    // The working directory is shared by every test in the process, so it is restored here, before
    // `elsewhere` is removed at the end of the scope. An ASSERT failure at the setCurrent call
    // returns before the directory has changed.
    QDir::setCurrent(previous);
}

TEST_F(InstallTree, MenuEntryIsValidRussianAndStartsTheInstalledProgramWithItsIcon)
{
    const QString entryPath = installed(QStringLiteral("share/applications/norvalis.desktop"));
    ASSERT_TRUE(QFileInfo::exists(entryPath));
    // desktop-file-validate must be found on PATH. Hints are not errors, but any printed hint
    // makes the output non-empty, so the empty-output check fails on them too.
    const Finished validate = run(QStringLiteral("desktop-file-validate"), {entryPath});
    EXPECT_EQ(validate.exitCode, 0) << validate.output.toStdString();
    // Hints count too: a clean entry says nothing.
    EXPECT_EQ(validate.output, QString());

    const QMap<QString, QString> entry = desktopEntry(entryPath);
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_TRUE(isCyrillic(entry.value(QStringLiteral("Name")))) << entry.value(QStringLiteral("Name")).toStdString();
    EXPECT_TRUE(isCyrillic(entry.value(QStringLiteral("Comment"))))
        << entry.value(QStringLiteral("Comment")).toStdString();
    EXPECT_TRUE(entry.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Engineering")));
    EXPECT_EQ(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    // Started from the menu with the installed bin folder on the path.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("norvalis %f"));

    // The Icon key holds a bare name, and the file is looked up as an SVG under the scalable apps
    // folder of the hicolor theme.
    const QString icon = installed(QStringLiteral("share/icons/hicolor/scalable/apps/")
                                   + entry.value(QStringLiteral("Icon")) + QStringLiteral(".svg"));
    QFile svg(icon);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << icon.toStdString();
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

// Debian's machine-readable copyright file: its paragraphs, each a map of its fields.
QList<QMap<QString, QString>> copyrightParagraphs(const QString& path)
{
    // An unreadable file gives an empty list, which fails the check that there are three
    // paragraphs.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The list starts with one empty map so that last() is always valid. A blank line opens a new
    // paragraph only after a non-empty one, so runs of blank lines do not create empty paragraphs.
    QList<QMap<QString, QString>> paragraphs{{}};
    QString field;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.append(QMap<QString, QString>());
        } else if (line.startsWith(u' ')) {
            // A continuation line is trimmed and appended to the previous field after a newline.
            // For example, "License: GPL-3+" followed by " This program" gives "GPL-3+\nThis
            // program". A continuation line that comes before any field is stored under the empty
            // key.
            paragraphs.last()[field] += u'\n' + line.trimmed();
        } else {
            // Splitting at the first ':' keeps colons inside the value, as in the Format URL.
            field = line.section(u':', 0, 0);
            paragraphs.last()[field] = line.section(u':', 1).trimmed();
        }
    }
    // Trailing blank lines leave one empty map at the end, and that map is dropped here.
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

TEST_F(InstallTree, CopyrightFileNamesTheGplVersion3OrLaterForEveryFile)
{
    const QList<QMap<QString, QString>> paragraphs = copyrightParagraphs(installed(QStringLiteral("share/doc/norvalis/copyright")));
    // The file has three paragraphs: the header, the paragraph that covers every file, and the
    // standalone licence paragraph.
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0].value(QStringLiteral("Format")),
              QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    EXPECT_EQ(paragraphs[0].value(QStringLiteral("Upstream-Name")), QStringLiteral("norvalis"));
    EXPECT_EQ(paragraphs[1].value(QStringLiteral("Files")), QStringLiteral("*"));
    EXPECT_FALSE(paragraphs[1].value(QStringLiteral("Copyright")).isEmpty());
    EXPECT_EQ(paragraphs[1].value(QStringLiteral("License")), QStringLiteral("GPL-3+"));
    // The licence named in the files paragraph has its text in a paragraph of its own.
    const QString licence = paragraphs[2].value(QStringLiteral("License"));
    EXPECT_TRUE(licence.startsWith(QStringLiteral("GPL-3+\n"))) << licence.toStdString();
    // Continuation lines are joined with '\n', so the phrase is matched across the line break of
    // the licence text.
    EXPECT_TRUE(licence.contains(QStringLiteral("either version 3 of the License, or\n(at your option) any later version.")));
    EXPECT_TRUE(licence.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
}

}  // namespace
}  // namespace norvalis
