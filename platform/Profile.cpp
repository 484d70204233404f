#include "platform/Profile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

QString ApplicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(Profile::kOrganisation),
                     ApplicationName());
}

QString Key(const char* section, const char* entry)
{
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}

}  // namespace

std::string Profile::GetString(const char* section, const char* entry)
{
    const QVariant value = Settings().value(Key(section, entry));
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    return value.toString().toLocal8Bit().toStdString();
}

void Profile::WriteString(const char* section, const char* entry, const std::string& value)
{
    const QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
    const QString text = QString::fromLocal8Bit(bytes);
    // A text keeps the profile readable; bytes the 8-bit encoding cannot carry through one (a folder name that is not
    // UTF-8) are stored as they are, so that the program reads back the folder it was given.
    if (text.toLocal8Bit() == bytes)
        Settings().setValue(Key(section, entry), text);
    else
        Settings().setValue(Key(section, entry), bytes);
}

std::optional<std::vector<unsigned char>> Profile::GetBinary(const char* section, const char* entry)
{
    const QVariant value = Settings().value(Key(section, entry));
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

void Profile::WriteBinary(const char* section, const char* entry, const std::vector<unsigned char>& bytes)
{
    Settings().setValue(Key(section, entry),
                        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}
