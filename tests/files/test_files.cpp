// WriteReplacing on real files: what the target holds after a success and
// after every kind of failure, and what a user who can write the folder can
// and cannot make it do.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <QIODevice>
#include <QString>

#include "OtherUser.h"
#include "ReplaceFileDevice.h"
#include "TempDir.h"

using namespace kv;

namespace {

using test::TempDir;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

TFileWriter Writes(const std::string& content) {
    return [content](QIODevice& file) {
        return file.write(content.data(), qint64(content.size())) == qint64(content.size());
    };
}

// The process's umask, set for the test and put back after.
class TUmask {
public:
    explicit TUmask(mode_t mask) : FOld(::umask(mask)) {}
    ~TUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

TEST(ReplaceFile, ReplacesKeepingTheOldPermissions) {
    TUmask mask(022);
    TempDir dir("kv-files");
    const std::string old = dir.Write("old.bin", "an older file");
    ::chmod(old.c_str(), 0640);
    EXPECT_EQ(WriteReplacing(Q(old), Writes("new content")), Q(old));
    EXPECT_EQ(ReadAll(old), "new content");
    EXPECT_EQ(Mode(old), 0640u);

    const std::string fresh = dir.Path("fresh.bin");
    WriteReplacing(Q(fresh), Writes("fresh"));
    EXPECT_EQ(ReadAll(fresh), "fresh");
    EXPECT_EQ(Mode(fresh), 0644u);
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"old.bin", "fresh.bin"}));
}

// Names as the user types them: relative ones are taken from the current
// folder, and the new file is made in the target's own folder.
TEST(ReplaceFile, NamesRelativeToTheCurrentFolder) {
    TempDir dir("kv-files");
    fs::create_directory(dir.Path("sub"));
    const fs::path before = fs::current_path();
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"plain.txt", "plain.txt"},
                 {"./dot.txt", "dot.txt"},
                 {"sub//double.txt", "sub/double.txt"},
                 {"sub/../up.txt", "up.txt"}};
    for (const auto& c : cases) {
        EXPECT_EQ(WriteReplacing(Q(c.name), Writes(c.name)), Q(c.name));
        EXPECT_EQ(ReadAll(dir.Path(c.file)), c.name);
    }
    EXPECT_THROW(WriteReplacing(QString(), Writes("x")), std::runtime_error);
    EXPECT_THROW(WriteReplacing(Q("missing/x.txt"), Writes("x")), std::runtime_error);
    fs::current_path(before);
    EXPECT_EQ(Entries(dir.Path()),
              (std::set<std::string>{"sub", "plain.txt", "dot.txt", "up.txt"}));
    EXPECT_EQ(Entries(dir.Path("sub")), (std::set<std::string>{"double.txt"}));
}

TEST(ReplaceFile, LinkAtTheTargetIsReplacedNotFollowed) {
    TempDir dir("kv-files");
    TempDir other("kv-files");
    const std::string victim = other.Write("precious.txt", "keep me");
    ::chmod(victim.c_str(), 0600);
    const std::string target = dir.Path("out.bin");
    ASSERT_EQ(::symlink(victim.c_str(), target.c_str()), 0);
    WriteReplacing(Q(target), Writes("new content"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadAll(target), "new content");
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_EQ(Mode(victim), 0600u);
}

// Whoever may write the folder swaps the new file's name for a link to a file
// of someone else's while the content is being written. The writing, the
// permissions and the sync go through the descriptor the file was created
// with, so the linked file stays as it was; the swap is found before the
// rename, so the target stays too.
TEST(ReplaceFile, NameSwappedWhileWritingTouchesNoOtherFile) {
    TempDir dir("kv-files");
    TempDir other("kv-files");
    const std::string victim = other.Write("precious.txt", "keep me");
    ::chmod(victim.c_str(), 0600);
    const std::string target = dir.Write("out.bin", "an older file");
    ::chmod(target.c_str(), 0666);
    std::string swapped;
    const TFileWriter swapThenWrite = [&](QIODevice& file) {
        for (const std::string& name : Entries(dir.Path()))
            if (name != "out.bin")
                swapped = dir.Path(name);
        if (swapped.empty() || ::unlink(swapped.c_str()) != 0 ||
            ::symlink(victim.c_str(), swapped.c_str()) != 0)
            return false;
        return file.write("new content") == 11;
    };
    try {
        WriteReplacing(Q(target), swapThenWrite);
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("подменили, пока он записывался"), std::string::npos)
            << e.what();
    }
    ASSERT_FALSE(swapped.empty());
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_EQ(Mode(victim), 0600u);
    EXPECT_EQ(ReadAll(target), "an older file");
    EXPECT_FALSE(fs::is_symlink(target));
}

struct FailureCase {
    const char* name;
    // Sets the scene in dir and returns the target's name in it.
    std::string (*setUp)(const TempDir& dir);
    // The writer, called with the new file.
    TFileWriter write;
    const char* says; // in the message
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

std::string OldFile(const TempDir& dir) {
    return dir.Write("out.bin", "an older file");
}

// Over this size a write fails with EFBIG (SIGXFSZ is ignored meanwhile).
constexpr rlim_t kSizeLimit = 4096;

class ReplaceFileFailure : public testing::TestWithParam<FailureCase> {};

// Every failure raises a message that names the target, removes the new file
// and leaves whatever stood at the target as it was.
TEST_P(ReplaceFileFailure, KeepsTheOldFileAndLeavesNoNewOne) {
    const FailureCase& c = GetParam();
    TempDir dir("kv-files");
    const std::string target = c.setUp(dir);
    const std::set<std::string> before = Entries(dir.Path());
    const std::string oldContent = fs::is_regular_file(target) ? ReadAll(target) : "";

    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = oldLimit;
    small.rlim_cur = kSizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        WriteReplacing(Q(target), c.write);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(message.find("«" + target + "»"), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(Entries(dir.Path()), before);
    if (fs::is_regular_file(target)) {
        EXPECT_EQ(ReadAll(target), oldContent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReplaceFile, ReplaceFileFailure,
    testing::Values(FailureCase{"WriterReportsFailure", OldFile,
                                [](QIODevice& file) {
                                    file.write("half");
                                    return false;
                                },
                                "не удалось записать"},
                    FailureCase{"PastTheFileSizeLimit", OldFile,
                                Writes(std::string(4 * kSizeLimit, 'x')), "File too large"},
                    FailureCase{"ShortWriteAtTheLimit", OldFile,
                                // The second write gets one byte in, then fails.
                                [](QIODevice& file) {
                                    const std::string part(kSizeLimit - 1, 'x');
                                    return file.write(part.data(), qint64(part.size())) ==
                                               qint64(part.size()) &&
                                           file.write("yz") == 2;
                                },
                                "File too large"},
                    FailureCase{"TargetIsAFolder",
                                [](const TempDir& dir) {
                                    fs::create_directory(dir.Path("out.bin"));
                                    return dir.Path("out.bin");
                                },
                                Writes("x"), "Это папка."},
                    FailureCase{"TargetIsAPipe",
                                [](const TempDir& dir) {
                                    ::mkfifo(dir.Path("out.bin").c_str(), 0600);
                                    return dir.Path("out.bin");
                                },
                                Writes("x"), "Это не обычный файл."},
                    FailureCase{"NoSuchFolder",
                                [](const TempDir& dir) { return dir.Path("missing") + "/out.bin"; },
                                Writes("x"), "No such file or directory"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ReplaceFile, ErrorsOfTheWriterPassThrough) {
    TempDir dir("kv-files");
    const std::string target = OldFile(dir);
    const TFileWriter throws = [](QIODevice& file) -> bool {
        file.write("half");
        throw std::logic_error("the writer's own error");
    };
    EXPECT_THROW(
        {
            try {
                WriteReplacing(Q(target), throws);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "the writer's own error");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(ReadAll(target), "an older file");
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"out.bin"});
}

struct RefusalCase {
    const char* name;
    mode_t plantedMode; // of another user's file at the target
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceFileRefusal : public testing::TestWithParam<RefusalCase> {};

// A shared folder with the sticky bit holds another user's file under the
// target's name: the rename may not replace it, whatever its permissions.
// Asked to, the routine keeps the complete new file under its own name;
// otherwise it reports the refusal and leaves nothing behind.
TEST_P(ReplaceFileRefusal, AnotherUsersFileInAStickyFolder) {
    const RefusalCase& c = GetParam();
    if (!test::CanActForOtherUsers())
        GTEST_SKIP() << "planting another user's file needs root";
    TempDir dir("kv-files");
    ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
    const std::string target = dir.Write("shared.bin", "theirs");
    ASSERT_EQ(::chown(target.c_str(), test::kForeignUid, test::kForeignUid), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.plantedMode), 0);

    const int refused = test::RunAsOtherUser([&] {
        try {
            WriteReplacing(Q(target), Writes("mine"));
            return false;
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find(target) != std::string::npos;
        }
    });
    if (refused == 2)
        GTEST_SKIP() << "cannot change to another user";
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"shared.bin"});

    const std::string kept = dir.Path("kept");
    const int keeps = test::RunAsOtherUser([&] {
        const QString name = WriteReplacing(Q(target), Writes("mine"), TOnRefusal::KeepNewFile);
        std::ofstream(kept) << name.toStdString();
        return name != Q(target) && ReadAll(name.toStdString()) == "mine";
    });
    EXPECT_EQ(keeps, 0);
    const std::string name = ReadAll(kept);
    EXPECT_EQ(fs::path(name).parent_path(), dir.Path());
    struct stat st {};
    ASSERT_EQ(::lstat(name.c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_uid, test::kOtherUid);
    EXPECT_EQ(ReadAll(target), "theirs");
    EXPECT_EQ(Entries(dir.Path()).size(), 3u); // shared.bin, kept and the new file
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, ReplaceFileRefusal,
                         testing::Values(RefusalCase{"ReadOnlyToOthers", 0644},
                                         RefusalCase{"WritableByAll", 0666}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.name;
                         });

} // namespace

// The new file's name does not grow with the target's: a name of 250
// characters, which the folder takes (255 at most), is written like any other,
// and one of 255 as well.
TEST(ReplaceFile, LongestNamesTheFolderTakes) {
    TempDir dir("kv-files");
    for (const size_t length : {250u, 255u}) {
        const std::string name = dir.Path(std::string(length - 3, 'n') + ".lp");
        EXPECT_EQ(WriteReplacing(Q(name), Writes("long")), Q(name));
        EXPECT_EQ(ReadAll(name), "long");
    }
    EXPECT_EQ(Entries(dir.Path()).size(), 2u);
}

// TReplacingFolder: the files written into the new folder take the target's
// place whole, over no folder, an empty one or a full one; the new folder has
// the permissions a new folder gets, and nothing else is left beside it.
TEST(ReplaceFolder, NewFolderTakesTheTargetsPlace) {
    TUmask mask(027);
    for (const char* before : {"missing", "empty", "full"}) {
        TempDir dir("kv-files");
        const std::string target = dir.Path("out");
        if (std::string(before) != "missing")
            fs::create_directory(target);
        if (std::string(before) == "full")
            dir.Write("out/old.txt", "old");
        {
            TReplacingFolder folder(target);
            EXPECT_EQ(folder.Path().parent_path(), dir.Path()) << before;
            WriteReplacing(Q((folder.Path() / "new.txt").string()), Writes("new"),
                           TOnRefusal::Throw, TFileSync::ByCaller);
            // Nothing changes at the target until the folder is put in place.
            EXPECT_EQ(fs::exists(target + "/old.txt"), std::string(before) == "full") << before;
            folder.PutInPlace();
        }
        EXPECT_EQ(Entries(target), std::set<std::string>{"new.txt"}) << before;
        EXPECT_EQ(ReadAll(target + "/new.txt"), "new");
        EXPECT_EQ(Mode(target), 0750u) << before;
        EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"out"}) << before;
    }
}

// A folder never put in place goes with everything in it, and the target
// stays as it was; so does a target that is no folder.
TEST(ReplaceFolder, FailureLeavesTheTargetAndNothingElse) {
    TempDir dir("kv-files");
    fs::create_directory(dir.Path("full"));
    dir.Write("full/keep.txt", "mine");
    {
        TReplacingFolder folder(dir.Path("full"));
        dir.Write((folder.Path() / "half.txt").string(), "half");
    }
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"full"});
    EXPECT_EQ(ReadAll(dir.Path("full/keep.txt")), "mine");

    const std::string file = dir.Write("file", "not a folder");
    try {
        TReplacingFolder folder(file);
        folder.PutInPlace();
        ADD_FAILURE() << "a file replaced by a folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("не удаётся переименовать"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadAll(file), "not a folder");
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"file", "full"}));

    try {
        TReplacingFolder folder(file + "/sub");
        ADD_FAILURE() << "a folder made inside a file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "не удаётся создать папку в " + file + ": Not a directory");
    }
}
