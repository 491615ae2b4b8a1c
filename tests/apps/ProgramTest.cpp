// The built tradepanels program, run as a child process.
#include "host/standin/ProfileLoader.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// What one child run left behind. The two streams are kept apart and undecoded, so a test can
// demand that standard output is empty while standard error explains why, and can compare captions
// and line feeds byte for byte.
struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program, hands it the whole input, waits for it to end and only then collects both
// streams. The checks are EXPECT and not ASSERT because a function that returns a value cannot use
// the fatal kind. A child that fails to start or hangs is therefore reported, and the caller still
// gets a ProgramRun to look at.
ProgramRun runProgram(const QStringList& arguments, const QByteArray& input = QByteArray(),
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TRADEPANELS_PROGRAM_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(30000));
    // This only queues the bytes. They are pumped while waitForFinished runs, which also drains
    // the child's output, so an input of many megabytes does not deadlock against a full pipe.
    process.write(input);
    // The channel closes once the queued bytes are gone. Without it a child that reads to the end
    // of its input would never see that end and would run into the 60 second limit below.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    ProgramRun run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The answer the library gives in this process under the same profile.
QByteArray libraryAnswer(const QString& id, int tradeType)
{
    // Builds the caption and then three columns of 0 or 1: allowed in the trade type, authorized
    // for it, copiable. The result has no line feed, so callers either append one or compare it
    // with a line already split off.
    const auto type = static_cast<nnservice::EKoTraderType>(tradeType);
    QByteArray answer = ZR::getTitle(id, type).toUtf8();
    answer += ZR::ITradeDockableWidget::allowInTradeType(id, type) ? "\t1" : "\t0";
    answer += ZR::ITradeDockableWidget::hasAuthTradeType(id, type) ? "\t1" : "\t0";
    answer += ZR::ITradeDockableWidget::isCopiable(id) ? "\t1" : "\t0";
    return answer;
}

// Each test gets a fixture object of its own, and with it an empty folder and a freshly installed
// sample profile. The profile matters to the tests that compare the child with the library: both
// sides must answer from the same host data, which holds as long as the child is run without
// --profile.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(m_dir.isValid());
        // This reaches only the test process. The child has a memory of its own and loads its
        // profile itself.
        tradehost::ProfileLoader::install(tradehost::ProfileLoader::sample());
    }

    // Creates or overwrites a file in the test's folder and returns its path. The QFile closes on
    // return, so the contents are on disk before a child is started with that path.
    QString writeFile(const QString& name, const QByteArray& contents)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    // Deletes the folder with everything in it when the fixture goes, so paths handed out here are
    // good for one test only.
    QTemporaryDir m_dir;
};

TEST_F(ProgramTest, QueryAnswersEachLineAndKeepsAMalformedLineAligned)
{
    const ProgramRun run =
        runProgram({"query"}, "dal\t1\nbsk\t0x2\nno tab here\nquograph\t0x1000000\r\npst|1\t1\n");

    EXPECT_EQ(run.exitCode, 2);
    const QList<QByteArray> lines = run.out.split('\n');
    // Five answers, each ended by a line feed, split into six parts of which the last is empty.
    // The assertion is fatal because the checks below index into the list.
    ASSERT_EQ(lines.size(), 6) << run.out.toStdString();
    // The caption is spelled out in bytes as well as compared with the library, since the
    // comparison alone would still pass if both sides changed together.
    EXPECT_TRUE(lines.at(0).startsWith("\xe5\xbd\x93\xe6\x97\xa5\xe6\x88\x90\xe4\xba\xa4\t1\t")); // 当日成交
    EXPECT_TRUE(lines.at(0).endsWith("\t0"));
    EXPECT_EQ(lines.at(0), libraryAnswer("dal", 0x1));
    EXPECT_EQ(lines.at(1), libraryAnswer("bsk", 0x2));
    // The third line has no tab, so its answer is an empty line. Output line n thus still belongs
    // to input line n, and the only other traces are the message and the exit code 2.
    EXPECT_EQ(lines.at(2), QByteArray());
    EXPECT_EQ(lines.at(3), libraryAnswer("quograph", 0x1000000));
    EXPECT_TRUE(lines.at(3).endsWith("\t1"));                                // copiable
    EXPECT_EQ(lines.at(4), QByteArray("\xe8\x82\xa1\xe7\xa5\xa8\t1\t0\t0")); // 股票, an unknown kind
    EXPECT_EQ(lines.at(5), QByteArray());
    EXPECT_TRUE(run.err.contains("line 3:")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("line 4")) << run.err.toStdString();
}

TEST_F(ProgramTest, QueryOfWellFormedLinesExitsZero)
{
    // A byte order mark, CRLF, and a last line without a line feed.
    const ProgramRun run = runProgram({"query"}, "\xef\xbb\xbf"
                                                 "dal\t1\r\nzzz\t0");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first line feed ends the answer for dal. For zzz the caption is empty and the flags are
    // 1, 0, 0: an unknown identifier with trade type 0 is a valid question, so the exit code stays
    // 0. A byte order mark left in place would have made the first identifier something other than
    // dal.
    EXPECT_EQ(run.out, libraryAnswer("dal", 1) + "\n\t1\t0\t0\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST_F(ProgramTest, QuerySurvivesAHugeLineAndBinaryJunk)
{
    QByteArray input(8 * 1024 * 1024, 'a'); // no tab, no line feed for 8 MiB
    // The line becomes 4 MiB of identifier, a tab, and 4 MiB of letters where the trade type
    // belongs.
    input.insert(4 * 1024 * 1024, '\t');
    input += '\n';
    QByteArray junk(4096, '\0');
    constexpr quint32 junkSeed = 42;
    SCOPED_TRACE(testing::Message() << "junk from seed " << junkSeed);
    // A fixed seed gives the same junk on each run, so a failure can be repeated.
    QRandomGenerator random(junkSeed);
    for (char& c : junk) {
        c = static_cast<char>(random.bounded(256));
    }
    junk.replace('\n', "");
    input += junk + '\n';
    input += "dal\t1\n";

    const ProgramRun run = runProgram({"query"}, input);

    EXPECT_EQ(run.exitCode, 2);
    // One empty line for each of the two refused lines, then the normal answer: bad input does not
    // stop the lines after it from being served.
    EXPECT_EQ(run.out, "\n\n" + libraryAnswer("dal", 1) + "\n");
    EXPECT_TRUE(run.err.contains("line 1:"));
    EXPECT_TRUE(run.err.contains("line 2:"));
}

TEST_F(ProgramTest, ProfileOptionChangesTheHostsAnswers)
{
    const QString pemvaro = writeFile("pemvaro.json", R"({"pemvaro": true, "tradeTypeRights": [1]})");
    const QString noRights = writeFile("none.json", R"({"tradeTypeRights": []})");

    // The profile grants only right 1, yet act is asked about 0x1000000 and must still come back
    // as authorized.
    const ProgramRun withRights = runProgram({"query", "--profile", pemvaro}, "act\t0x1000000\ndal\t1\n");
    EXPECT_EQ(withRights.exitCode, 0) << withRights.err.toStdString();
    // 综合查询, then authorized through the stock right.
    EXPECT_EQ(withRights.out, "\xe7\xbb\xbc\xe5\x90\x88\xe6\x9f\xa5\xe8\xaf\xa2\t1\t1\t1\n"
                              "\xe5\xbd\x93\xe6\x97\xa5\xe6\x88\x90\xe4\xba\xa4\t1\t1\t0\n");

    // The same question under a profile without rights. Only the second flag moves: 1, 1, 0 above
    // becomes 1, 0, 0 here. This run also uses the --profile=FILE spelling, the one above the
    // two-word spelling.
    const ProgramRun without = runProgram({"query", "--profile=" + noRights}, "dal\t1\n");
    EXPECT_EQ(without.exitCode, 0) << without.err.toStdString();
    EXPECT_EQ(without.out, "\xe5\xbd\x93\xe6\x97\xa5\xe6\x88\x90\xe4\xba\xa4\t1\t0\t0\n");
}

TEST_F(ProgramTest, UnusableProfileFailsEveryCommandWithNothingOnStandardOutput)
{
    // The JSON stops after the colon, so it can be read but not parsed. The other profile does not
    // exist at all, and both must end the same way.
    const QString broken = writeFile("broken.json", "{\"roleCode\": ");
    const QString missing = m_dir.filePath("missing.json");
    const QString screenshot = m_dir.filePath("never.png");
    // The last command has no --screenshot, so the bad profile has to be refused before a window
    // opens and keeps the child running.
    const QList<QStringList> commands = {
        {"query"}, {"catalogue"}, {"catalogue", "--json"}, {"demo", "--screenshot", screenshot}, {"demo"}};
    for (const QString& profile : {broken, missing}) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE((command.join(' ') + " --profile " + profile).toStdString());
            const ProgramRun run = runProgram(command + QStringList{"--profile", profile}, "dal\t1\n");
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            EXPECT_TRUE(run.err.startsWith("tradepanels: ")) << run.err.toStdString();
            // The profile must be refused before anything is rendered, or a picture would be left
            // behind.
            EXPECT_FALSE(QFile::exists(screenshot));
        }
    }
}

TEST_F(ProgramTest, UsageErrorsGoToStandardErrorWithStatusTwo)
{
    // The empty list is a call without any command. An --introspect with no value and one with an
    // empty value are both refused. 0x80000000 is one more than a signed 32-bit integer can hold,
    // and 3 is a well-formed number that is still refused, whereas 0x2 is accepted elsewhere in
    // these tests. The last case shows that options must follow the command.
    const QList<QStringList> cases = {{},
                                      {"frobnicate"},
                                      {"query", "--bogus"},
                                      {"query", "extra"},
                                      {"catalogue", "--screenshot", "x.png"},
                                      {"query", "--json"},
                                      {"demo", "--profile"},
                                      {"demo", "--introspect"},
                                      {"demo", "--introspect", ""},
                                      {"demo", "--trade-type", "3"},
                                      {"demo", "--trade-type", "0x"},
                                      {"demo", "--trade-type", "-1"},
                                      {"demo", "--trade-type", "0x80000000"},
                                      {"--profile", "p.json", "query"}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // The message comes first and the usage text after it. When help is asked for, the usage
        // text opens standard output instead.
        EXPECT_TRUE(run.err.startsWith("tradepanels: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage:")) << run.err.toStdString();
    }
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput)
{
    const QList<QStringList> cases{{"--help"}, {"query", "--help"}, {"demo", "-h"}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith("Usage:")) << run.out.toStdString();
    }
    EXPECT_TRUE(runProgram({"query", "--help"}).out.contains("empty line"));

    const ProgramRun version = runProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version is a string macro joined to the literals at compile time, so the whole output is
    // compared, line feed included.
    EXPECT_EQ(version.out, QByteArray("tradepanels " TRADEPANELS_PROGRAM_VERSION "\n"));
}

TEST_F(ProgramTest, CatalogueJsonListsEveryEntryInIdentifierOrder)
{
    const ProgramRun run = runProgram({"catalogue", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isArray());
    const QJsonArray entries = document.array();
    // Adding or removing an entry means changing this number here and in the test of the text
    // form.
    ASSERT_EQ(entries.size(), 116);

    // The iterator moves in step with the array, so each entry is compared with the table row at
    // the same position. That checks the order as well as the contents.
    auto expected = ZR::ITradeDockableWidget::s_dockWidgetInfo.cbegin();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // QJsonObject::keys returns sorted names, so the list here is alphabetical whatever order
        // the program writes them in. A key too many fails as surely as one missing.
        ASSERT_EQ(entry.keys(), (QStringList{"allowedTradeTypes", "caption", "copiable", "id"}));
        EXPECT_EQ(entry.value("id").toString(), expected->first);
        EXPECT_EQ(entry.value("copiable").toBool(), expected->second.m_copiable);
        EXPECT_EQ(entry.value("allowedTradeTypes").toInt(), static_cast<int>(expected->second.m_tradeTypes));
        // The catalogue takes no trade type, and its captions are those for the stock type.
        EXPECT_EQ(entry.value("caption").toString(),
                  ZR::getTitle(expected->first, nnservice::TRADER_TYPE_STOCK));
        ++expected;
    }

    // An identifier that is not found gives an empty object, whose values read as false, 0 and an
    // empty string. The checks for bsk on the trade types and the caption would then fail, though
    // the one on copiable would not.
    const auto find = [&entries](const QString& id) {
        for (const QJsonValue& value : entries) {
            if (value.toObject().value("id").toString() == id) {
                return value.toObject();
            }
        }
        return QJsonObject();
    };
    const QJsonObject bsk = find("bsk"); // its first row stands
    EXPECT_FALSE(bsk.value("copiable").toBool());
    // Two trade types in one mask: 0x1000000 | 0x4. The text form of the catalogue shows the same
    // value in hexadecimal with both names.
    EXPECT_EQ(bsk.value("allowedTradeTypes").toInt(), 0x1000004);
    EXPECT_EQ(bsk.value("caption").toString(), QString::fromUtf8("篮子管理"));
    EXPECT_TRUE(find("quograph").value("copiable").toBool());
}

TEST_F(ProgramTest, CatalogueTextHasOneTabSeparatedLinePerEntry)
{
    const ProgramRun run = runProgram({"catalogue"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(run.out.endsWith('\n'));
    // The final line feed is cut off first, since splitting with it would yield an extra empty
    // line and a count of 117.
    const QList<QByteArray> lines = run.out.left(run.out.size() - 1).split('\n');
    EXPECT_EQ(lines.size(), 116);
    // The columns are identifier, copiable flag, mask in hexadecimal, the names in the mask joined
    // by commas, and caption.
    EXPECT_TRUE(lines.contains("bsk\t0\t0x1000004\tTRADER_TYPE_COMBINATION,TRADER_TYPE_QUICK\t"
                               "\xe7\xaf\xae\xe5\xad\x90\xe7\xae\xa1\xe7\x90\x86")); // 篮子管理
    for (const QByteArray& line : lines) {
        // Four tabs make five columns, so no caption or name may contain a tab itself.
        EXPECT_EQ(line.count('\t'), 4) << line.toStdString();
    }
}

TEST_F(ProgramTest, DemoScreenshotWritesAPngOfTheWindow)
{
    const QString path = m_dir.filePath("demo.png");
    const ProgramRun run = runProgram({"demo", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The signature that opens a PNG file. QImage recognizes other formats too, so loading the
    // picture would not prove which one was written.
    EXPECT_TRUE(file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QImage image(path);
    // A file that cannot be decoded gives a null image of size 0 x 0 and fails here as well.
    EXPECT_EQ(image.size(), QSize(1400, 860));

    // Started in another trade type, the 0xc5dff entry included.
    for (const QString& type : {QStringLiteral("0x2"), QStringLiteral("810495")}) {
        const ProgramRun typed = runProgram({"demo", "--trade-type", type, "--screenshot", path});
        EXPECT_EQ(typed.exitCode, 0) << typed.err.toStdString();
    }

    const ProgramRun failed = runProgram({"demo", "--screenshot", m_dir.filePath("no/such/dir/demo.png")});
    // A picture that cannot be written is status 1, apart from 2 for a refused command line or
    // profile and 3 for state that could not be saved.
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("tradepanels: cannot write screenshot")) << failed.err.toStdString();
}

TEST_F(ProgramTest, DemoIntrospectReportsTheWindowItRendered)
{
    const QString report = m_dir.filePath("report.json");
    const ProgramRun run =
        runProgram({"demo", "--screenshot", m_dir.filePath("demo.png"), "--introspect", report});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text that is not valid JSON ends up as an empty object, and the first check below then reads
    // 0 and fails.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_GE(json.value("sequence").toInt(), 1);
    EXPECT_EQ(json.value("window").toObject().value("objectName").toString(), "demoMainWindow");
    const QJsonArray areas = json.value("dockAreas").toArray();
    ASSERT_EQ(areas.size(), 4);
    EXPECT_EQ(areas.at(0).toObject().value("objectName").toString(), "dockArea0");
    EXPECT_FALSE(areas.at(0).toObject().value("tabs").toArray().isEmpty());
    EXPECT_TRUE(json.value("cut").toArray().isEmpty())
        << QJsonDocument(json.value("cut").toArray()).toJson().toStdString();
}

TEST_F(ProgramTest, DemoWithoutADisplaySaysHowToRunWithoutOneAndExitsTwo)
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    // The macro returns from the test, so on these systems the loop below is compiled but not run.
    GTEST_SKIP() << "Qt needs a display server only where its window system is X11";
#endif
    // Qt's default window system with no DISPLAY, and with one that has no
    // server behind it.
    for (const QString& display : {QString(), QStringLiteral(":987654")}) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A test environment often sets this to offscreen, and with that the demo would need no
        // display and would not fail.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // DISPLAY is removed in both rounds and put back only in the second, so the first one runs
        // with the variable unset, not merely empty.
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        const ProgramRun run = runProgram({"demo"}, {}, environment);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("tradepanels: demo: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("--screenshot FILE.png")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("QT_QPA_PLATFORM=offscreen")) << run.err.toStdString();
        // The word comes from the message Qt prints when it gives up on loading a platform plugin.
        // The program has to notice the missing display and answer before Qt reaches that point,
        // where it would also abort and fail the normal exit check in runProgram.
        EXPECT_FALSE(run.err.contains("Reinstalling")) << run.err.toStdString();
    }
}

// The window's own texts: the language asked for; else the locale's, when it
// is Chinese or English; else Chinese, the library's language.
TEST_F(ProgramTest, DemoSpeaksTheLanguageAskedForOrTheLocalesOrChinese)
{
    const QString png = m_dir.filePath(QStringLiteral("demo.png"));
    // A damaged file, a note about it; each run saves over it.
    const auto junk = [this] {
        const QString path = m_dir.filePath(QStringLiteral("junk.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an ini file\n[[[");
        return path;
    };
    const QString chineseNote = QString::fromUtf8("已忽略保存的状态");
    const QByteArray englishNote = "Saved state ignored";
    // Runs the demo on a freshly damaged settings file and returns its standard error. The
    // language of the note about that file stands for the language the program chose.
    const auto note = [&](const QStringList& options, const QProcessEnvironment& environment) {
        return runProgram(QStringList{"demo", "--settings", junk(), "--screenshot", png} + options, {},
                          environment)
            .err;
    };
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    EXPECT_TRUE(QString::fromUtf8(note({"--language", "zh"}, system)).contains(chineseNote));
    EXPECT_TRUE(note({"--language", "en"}, system).contains(englishNote));
#ifndef _WIN32
    // The locale comes from the environment here (under wine, from its own
    // settings).
    const auto withLocale = [&system](const QString& locale) {
        QProcessEnvironment environment = system;
        // LANGUAGE can outrank the other locale variables, so one inherited from the system would
        // hide the locale set here. LC_ALL in turn outranks LANG, and both are set alike.
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        return environment;
    };
    // The C locale names no language and German is neither of the two on offer, so both fall back
    // to Chinese. Only en_GB, matched by its language and not its country, gives English.
    EXPECT_TRUE(QString::fromUtf8(note({}, withLocale(QStringLiteral("C")))).contains(chineseNote));
    EXPECT_TRUE(note({}, withLocale(QStringLiteral("en_GB.UTF-8"))).contains(englishNote));
    EXPECT_TRUE(QString::fromUtf8(note({}, withLocale(QStringLiteral("de_DE.UTF-8")))).contains(chineseNote));
#endif
    // The fallback is for locales only. A language asked for by name and not offered is a usage
    // error.
    EXPECT_EQ(runProgram({"demo", "--language", "fr", "--screenshot", png}).exitCode, 2);
}

TEST_F(ProgramTest, DemoKeepsItsStateInTheSettingsFileItIsGiven)
{
    const QString profile = writeFile(
        "desk.json", R"({"tradeTypeRights": [1, 2], "accounts": [{"key": "F-1", "brokerType": 1}]})");
    const QString ini = m_dir.filePath("state.ini");
    const QString png = m_dir.filePath("demo.png");
    // Each call opens the file through a new QSettings, which reads what the child last wrote
    // instead of values remembered from before the run.
    const auto saved = [&ini](const QString& key) {
        return QSettings(ini, QSettings::IniFormat).value(key);
    };
    // Collects the keys that start with "area" as key=value strings, so the saved tabs of two runs
    // can be compared as plain lists.
    const auto tabs = [&ini] {
        QSettings settings(ini, QSettings::IniFormat);
        QStringList entries;
        const QStringList keys = settings.allKeys();
        for (const QString& key : keys) {
            if (key.startsWith(QLatin1String("area"))) {
                entries << key + QLatin1Char('=') + settings.value(key).toString();
            }
        }
        return entries;
    };

    ProgramRun run = runProgram({"demo", "--language", "en", "--settings", ini, "--profile", profile,
                                 "--trade-type", "0x2", "--screenshot", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(saved("window/tradeType").toInt(), 2);
    // The path is stored in absolute form, so a later start from another working directory finds
    // the same profile.
    EXPECT_EQ(saved("window/profile").toString(), QFileInfo(profile).absoluteFilePath());
    const QStringList first = tabs();
    EXPECT_FALSE(first.isEmpty());

    // Started again with nothing but the file: same profile, trade type, tabs.
    run = runProgram({"demo", "--language", "en", "--settings", ini, "--screenshot", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("tradepanels: ")) << run.err.toStdString(); // no note
    EXPECT_EQ(saved("window/tradeType").toInt(), 2);
    EXPECT_EQ(saved("window/profile").toString(), QFileInfo(profile).absoluteFilePath());
    EXPECT_EQ(tabs(), first);

    // --no-restore starts with the built-in layout and still saves.
    run = runProgram({"demo", "--language", "en", "--settings", ini, "--no-restore", "--screenshot", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Trade type 1 is what the demo starts with when nothing is restored, and saving it replaces
    // the 2 from the runs before.
    EXPECT_EQ(saved("window/tradeType").toInt(), 1);
    // The state that was replaced is kept beside the file under .bak and still says 2.
    EXPECT_EQ(QSettings(ini + ".bak", QSettings::IniFormat).value("window/tradeType").toInt(), 2);

    // A saved profile that is gone: a note, and the built-in sample.
    QSettings(ini, QSettings::IniFormat).setValue("window/profile", m_dir.filePath("gone.json"));
    run = runProgram({"demo", "--language", "en", "--settings", ini, "--screenshot", png});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Saved profile not loaded")) << run.err.toStdString();
    // The program's own notes are translated as the window's texts are.
    QSettings(ini, QSettings::IniFormat).setValue("window/profile", m_dir.filePath("gone.json"));
    run = runProgram({"demo", "--language", "zh", "--settings", ini, "--screenshot", png});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8("未载入保存的配置")))
        << run.err.toStdString();

    // A damaged file is a note, never a failure.
    const QString junk = writeFile("junk.ini", QByteArray("\x89PNG\r\n\x1a\n\0[\xff=\n", 13));
    run = runProgram({"demo", "--language", "en", "--settings", junk, "--screenshot", png});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Saved state ignored")) << run.err.toStdString();
}

TEST_F(ProgramTest, DemoScreenshotWithoutSettingsFileTouchesNoSettings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Neither folder exists beforehand, and writing settings to a default place would have to
    // create one of them. Their absence afterwards shows that nothing was saved.
    environment.insert("HOME", m_dir.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    const ProgramRun run =
        runProgram({"demo", "--language", "en", "--screenshot", m_dir.filePath("demo.png")}, {}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("home")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("config")));
}

TEST_F(ProgramTest, DemoStateThatCannotBeSavedIsSaidAtTheStartAndEndsWithStatusThree)
{
    const QString png = m_dir.filePath("demo.png");
    const QString folder = m_dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString lockedByAFolder = m_dir.filePath("locked.ini");
    ASSERT_TRUE(QDir().mkdir(lockedByAFolder + ".lock"));
    const QString used = m_dir.filePath("used.ini");
    // The test plays the other window by holding the lock itself. The lock lasts until the end of
    // the test, and its owner is a running process, so the child cannot take it for a stale one.
    QLockFile otherWindow(used + ".lock");
    ASSERT_TRUE(otherWindow.tryLock(0));
    // The name goes into the failure trace, and the problem is the text that standard error must
    // contain.
    struct Case
    {
        const char* name;
        QString settings;
        const char* problem;
    };
    QList<Case> cases = {{"a folder", folder, "is a folder"},
                         {"a folder in place of the lock", lockedByAFolder, "is a folder"},
                         {"another window's file", used, "another window"}};
#ifdef Q_OS_UNIX
    // Opening a pipe would wait for a writer for ever.
    const QString pipe = m_dir.filePath("pipe.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    cases.append({"a pipe", pipe, "is not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the picture of the round before, so the check below can only be met by this run.
        QFile::remove(png);
        const ProgramRun run =
            runProgram({"demo", "--language", "en", "--settings", c.settings, "--screenshot", png});
        // The demo still renders its picture. Only the status and the messages tell that the state
        // was lost.
        EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo(png).isFile());
        // Two messages are required: a warning that saving will not work, and a report that it did
        // not.
        EXPECT_TRUE(run.err.contains("will not be saved")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("State not saved")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.problem)) << run.err.toStdString();
    }
    // The obstacles must be left as they were: the folder is not replaced by a file, and nothing
    // is written for the settings whose lock is held elsewhere.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(used));
}

TEST_F(ProgramTest, DemoStartsAtOnceOverADamagedLockOrASavedProfileThatIsAPipe)
{
    const QString png = m_dir.filePath("demo.png");
    const QString ini = m_dir.filePath("state.ini");
    // Nine bytes with two zeros in front, hence the explicit length. No owner can be read from
    // such a lock, so the demo must mention it and carry on, and it still saves its state.
    writeFile("state.ini.lock", QByteArray("\0\0garbage", 9));
    ProgramRun run = runProgram({"demo", "--language", "en", "--settings", ini, "--screenshot", png});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("damaged lock file")) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(ini).isFile());
#ifdef Q_OS_UNIX
    const QString pipe = m_dir.filePath("profile.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Reading from a pipe without a writer would block, so the kind of file has to be checked
    // before it is opened. A saved profile that cannot be used costs only a note and status 0,
    // whereas one named with --profile ends the program with status 2.
    QSettings(ini, QSettings::IniFormat).setValue("window/profile", pipe);
    run = runProgram({"demo", "--language", "en", "--settings", ini, "--screenshot", png});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("is not a regular file")) << run.err.toStdString();
#endif
}

TEST_F(ProgramTest, DemoWithAReportThatCannotBeWrittenStillRendersAndSaves)
{
    const QString png = m_dir.filePath("demo.png");
    const QString ini = m_dir.filePath("state.ini");
    const ProgramRun run = runProgram({"demo", "--language", "en", "--settings", ini, "--screenshot", png,
                                       "--introspect", m_dir.filePath("no/such/dir/report.json")});
    // A failed report does not change the status, unlike a failed screenshot, which gives 1. The
    // picture and the settings file must be there all the same.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("cannot write")) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(png).isFile());
    EXPECT_TRUE(QFileInfo(ini).isFile());
}

} // namespace
