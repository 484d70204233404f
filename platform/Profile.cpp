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
    return Settings().value(Key(section, entry)).toString().toLocal8Bit().toStdString();
}

void Profile::WriteString(const char* section, const char* entry, const std::string& value)
{
    Settings().setValue(Key(section, entry),
                        QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size())));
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
