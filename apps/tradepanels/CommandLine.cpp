/*
 * Turns the argument list into a checked Invocation or an exit status. The subcommand is looked up
 * first, because it decides which options the parser is given. After parsing, help and version are
 * answered before the command itself is judged; then the option values are checked and copied one
 * by one. A refusal prints a message with the usage and returns 2, possibly with the invocation
 * partly filled, so its contents count only after -1.
 */
#include "apps/tradepanels/CommandLine.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/TradeTypeNumber.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tpcli {

namespace {

// Used while no known command has been found, so a plain --help and the usage after an unknown
// command show it.
const char* const generalDescription =
    "Answers questions about the panel catalogue of the tradepanels library.\n"
    "\n"
    "Commands:\n"
    "  query      answer ID<TAB>TRADETYPE lines read from standard input\n"
    "  catalogue  list every panel kind\n"
    "  demo       open the reference host window with sample panels\n"
    "\n"
    "Options follow the command; 'tradepanels COMMAND --help' lists them.\n"
    "Without --profile the built-in sample user profile answers the host's\n"
    "questions.\n"
    "\n"
    "Exit status: 0 done; 1 input, output or screenshot failure; 2 usage\n"
    "error, unusable profile or malformed query input.";

const char* const queryDescription =
    "Reads lines ID<TAB>TRADETYPE from standard input and writes for each one\n"
    "line CAPTION<TAB>ALLOW<TAB>AUTH<TAB>COPIABLE in UTF-8:\n"
    "  CAPTION   the caption of panel kind ID under TRADETYPE\n"
    "  ALLOW     1 if the kind may be opened in TRADETYPE, else 0\n"
    "  AUTH      1 if the user is authorized for the kind, else 0\n"
    "  COPIABLE  1 if the kind may be copied, else 0\n"
    "\n"
    "ID is taken as it is (nothing is trimmed): non-empty UTF-8 without\n"
    "control characters. TRADETYPE is decimal or 0x hexadecimal, 0 to\n"
    "0x7fffffff, without sign or spaces. A trailing carriage return (CRLF\n"
    "input) and a UTF-8 byte order mark at the start are accepted.\n"
    "\n"
    "A malformed line, an empty line included, is named by its number on\n"
    "standard error and answered with an empty line, so that answers stay\n"
    "aligned with questions; the other lines are answered and the exit status\n"
    "is 2.";

// The column order and the JSON keys mirror catalogueText and catalogueJson, and have to change
// with them.
const char* const catalogueDescription =
    "Lists every panel kind of the catalogue in identifier order, one line\n"
    "each, fields separated by tabs:\n"
    "  ID  COPIABLE (1 or 0)  ALLOWED (hex)  ALLOWED (names, comma-separated)\n"
    "  CAPTION (under trade type 0x1)\n"
    "With --json: an array of objects with the keys \"id\", \"copiable\",\n"
    "\"allowedTradeTypes\" (integer) and \"caption\".";

// The accepted trade types repeat the test in parseDemoTradeType, and the picture size and exit
// status 3 repeat constants of the demo command; a change to one needs the other.
const char* const demoDescription =
    "Opens the reference host: a trading-terminal window whose dock tabs hold\n"
    "sample panels (accounts, orders, positions and any other catalogue kind)\n"
    "built on the library, with a trade-type chooser, a panel chooser, panel\n"
    "copies, settings pages and the unread-message badge.\n"
    "\n"
    "--trade-type N starts in trade type N: one trade-type bit (0x1 to\n"
    "0x40000000) or 0xc5dff, decimal or 0x hexadecimal.\n"
    "With --screenshot the window is rendered offscreen at 1400x860 with a\n"
    "representative layout, written as PNG, and the program exits.\n"
    "\n"
    "The window saves its tabs, trade type, profile and geometry when it\n"
    "closes and restores them when it starts, in --settings FILE (an INI file)\n"
    "or by default in the user's tradepanels/demo.ini. --no-restore starts\n"
    "with the built-in layout and still saves. A --screenshot run touches no\n"
    "settings unless --settings is given. --trade-type and --profile win over\n"
    "the saved ones. --language zh|en chooses the language of the window's\n"
    "own texts; without it the locale's language is taken when it is one of\n"
    "these, else Chinese, the library's language. Exit status 3: the window ran, but its state could not\n"
    "be saved (standard error says why).";

// Decimal or 0x hexadecimal, no sign or spaces; one of the trade types the
// demo offers.
bool parseDemoTradeType(const QString& text, int& tradeType)
{
    int value = 0;
    // Non-Latin-1 characters become '?', which the parser refuses.
    if (parseTradeTypeNumber(text.toLatin1(), value) != TradeTypeNumber::Ok) {
        return false;
    }
    const auto bits = static_cast<uint>(value);
    // n & (n - 1) clears the lowest set bit, so it is zero for a power of two: 0x4 & 0x3 is 0 and
    // passes, 0x6 & 0x5 is 0x4 and fails. Zero itself would also give 0, hence the separate test.
    const bool singleBit = bits != 0 && (bits & (bits - 1)) == 0;
    if (!singleBit && bits != 0xc5dffu) {
        return false;
    }
    // Written only on success, so a refused text leaves the caller's value as it was.
    tradeType = value;
    return true;
}

// The help text comes from the parser as set up so far, so the usage shown fits the command being
// parsed. The exit status is left to the caller.
void printUsageError(const QCommandLineParser& parser, const QString& message)
{
    printError(message);
    writeText(stderr, parser.helpText());
}

QCommandLineOption profileOption()
{
    return QCommandLineOption(
        QStringLiteral("profile"),
        QStringLiteral("Answer the host's questions from the JSON user profile <file>."),
        QStringLiteral("file"));
}

} // namespace

QString findCommand(const QStringList& arguments)
{
    // Starts at 1 to skip the program name. An option is known by its leading dash alone, not by
    // whether it takes a value: in "--profile a.json query" the result is "a.json", which is why
    // options have to follow the command.
    for (int i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1Char('-'))) {
            return arguments.at(i);
        }
    }
    return QString();
}

int parseCommandLine(const QStringList& arguments, Invocation& invocation)
{
    const QString command = findCommand(arguments);

    QCommandLineParser parser;
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption profile = profileOption();
    // This option and those below are declared for every command but accepted only where a branch
    // adds them to the parser: "query --json" fails as an unknown option.
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write the window as a PNG image to <file> and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption introspect(
        QStringLiteral("introspect"),
        QStringLiteral(
            "Write JSON reports of the window's widgets to <file> (at start, on Ctrl+Shift+F12, on "
            "close)."),
        QStringLiteral("file"));
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("Keep the window's state in the INI file <file>."),
                                            QStringLiteral("file"));
    const QCommandLineOption noRestore(
        QStringLiteral("no-restore"), QStringLiteral("Start with the built-in layout, not the saved state."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Speak <language>: zh (Chinese, the default) or en (English)."),
        QStringLiteral("language"));
    const QCommandLineOption tradeTypeOption(
        QStringLiteral("trade-type"), QStringLiteral("Start in trade type <n> (decimal or 0x hexadecimal)."),
        QStringLiteral("n"));

    // A missing or unknown command is only remembered here and refused after parsing, so that
    // --help and --version also work without one.
    bool known = true;
    if (command == QLatin1String("query")) {
        invocation.command = Invocation::Command::Query;
        parser.setApplicationDescription(QString::fromUtf8(queryDescription));
        // The third argument is the syntax shown in the usage line; passing the command's own name
        // avoids the default, which puts the name in square brackets.
        parser.addPositionalArgument(command, QStringLiteral("Answer questions read from standard input."),
                                     command);
        parser.addOption(profile);
    } else if (command == QLatin1String("catalogue")) {
        invocation.command = Invocation::Command::Catalogue;
        parser.setApplicationDescription(QString::fromUtf8(catalogueDescription));
        parser.addPositionalArgument(command, QStringLiteral("List the panel catalogue."), command);
        parser.addOption(json);
        parser.addOption(profile);
    } else if (command == QLatin1String("demo")) {
        invocation.command = Invocation::Command::Demo;
        parser.setApplicationDescription(QString::fromUtf8(demoDescription));
        parser.addPositionalArgument(command, QStringLiteral("Open the reference host window."), command);
        parser.addOption(profile);
        parser.addOption(screenshot);
        parser.addOption(introspect);
        parser.addOption(tradeTypeOption);
        parser.addOption(settingsOption);
        parser.addOption(noRestore);
        parser.addOption(languageOption);
    } else {
        // invocation.command keeps its earlier value here; the checks after parsing return before
        // it is used.
        known = false;
        parser.setApplicationDescription(QString::fromUtf8(generalDescription));
        parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("query, catalogue or demo."),
                                     QStringLiteral("command"));
    }

    // parse() only records what it finds, whereas process() would print and end the program by
    // itself. An unknown option or a missing value is refused here, even when --help is also
    // present.
    if (!parser.parse(arguments)) {
        printUsageError(parser, parser.errorText());
        return 2;
    }
    // Comes ahead of the command checks, so help is given even with no command, an unknown one or
    // surplus arguments. The flush makes a failed write show up as status 1.
    if (parser.isSet(helpOption)) {
        writeText(stdout, parser.helpText());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parser.isSet(versionOption)) {
        // Name and version are whatever QCoreApplication holds at this moment, so they have to be
        // set before this call.
        writeText(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // known is false for an empty command too, so this test has to come first for the message to
    // say that none was given.
    if (command.isEmpty()) {
        printUsageError(parser, QStringLiteral("no command given"));
        return 2;
    }
    if (!known) {
        printUsageError(parser, QStringLiteral("unknown command '%1'").arg(command));
        return 2;
    }
    // The first positional argument is the command itself.
    const QStringList positional = parser.positionalArguments();
    // "query" alone gives size 1 and passes; "query a b" gives 3 and is refused, naming only a.
    if (positional.size() > 1) {
        printUsageError(parser, QStringLiteral("unexpected argument '%1'").arg(positional.at(1)));
        return 2;
    }

    // The commands that get this far all accept --profile, so unlike the checks below this one
    // does not look at the command. A repeated option counts with its last value.
    invocation.profilePath = parser.isSet(profile) ? parser.value(profile) : QString();
    // An empty name is refused rather than passed on, because an empty profilePath stands for the
    // built-in sample.
    if (parser.isSet(profile) && invocation.profilePath.isEmpty()) {
        printUsageError(parser, QStringLiteral("--profile needs a file name"));
        return 2;
    }
    // The command is tested before isSet, here and below, because Qt logs a warning when asked
    // about an option that was never added to the parser.
    invocation.json = invocation.command == Invocation::Command::Catalogue && parser.isSet(json);
    if (invocation.command == Invocation::Command::Demo && parser.isSet(screenshot)) {
        invocation.screenshotPath = parser.value(screenshot);
        // An empty path would make runDemo open an interactive window instead of rendering one.
        if (invocation.screenshotPath.isEmpty()) {
            printUsageError(parser, QStringLiteral("--screenshot needs a file name"));
            return 2;
        }
    }
    if (invocation.command == Invocation::Command::Demo && parser.isSet(introspect)) {
        invocation.introspectPath = parser.value(introspect);
        // An empty path means that no reports are written, so the request would be dropped
        // silently.
        if (invocation.introspectPath.isEmpty()) {
            printUsageError(parser, QStringLiteral("--introspect needs a file name"));
            return 2;
        }
    }
    if (invocation.command == Invocation::Command::Demo && parser.isSet(settingsOption)) {
        invocation.settingsPath = parser.value(settingsOption);
        // An empty path selects the user's default settings file, which is not what someone naming
        // a file asked for.
        if (invocation.settingsPath.isEmpty()) {
            printUsageError(parser, QStringLiteral("--settings needs a file name"));
            return 2;
        }
    }
    // The option is negative and the field positive; for the other commands the result is true,
    // the field's own default.
    invocation.restore = !(invocation.command == Invocation::Command::Demo && parser.isSet(noRestore));
    if (invocation.command == Invocation::Command::Demo && parser.isSet(languageOption)) {
        invocation.language = parser.value(languageOption);
        // The comparison is exact, so "EN" is refused. Without the option the language stays
        // empty, which leaves the choice to the locale.
        if (invocation.language != QLatin1String("zh") && invocation.language != QLatin1String("en")) {
            printUsageError(parser,
                            QStringLiteral("--language: '%1' is not zh or en").arg(invocation.language));
            return 2;
        }
    }
    // Kept apart from the value because 0x1 is also the default: only this flag tells
    // "--trade-type 1", which wins over the saved trade type, from no option at all.
    invocation.tradeTypeGiven =
        invocation.command == Invocation::Command::Demo && parser.isSet(tradeTypeOption);
    // The value is parsed only when the option was given, so tradeType otherwise keeps its
    // default. "--trade-type 3" has two bits set and ends here with status 2.
    if (invocation.command == Invocation::Command::Demo && parser.isSet(tradeTypeOption) &&
        !parseDemoTradeType(parser.value(tradeTypeOption), invocation.tradeType)) {
        printUsageError(parser, QStringLiteral("--trade-type: '%1' is not a trade type (one bit from 0x1 to "
                                               "0x40000000, or 0xc5dff)")
                                    .arg(parser.value(tradeTypeOption)));
        return 2;
    }
    // Lies outside the exit statuses 0, 1 and 2 returned above, so the caller can tell "run the
    // command" from "finished".
    return -1;
}

} // namespace tpcli
