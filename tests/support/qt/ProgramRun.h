#pragma once
// Runs one of our programs as a user or a script would, with a profile folder of the test's own, and gives back
// what it printed and how it ended.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace testing_support {

// Only there so that a program that wrongly waits for a user cannot stall the suite.
inline constexpr int kProgramHangMs = 120000;

struct ProgramResult {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` in the folder `workingFolder`, with XDG_CONFIG_HOME at `configHome` and the
// variables of `settings` (name and value) set.
inline ProgramResult RunProgram(const QString& program, const QStringList& arguments, const QString& configHome,
                                const QString& workingFolder = QDir::tempPath(),
                                const QList<std::pair<QString, QString>>& settings = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    for (const auto& [name, value] : settings) environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ProgramResult result;
    result.finished = process.waitForFinished(kProgramHangMs);
    if (!result.finished) {
        ADD_FAILURE() << program.toStdString() << " did not end";
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

// Every file and folder below `folder`, as paths relative to it, sorted.
inline QStringList EntriesBelow(const QString& folder)
{
    QStringList entries;
    QDir root(folder);
    const QFileInfoList infos =
        root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : infos) {
        entries.append(info.fileName());
        if (info.isDir() && !info.isSymLink()) {
            for (const QString& inner : EntriesBelow(info.filePath())) entries.append(info.fileName() + '/' + inner);
        }
    }
    entries.sort();
    return entries;
}

}  // namespace testing_support
