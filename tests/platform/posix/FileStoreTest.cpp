// Saving a whole file writes to what its name means: through links to the file they lead to, into pipes and devices
// as they are, over every hard link of a file, with the former permissions; durably; and with nothing but the target
// left in the folder, whether the save succeeds, fails, is killed or meets names planted ahead of it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileStore.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/posix/FileSizeLimit.h"
#include "support/posix/ForkedRun.h"
#include "support/posix/UnusualEntries.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileSizeLimit;
using testing_support::ForkedRun;
using testing_support::ReadBytes;

// 15 bytes against the 43 of kFormer. A file rewritten in place without being shortened would keep
// the tail of the former text and fail the comparison.
const std::string kNew = "the new report\n";
const std::string kFormer = "the former report, longer than the new one\n";
// Narrows a new file to 0640, so a file made with fixed bits, or one that kept the umask's bits, shows.
constexpr mode_t kTestUmask = 027;
// The nine read, write and execute bits together with set-user-ID, set-group-ID and sticky, so a
// stray special bit shows as well.
constexpr mode_t kPermissionBits = 07777;
// An unprivileged user and group that every Linux system has a number for.
constexpr uid_t kNobody = 65534;
// PlantOldTemporaryNames makes this many names, numbered from 0 to 99.
constexpr std::size_t kOldNameCount = 100;

// What an entry is, in one line: "file 0640 x1 <bytes>" (bits, hard links, contents), "link -> <text>", "folder",
// "fifo", "missing".
std::string Describe(const fs::path& path)
{
    // Looks at the entry itself, not at what a link leads to, so a link that was replaced by a
    // file shows. Any failure to look counts as "missing".
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return "missing";
    if (S_ISLNK(status.st_mode))
        return "link -> " + fs::read_symlink(path).string();
    if (S_ISDIR(status.st_mode))
        return "folder";
    // Told apart before the contents are read, because opening a pipe for reading could wait for a
    // writer.
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    // Four octal digits and the closing NUL take 5 of the 8 bytes; the mask ensures there are no
    // more digits.
    char bits[8];
    std::snprintf(bits, sizeof bits, "%04o", static_cast<unsigned>(status.st_mode & kPermissionBits));
    return "file " + std::string(bits) + " x" + std::to_string(status.st_nlink) + " " + ReadBytes(path);
}

// Every entry below `folder`, links not followed, by its path inside the folder.
std::map<std::string, std::string> Tree(const fs::path& folder)
{
    // A sorted map, so that trees compare equal whatever order the file system lists entries in.
    // Comparing whole trees is what exposes a temporary file left behind.
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        tree[entry.path().lexically_relative(folder).string()] = Describe(entry.path());
    return tree;
}

// The expected counterpart of Describe, and it must keep the same format: FileLine(0640, 1, kNew)
// is "file 0640 x1 " followed by the new text.
std::string FileLine(mode_t bits, int links, const std::string& bytes)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(bits));
    return "file " + std::string(text) + " x" + std::to_string(links) + " " + bytes;
}

// One entry to make before a save: a file (bytes, bits), a link (its text; "{root}" stands for the folder's own path),
// a hard link (to the entry named), a folder or a named pipe.
struct Entry {
    enum Kind { File, Link, HardLink, Folder, Fifo } kind;
    std::string name;
    // Bytes, link text or the name of the entry to link to, depending on the kind; folders and
    // pipes leave it empty.
    std::string value;
    // Applied to files only; the other kinds ignore it.
    mode_t bits = 0644;
};

// Works through the entries in order, so the file a hard link names must come before it, while a
// symbolic link may name something that does not exist. Parent folders are made on the way and
// need no entry of their own.
void Make(const fs::path& root, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        const fs::path path = root / entry.name;
        fs::create_directories(path.parent_path());
        switch (entry.kind) {
            case Entry::File:
                std::ofstream(path, std::ios::binary) << entry.value;
                // Set explicitly because the umask narrows the bits of a file as it is created:
                // under 027 a file meant to be 0666 would otherwise start as 0640.
                fs::permissions(path, static_cast<fs::perms>(entry.bits));
                break;
            case Entry::Link:
                // The temporary folder's path is known only at run time, so tables write "{root}"
                // and it is filled in here. The braces are escaped because they are special in a
                // regular expression.
                fs::create_symlink(std::regex_replace(entry.value, std::regex("\\{root\\}"), root.string()), path);
                break;
            case Entry::HardLink:
                fs::create_hard_link(root / entry.value, path);
                break;
            case Entry::Folder:
                fs::create_directory(path);
                break;
            case Entry::Fifo:
                testing_support::MakeFifo(path.string());
                break;
        }
    }
}

// The umask of one test.
class ScopedUmask {
public:
    // The umask call sets the new mask and returns the old one, which the destructor puts back.
    // The mask belongs to the whole process, so without that it would leak into later tests.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// The names the save's temporary file once had, which anyone could make ahead of a save by this process.
void PlantOldTemporaryNames(const fs::path& folder)
{
    // Folders rather than files: a folder can neither be opened for writing nor be replaced by
    // renaming a file over it, so a save that used one of these names could not get past it.
    for (std::size_t n = 0; n < kOldNameCount; ++n)
        fs::create_directory(folder / (".zentrik-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp"));
}

bool HasUnnamedFiles(const fs::path& folder)
{
    // O_TMPFILE opens a file without a name inside the folder, which vanishes when closed, so the
    // probe leaves no trace. Any failure to open counts as no support.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
// System call numbers differ between architectures, so the filter checks this value before it
// looks at the number.
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#else
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

// Refuses this process unnamed files, as a file system without them does; false where that cannot be done.
bool RefuseUnnamedFiles()
{
    // openat's flags are its third argument; O_TMPFILE's own bit lies in their low half, read first on these
    // little-endian machines.
    constexpr std::uint32_t kUnnamedBit = O_TMPFILE & ~O_DIRECTORY;
    // The arguments are stored as 64-bit values, so the third starts 16 bytes into args.
    constexpr std::size_t kFlagsOffset = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
    // Jump counts are relative to the next instruction. A foreign architecture falls through to
    // the first ALLOW; a call other than openat skips three instructions to the last ALLOW; an
    // openat with the bit set falls into the ERRNO return, and one without it skips that. Adding
    // or removing an instruction means counting the jumps again. O_DIRECTORY is left out of the
    // tested bit, so ordinary opens of folders still pass.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsOffset),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // Without the no-new-privileges flag the kernel refuses a filter from a process lacking the
    // privilege for it, so that flag comes first. Neither setting can be undone, which is why the
    // caller is a forked copy and not the test program.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
#else
// No filter is written for other architectures; the false makes the calling copy report a skip.
bool RefuseUnnamedFiles()
{
    return false;
}
#endif

// Makes this process an ordinary user's: root writes anywhere, the user a save runs for may not.
bool BecomeUnprivileged()
{
    // A process that is not root is already what the test needs.
    if (::geteuid() != 0)
        return true;
    // The order matters: the groups can only be given up while the process is still root, so the
    // user id goes last. Left in place, root's groups could still grant access.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// What a forked copy found wrong, one line each, for the test to show.
class Findings {
public:
    // Both values have the same type T, so callers have to spell out matching types, as in
    // std::size_t{1} for a size.
    template <typename T>
    void Expect(const std::string& what, const T& actual, const T& expected)
    {
        // A difference is collected as text because a failed expectation inside the forked copy
        // would be recorded in the copy's memory and never reach the test program.
        if (!(actual == expected))
            m_text += what + ": " + ::testing::PrintToString(actual) + ", expected " +
                      ::testing::PrintToString(expected) + "\n";
    }
    // Chosen over the template for error codes, so that a finding shows the readable messages.
    void Expect(const std::string& what, const std::error_code& actual, const std::error_code& expected)
    {
        if (actual != expected)
            m_text += what + ": \"" + actual.message() + "\", expected \"" + expected.message() + "\"\n";
    }
    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// A copy's findings; a copy that could not set its conditions up says so in a line that starts with "skip: ".
void ExpectNoFindings(ForkedRun& run)
{
    ASSERT_TRUE(run.started());
    // Read before waiting, so that whatever the copy said can be shown if it ended badly.
    const std::string said = run.Read();
    ASSERT_TRUE(run.Wait()) << said;
    if (said.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << said;
    // An empty text is the success case: a copy reports only what differed.
    EXPECT_EQ(said, "");
}

// Puts a sync in place that notes, for each call, what it syncs and what the target is at that moment, then hands the
// call on to the system's, or fails the call numbered `failing` with EIO. Puts the former one back at its end.
class SyncWatch {
public:
    // The target is the file that finally receives the bytes, not a link to it. Calls are numbered
    // from 0, so the default of -1 fails none.
    explicit SyncWatch(fs::path target, int failing = -1) : m_target(std::move(target)), m_failing(failing)
    {
        // The installed function holds a pointer to this object, so the object must stay where it
        // is until the destructor has removed it; hence no copies.
        m_handOn = ReplaceDurableSync([this](int fd) { return Sync(fd); });
    }
    ~SyncWatch() { ReplaceDurableSync(m_handOn); }
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

    [[nodiscard]] const std::vector<std::string>& seen() const { return m_seen; }

private:
    std::error_code Sync(int fd)
    {
        struct stat synced {};
        struct stat target {};
        struct stat folder {};
        ::fstat(fd, &synced);
        // The target may not exist yet while a new file is being synced. Its inode number is then
        // just the zero it was initialised with and must not be compared.
        const bool targetExists = ::stat(m_target.c_str(), &target) == 0;
        ::stat(m_target.parent_path().c_str(), &folder);
        // Descriptors are told apart by inode number. The contents are read through /proc/self/fd
        // because a file without a name has no path to open.
        std::string what;
        if (S_ISDIR(synced.st_mode))
            what = synced.st_ino == folder.st_ino ? "the target's folder" : "another folder";
        else
            what = std::string(targetExists && synced.st_ino == target.st_ino ? "the target" : "a new file") +
                   " holding " + ReadBytes("/proc/self/fd/" + std::to_string(fd));
        // Noted before the sync is handed on or refused, so the line describes the target at the
        // moment of the call. This is how the tests see whether the name had already changed
        // hands.
        m_seen.push_back(what + "; target: " + Describe(m_target));
        // The size less one is the number of the current call. A failing call is noted too, but
        // the system's sync is not run for it.
        if (static_cast<int>(m_seen.size()) - 1 == m_failing)
            return std::make_error_code(std::errc::io_error);
        return m_handOn(fd);
    }

    fs::path m_target;
    int m_failing;
    // The sync that was in place before; it serves the calls that are not made to fail and is put
    // back at the end.
    DurableSync m_handOn;
    std::vector<std::string> m_seen;
};

TEST(FileStore, SavesToTheFileTheNameLeadsToAndKeepsItsBitsAndLinks)
{
    const ScopedUmask mask(kTestUmask);
    // 0666 less the umask 027 leaves 0640.
    const std::string newFile = FileLine(0640, 1, kNew);
    const struct {
        const char* what;
        std::vector<Entry> before;
        std::string saveTo;
        // The complete folder afterwards, so that besides the saved text it also checks that links
        // are still links, that hard links still number two, and that nothing else was left.
        std::map<std::string, std::string> after;
    } cases[] = {
        {"a new file gets 0666 less the umask", {}, "r.txt", {{"r.txt", newFile}}},
        {"a private file stays private",
         {{Entry::File, "r.txt", kFormer, 0600}},
         "r.txt",
         {{"r.txt", FileLine(0600, 1, kNew)}}},
        {"bits the umask would take are kept",
         {{Entry::File, "r.txt", kFormer, 0666}},
         "r.txt",
         {{"r.txt", FileLine(0666, 1, kNew)}}},
        {"a link: its target is replaced in its own folder and the link stays",
         {{Entry::File, "out/real.txt", kFormer, 0600}, {Entry::Link, "r.txt", "out/real.txt"}},
         "r.txt",
         {{"out", "folder"}, {"out/real.txt", FileLine(0600, 1, kNew)}, {"r.txt", "link -> out/real.txt"}}},
        {"a chain of links, each read from its own folder",
         {{Entry::File, "out/real.txt", kFormer, 0600},
          {Entry::Link, "out/inner.txt", "real.txt"},
          {Entry::Link, "r.txt", "out/inner.txt"}},
         "r.txt",
         {{"out", "folder"},
          {"out/inner.txt", "link -> real.txt"},
          {"out/real.txt", FileLine(0600, 1, kNew)},
          {"r.txt", "link -> out/inner.txt"}}},
        {"a link by an absolute path, saved to through a linked folder",
         {{Entry::File, "out/real.txt", kFormer, 0600},
          {Entry::Link, "out/r.txt", "{root}/out/real.txt"},
          {Entry::Link, "via", "out"}},
         "via/r.txt",
         {{"out", "folder"},
          {"out/r.txt", "link -> {root}/out/real.txt"},
          {"out/real.txt", FileLine(0600, 1, kNew)},
          {"via", "link -> out"}}},
        {"a link to nothing yet: the file it names is made",
         {{Entry::Folder, "out", ""}, {Entry::Link, "r.txt", "out/new.txt"}},
         "r.txt",
         {{"out", "folder"}, {"out/new.txt", newFile}, {"r.txt", "link -> out/new.txt"}}},
        {"a hard-linked file: every name shows the new text",
         {{Entry::File, "r.txt", kFormer, 0600}, {Entry::HardLink, "out/other.txt", "r.txt"}},
         "r.txt",
         {{"out", "folder"}, {"out/other.txt", FileLine(0600, 2, kNew)}, {"r.txt", FileLine(0600, 2, kNew)}}},
        {"a link to a hard-linked file",
         {{Entry::File, "out/real.txt", kFormer, 0600},
          {Entry::HardLink, "out/other.txt", "out/real.txt"},
          {Entry::Link, "r.txt", "out/real.txt"}},
         "r.txt",
         {{"out", "folder"},
          {"out/other.txt", FileLine(0600, 2, kNew)},
          {"out/real.txt", FileLine(0600, 2, kNew)},
          {"r.txt", "link -> out/real.txt"}}},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        Make(folder.path(), c.before);
        std::map<std::string, std::string> after;
        // The expected lines use the same "{root}" as the entries and need the same replacement,
        // since each case runs in a new temporary folder.
        for (const auto& [name, line] : c.after)
            after[name] = std::regex_replace(line, std::regex("\\{root\\}"), folder.path().string());

        const std::error_code error = SaveFileContents(folder.PathOf(c.saveTo), kNew);

        EXPECT_FALSE(error) << c.what << ": " << error.message();
        EXPECT_EQ(Tree(folder.path()), after) << c.what;
    }
}

TEST(FileStore, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file that another user owns";
    const TempFolder folder;
    const std::string path = folder.Write("r.txt", kFormer);
    // A file newly created by root would belong to root, so finding the other user's numbers after
    // the save shows that they were carried over to the replacement.
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_FALSE(SaveFileContents(path, kNew));

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    // The bits are checked with the owner because changing one can disturb the other: the
    // replacement must end up 0640 for its new owner.
    EXPECT_EQ(Describe(path), FileLine(0640, 1, kNew));
}

TEST(FileStore, PipesAndDevicesAreWrittenToNeverReplaced)
{
    const TempFolder folder;
    Make(folder.path(), {{Entry::Fifo, "pipe", ""}, {Entry::Link, "to-pipe", "pipe"}});
    const std::map<std::string, std::string> entries = {{"pipe", "fifo"}, {"to-pipe", "link -> pipe"}};
    const struct {
        const char* what;
        std::string saveTo;
        bool reader;
        std::error_code error;
    } cases[] = {
        {"a named pipe with a reader", "pipe", true, {}},
        {"a link to a named pipe", "to-pipe", true, {}},
        {"a named pipe without a reader is refused, not waited on", "pipe", false,
         std::make_error_code(std::errc::no_such_device_or_address)},
    };
    for (const auto& c : cases) {
        // Without O_NONBLOCK this open would wait for a writer, and the only writer is the save
        // that comes after it in the same thread. In the row without a reader, a non-blocking open
        // for writing fails with "no such device or address", the error expected there.
        const int reader = c.reader ? ::open(folder.PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        ASSERT_EQ(reader >= 0, c.reader) << c.what;

        EXPECT_EQ(SaveFileContents(folder.PathOf(c.saveTo), kNew), c.error) << c.what;

        if (reader >= 0) {
            // One byte longer than the text, so that anything written beyond it would be noticed.
            // The text is small enough to wait in the pipe until it is read here.
            std::string received(kNew.size() + 1, '\0');
            const ssize_t count = ::read(reader, received.data(), received.size());
            // A failed read returns -1, which must not become a huge size; it counts as nothing
            // received.
            received.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
            EXPECT_EQ(received, kNew) << c.what;
            ::close(reader);
        }
        // The pipe is still a pipe and the link still a link, with no file added beside them, also
        // after the refused save.
        EXPECT_EQ(Tree(folder.path()), entries) << c.what;
    }

    EXPECT_FALSE(SaveFileContents("/dev/null", kNew));
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    // A save that swapped in a file, which root could do, would leave a regular file in the place
    // of the device.
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST(FileStore, FileIsSyncedBeforeItTakesTheNameAndTheFolderAfter)
{
    const ScopedUmask mask(kTestUmask);
    const std::string former = FileLine(0600, 1, kFormer);
    const std::string replaced = FileLine(0600, 1, kNew);
    const struct {
        const char* what;
        std::vector<Entry> before;
        std::string saveTo;
        std::string target;  // the file the save is for
        // One line for each sync, in order. A replacement has two: the new file while the target
        // still is as it was, then the folder once the name leads to the new text. A rewrite in
        // place has one, because no name changes and the folder has nothing to sync.
        std::vector<std::string> seen;
    } cases[] = {
        {"a replaced file",
         {{Entry::File, "r.txt", kFormer, 0600}},
         "r.txt",
         "r.txt",
         {"a new file holding " + kNew + "; target: " + former, "the target's folder; target: " + replaced}},
        {"a new file",
         {},
         "r.txt",
         "r.txt",
         {"a new file holding " + kNew + "; target: missing",
          "the target's folder; target: " + FileLine(0640, 1, kNew)}},
        {"a file in another folder, through a link",
         {{Entry::File, "out/real.txt", kFormer, 0600}, {Entry::Link, "r.txt", "out/real.txt"}},
         "r.txt",
         "out/real.txt",
         {"a new file holding " + kNew + "; target: " + former, "the target's folder; target: " + replaced}},
        {"a file rewritten in place",
         {{Entry::File, "r.txt", kFormer, 0600}, {Entry::HardLink, "other.txt", "r.txt"}},
         "r.txt",
         "r.txt",
         {"the target holding " + kNew + "; target: " + FileLine(0600, 2, kNew)}},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        Make(folder.path(), c.before);
        // Watches the real file, not the name saved to: for a link, the folder to be synced is the
        // one that holds the target.
        const SyncWatch watch(folder.path() / c.target);

        EXPECT_FALSE(SaveFileContents(folder.PathOf(c.saveTo), kNew)) << c.what;

        EXPECT_EQ(watch.seen(), c.seen) << c.what;
    }
}

TEST(FileStore, FailedSyncFailsTheSave)
{
    const struct {
        const char* what;
        std::vector<Entry> before;
        // The number of the sync to fail: 0 is the file's own, 1 the folder's.
        int failing;
        // What the failure leaves depends on how far the save got. Before the new file takes the
        // name the former text stands; when the folder's sync fails, or a file was rewritten in
        // place, the new text is already there, yet the save still reports the error.
        std::string after;
    } cases[] = {
        {"the new file's sync", {{Entry::File, "r.txt", kFormer, 0600}}, 0, FileLine(0600, 1, kFormer)},
        {"the folder's sync", {{Entry::File, "r.txt", kFormer, 0600}}, 1, FileLine(0600, 1, kNew)},
        {"the sync of a file rewritten in place",
         {{Entry::File, "r.txt", kFormer, 0600}, {Entry::HardLink, "other.txt", "r.txt"}},
         0,
         FileLine(0600, 2, kNew)},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        Make(folder.path(), c.before);
        const std::map<std::string, std::string> before = Tree(folder.path());
        const SyncWatch watch(folder.PathOf("r.txt"), c.failing);

        EXPECT_EQ(SaveFileContents(folder.PathOf("r.txt"), kNew), std::make_error_code(std::errc::io_error)) << c.what;

        EXPECT_EQ(Describe(folder.PathOf("r.txt")), c.after) << c.what;
        // Only the number of entries is compared, since the contents may rightly differ; a
        // forgotten temporary file would raise it.
        EXPECT_EQ(Tree(folder.path()).size(), before.size()) << c.what;
    }
}

TEST(FileStore, KilledSaveLeavesNothingBehind)
{
    for (const bool existing : {false, true}) {
        const TempFolder folder;
        // A temporary file with a name would outlive a killed process, so the promise holds only
        // where unnamed files exist.
        if (!HasUnnamedFiles(folder.path()))
            GTEST_SKIP() << "the temporary folder's file system has no unnamed files";
        if (existing)
            Make(folder.path(), {{Entry::File, "r.txt", kFormer, 0600}});
        const std::map<std::string, std::string> before = Tree(folder.path());
        const std::string target = folder.PathOf("r.txt");
        {
            // The copy's sync announces itself and then sleeps for good, which holds the save at a
            // known point until it is killed. The text returned after it arrives only if the save
            // finished without syncing, and the check for "syncing" then fails.
            ForkedRun save([&target](int channel) {
                ReplaceDurableSync([channel](int) -> std::error_code {
                    ForkedRun::Send(channel, "syncing");
                    for (;;) ::pause();
                });
                return "the save returned: " + SaveFileContents(target, kNew).message();
            });
            ASSERT_TRUE(save.started());
            // Every byte is written and the copy waits inside the save, before the file has its name.
            ASSERT_EQ(save.Read(std::string("syncing").size()), "syncing");
            save.Kill();
        }

        // For a new file the folder must still be empty; over an existing one the former text and
        // bits must be untouched.
        EXPECT_EQ(Tree(folder.path()), before) << (existing ? "over a file" : "a new file");
    }
}

TEST(FileStore, PlantedNamesCannotMakeASaveFail)
{
    for (const bool existing : {false, true}) {
        const TempFolder folder;
        PlantOldTemporaryNames(folder.path());
        if (existing)
            Make(folder.path(), {{Entry::File, "r.txt", kFormer, 0600}});
        std::map<std::string, std::string> after = Tree(folder.path());
        // A replaced file keeps its 0600; a new one gets 0666 less the umask 022, which is 0644.
        // All the planted folders must still be there as well.
        after["r.txt"] = FileLine(existing ? 0600 : 0644, 1, kNew);
        const ScopedUmask mask(022);

        EXPECT_FALSE(SaveFileContents(folder.PathOf("r.txt"), kNew));

        EXPECT_EQ(Tree(folder.path()), after);
    }
}

TEST(FileStore, WithoutUnnamedFilesARandomNameIsMadeAndAlwaysRemoved)
{
    const TempFolder folder;
    // Runs in a forked copy because the filter stays on a process until it ends and would affect
    // every later test.
    ForkedRun run([&folder](int) -> std::string {
        // The second check tries the filter out: it must really make unnamed files fail, or the
        // test would pass without touching the path it is about.
        if (!RefuseUnnamedFiles() || HasUnnamedFiles(folder.path()))
            return "skip: unnamed files cannot be refused here";
        Findings findings;
        const std::string target = folder.PathOf("r.txt");
        Make(folder.path(), {{Entry::File, "r.txt", kFormer, 0600}});
        PlantOldTemporaryNames(folder.path());
        const std::map<std::string, std::string> planted = Tree(folder.path());

        // While the file is written it has a random name of its own beside the target; then only the target is new.
        std::vector<std::string> duringSave;
        // Declared before the function that uses it: the function captures it by reference and it
        // is filled by the same call that installs the function.
        DurableSync system;
        system = ReplaceDurableSync([&](int fd) {
            // Looks at the first sync only, while the new file still has its temporary name. The
            // target was there before and so is among the planted names, which leaves the
            // temporary one as the only newcomer.
            if (duringSave.empty()) {
                for (const auto& [name, line] : Tree(folder.path())) {
                    if (planted.count(name) == 0)
                        duringSave.push_back(name);
                }
            }
            return system(fd);
        });
        findings.Expect("replace", SaveFileContents(target, kNew), std::error_code());
        findings.Expect("names beside the target while saving", duringSave.size(), std::size_t{1});
        const std::regex randomName(R"(\.zentrik-[0-9a-f]{16}\.tmp)");
        // The first condition protects the second: with nothing recorded there is no element 0 to
        // match.
        findings.Expect("a random name", !duringSave.empty() && std::regex_match(duringSave[0], randomName), true);
        std::map<std::string, std::string> after = planted;
        after["r.txt"] = FileLine(0600, 1, kNew);
        findings.Expect("after the save", Tree(folder.path()), after);

        // A write cut short.
        {
            // The limit is 14 bytes and kFormer has 43, so the write fails part of the way. The
            // inner block ends the limit before the next saves.
            const FileSizeLimit limit(kNew.size() - 1);
            findings.Expect("cut short", SaveFileContents(target, kFormer),
                            std::make_error_code(std::errc::file_too_large));
        }
        // The target must still hold the complete text of the save before, and the partly written
        // file must be gone.
        findings.Expect("after the cut", Tree(folder.path()), after);

        // A folder moved while the file is written, and a failure after: the file goes from where the folder went.
        const fs::path moved = folder.path().string() + "-moved";
        // Renaming the folder in the middle of the save makes the path it was given useless.
        // Removing the temporary file can then work only through something that follows the folder
        // itself, such as an open descriptor.
        ReplaceDurableSync([&](int) {
            fs::rename(folder.path(), moved);
            return std::make_error_code(std::errc::io_error);
        });
        findings.Expect("moved", SaveFileContents(target, kFormer), std::make_error_code(std::errc::io_error));
        findings.Expect("in the moved folder", Tree(moved), after);
        // Moved back so that the path held by the TempFolder of the waiting test is valid again
        // when it cleans up.
        fs::rename(moved, folder.path());
        return findings.text();
    });
    ExpectNoFindings(run);
}

TEST(FileStore, UserWhoCannotAddToTheFolderStillSavesOverAWritableFile)
{
    // "locked" takes no new entry from the user; "locked/open" does, and so does "locked/r.txt" take new contents.
    const TempFolder folder;
    // Lets another user pass through the folder, which the copy needs after it has given up root.
    fs::permissions(folder.path(), fs::perms(0755));
    Make(folder.path(), {{Entry::Folder, "locked/open", ""}, {Entry::File, "locked/r.txt", kFormer, 0666}});
    fs::permissions(folder.path() / "locked/open", fs::perms(0777));
    // Comes after the entries are made, as nothing can be added to the folder from here on. 0555
    // denies writing to the owner too, so the test also works when it is not started as root.
    fs::permissions(folder.path() / "locked", fs::perms(0555));
    struct stat former {};
    ASSERT_EQ(::stat(folder.PathOf("locked/r.txt").c_str(), &former), 0);
    const ScopedUmask mask(022);

    ForkedRun run([&folder](int) -> std::string {
        if (!BecomeUnprivileged())
            return "skip: cannot become an ordinary user";
        Findings findings;
        // There is no file to fall back on writing to, so the refusal has to reach the caller.
        findings.Expect("a new file in a folder that takes none",
                        SaveFileContents(folder.PathOf("locked/new.txt"), kNew),
                        std::make_error_code(std::errc::permission_denied));
        // The temporary file belongs in the target's folder, not beside it.
        findings.Expect("a new file where the folder's parent takes none",
                        SaveFileContents(folder.PathOf("locked/open/new.txt"), kNew), std::error_code());
        // A replacement cannot be put in this folder, but the file itself is writable by anyone,
        // so the save has to rewrite it where it is.
        findings.Expect("over a writable file in a folder that takes none",
                        SaveFileContents(folder.PathOf("locked/r.txt"), kNew), std::error_code());
        return findings.text();
    });
    ExpectNoFindings(run);

    struct stat after {};
    EXPECT_EQ(::stat(folder.PathOf("locked/r.txt").c_str(), &after), 0);
    // The same inode number shows that the file was rewritten in place and not replaced.
    EXPECT_EQ(after.st_ino, former.st_ino);
    EXPECT_EQ(Tree(folder.path() / "locked"),
              (std::map<std::string, std::string>{
                  {"open", "folder"}, {"open/new.txt", FileLine(0644, 1, kNew)}, {"r.txt", FileLine(0666, 1, kNew)}}));
    // Gives back the right to remove entries, without which an ordinary user could not delete the
    // temporary folder.
    fs::permissions(folder.path() / "locked", fs::perms(0755));
}

// Standard output swapped for `replacement` while it lives (which it closes).
class ScopedStandardOutput {
public:
    explicit ScopedStandardOutput(int replacement)
    {
        // Pushes out text that is still buffered; it would otherwise be written later, into the
        // replacement.
        std::fflush(nullptr);
        // A second descriptor for the real output keeps it open, so the destructor can put it
        // back.
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(replacement, STDOUT_FILENO);
        ::close(replacement);
    }
    ~ScopedStandardOutput()
    {
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    ScopedStandardOutput(const ScopedStandardOutput&) = delete;
    ScopedStandardOutput& operator=(const ScopedStandardOutput&) = delete;

private:
    int m_saved;
};

TEST(FileStore, StandardOutputGetsTheBytesAndAGoneReaderIsAnError)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The results are stored and checked only after the block: until then a failure message, which
    // goes to standard output, would land in the pipe.
    std::error_code delivered;
    std::string received(kNew.size() + 1, '\0');
    ssize_t count = 0;
    std::error_code gone;
    {
        // Takes over the pipe's writing end and closes the original descriptor, leaving standard
        // output as the way into the pipe.
        const ScopedStandardOutput output(ends[1]);
        delivered = WriteStandardOutput(kNew);
        count = ::read(ends[0], received.data(), received.size());
        ::close(ends[0]);
        // Without a reader the write raises SIGPIPE, which would end the test program here.
        gone = WriteStandardOutput(kNew);
    }
    EXPECT_FALSE(delivered) << delivered.message();
    received.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    EXPECT_EQ(received, kNew);
    // The save function has to turn the missing reader into an error code; that this line runs at
    // all shows the signal did not end the process.
    EXPECT_EQ(gone, std::make_error_code(std::errc::broken_pipe));
}

TEST(FileStore, NamesOfTheProgramsOwnDescriptorsAreWrittenThrough)
{
    // Standard output appends to a log, as after ">>" in a shell: the log keeps its lines and gets the new ones.
    const ScopedUmask mask(022);
    const TempFolder folder;
    const std::string log = folder.Write("log.txt", "log\n");
    struct stat before {};
    ASSERT_EQ(::stat(log.c_str(), &before), 0);
    // With O_APPEND every write goes to the end of the file. Opening the log anew by its path, or
    // replacing it, would lose this and with it the line already there.
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    // Any open descriptor can be named this way, not just the standard ones, so its number goes
    // into the path below.
    const int other = ::open(folder.Write("other.txt", "other\n").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(other, 0);
    std::vector<std::error_code> errors;
    {
        const ScopedStandardOutput output(appending);
        // Three names for the same descriptor. Each save writes its own name as a line, so the log
        // shows which of them arrived and in what order.
        for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
            errors.push_back(SaveFileContents(name, std::string(name) + "\n"));
    }
    errors.push_back(SaveFileContents("/dev/fd/" + std::to_string(other), "through\n"));
    ::close(other);

    // Four default error codes, one for each save: all must have succeeded.
    EXPECT_EQ(errors, std::vector<std::error_code>(4));
    EXPECT_EQ(Tree(folder.path()), (std::map<std::string, std::string>{
                                       {"log.txt", FileLine(0644, 1, "log\n/dev/stdout\n/dev/fd/1\n/proc/self/fd/1\n")},
                                       {"other.txt", FileLine(0644, 1, "other\nthrough\n")}}));
    struct stat after {};
    ASSERT_EQ(::stat(log.c_str(), &after), 0);
    // An unchanged inode number means the log was written to, not swapped for a new file with the
    // same contents.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
