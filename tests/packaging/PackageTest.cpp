// The Debian package as a user gets it: unpacked into a folder of the test's own, its files, its dependencies, and its
// program run on a copy of the demo mod folder, writing the same report as the window does.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "outputs/OutputMessages.h"
#include "res/IconImage.h"
#include "res/Resource.h"
#include "support/FileBytes.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProgramRun.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/CRecordListDlg.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EntriesBelow;
using testing_support::ProgramResult;
using testing_support::RunProgram;

// The build passes these paths and the id as string literals, which QStringLiteral needs.
const QString kPackage = QStringLiteral(ZENTRIK_PACKAGE_FILE);
const QString kPackageWithAddresses = QStringLiteral(ZENTRIK_PACKAGE_WITH_ADDRESSES_FILE);
const QString kAppId = QStringLiteral(ZENTRIK_APP_ID);
constexpr int kIconSizes[] = {32, 64, 128, 256};
// The report's third line holds the time it was written.
constexpr std::size_t kDateLine = 2;

std::string ReadBytes(const QString& path)
{
    return testing_support::ReadBytes(path.toStdString());
}

// The report's lines without the date line, which differs from run to run.
std::vector<std::string> LinesWithoutDate(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop runs while start is at most the size, so text after a final newline counts as a
    // line: "a\n" gives "a" and an empty line. Two reports that differ only in their last newline
    // therefore compare unequal.
    for (std::size_t end = report.find('\n'); start <= report.size(); end = report.find('\n', start)) {
        if (end == std::string::npos)
            end = report.size();
        // Only a line at index 2 with this 16-character start is replaced. The placeholder keeps
        // the line count, and a date line at another index stays as it is and can fail the
        // comparison.
        if (lines.size() != kDateLine || report.compare(start, 16, "Kestro Version :") != 0)
            lines.push_back(report.substr(start, end - start));
        else
            lines.emplace_back("(date line)");
        start = end + 1;
    }
    return lines;
}

// Options by their names as shown (value names without their angle brackets), each with what it does, its lines
// joined and its spaces single.
using OptionTexts = std::map<std::string, std::string>;

// Stream extraction splits at any white space, line breaks included, so "  a \n  b " becomes "a
// b".
std::string Collapsed(const std::string& text)
{
    std::istringstream words(text);
    std::string collapsed;
    for (std::string word; words >> word;) collapsed += (collapsed.empty() ? "" : " ") + word;
    return collapsed;
}

// Unlike LinesWithoutDate, a final newline adds no empty line here.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A blank line gives its whole length, which is how the callers recognise one.
std::size_t IndentOf(const std::string& line)
{
    const std::size_t text = line.find_first_not_of(' ');
    return text == std::string::npos ? line.size() : text;
}

// The options of --help: a line that starts with two spaces and a dash names an option, its text after the next run
// of spaces; more deeply indented lines go on with that text.
OptionTexts HelpOptions(const std::string& help)
{
    OptionTexts options;
    std::string current;
    // Adding 1 steps over the newline before the heading. If the heading is missing, npos + 1
    // wraps to 0 and the whole help is searched.
    for (const std::string& line : LinesOf(help.substr(help.find("\nOptions:\n") + 1))) {
        if (line.rfind("  -", 0) == 0) {
            // The search starts at the dash, past the two leading spaces, so it finds the run of
            // spaces between name and text.
            const std::size_t gap = line.find("  ", 2);
            current = line.substr(2, gap - 2);
            for (const char bracket : {'<', '>'})
                current.erase(std::remove(current.begin(), current.end(), bracket), current.end());
            options[current] = Collapsed(line.substr(gap));
        } else if (!current.empty() && IndentOf(line) > 2 && IndentOf(line) < line.size()) {
            // Blank lines are passed over without ending the option, so its text may go on after
            // one.
            options[current] = Collapsed(options[current] + ' ' + line);
        }
    }
    return options;
}

// The options of the manual page as `man` shows it: in its OPTIONS section, a paragraph tag that starts with a dash
// names an option and the indented lines below it are its text.
OptionTexts ManPageOptions(const std::string& page)
{
    OptionTexts options;
    std::string current;
    std::size_t tagIndent = 0;
    bool inOptions = false;
    for (const std::string& line : LinesOf(page)) {
        // An unindented line is a heading, or the page's header or footer. Anything but "OPTIONS"
        // switches collecting off until that heading appears.
        if (!line.empty() && line[0] != ' ') {
            inOptions = line == "OPTIONS";
            continue;
        }
        if (!inOptions || IndentOf(line) == line.size())
            continue;
        // While an option is open, a dash starts a new one only at the same indent as its tag. A
        // deeper line that happens to wrap at a dash therefore stays part of the text.
        if (line[IndentOf(line)] == '-' && (current.empty() || IndentOf(line) == tagIndent)) {
            tagIndent = IndentOf(line);
            current = Collapsed(line);
            // Entered at once, so that an option without any text still counts in the comparison.
            options[current] = "";
        } else if (!current.empty() && IndentOf(line) > tagIndent) {
            options[current] = Collapsed(options[current] + ' ' + line);
        } else {
            // A line no deeper than the tag that is not a tag itself ends the option, and text
            // after it is not added.
            current.clear();
        }
    }
    return options;
}

// GoogleTest makes a new fixture for each test, so each one unpacks the package into its own
// m_root. Programs get m_config for their settings and run in m_work, which also holds the files a
// test makes. All three folders are removed with the fixture.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty m_root.
        ASSERT_TRUE(QFileInfo::exists(kPackage)) << "no package " << kPackage.toStdString();
        // The -x option only extracts the files: nothing is installed on the system and no
        // maintainer script runs.
        const ProgramResult unpacked =
            RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), kPackage, m_root.path()}, m_config.path());
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    }

    [[nodiscard]] QString Installed(const QString& path) const
    {
        return m_root.filePath(QStringLiteral("usr/") + path);
    }

    // The settings folder is the fixture's, so a test can check afterwards that the program left
    // nothing in it.
    [[nodiscard]] ProgramResult RunInstalled(const QStringList& arguments) const
    {
        return RunProgram(Installed(QStringLiteral("bin/zentrik")), arguments, m_config.path(), m_work.path());
    }

    // One field of the package's control file, or with none the whole file.
    [[nodiscard]] static std::string ControlField(const char* field, const QString& package = kPackage)
    {
        // Being static, this can't use the fixture's folders and makes one for the call.
        const QTemporaryDir config;
        // Asked for one field, dpkg-deb prints its value without the name and ends it with a
        // newline, which is why the expected values end in "\n".
        QStringList arguments = {QStringLiteral("-f"), package};
        if (field != nullptr)
            arguments.append(QString::fromLatin1(field));
        const ProgramResult shown = RunProgram(QStringLiteral("dpkg-deb"), arguments, config.path());
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        return shown.out;
    }

    // What a program prints for an installed file, such as the manual page as `man` shows it.
    [[nodiscard]] std::string Shown(const QString& program, const QStringList& arguments) const
    {
        // A failing program is reported without stopping the test, and what it printed is still
        // returned.
        const ProgramResult shown = RunProgram(program, arguments, m_config.path(), m_work.path());
        EXPECT_EQ(shown.exitCode, 0) << program.toStdString() << ": " << shown.err;
        return shown.out;
    }

    QTemporaryDir m_root;
    QTemporaryDir m_config;
    QTemporaryDir m_work;
};

TEST_F(PackageTest, InstallsTheProgramTheMenuEntryTheIconsAndTheMetadata)
{
    QStringList files;
    for (const QString& entry : EntriesBelow(m_root.path())) {
        // Folders are left out, so just the files have to match the list.
        if (QFileInfo(m_root.filePath(entry)).isFile())
            files.append(entry);
    }
    QStringList expected = {
        QStringLiteral("usr/bin/zentrik"),
        QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("usr/share/doc/zentrik/changelog.gz"),
        QStringLiteral("usr/share/doc/zentrik/copyright"),
        QStringLiteral("usr/share/man/man1/zentrik.1.gz"),
        QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
    };
    for (const int size : kIconSizes)
        expected.append(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    // The icons are added by size, but as text 128x128 and 256x256 come before 32x32. The lists
    // are compared in order, and an extra file fails as much as a missing one.
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("bin/zentrik"))).isExecutable());
}

TEST_F(PackageTest, DependenciesAreComputedFromTheProgramsLibraries)
{
    EXPECT_EQ(ControlField("Package"), "zentrik\n");
    const std::string depends = ControlField("Depends");
    // The names are searched for as parts of the field, since its entries may carry version limits
    // or a longer package name such as one ending in t64.
    for (const char* library : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
}

// Unset, the project's addresses are left out and the maintainer is at an address that cannot exist; set by a packager,
// they are the ones given.
TEST_F(PackageTest, AddressesAreOnlyThoseAPackagerSet)
{
    EXPECT_EQ(ControlField("Section"), "utils\n");
    EXPECT_EQ(ControlField("Maintainer"), ZENTRIK_DEFAULT_MAINTAINER "\n");
    // The closing bracket ties .invalid, a top-level domain reserved for names that must not
    // resolve, to the end of the address.
    EXPECT_NE(ControlField("Maintainer").find(".invalid>"), std::string::npos);
    // The whole control file is needed here, because the label "Homepage:" is not printed when a
    // single field is asked for.
    EXPECT_EQ(ControlField(nullptr).find("Homepage:"), std::string::npos) << ControlField(nullptr);
    const std::string metadata = ReadBytes(Installed(QStringLiteral("share/metainfo/") + kAppId + ".metainfo.xml"));
    EXPECT_EQ(metadata.find("<url"), std::string::npos) << metadata;
    EXPECT_EQ(metadata.find("<screenshot"), std::string::npos) << metadata;
    // Catches a web address in any other element too.
    EXPECT_EQ(metadata.find("http"), std::string::npos) << metadata;

    EXPECT_EQ(ControlField("Homepage", kPackageWithAddresses), ZENTRIK_SAMPLE_HOMEPAGE "\n");
    EXPECT_EQ(ControlField("Maintainer", kPackageWithAddresses), ZENTRIK_SAMPLE_MAINTAINER "\n");
    // SetUp unpacks only the package without addresses, so this metadata is read from a file named
    // by the build.
    const std::string withAddresses = ReadBytes(QStringLiteral(ZENTRIK_METAINFO_WITH_ADDRESSES_FILE));
    EXPECT_NE(withAddresses.find("<url type=\"homepage\">" ZENTRIK_SAMPLE_HOMEPAGE "</url>"), std::string::npos)
        << withAddresses;
    // An ampersand has to be written as &amp; in XML, or the metadata could not be parsed.
    EXPECT_NE(withAddresses.find("<image>https://zentrik.example.org/shot.png?size=large&amp;theme=dark</image>"),
              std::string::npos)
        << withAddresses;
}

// The change log's newest entry is the package's version, by the package's maintainer; the metadata's newest
// release is that entry, on its day.
TEST_F(PackageTest, ChangeLogAndMetadataNameThisVersion)
{
    const QString changelog = m_work.filePath(QStringLiteral("changelog"));
    // The unpacked copy is for dpkg-parsechangelog to read. The stream is a temporary, so it is
    // closed and flushed at the end of this statement, before the other program opens the file.
    std::ofstream(changelog.toStdString(), std::ios::binary) << Shown(
        QStringLiteral("gzip"), {QStringLiteral("-dc"), Installed(QStringLiteral("share/doc/zentrik/changelog.gz"))});
    // Without a range, dpkg-parsechangelog reports the newest entry. Its value ends in a newline
    // like that of ControlField, so the two compare directly.
    const auto field = [&changelog, this](const char* name) {
        return Shown(QStringLiteral("dpkg-parsechangelog"),
                     {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QString::fromLatin1(name)});
    };
    EXPECT_EQ(field("Version"), ControlField("Version"));
    EXPECT_EQ(field("Maintainer"), ControlField("Maintainer"));

    const auto line = [](std::string text) { return text.substr(0, text.find('\n')); };
    // The day is taken in UTC: an entry written at 00:30 +0200 belongs to the day before.
    const std::string day =
        line(Shown(QStringLiteral("date"), {QStringLiteral("-u"), QStringLiteral("+%Y-%m-%d"), QStringLiteral("-d"),
                                            QString::fromStdString(field("Date"))}));
    const std::string metadata = ReadBytes(Installed(QStringLiteral("share/metainfo/") + kAppId + ".metainfo.xml"));
    // The space after the name keeps this from matching the enclosing <releases> element. The
    // first match is taken as the newest release, so the order in the file matters.
    const std::size_t newest = metadata.find("<release ");
    ASSERT_NE(newest, std::string::npos) << metadata;
    EXPECT_EQ(metadata.substr(newest, metadata.find('>', newest) + 1 - newest),
              "<release version=\"" + line(ControlField("Version")) + "\" date=\"" + day + "\"/>");
}

// The manual page lists exactly the options that --help lists, each with the same text.
TEST_F(PackageTest, ManualPageListsTheOptionsAsHelpDoes)
{
    const OptionTexts help = HelpOptions(RunInstalled({QStringLiteral("--help")}).out);
    // Two empty maps would be equal, so this makes sure that the help was really parsed.
    ASSERT_EQ(help.count("-h, --help"), 1u) << "the help's options were not found";
    // Without hyphenation and justification, words stay whole and lines are not padded. ASCII
    // output gives plain dashes, which ManPageOptions looks for, and -l reads the unpacked file
    // instead of an installed page.
    const std::string page =
        Shown(QStringLiteral("man"), {QStringLiteral("--no-hyphenation"), QStringLiteral("--no-justification"),
                                      QStringLiteral("-E"), QStringLiteral("ascii"), QStringLiteral("-l"),
                                      Installed(QStringLiteral("share/man/man1/zentrik.1.gz"))});
    EXPECT_EQ(ManPageOptions(page), help) << page;
}

TEST_F(PackageTest, DesktopEntryAndMetadataNameTheInstalledIcon)
{
    const std::string entry = ReadBytes(Installed(QStringLiteral("share/applications/") + kAppId + ".desktop"));
    // The newlines on both sides make this match a whole line, so a longer value or a key that
    // merely ends in "Icon" does not pass.
    EXPECT_NE(entry.find("\nIcon=" + kAppId.toStdString() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=zentrik\n"), std::string::npos) << entry;
    const std::string metadata = ReadBytes(Installed(QStringLiteral("share/metainfo/") + kAppId + ".metainfo.xml"));
    EXPECT_NE(metadata.find("<id>" + kAppId.toStdString() + "</id>"), std::string::npos);
    EXPECT_NE(metadata.find(">" + kAppId.toStdString() + ".desktop</launchable>"), std::string::npos);
}

TEST_F(PackageTest, IconsAreTheIconGridEnlargedPixelForPixel)
{
    const QImage grid = RenderIcon(kIconApp);
    for (const int size : kIconSizes) {
        const QImage icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
        // A missing or unreadable file gives an image of size 0 by 0 and stops here, before any
        // pixel is read.
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        // Integer division maps each block of factor by factor pixels to one grid pixel: with a
        // factor of 2, columns 4 and 5 both compare with grid column 2.
        const int factor = size / IconImage::kSize;
        // Counted so that a wrong icon gives one failure per size and not one per pixel.
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) mismatches += icon.pixel(x, y) != grid.pixel(x / factor, y / factor) ? 1 : 0;
        }
        EXPECT_EQ(mismatches, 0) << size;
    }
}

TEST_F(PackageTest, VersionIsThePackagesVersion)
{
    const ProgramResult result = RunInstalled({QStringLiteral("--version")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The newline that ends the field also stands for the one the program prints.
    EXPECT_EQ(result.out, "zentrik " + ControlField("Version"));
    // Asking for the version must not create any settings.
    EXPECT_TRUE(EntriesBelow(m_config.path()).isEmpty());
}

TEST_F(PackageTest, ReportIsTheOneTheWindowWrites)
{
    const fs::path mod = fs::path(m_work.path().toStdString()) / "demo-mod";
    // The program and the window both work on this copy, which leaves the demo folder itself
    // untouched.
    fs::copy(ZENTRIK_DEMO_MOD, mod, fs::copy_options::recursive);
    const QString fromProgram = m_work.filePath(QStringLiteral("program.txt"));
    const QString fromWindow = m_work.filePath(QStringLiteral("window.txt"));

    const ProgramResult result = RunInstalled({QStringLiteral("--mod-folder"), QString::fromStdString(mod.string()),
                                               QStringLiteral("--report"), fromProgram});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(EntriesBelow(m_config.path()).isEmpty());

    CRecordListDlg window;
    window.m_strPath = mod.string();
    window.show();
    // Both answers are prepared before OnCommand, because the dialogs open while that call is
    // running. The two object names belong to Qt's own file dialog; a native one would not have
    // these children, hence the check for null.
    const ModalAnswer::Expected<QFileDialog> saveAs("Save As dialog", [&fromWindow](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(name != nullptr && buttons != nullptr);
        name->setText(fromWindow);
        buttons->button(QDialogButtonBox::Save)->click();
    });
    const ModalAnswer::ExpectedMessageBox count;
    window.OnCommand(kIdSaveRecords);

    // Reads the count at the start of the message and gives 0 if there is none. The count is then
    // put back into SavedRecordsText to check the whole sentence, which differs between program
    // and window only in the path and the final newline.
    const int saved = std::atoi(result.out.c_str());
    EXPECT_GT(saved, 0) << result.out;
    EXPECT_EQ(result.out, SavedRecordsText(saved, fromProgram.toStdString()) + "\n");
    EXPECT_EQ(count.seen().text.toStdString(), SavedRecordsText(saved, fromWindow.toStdString()));
    const std::string windowReport = ReadBytes(fromWindow);
    // Keeps two empty reports from passing as equal.
    ASSERT_FALSE(windowReport.empty());
    EXPECT_EQ(LinesWithoutDate(ReadBytes(fromProgram)), LinesWithoutDate(windowReport));
}

}  // namespace
