/*
 * Moves real files between temporary folders and checks the name each one ends up with. Every test
 * writes a source file, calls the move, then looks at the disk: on success the returned path holds
 * the bytes and the source is gone, on failure the source is untouched. Files already in the
 * target folder must keep their own content.
 */
#include "platform/FileMoves.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a comparison can tell a
// missing file from an empty one.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The assertion leaves only this helper, so a calling test carries on after a failed open. The
// file is closed on return, which puts the bytes on disk before the move.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct MoveCase {
    const char* name;
    const char* file;
    QStringList taken; // names already in the folder
    const char* movedName;
};

class MoveIntoFolder : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveIntoFolder, TakesTheFirstFreeNameAndReplacesNothing) {
    const MoveCase& c = GetParam();
    QTemporaryDir from, to;
    const QString source = QDir(from.path()).filePath(c.file);
    write(source, "update");
    for (const QString& name : c.taken)
        write(QDir(to.path()).filePath(name), "earlier");

    const std::optional<QString> moved = platform::MoveFileIntoFolder(source, to.path());
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, QDir(to.path()).filePath(c.movedName));
    EXPECT_EQ(read(*moved), "update");
    EXPECT_FALSE(QFileInfo::exists(source));
    for (const QString& name : c.taken)
        EXPECT_EQ(read(QDir(to.path()).filePath(name)), "earlier") << name.toStdString();
}

// Numbering starts at 2 and goes before the extension. A double extension stays whole while the
// dot of a version does not count as one: "Vantrel-9.9.tar.gz" becomes "Vantrel-9.9 (2).tar.gz".
INSTANTIATE_TEST_SUITE_P(
    Names, MoveIntoFolder,
    testing::Values(
        MoveCase{"Free", "Vantrel.deb", {}, "Vantrel.deb"},
        MoveCase{"Taken", "Vantrel.deb", {"Vantrel.deb"}, "Vantrel (2).deb"},
        MoveCase{"TakenTwice", "Vantrel.deb", {"Vantrel.deb", "Vantrel (2).deb"}, "Vantrel (3).deb"},
        MoveCase{"Tarball", "Vantrel-9.9.tar.gz", {"Vantrel-9.9.tar.gz"}, "Vantrel-9.9 (2).tar.gz"},
        MoveCase{"NoExtension", "Vantrel", {"Vantrel"}, "Vantrel (2)"}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(MoveFileIntoFolder, DanglingLinkCountsAsTakenAndItsTargetIsNotMade) {
    QTemporaryDir from, to;
    const QString source = QDir(from.path()).filePath("Vantrel.deb");
    write(source, "update");
    const QString target = QDir(from.path()).filePath("elsewhere");
    // QFileInfo::exists follows links and reports a dangling one as absent, so that check alone
    // would take this name for free.
    ASSERT_TRUE(QFile::link(target, QDir(to.path()).filePath("Vantrel.deb")));
    EXPECT_EQ(platform::MoveFileIntoFolder(source, to.path()), QDir(to.path()).filePath("Vantrel (2).deb"));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(MoveFileIntoFolder, MovesAcrossFileSystems) {
    QTemporaryDir from;
    QTemporaryDir to(QStringLiteral("/dev/shm/vantrel-test-XXXXXX"));
    struct stat fromStatus {
    }, toStatus{};
    // A plain rename cannot cross file systems, so the test means something only when the two
    // folders have different device numbers; otherwise it is skipped.
    if (!to.isValid() || ::stat(QFile::encodeName(from.path()).constData(), &fromStatus) != 0 ||
        ::stat(QFile::encodeName(to.path()).constData(), &toStatus) != 0 ||
        fromStatus.st_dev == toStatus.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QString source = QDir(from.path()).filePath("Vantrel.deb");
    write(source, QByteArray(3 * 1024 * 1024, 'u'));
    write(QDir(to.path()).filePath("Vantrel.deb"), "earlier");
    const std::optional<QString> moved = platform::MoveFileIntoFolder(source, to.path());
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, QDir(to.path()).filePath("Vantrel (2).deb"));
    EXPECT_EQ(read(*moved), QByteArray(3 * 1024 * 1024, 'u'));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(read(QDir(to.path()).filePath("Vantrel.deb")), "earlier");
}

TEST(MoveFileIntoFolder, MissingFolderLeavesTheFileWhereItWas) {
    QTemporaryDir from;
    const QString source = QDir(from.path()).filePath("Vantrel.deb");
    write(source, "update");
    EXPECT_FALSE(platform::MoveFileIntoFolder(source, QDir(from.path()).filePath("gone")).has_value());
    EXPECT_EQ(read(source), "update");
}

} // namespace
