#pragma once

// Reviewed snapshots of the library's constant tables, in
// tests/catalogue/data/. A snapshot file holds comment lines ("#"), which
// say what it is and how it was reviewed, and one line per row: a key (the
// fields before the first `keyFields` tabs) and its values. The test builds
// the same lines from the library and fails naming every row that differs,
// is missing or is new.
//
// TRADEPANELS_UPDATE_SNAPSHOTS=1 writes the library's lines into the files
// instead (the comment lines stay) and skips the comparison: review the
// difference (git diff) against the tables the rows come from before
// committing it.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>

namespace cataloguetest {

inline QString snapshotPath(const char* name)
{
    return QStringLiteral(TRADEPANELS_SNAPSHOT_DIR "/") + QLatin1String(name);
}

inline QString snapshotKey(const QString& line, int keyFields)
{
    return line.section(QLatin1Char('\t'), 0, keyFields - 1);
}

inline std::string rowName(QString key)
{
    return key.replace(QLatin1Char('\t'), QLatin1Char(' ')).toStdString();
}

// Compares `lines` (the library's rows, in order) with the snapshot `name`.
inline void expectMatchesSnapshot(const char* name, const QStringList& lines, int keyFields = 1)
{
    const QString path = snapshotPath(name);
    QFile file(path);
    QStringList comments;
    QStringList expected;
    if (file.open(QIODevice::ReadOnly)) {
        const auto lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('#'))) {
                comments << line;
            } else if (!line.isEmpty()) {
                expected << line;
            }
        }
        file.close();
    }

    if (qEnvironmentVariableIntValue("TRADEPANELS_UPDATE_SNAPSHOTS") == 1) {
        QSaveFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(((comments + lines).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        ASSERT_TRUE(out.commit()) << path.toStdString();
        GTEST_SKIP() << "wrote " << path.toStdString() << ": review the difference before committing it";
    }

    ASSERT_FALSE(expected.isEmpty()) << "no snapshot rows in " << path.toStdString();
    QHash<QString, QString> actualByKey;
    for (const QString& line : lines) {
        actualByKey.insert(snapshotKey(line, keyFields), line);
    }
    QHash<QString, QString> expectedByKey;
    for (const QString& line : std::as_const(expected)) {
        expectedByKey.insert(snapshotKey(line, keyFields), line);
    }

    // Walked in file order, then the library's order, so the report reads
    // like the file.
    int differences = 0;
    for (const QString& line : std::as_const(expected)) {
        const QString key = snapshotKey(line, keyFields);
        const auto actual = actualByKey.constFind(key);
        if (actual == actualByKey.constEnd()) {
            ++differences;
            ADD_FAILURE() << name << ": row \"" << rowName(key) << "\" is missing from the library\n"
                          << "  snapshot: " << line.toStdString();
        } else if (*actual != line) {
            ++differences;
            ADD_FAILURE() << name << ": row \"" << rowName(key) << "\" differs\n"
                          << "  snapshot: " << line.toStdString() << "\n"
                          << "  library:  " << actual->toStdString();
        }
    }
    for (const QString& line : lines) {
        const QString key = snapshotKey(line, keyFields);
        if (!expectedByKey.contains(key)) {
            ++differences;
            ADD_FAILURE() << name << ": row \"" << rowName(key) << "\" is not in the snapshot\n"
                          << "  library:  " << line.toStdString();
        }
    }
    EXPECT_EQ(differences, 0) << "rows that differ from " << path.toStdString()
                              << " (TRADEPANELS_UPDATE_SNAPSHOTS=1 rewrites it, for review)";
    EXPECT_EQ(expected.size(), lines.size()) << "the same key twice?";
}

} // namespace cataloguetest
