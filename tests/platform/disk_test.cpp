#include "zar/platform/disk.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>

#include "tests/support/scratch_folder.h"
#include "zar/base/clock.h"
#include "zar/base/file_tools.h"
#include "zar/base/log.h"
#include "zar/base/text.h"
#include "zar/platform/folder_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zar {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;

/// A symbolic link at `link` to `target`, which may be relative to the link's folder.
bool makeLink(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
    // Some systems say yes and make nothing.
    constexpr DWORD kWithoutPrivilege = 2;
    return CreateSymbolicLinkW(link.c_str(), target.c_str(), kWithoutPrivilege) &&
           GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
    std::error_code error;
    fs::create_symlink(target, link, error);
    return !error;
#endif
}

/// A second name at `link` for the file `target`, which must be on the same disk.
bool makeHardLink(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_hard_link(target, link, error);
    return !error;
}

enum class Link { Symbolic, Hard };

/// A link of `kind` at `link` to `target`; false where this system makes none.
bool makeLink(Link kind, const fs::path& target, const fs::path& link) {
    return kind == Link::Symbolic ? makeLink(target, link) : makeHardLink(target, link);
}

class DiskTest : public testing::Test {
protected:
    ScratchFolder folder;
    Disk disk{folder.path().string()};
};

TEST_F(DiskTest, FindsFilesInAnyCaseAndByEitherSeparator) {
    fs::create_directory(folder.path() / "Plans");
    ASSERT_TRUE(disk.write("plans\\Route.TXT", "one\r\n"));
    ASSERT_TRUE(disk.append("PLANS/route.txt", "two\n"));
    ASSERT_TRUE(disk.append("plans/alternate.txt", "new"));

    EXPECT_EQ(disk.read((folder.path() / "plans" / "ROUTE.txt").string()), "one\r\ntwo\n");
    EXPECT_THAT(disk.list("pLANS\\"), Optional(ElementsAre("alternate.txt", "Route.TXT")));
    EXPECT_EQ(disk.list("nowhere"), std::nullopt);
    EXPECT_FALSE(disk.write("nowhere\\route.txt", "x"));
}

// The first name of a listing chooses a bezel picture or an aircraft type file, so names come in
// the order a Windows folder keeps them: as capitals, byte by byte, accented letters last, a small
// accented letter as its capital.
TEST_F(DiskTest, ListsNamesInTheOrderOfAWindowsFolder) {
    for (const char* name : {"_old.txt", "\xE9t\xE9.txt", "z.txt", "boeing.txt", "a_b.txt",
                             "AB.txt", "\xC9rable.txt", "\xE9pi.txt"}) {
        ASSERT_TRUE(disk.write(name, "x")) << name;
    }
    EXPECT_THAT(disk.list(""),
                Optional(ElementsAre("AB.txt", "a_b.txt", "boeing.txt", "z.txt", "_old.txt",
                                     "\xE9pi.txt", "\xC9rable.txt", "\xE9t\xE9.txt")));
}

TEST_F(DiskTest, ReadsNoFurtherThanTheEnd) {
    disk.write("tile", "a longer content");
    disk.write("tile", "0123456789");

    EXPECT_EQ(disk.readRange("tile", 2, 3), "234");
    EXPECT_EQ(disk.readRange("tile", 8, SIZE_MAX), "89");
    EXPECT_EQ(disk.readRange("tile", UINT64_MAX, 3), "");
    EXPECT_EQ(disk.readRange("missing", 0, 3), std::nullopt);
    EXPECT_EQ(disk.readRange("", 0, 3), std::nullopt);
}

TEST_F(DiskTest, KnowsOnlyOrdinaryFiles) {
    fs::create_directory(folder.path() / "folder");
    disk.write("plain.txt", "12345");
    disk.write(".hidden", "x");
#ifdef _WIN32
    SetFileAttributesW((folder.path() / ".hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif

    for (const char* path : {"folder", ".hidden", "*.txt", "", "missing"}) {
        EXPECT_EQ(disk.info(path), std::nullopt) << path;
    }
    EXPECT_THAT(disk.list(""), Optional(ElementsAre("plain.txt")));
    const FileInfo plain = disk.info("plain.txt").value();
    EXPECT_EQ(plain.size, 5U);
    EXPECT_NEAR(plain.modified / 1000.0, static_cast<double>(std::time(nullptr)), 60);
}

TEST_F(DiskTest, CopiesWithTheChangeTimeButNeverOntoItself) {
    disk.write("a", "first");
    disk.write("b", "second");
    fs::last_write_time(folder.path() / "a",
                        fs::file_time_type::clock::now() - std::chrono::hours(48));

    EXPECT_TRUE(disk.sameFile("a", ".\\A"));
    EXPECT_FALSE(disk.sameFile("a", "b"));
    EXPECT_FALSE(disk.sameFile("missing", "missing"));
    EXPECT_FALSE(disk.copy("a", "A"));
    EXPECT_FALSE(disk.copy("missing", "a"));
    EXPECT_TRUE(disk.copy("a", "B"));
    EXPECT_EQ(disk.read("b"), "first");
    EXPECT_EQ(disk.info("b"), disk.info("a"));

    EXPECT_TRUE(disk.replaceByCopy("a", "c"));
    EXPECT_EQ(disk.info("c"), disk.info("a"));
    EXPECT_THAT(disk.list(""), Optional(ElementsAre("a", "b", "c")));
}

TEST_F(DiskTest, CreatesOnlyAFileThatIsNotThereYet) {
    EXPECT_TRUE(disk.create("fresh", "first"));
    EXPECT_FALSE(disk.create("FRESH", "second"));
    EXPECT_EQ(disk.read("fresh"), "first");
    // A link is refused too, even one that leads nowhere yet.
    if (makeLink(folder.path() / "elsewhere", folder.path() / "link")) {
        EXPECT_FALSE(disk.create("link", "third"));
        EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
    }
}

TEST_F(DiskTest, RenamesOverAFileUnlessItIsReadOnly) {
    disk.write("zar.ini", "old");
    disk.write("draft", "new");
    EXPECT_TRUE(disk.rename("DRAFT", "ZAR.INI"));
    EXPECT_EQ(disk.list("").value().size(), 1U);

    fs::permissions(folder.path() / disk.list("")->front(), fs::perms::owner_read);
    disk.write("draft", "newer");
    EXPECT_TRUE(disk.info("zar.ini").value().readOnly);
    EXPECT_FALSE(disk.rename("draft", "zar.ini"));
    EXPECT_EQ(disk.read("zar.ini"), "new");
    EXPECT_TRUE(disk.remove("Draft"));
    EXPECT_FALSE(disk.remove("draft"));
    fs::permissions(folder.path() / disk.list("")->front(), fs::perms::owner_all);
}

TEST_F(DiskTest, SaysWhyAnOperationFailed) {
    EXPECT_FALSE(disk.write("nowhere\\route.txt", "x"));
    EXPECT_FALSE(disk.failure().empty());

    fs::create_directory(folder.path() / "folder");
    EXPECT_TRUE(disk.present("folder"));
    EXPECT_FALSE(disk.present("missing"));
    EXPECT_EQ(disk.read("folder"), std::nullopt);
    EXPECT_FALSE(disk.failure().empty());

    disk.write("zar.ini", "old");
    fs::permissions(folder.path() / "zar.ini", fs::perms::owner_read);
    EXPECT_FALSE(disk.replace("zar.ini", "new", "opfd.ini"));
    EXPECT_EQ(disk.failure(), "the file is read-only");
    fs::permissions(folder.path() / "zar.ini", fs::perms::owner_all);
}

TEST_F(DiskTest, ReplacesTheFileThatALinkLeadsToAndKeepsTheLink) {
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    disk.write("shared/zar.ini", "old");
    if (!makeLink(fs::path("shared") / "zar.ini", folder.path() / "first.ini") ||
        !makeLink("first.ini", folder.path() / "zar.ini")) {
#ifdef _WIN32
        GTEST_SKIP() << "this system makes no symbolic links";
#endif
        FAIL() << "no symbolic link was made";
    }
    // Through both links, the file's own length and state.
    const auto linked = disk.info("zar.ini");
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(linked->size, 3u);
    EXPECT_FALSE(linked->readOnly);

    ASSERT_TRUE(disk.replace("zar.ini", "new", "opfd.ini"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "zar.ini"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "first.ini"));
    EXPECT_EQ(disk.read("shared/zar.ini"), "new");
    const auto entries = [](const fs::path& place) {
        return std::distance(fs::directory_iterator(place), fs::directory_iterator());
    };
    EXPECT_EQ(entries(shared), 1);
    EXPECT_EQ(entries(folder.path()), 3);

    fs::permissions(shared / "zar.ini", fs::perms::owner_read);
    EXPECT_FALSE(disk.replace("zar.ini", "newer", "opfd.ini"));
    EXPECT_EQ(disk.read("zar.ini"), "new");
    fs::permissions(shared / "zar.ini", fs::perms::owner_all);
}

TEST_F(DiskTest, WritesNothingThroughALinkLeftAtTheNameOfItsTemporaryFile) {
    const ScratchFolder outside;
    const fs::path elsewhere = outside.path() / "elsewhere";
    if (!makeLink(elsewhere, folder.path() / "zar.ini.new")) {
#ifdef _WIN32
        GTEST_SKIP() << "this system makes no symbolic links";
#endif
        FAIL() << "no symbolic link was made";
    }

    ASSERT_TRUE(disk.replace("zar.ini", "written"));
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_EQ(disk.read("zar.ini"), "written");

    ASSERT_TRUE(makeLink(elsewhere, folder.path() / "zar.ini.new"));
    disk.write("copied.ini", "copied");
    ASSERT_TRUE(disk.replaceByCopy("copied.ini", "zar.ini"));
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_EQ(disk.read("zar.ini"), "copied");
}

// What stands at the name of a save's temporary file is put aside for a file made anew; a link
// goes whatever it leads to. What cannot be put aside fails the save, and the file stays whole.
TEST_F(DiskTest, ASaveMakesItsTemporaryAnewOrLeavesTheFileItReplacesWhole) {
    const ScratchFolder outside;
    const fs::path readOnly = outside.path() / "read-only";
    disk.write(readOnly.string(), "kept");
    fs::permissions(readOnly, fs::perms::owner_read);
    const fs::path temporary = folder.path() / "jxset.backup.txt.new";
    const SteppedClock clock;
    const bool logEnabled = true;
    Log log(disk, clock, logEnabled);

    enum class Planted { LinkToAReadOnlyFile, Folder, ReadOnlyFile };
    for (const Planted planted :
         {Planted::LinkToAReadOnlyFile, Planted::Folder, Planted::ReadOnlyFile}) {
        SCOPED_TRACE(static_cast<int>(planted));
        fs::remove(folder.path() / "zar.log");
        disk.write("jxset.txt", "positions");
        disk.write("jxset.backup.txt", "backup");
        if (planted == Planted::LinkToAReadOnlyFile && !makeLink(readOnly, temporary)) {
#ifdef _WIN32
            continue;  // this system makes no symbolic links
#endif
            FAIL() << "no symbolic link was made";
        }
        if (planted == Planted::Folder) fs::create_directory(temporary);
        if (planted == Planted::ReadOnlyFile) {
            disk.write(temporary.string(), "left");
            fs::permissions(temporary, fs::perms::owner_read);
        }
        const bool madeAnew = planted == Planted::LinkToAReadOnlyFile;

        EXPECT_EQ(SafeFileCopy(disk, log, "jxset.txt", "jxset.backup.txt"), madeAnew);
        EXPECT_EQ(disk.read("jxset.backup.txt"), madeAnew ? "positions" : "backup");
        EXPECT_EQ(disk.replace("jxset.backup.txt", "replaced"), madeAnew);
        EXPECT_EQ(disk.read("jxset.backup.txt"), madeAnew ? "replaced" : "backup");
        EXPECT_EQ(disk.info(readOnly.string()).value_or(FileInfo{}).size, 4U);
        if (!madeAnew) {
            EXPECT_THAT(disk.read("zar.log").value_or(""),
                        HasSubstr("jxset.txt to jxset.backup.txt (Copy Error)"));
        }
        std::error_code ignored;
        fs::permissions(temporary, fs::perms::owner_all, ignored);
        fs::remove_all(temporary, ignored);
    }
    EXPECT_EQ(disk.read(readOnly.string()), "kept");
    fs::permissions(readOnly, fs::perms::owner_all);
}

// Settings files may be links on purpose; a log never is. Whatever is planted at its name, a
// symbolic link or a second name of a file elsewhere, and whatever that leads to, a file that is
// there, one that cannot be written or none, the program's log and the update copy's stay in the
// folder.
TEST_F(DiskTest, WritesALogInTheFolderAndNeverWhereALinkAtItsNameLeads) {
    const ScratchFolder outside;
    const fs::path writable = outside.path() / "writable";
    const fs::path readOnly = outside.path() / "read-only";
    const fs::path nowhere = outside.path() / "nowhere";
    disk.write(writable.string(), "kept");
    disk.write(readOnly.string(), "kept");
    fs::permissions(readOnly, fs::perms::owner_read);
    const SteppedClock clock;
    const bool logEnabled = true;

    for (const std::string name : {"zar.log", "zar_u.log"}) {
        for (const Link kind : {Link::Symbolic, Link::Hard}) {
            for (const fs::path& target : {writable, readOnly, nowhere}) {
                // A second name is one of a file that is there.
                if (kind == Link::Hard && target == nowhere) continue;
#ifdef _WIN32
                // Windows keeps the read-only mark with the file, not with a name of it, so that
                // name cannot go either: the lines are lost, as for a read-only log, and the
                // other file stays as it was (below).
                if (kind == Link::Hard && target == readOnly) continue;
#endif
                SCOPED_TRACE(join(name, kind == Link::Hard ? " hard" : " symbolic", " link to ",
                                  target.filename().string()));
                fs::remove(folder.path() / name);
                if (!makeLink(kind, target, folder.path() / name)) {
#ifdef _WIN32
                    if (kind == Link::Symbolic) continue;  // this system makes no symbolic links
#endif
                    FAIL() << "no link was made";
                }
                Log log(disk, clock, logEnabled, name);
                log.WriteLog("s1");
                log.WriteLog("s1e");

                EXPECT_FALSE(fs::is_symlink(folder.path() / name));
                EXPECT_EQ(fs::hard_link_count(folder.path() / name), 1U);
                const std::string lines = disk.read(name).value_or("");
                EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
                EXPECT_THAT(lines, EndsWith(" s1e\r\n"));
            }
        }
    }
    EXPECT_EQ(disk.read(writable.string()), "kept");
    EXPECT_EQ(disk.read(readOnly.string()), "kept");
    EXPECT_FALSE(fs::exists(nowhere));
    fs::permissions(readOnly, fs::perms::owner_all);
}

// The copy into a save's temporary file: a link planted at its name after the save has cleared it
// is not written through, whether symbolic or a second name of a file elsewhere.
TEST_F(DiskTest, CopiesIntoAFileOfItsOwnAndNeverThroughALinkAtItsName) {
    const ScratchFolder outside;
    const fs::path elsewhere = outside.path() / "elsewhere";
    const fs::path temporary = folder.path() / "zar.ini.new";
    disk.write("zar.ini", "copied");
    fs::permissions(folder.path() / "zar.ini", fs::perms::owner_read);  // and so is the copy

    for (const Link kind : {Link::Symbolic, Link::Hard}) {
        SCOPED_TRACE(kind == Link::Hard ? "hard link" : "symbolic link");
        disk.write(elsewhere.string(), "kept");
        std::error_code missing;
        fs::permissions(temporary, fs::perms::owner_all, missing);
        fs::remove(temporary);
        if (!makeLink(kind, elsewhere, temporary)) {
#ifdef _WIN32
            if (kind == Link::Symbolic) continue;  // this system makes no symbolic links
#endif
            FAIL() << "no link was made";
        }

        EXPECT_TRUE(disk.copy("zar.ini", "zar.ini.new"));
        EXPECT_FALSE(fs::is_symlink(temporary));
        EXPECT_EQ(fs::hard_link_count(temporary), 1U);
        EXPECT_EQ(disk.read("zar.ini.new"), "copied");
        EXPECT_EQ(disk.info("zar.ini.new"), disk.info("zar.ini"));
        EXPECT_EQ(disk.read(elsewhere.string()), "kept");
    }
    fs::permissions(temporary, fs::perms::owner_all);
    fs::permissions(folder.path() / "zar.ini", fs::perms::owner_all);
}

TEST_F(DiskTest, MarksAProgramExecutableButNeverWhatALinkAtItsNameLeadsTo) {
#ifdef _WIN32
    GTEST_SKIP() << "a file starts here by its name alone";
#else
    const ScratchFolder outside;
    const fs::path elsewhere = outside.path() / "elsewhere";
    disk.write(elsewhere.string(), "kept");
    const auto before = fs::status(elsewhere).permissions();
    if (!makeLink(elsewhere, folder.path() / "zar.new")) GTEST_SKIP() << "no symbolic links here";

    EXPECT_FALSE(disk.markExecutable("zar.new"));
    EXPECT_EQ(fs::status(elsewhere).permissions(), before);
    disk.write("zar", "a program");
    EXPECT_TRUE(disk.markExecutable("zar"));
    EXPECT_NE(fs::status(folder.path() / "zar").permissions() & fs::perms::others_exec,
              fs::perms::none);
#endif
}

TEST_F(DiskTest, WritesALogThatIsNotHeldUpByAPipeAtItsName) {
#ifdef _WIN32
    GTEST_SKIP() << "no pipe stands in a folder here";
#else
    for (const std::string name : {"zar.log", "zar_u.log"}) {
        SCOPED_TRACE(name);
        const fs::path path = folder.path() / name;
        // The first line must not wait for a reader of the pipe, and goes into a file of its own.
        ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        auto written = std::async(std::launch::async, [&] { return disk.append(name, "s1\r\n"); });
        const bool waited =
            written.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
        // A reader lets it go, and stays until the line is through.
        const int reader = waited ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        written.wait();
        if (reader >= 0) close(reader);
        EXPECT_FALSE(waited) << "the log's first line waits for a reader of a pipe";
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(disk.read(name), "s1\r\n");
        fs::remove(path);
    }
#endif
}

TEST(FolderLock, AdmitsOneCopyForEachFolder) {
    const ScratchFolder first;
    const ScratchFolder second;

    auto lock = lockFolder(first.path().string());
    EXPECT_TRUE(lock);
    EXPECT_FALSE(lockFolder(first.path().string() + "/./"));
    EXPECT_TRUE(lockFolder(second.path().string()));

    lock.reset();
    EXPECT_TRUE(lockFolder(first.path().string()));
}

}  // namespace
}  // namespace zar
