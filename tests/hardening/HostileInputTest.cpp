// The tradepanels program on hostile input: broken profiles and junk on
// standard input. ProgramRun as a child process, so that a crash shows as a crash
// and the sanitizer builds check the program too.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

namespace {

struct ProgramRun
{
    // The defaults are those of a failed run, so a result that was not filled in cannot pass for a
    // normal exit.
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Blocks until the program has ended and returns everything it wrote. Each wait has its own limit,
// so a program that hangs becomes a recorded failure instead of a stuck test run.
ProgramRun runProgram(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral(TRADEPANELS_PROGRAM_PATH), arguments);
    // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions returning void.
    // After a failure the run carries on, and the caller's check of exitStatus decides.
    EXPECT_TRUE(process.waitForStarted(30000));
    // Written in pieces while the program reads, so that a large input does
    // not sit in one buffer on both sides.
    for (int at = 0; at < input.size(); at += 1 << 20) {
        // mid() stops at the end of the data, so the last piece may be shorter: 2.5 MiB go out as
        // 1, 1 and 0.5 MiB. Empty input skips the loop.
        process.write(input.mid(at, 1 << 20));
        process.waitForBytesWritten(60000);
    }
    // The end of input reaches the program only here. Without it, a program reading to the end
    // would wait until the next line times out.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(180000));
    ProgramRun run;
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The same seed gives the same bytes on every run. All 256 byte values can occur, line feeds and
// zeros included, so callers that need a single line must strip the line feeds.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    for (char& c : bytes) {
        c = static_cast<char>(random.bounded(256));
    }
    return bytes;
}

// The brackets are balanced, so only the depth and the element type are wrong: nested(2) gives
// {"modules": [[]]}.
QByteArray nested(int depth)
{
    return "{\"modules\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

class HostileInput : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test writes into a directory
    // that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString writeFile(const QString& name, const QByteArray& contents)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the return, before the
        // caller starts the program that reads it.
        EXPECT_EQ(file.write(contents), contents.size());
        return path;
    }

    QTemporaryDir m_dir;
};

struct BrokenProfile
{
    // Serves as the trace label and also as the file name in the temporary directory, so names
    // must be unique and valid in a path.
    const char* name;
    QByteArray contents;
    const char* message; // what standard error must contain
};

TEST_F(HostileInput, BrokenProfileIsRefusedWithItsMessageStatusTwoAndNoOutput)
{
    // A profile of junk beyond the 64 MiB limit, generated here rather than committed.
    constexpr quint32 junkSeed = 7;
    SCOPED_TRACE(testing::Message() << "junk from seed " << junkSeed);
    QByteArray junk = randomBytes(80 * 1024 * 1024, junkSeed);
    // The number cases sit just past a boundary. 2147483648 is one more than the largest 32-bit
    // int, and 4294967296 is 2^32, which would become a harmless looking 0 if it were cut to 32
    // bits.
    const BrokenProfile cases[] = {
        {"not-json", "hello", "not JSON: illegal value at offset 1"},
        {"empty-file", "", "not JSON"},
        {"top-level-array", "[1, 2]", "the top level is not an object"},
        {"wrong-type", R"({"roleCode": "0"})", "roleCode: expected an integer"},
        {"wrong-list-type", R"({"modules": "mdl_order"})", "modules"},
        {"fraction", R"({"products": [{"id": 1.5}]})", "products[0].id: expected an integer"},
        {"unknown-key", R"({"accounts": [{"key": "A", "foo": 1}]})", "accounts[0]: unknown key \"foo\""},
        {"unknown-top-key", R"({"pemvaroo": true})", "unknown key \"pemvaroo\""},
        {"dangling-account", R"({"accountGroups": [{"accounts": ["X"]}]})",
         "accountGroups[0].accounts[0]: no account \"X\""},
        {"dangling-product", R"({"productGroups": [{"products": [7]}]})",
         "productGroups[0].products[0]: no product 7"},
        {"duplicate-account", R"({"accounts": [{"key": "A"}, {"key": "A"}]})",
         "accounts[1].key: duplicate account \"A\""},
        {"huge-number", R"({"roleCode": 1e300})", "roleCode: integer out of range"},
        {"beyond-int", R"({"roleCode": 2147483648})", "roleCode: integer out of range"},
        {"beyond-32-bits", R"({"tradeTypeRights": [4294967296]})",
         "tradeTypeRights[0]: integer out of range"},
        // Refused at the first array where a string belongs, before parsing.
        {"deep-nesting", nested(100000), "modules[0]: expected a string"},
        {"deep-nesting-top-level", QByteArray(100000, '[') + QByteArray(100000, ']'),
         "not JSON: too deeply nested document"},
        {"duplicate-key", R"({"tradeTypeRights": [1], "tradeTypeRights": []})",
         "duplicate key \"tradeTypeRights\""},
        {"invalid-utf8", "{\"accounts\": [{\"key\": \"\xff\xfe\"}]}", "not JSON: invalid UTF8 string"},
        {"trailing-garbage", R"({"roleCode": 1} garbage)", "not JSON: garbage at the end of the document"},
        {"80-MB-of-junk", junk, "file too large"},
    };
    // The array holds its own reference to the implicitly shared bytes, so clearing this one
    // leaves the last case intact.
    junk.clear();
    for (const BrokenProfile& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(QString::fromLatin1(c.name), c.contents);
        for (const char* command : {"query", "catalogue"}) {
            SCOPED_TRACE(command);
            // The query on standard input is well formed, so the status and the empty output can
            // only come from the profile.
            const ProgramRun run = runProgram({QString::fromLatin1(command), "--profile", path}, "dal\t1\n");
            ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.toStdString();
            EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
            // The message must name the very file that was passed, so a complaint about something
            // else does not count.
            EXPECT_TRUE(run.err.startsWith("tradepanels: " + path.toUtf8() + ": ")) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        }
    }
}

TEST_F(HostileInput, QueryAnswersOrReportsEveryLineOfJunk)
{
    // Each input line with whether it is well formed; the program answers
    // every line with exactly one output line, in order.
    struct Line
    {
        QByteArray bytes;
        bool wellFormed;
    };
    constexpr quint32 binarySeed = 11;
    SCOPED_TRACE(testing::Message() << "binary line from seed " << binarySeed);
    QByteArray binary = randomBytes(64 * 1024, binarySeed);
    // Without this the random bytes would split into several input lines, and every later line
    // number would be off.
    binary.replace('\n', "");
    QByteArray tenMegabytes(10 * 1024 * 1024, 'x');
    // The tab gives the line two fields like a real query, with 5 MiB in front of it.
    tenMegabytes[5 * 1024 * 1024] = '\t';
    // The bound is met exactly once: 65532 bytes of 'y' and the four bytes of "\t0x1" make 65536.
    // The explicit length 10 keeps the zero byte and the text behind it, which a plain literal
    // would lose. The first and last lines are equal for the comparison at the end.
    const Line lines[] = {
        {"dal\t1", true},
        {"", false},
        {binary, false},
        {"\xff\xfe\xfd\t1", false},
        {"\xe5\xbd\x93\xe6\x97\xa5\t1", true}, // valid UTF-8, unknown kind
        {"\xc0\xaf\t1", false},                // over-long encoding
        {"\xed\xa0\x80\t1", false},            // a surrogate in UTF-8
        {"", false},
        {tenMegabytes, false},
        {tenMegabytes.left(5 * 1024 * 1024) + "\t0x1", false}, // beyond the 64 KiB line bound
        {QByteArray(64 * 1024 - 4, 'y') + "\t0x1", true},      // just within it
        {QByteArray("act\t1\0junk", 10), false},
        {"\r", false},
        {"act\t0x7fffffff\r", true},
        {"act\t99999999999999999999", false},
        {"dal\t1", true},
    };
    QByteArray input;
    for (const Line& line : lines) {
        input += line.bytes + '\n';
    }

    const ProgramRun run = runProgram({"query"}, input);

    ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.left(2000).toStdString();
    EXPECT_EQ(run.exitCode, 2);
    const QList<QByteArray> out = run.out.split('\n');
    // Sixteen answers, each ended by a line feed, split into seventeen parts, the last one empty.
    // This must be fatal, since the loop below indexes out by input line.
    ASSERT_EQ(out.size(), int(std::size(lines)) + 1) << "one answer line per input line";
    EXPECT_TRUE(out.last().isEmpty());
    for (int i = 0; i < int(std::size(lines)); ++i) {
        SCOPED_TRACE(i + 1);
        const QByteArray expectedNote = "line " + QByteArray::number(i + 1) + ":";
        if (lines[i].wellFormed) {
            EXPECT_EQ(out[i].count('\t'), 3) << out[i].left(200).toStdString();
            EXPECT_FALSE(run.err.contains(expectedNote));
        } else {
            EXPECT_TRUE(out[i].isEmpty()) << out[i].left(200).toStdString();
            EXPECT_TRUE(run.err.contains(expectedNote));
        }
    }
    EXPECT_EQ(out.first(), out[int(std::size(lines)) - 1]) << "the same question, the same answer";
}

TEST_F(HostileInput, QueryOfOnlyJunkWithoutALineFeedEnds)
{
    constexpr quint32 junkSeed = 3;
    SCOPED_TRACE(testing::Message() << "junk from seed " << junkSeed);
    // About 1 MiB is left after the line feeds are removed, far beyond the 64 KiB line bound, and
    // the input ends without a terminator. It still counts as one malformed line.
    const ProgramRun run = runProgram({"query"}, randomBytes(1024 * 1024, junkSeed).replace('\n', ""));
    ASSERT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    // One empty answer, ended by a line feed although the input line was not.
    EXPECT_EQ(run.out, "\n");
}

} // namespace
