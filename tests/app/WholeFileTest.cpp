#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>

#include "WholeFile.h"

namespace vindeka {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, so that a temporary file left behind shows.
std::string FreshFolder(const std::string& name) {
    std::string folder = ::testing::TempDir() + "vindeka-whole-file-" + name + "/";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long EntriesIn(const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(WholeFile, ReplacesTheOldFileOnlyAtCommitKeepingItsPermissions) {
    const std::string folder = FreshFolder("commit");
    const std::string path = folder + "serie.csv";
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        WholeFile file(path);
        ASSERT_TRUE(file.Ready());
        EXPECT_EQ(EntriesIn(folder), 2); // the old file and the temporary one beside it
        EXPECT_EQ(FileText(path), "old");
        EXPECT_TRUE(file.Commit("new, whole"));
    }
    EXPECT_EQ(FileText(path), "new, whole");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(folder), 1);
}

TEST(WholeFile, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    const std::string folder = FreshFolder("link");
    std::ofstream(folder + "serie.csv") << "old";
    fs::create_symlink("serie.csv", folder + "link.csv");
    EXPECT_TRUE(WholeFile(folder + "link.csv").Commit("new"));
    EXPECT_TRUE(fs::is_symlink(folder + "link.csv"));
    EXPECT_EQ(FileText(folder + "serie.csv"), "new");
    EXPECT_EQ(EntriesIn(folder), 2);
}

TEST(WholeFile, LeftWithoutCommitLeavesTheOldFileAndNothingElse) {
    const std::string folder = FreshFolder("left");
    const std::string path = folder + "serie.csv";
    std::ofstream(path) << "old";
    {
        WholeFile file(path);
        ASSERT_TRUE(file.Ready());
    }
    EXPECT_EQ(FileText(path), "old");
    EXPECT_EQ(EntriesIn(folder), 1);
}

// A disk that fills up half way, made with a limit on the size of the files this process
// writes (which needs no privilege): the write fails at 1000 bytes.
TEST(WholeFile, AWriteThatFailsHalfWayLeavesTheOldFileAndNoHalfFile) {
    const std::string folder = FreshFolder("full");
    const std::string path = folder + "serie.csv";
    std::ofstream(path) << "old";
    WholeFile file(path);
    ASSERT_TRUE(file.Ready());
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1000; // bytes
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool committed = file.Commit(std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(committed);
    EXPECT_EQ(FileText(path), "old");
    EXPECT_EQ(EntriesIn(folder), 1);
}

// Places a file cannot be put: no temporary file is made there.
TEST(WholeFile, RefusesAPlaceThatCannotHoldTheFile) {
    const std::string folder = FreshFolder("refused");
    EXPECT_FALSE(WholeFile(folder + "no/such/folder/serie.csv").Ready());
    EXPECT_FALSE(WholeFile(folder).Ready());      // a folder
    EXPECT_FALSE(WholeFile("/dev/full").Ready()); // a device would be replaced by a file
    EXPECT_EQ(EntriesIn(folder), 0);
}

} // namespace
} // namespace vindeka
