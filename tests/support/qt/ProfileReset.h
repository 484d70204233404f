#pragma once
// Empties the program's profile, so that a test starts as on a machine that never ran the program.

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "platform/Profile.h"

namespace testing_support {

inline QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(Profile::kOrganisation),
                     QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

inline void ResetProfile()
{
    ProgramSettings().clear();
}

}  // namespace testing_support
