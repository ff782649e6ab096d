// Saving never harms what the path points to: each case in a folder of the
// test's own.

#include "app/local_file_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace grafolin;
namespace fs = std::filesystem;

namespace {

// Fixture giving each test a fresh folder made by mkdtemp under the system temp directory, deleted
// in TearDown, so names() sees only what that test and the store under test created.
class LocalFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "grafolin-save-XXXXXX").string();
        // mkdtemp replaces the six X's inside the string's own buffer, so after the call `pattern`
        // holds the real folder name; a null return stops the test before `dir` is set.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // Adds owner rights to the test folder itself before remove_all; a subfolder a test made
        // read-only must be opened again by that test, as the "fest" case does.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    static std::string content(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void put(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static unsigned mode(const std::string& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        // Keeps permission, set-id and sticky bits and drops the file-type bits. If stat fails,
        // `st` stays zeroed and the result is 0.
        return st.st_mode & 07777;
    }
    // Every name in the folder: a save leaves no temporary file behind.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir))
            out.push_back(entry.path().filename().string());
        // Sorted so that a test can compare against a fixed vector whatever order the directory
        // listing returns.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    LocalFileStore store;
};

} // namespace

TEST_F(LocalFileStoreTest, ANewFileIsWrittenWithTheUsualPermissions) {
    ASSERT_TRUE(store.write(path("neu.tex"), "abc\r\n").ok);
    EXPECT_EQ(content(path("neu.tex")), "abc\r\n");
    // The umask can only be read by setting it, so it is put back right away; with a umask of 022
    // a new file is expected at 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(mode(path("neu.tex")), 0666u & ~mask);
    EXPECT_EQ(names(), std::vector<std::string>{"neu.tex"});
}

TEST_F(LocalFileStoreTest, AnExistingFileKeepsItsPermissionBits) {
    put(path("privat.txt"), "alt");
    ::chmod(path("privat.txt").c_str(), 0600);
    // An existing file must keep its 0600 after the rewrite, not the umask-derived mode a new file
    // would get.
    ASSERT_TRUE(store.write(path("privat.txt"), "neu").ok);
    EXPECT_EQ(content(path("privat.txt")), "neu");
    EXPECT_EQ(mode(path("privat.txt")), 0600u);
}

TEST_F(LocalFileStoreTest, ALinkIsFollowedAndItsTargetReplaced) {
    fs::create_directory(dir / "ziel");
    put(path("ziel/daten.txt"), "alt");
    // The link target is relative, so it resolves against the folder holding link.txt.
    fs::create_symlink("ziel/daten.txt", dir / "link.txt");
    ASSERT_TRUE(store.write(path("link.txt"), "neu").ok);
    // The link stays a link; only the file it points to gets the new text.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(content(path("ziel/daten.txt")), "neu");
    // A link whose target does not exist yet creates the target.
    fs::create_symlink("ziel/spaeter.txt", dir / "offen.txt");
    // offen.txt points to a file that does not exist yet.
    ASSERT_TRUE(store.write(path("offen.txt"), "da").ok);
    EXPECT_TRUE(fs::is_symlink(dir / "offen.txt"));
    EXPECT_EQ(content(path("ziel/spaeter.txt")), "da");
}

TEST_F(LocalFileStoreTest, ALinkPlantedAtATemporaryNameIsNeverWritten) {
    put(path("fremd.txt"), "unberührt");
    put(path("bild.tex"), "alt");
    // Names a save of an earlier version would have used, and guesses.
    for (const std::string& name : {"bild.tex.grafolin-" + std::to_string(::getpid()) + ".tmp",
                                    std::string(".bild.tex.tmp"), std::string("bild.tex~")})
        fs::create_symlink(dir / "fremd.txt", dir / name);
    ASSERT_TRUE(store.write(path("bild.tex"), "neu").ok);
    EXPECT_EQ(content(path("bild.tex")), "neu");
    EXPECT_EQ(content(path("fremd.txt")), "unberührt");
    // Five names: fremd.txt, bild.tex and the three links, so the save created no extra file and
    // replaced none of the links.
    EXPECT_EQ(names().size(), 5u);
}

TEST_F(LocalFileStoreTest, APipeIsWrittenDirectly) {
    ASSERT_EQ(::mkfifo(path("rohr").c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader runs in its own
    // thread and is joined only after write returns.
    std::thread reader([&] { received = content(path("rohr")); });
    const WriteResult written = store.write(path("rohr"), "durch\r\n");
    reader.join();
    EXPECT_TRUE(written.ok) << written.reason;
    EXPECT_EQ(received, "durch\r\n");
    // The store must write through the pipe and not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(dir / "rohr"));
}

TEST_F(LocalFileStoreTest, WhatTheUserMayNotWriteIsRefusedAndKept) {
    put(path("schreibgeschuetzt.txt"), "alt");
    ::chmod(path("schreibgeschuetzt.txt").c_str(), 0444);
    // A read-only file must be refused with the expected reason, keeping both its content and its
    // mode 0444.
    WriteResult written = store.write(path("schreibgeschuetzt.txt"), "neu");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason, "Keine Berechtigung");
    EXPECT_EQ(content(path("schreibgeschuetzt.txt")), "alt");
    EXPECT_EQ(mode(path("schreibgeschuetzt.txt")), 0444u);

    fs::create_directory(dir / "fest");
    put(path("fest/daten.txt"), "alt");
    ::chmod(path("fest").c_str(), 0555);
    written = store.write(path("fest/daten.txt"), "neu");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason, "Keine Berechtigung");
    EXPECT_EQ(content(path("fest/daten.txt")), "alt");
    ::chmod(path("fest").c_str(), 0755);
    EXPECT_EQ(fs::directory_entry(dir / "fest").exists(), true);
    // Exactly one entry in fest: no temporary file was left beside daten.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "fest"), fs::directory_iterator{}), 1);
}

// One target lies in a missing folder; path("") is the test folder itself, written with a trailing
// slash.
TEST_F(LocalFileStoreTest, AFailureGivesTheSystemsReasonAndLeavesNothing) {
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {path("fehlt/bild.tex"), "Datei oder Verzeichnis nicht gefunden"},
        {path(""), "Ist ein Verzeichnis"},
    };
    for (const auto& c : cases) {
        const WriteResult written = store.write(c.target, "x");
        EXPECT_FALSE(written.ok) << c.target;
        EXPECT_EQ(written.reason, c.reason) << c.target;
    }
    // Neither failure may leave anything behind, not even a temporary file in the test folder.
    EXPECT_TRUE(names().empty());
}
