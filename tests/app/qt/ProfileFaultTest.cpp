// The program on a profile it cannot use: a profile file that is a named pipe or a folder is never opened, so neither
// the window nor the command line waits (a start that would wait fails on the suite's short time limit), and the user
// is told once; a profile that cannot be written is told at the Set Path and at the close that could not be stored.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

#include "app/qt/CRecordListApp.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/qt/MessageBoxSequence.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "support/qt/ProfileStandIn.h"
#include "support/qt/ProgramRun.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/CSetKSPath.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MessageBoxSequence;
using testing_support::ModFolder;
using testing_support::ProfileKind;
using testing_support::ProfileStandIn;

constexpr int kExitFailure = 1;

// The profile stand-ins that cannot be read, with what stays on disk and the reason the user is given.
struct Unreadable {
    ProfileKind kind;
    fs::file_type type;
    const char* reason;
};
const Unreadable kUnreadable[] = {
    {ProfileKind::Pipe, fs::file_type::fifo, "Not a regular file"},
    {ProfileKind::PipeWithWriter, fs::file_type::fifo, "Not a regular file"},
    {ProfileKind::Folder, fs::file_type::directory, "Is a directory"},
};

// What one start showed.
struct StartSeen {
    int boxesBeforePrompt = -1;
    bool main = false;
    std::string folder;
    int rows = -1;
};

class ProfileFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProfile();
        m_mod.WriteMany(3, "map");
        m_other.WriteMany(5, "other");
    }
    void TearDown() override { testing_support::ResetProfile(); }

    // Types `folder` into the set-path dialog and presses Set.
    static std::unique_ptr<ModalAnswer::Expected<CSetKSPath>> AnswerSetPath(
        const std::string& folder, const std::function<void()>& before = {},
        ModalAnswer::Presence presence = ModalAnswer::Presence::Required)
    {
        return std::make_unique<ModalAnswer::Expected<CSetKSPath>>(
            "set-path dialog",
            [folder, before](CSetKSPath* dialog) {
                if (before)
                    before();
                qobject_cast<QLineEdit*>(dialog->Control(kIdPathEdit))->setText(QString::fromLocal8Bit(folder));
                qobject_cast<QPushButton*>(dialog->Control(kIdSet))->click();
            },
            presence);
    }

    // Runs the application object; the first-start prompt, when it comes, is answered with `promptFolder` (none is
    // awaited when that is empty), and the main window runs `inMain` and quits.
    static StartSeen Start(CRecordListApp& app, const MessageBoxSequence& boxes, const std::string& promptFolder,
                           const std::function<void(CRecordListDlg*)>& inMain = {})
    {
        StartSeen seen;
        std::unique_ptr<ModalAnswer::Expected<CSetKSPath>> prompt;
        if (!promptFolder.empty()) {
            prompt = AnswerSetPath(
                promptFolder, [&] { seen.boxesBeforePrompt = static_cast<int>(boxes.seen().size()); },
                ModalAnswer::Presence::Optional);
        }
        const ModalAnswer::Expected<CRecordListDlg> main("main window", [&](CRecordListDlg* dialog) {
            seen.main = true;
            if (inMain)
                inMain(dialog);
            seen.folder = dialog->m_strPath;
            seen.rows = dialog->m_listRecords.GetRowCount();
            qobject_cast<QPushButton*>(dialog->Control(kIdQuit))->click();
        });
        app.InitInstance();
        return seen;
    }

    ModFolder m_mod;
    ModFolder m_other;
};

TEST_F(ProfileFaultTest, ProfileThatIsNoRegularFileIsToldOnceAndTheWindowStartsAsOnAFirstStart)
{
    for (const Unreadable& c : kUnreadable) {
        const ProfileStandIn standIn(Profile::FilePath(), c.kind);
        ASSERT_TRUE(standIn.made()) << c.reason;
        const MessageBoxSequence boxes({QMessageBox::Ok});
        CRecordListApp app;

        const StartSeen seen = Start(app, boxes, m_mod.path());

        // The box came before the prompt, and no other came, not even at the close whose writes were left undone.
        EXPECT_EQ(seen.boxesBeforePrompt, 1) << c.reason;
        ASSERT_EQ(boxes.seen().size(), 1u) << c.reason;
        EXPECT_EQ(boxes.seen()[0].text.toStdString(), ProfileReadErrorText(Profile::FilePath(), c.reason));
        EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(seen.main) << c.reason;
        EXPECT_EQ(seen.folder, m_mod.path());
        EXPECT_EQ(seen.rows, 3);
        EXPECT_EQ(fs::symlink_status(Profile::FilePath()).type(), c.type) << c.reason;
    }
}

TEST_F(ProfileFaultTest, RunFolderOnAProfileThatIsNoRegularFileIsToldOnceWithoutAPrompt)
{
    const ProfileStandIn standIn(Profile::FilePath(), ProfileKind::PipeWithWriter);
    ASSERT_TRUE(standIn.made());
    const MessageBoxSequence boxes({QMessageBox::Ok});
    CRecordListApp app(m_other.path());

    const StartSeen seen = Start(app, boxes, m_mod.path());

    EXPECT_EQ(seen.boxesBeforePrompt, -1) << "no prompt was expected";
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), ProfileReadErrorText(Profile::FilePath(), "Not a regular file"));
    EXPECT_EQ(seen.folder, m_other.path());
    EXPECT_EQ(seen.rows, 5);
    EXPECT_EQ(fs::symlink_status(Profile::FilePath()).type(), fs::file_type::fifo);
}

// Its folder's place taken by a plain file, the profile cannot be written, by root either.
TEST_F(ProfileFaultTest, ProfileThatCannotBeWrittenGivesOneBoxAtSetPathAndOneAtTheClose)
{
    Profile::WriteString(kConfigSection, kKestroPathEntry, m_mod.path());
    const std::string profile = Profile::FilePath();
    std::optional<ProfileStandIn> unwritable;
    std::size_t boxesAtSetPath = 0;
    std::string folderAfterSetPath;
    int rowsAfterSetPath = -1;
    const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok});
    CRecordListApp app;

    const StartSeen seen = Start(app, boxes, "", [&](CRecordListDlg* dialog) {
        unwritable.emplace(profile, ProfileKind::FileForItsFolder);
        ASSERT_TRUE(unwritable->made());
        const auto setPath = AnswerSetPath(m_other.path());
        dialog->OnCommand(kIdSetPath);
        boxesAtSetPath = boxes.seen().size();
        folderAfterSetPath = qobject_cast<QLabel*>(dialog->Control(kIdPathText))->text().toStdString();
        rowsAfterSetPath = dialog->m_listRecords.GetRowCount();
    });
    unwritable.reset();

    ASSERT_TRUE(seen.main);
    EXPECT_EQ(boxesAtSetPath, 1u);
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), ModFolderNotStoredText(profile, "Not a directory"));
    EXPECT_EQ(boxes.seen()[1].text.toStdString(), WindowSettingsNotStoredText(profile, "Not a directory"));
    for (const ModalAnswer::MessageBoxSeen& box : boxes.seen()) EXPECT_EQ(box.icon, QMessageBox::Critical);
    // The new folder is this run's all the same; the stored one is still the old.
    EXPECT_EQ(folderAfterSetPath, m_other.path());
    EXPECT_EQ(rowsAfterSetPath, 5);
    const std::string stored = testing_support::ReadBytes(profile);
    EXPECT_NE(stored.find(m_mod.path()), std::string::npos) << stored;
    EXPECT_EQ(stored.find(m_other.path()), std::string::npos) << stored;
}

TEST_F(ProfileFaultTest, FirstStartOnAProfileThatCannotBeWrittenTellsAtThePromptAndAtTheClose)
{
    const ProfileStandIn unwritable(Profile::FilePath(), ProfileKind::FileForItsFolder);
    ASSERT_TRUE(unwritable.made());
    const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok});
    CRecordListApp app;

    const StartSeen seen = Start(app, boxes, m_mod.path());

    EXPECT_EQ(seen.boxesBeforePrompt, 0);
    EXPECT_EQ(seen.folder, m_mod.path());
    EXPECT_EQ(seen.rows, 3);
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), ModFolderNotStoredText(Profile::FilePath(), "Not a directory"));
    EXPECT_EQ(boxes.seen()[1].text.toStdString(), WindowSettingsNotStoredText(Profile::FilePath(), "Not a directory"));
}

// The built program as a script runs it, with a profile folder of the test's own.
class ProfileCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_work.isValid());
        m_mod.WriteMany(3, "map");
    }

    [[nodiscard]] std::string ProfilePath() const
    {
        return m_config.filePath(QStringLiteral("Tor`Vel/zentrik.conf")).toStdString();
    }
    [[nodiscard]] fs::path InWork(const std::string& name) const
    {
        return fs::path(m_work.path().toStdString()) / name;
    }

    testing_support::ProgramResult Run(const QStringList& arguments) const
    {
        return testing_support::RunProgram(QStringLiteral(ZENTRIK_EXECUTABLE), arguments, m_config.path(),
                                           m_work.path());
    }

    QTemporaryDir m_config;
    QTemporaryDir m_work;
    ModFolder m_mod;
};

TEST_F(ProfileCommandLineTest, ReportOnAProfileThatIsNoRegularFileNamesItAndFailsWithoutWaiting)
{
    for (const Unreadable& c : kUnreadable) {
        const ProfileStandIn standIn(ProfilePath(), c.kind);
        ASSERT_TRUE(standIn.made()) << c.reason;

        const testing_support::ProgramResult result = Run({QStringLiteral("--report"), QStringLiteral("r.txt")});

        EXPECT_EQ(result.exitCode, kExitFailure) << c.reason;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zentrik: " + ProfileReadErrorLine(ProfilePath(), c.reason) + "\n");
        EXPECT_FALSE(fs::exists(InWork("r.txt")));
        EXPECT_EQ(fs::symlink_status(ProfilePath()).type(), c.type) << c.reason;
    }
}

TEST_F(ProfileCommandLineTest, ReportOfAGivenFolderNeedsNoProfile)
{
    const ProfileStandIn standIn(ProfilePath(), ProfileKind::PipeWithWriter);
    ASSERT_TRUE(standIn.made());

    const testing_support::ProgramResult result =
        Run({"--mod-folder", m_mod.path().c_str(), "--report", InWork("r.txt").c_str()});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(testing_support::ReadBytes(InWork("r.txt")).find("map2 "), std::string::npos);
    EXPECT_EQ(fs::symlink_status(ProfilePath()).type(), fs::file_type::fifo);
}

}  // namespace
