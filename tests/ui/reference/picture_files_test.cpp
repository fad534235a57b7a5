// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the reference pictures whatever folder the program was started from.
#include "ui/reference/picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/reference/reference_fixture.h"
#include "engine/kms_items.h"
#include "ui/reference/picture_box.h"

namespace norvalis::testing {
namespace {

// Working directory and two picture folders, each empty at first.
class PictureLookupTest : public ::testing::Test {
protected:
    // Every test in this fixture starts in work_; the directory it replaced is kept so TearDown
    // can return to it even when a test changes directory again.
    void SetUp() override
    {
        // A temporary folder that could not be made would leave every later path meaningless, so
        // the test stops here.
        ASSERT_TRUE(work_.isValid() && first_.isValid() && second_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    // Writes a small file under name in folder; its content is not an image, which is enough
    // because these tests look only at which path the lookup returns. An ASSERT inside this helper
    // ends only the helper, not the calling test.
    static void put(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }

    QTemporaryDir work_;
    QTemporaryDir first_;
    QTemporaryDir second_;

private:
    // Saved in SetUp and restored in TearDown.
    QString previous_;
};

TEST_F(PictureLookupTest, WorkingDirectoryThenEachFolderInTurnElseTheBareName)
{
    // Bit flags combined with |, so one int tells which of the three places hold the file; 0 means
    // none of them.
    enum Where { Work = 1, First = 2, Second = 4 };
    const struct {
        const char* what;
        int where;
        const char* storedAs;
        const char* expected;  // "work", "first", "second" or "bare"
    } cases[] = {
        {"in the working directory and the folders", Work | First | Second, "6.JPG", "bare"},
        {"in the second folder only", Second, "6.JPG", "second"},
        {"in both folders", First | Second, "6.JPG", "first"},
        {"nowhere", 0, "6.JPG", "bare"},
        {"in the folders under another letter case", First | Second, "6.jpg", "bare"},
    };
    // Each case gets three fresh folders and moves into its own working directory, so files
    // written for one case are never seen by the next.
    for (const auto& c : cases) {
        // Failures below are labelled with the case's description.
        SCOPED_TRACE(c.what);
        QTemporaryDir work;
        QTemporaryDir first;
        QTemporaryDir second;
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        const QString stored = QString::fromLatin1(c.storedAs);
        if (c.where & Work)
            put(work.path(), stored);
        if (c.where & First)
            put(first.path(), stored);
        if (c.where & Second)
            put(second.path(), stored);

        // The lookup always asks for "6.JPG" in upper case, so the last case, whose files are
        // stored as "6.jpg", checks that the letter case must match.
        const QString found = locatePicture(QStringLiteral("6.JPG"), {first.path(), second.path()});

        // Only "first" and "second" map to a folder path; "work" is never matched, so a file in
        // the working directory and a file found nowhere both expect the bare name, e.g. Work |
        // First | Second gives "6.JPG".
        const QString expected = QByteArray(c.expected) == "first"    ? first.path() + QStringLiteral("/6.JPG")
                                 : QByteArray(c.expected) == "second" ? second.path() + QStringLiteral("/6.JPG")
                                                                      : QStringLiteral("6.JPG");
        EXPECT_EQ(found, expected);
    }
}

TEST_F(PictureLookupTest, AFolderThatIsNotThereIsPassedOver)
{
    put(second_.path(), QStringLiteral("9.JPG"));
    // The first folder in the list does not exist; the lookup must go on to the second one rather
    // than stop there.
    EXPECT_EQ(locatePicture(QStringLiteral("9.JPG"), {work_.path() + QStringLiteral("/no-such-folder"), second_.path()}),
              second_.path() + QStringLiteral("/9.JPG"));
}

TEST_F(PictureLookupTest, InstalledDataFolderIsFoundFromTheProgramsFolder)
{
    // A tree as installed under any prefix: <prefix>/bin/norvalis and <prefix>/share/norvalis/*.JPG.
    ASSERT_TRUE(QDir(first_.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(first_.path()).mkpath(QStringLiteral("share/norvalis")));
    put(first_.path() + QStringLiteral("/share/norvalis"), QStringLiteral("11.JPG"));

    // Given the program's folder <prefix>/bin, the list is expected to start with that folder and
    // to lead the lookup on to <prefix>/share/norvalis.
    const QStringList folders = standardPictureFolders(first_.path() + QStringLiteral("/bin"));

    EXPECT_EQ(folders.value(0), first_.path() + QStringLiteral("/bin"));
    EXPECT_EQ(locatePicture(QStringLiteral("11.JPG"), folders), first_.path() + QStringLiteral("/share/norvalis/11.JPG"));
}

// The window started elsewhere: pictures only in its picture folder, none in the working directory.
TEST_F(ReferenceWindowTest, StartedFromAnotherFolderEveryItemFindsItsPicture)
{
    // ReferenceWindowTest::SetUp left the working directory in the folder holding every item's
    // picture, so its path is taken before moving away.
    const QString pictures = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // From here on the window can reach the pictures only through this folder list.
    window->setPictureFolders({pictures});

    window->showItem(kmsItem("wallPipeAction"));
    // The size tells which fixture file was loaded: fixtureSize(0) is 40 × 30 and fixtureSize(12)
    // is 52 × 42.
    EXPECT_EQ(window->pictureBox->picture().size(), fixtureSize(0));
    window->showItem(kmsItem("hoodShaftAction"));
    EXPECT_EQ(window->pictureBox->picture().size(), fixtureSize(12));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();

    // Really missing: the same message as ever, with the bare name.
    ASSERT_TRUE(QFile::remove(QDir(pictures).filePath(QStringLiteral("31.JPG"))));
    // guarded sends the error that escapes the handler to dialogs.errors instead of letting it end
    // the test.
    guarded([&] { window->showItem(kmsItem("conicalDiffuserAction")); });
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Cannot open file 31.JPG")});
    // The failed load keeps the hood shaft picture shown before it.
    EXPECT_EQ(window->pictureBox->picture().size(), fixtureSize(12));
}

// No fixture here, so the window keeps its default picture folders and only the copy beside the
// program can satisfy the lookup.
TEST(ReferenceWindowStart, FromAnEmptyFolderTheWindowLoadsThePicturesBesideTheProgram)
{
    // The build draws the pictures beside this test program, as it does beside the real one.
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("122.JPG"));
    const QImage expected(besideProgram);
    // Without that file beside the test program the size comparison below would mean nothing, so
    // the test stops and prints the path.
    ASSERT_FALSE(expected.isNull()) << besideProgram.toStdString();
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    Network net;
    RecordingDialogs dialogs;
    // No setPictureFolders call follows: the default folders alone must lead to the program's own
    // folder.
    ReferenceWindow window(net, dialogs);

    runGuarded(dialogs, [&] { window.showItem(kmsItem("wallPipeAction")); });

    QDir::setCurrent(previous);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    EXPECT_EQ(window.pictureBox->picture().size(), expected.size());
}

}  // namespace
}  // namespace norvalis::testing
