#include "app/CommandLine.h"

#include <QCommandLineParser>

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

CommandLine Failure(const QString& error)
{
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.error = LocalText(error);
    return result;
}

}  // namespace

QStringList ArgumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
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
        result.modFolder = LocalText(folder);
    }
    if (p.parser.isSet(p.report)) {
        const QString path = p.parser.value(p.report);
        if (path.isEmpty())
            return Failure(QStringLiteral("Empty value for option 'report'."));
        result.action = CommandLine::Action::WriteReport;
        result.reportPath = LocalText(path);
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
