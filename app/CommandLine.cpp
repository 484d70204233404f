#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

namespace {

constexpr const char* kProgramName = "zentrik";
constexpr const char* kDescription =
    "Zentrik shows the personal records of the Kestro modification in one sortable table.\n"
    "Without options it opens its window on the mod folder stored in your profile.";

// The parser and its options, built the same way for parsing and for the help text.
struct Parser {
    Parser()
    {
        parser.setApplicationDescription(QString::fromLatin1(kDescription));
        parser.addOptions({help, version, report, modFolder});
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and exit.")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Write the records report of the mod folder to <file> and exit, without "
                                             "opening a window. Prints how many records were saved."),
                              QStringLiteral("file")};
    QCommandLineOption modFolder{
        QStringLiteral("mod-folder"),
        QStringLiteral("Use <folder> as the mod folder for this run only; the stored one stays as it is."),
        QStringLiteral("folder")};
};

std::string LocalText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// The bytes given for the last value of a value option, as the parser reads it: "--name value" or "--name=value",
// until "--". The parser only sees decoded texts, where bytes the system's encoding cannot decode all turn into the
// same replacement character, so the value is taken from the argument it came from.
std::string RawValueOf(const std::vector<std::string>& raw, const QStringList& decoded, const QString& name)
{
    const QString flag = QStringLiteral("--") + name;
    const QString flagWithValue = flag + QLatin1Char('=');
    std::string value;
    for (int i = 1; i < decoded.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (decoded[i] == QLatin1String("--"))
            break;
        if (decoded[i] == flag && i + 1 < decoded.size()) {
            value = raw[at + 1];
            ++i;
        } else if (decoded[i].startsWith(flagWithValue)) {
            // The option's name is ASCII: as many bytes as characters.
            value = raw[at].substr(static_cast<std::size_t>(flagWithValue.size()));
        }
    }
    return value;
}

CommandLine Failure(const QString& error)
{
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.error = LocalText(error);
    return result;
}

}  // namespace

std::vector<std::string> ArgumentsOf(int argc, const char* const* argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

CommandLine ParseCommandLine(const std::vector<std::string>& raw)
{
    QStringList arguments;
    for (const std::string& argument : raw) arguments.append(QString::fromLocal8Bit(argument));
    Parser p;
    if (!p.parser.parse(arguments))
        return Failure(p.parser.errorText());
    if (!p.parser.positionalArguments().isEmpty())
        return Failure(QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments().constFirst()));

    CommandLine result;
    if (p.parser.isSet(p.help)) {
        result.action = CommandLine::Action::ShowHelp;
        return result;
    }
    if (p.parser.isSet(p.version)) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    if (p.parser.isSet(p.modFolder)) {
        const QString folder = p.parser.value(p.modFolder);
        if (folder.isEmpty())
            return Failure(QStringLiteral("Empty value for option 'mod-folder'."));
        result.modFolder = RawValueOf(raw, arguments, p.modFolder.names().constFirst());
    }
    if (p.parser.isSet(p.report)) {
        const QString path = p.parser.value(p.report);
        if (path.isEmpty())
            return Failure(QStringLiteral("Empty value for option 'report'."));
        result.action = CommandLine::Action::WriteReport;
        result.reportPath = RawValueOf(raw, arguments, p.report.names().constFirst());
    }
    return result;
}

std::string CommandLineHelp()
{
    return LocalText(Parser().parser.helpText());
}

std::string VersionText()
{
    return std::string(kProgramName) + ' ' + ZENTRIK_VERSION + '\n';
}
