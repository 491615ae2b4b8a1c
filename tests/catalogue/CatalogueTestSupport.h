#pragma once

#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

namespace cataloguetest {

// Installs a user profile given as JSON (the stand-in's format) and starts
// a fresh record of host calls.
inline void useProfile(const char* json)
{
    tradehost::ProfileLoader::resetStandIn();
    tradehost::Profile profile;
    QString error;
    ASSERT_TRUE(tradehost::ProfileLoader::fromJson(QByteArray(json), profile, &error))
        << error.toStdString() << " in " << json;
    tradehost::ProfileLoader::install(profile);
    tradehost::HostCallRecord::instance().clear();
}

inline QStringList hostQuestions()
{
    return tradehost::HostCallRecord::instance().questions();
}

// The record without the look-ups of the user configuration object itself.
inline QStringList hostQuestionsWithoutGetters()
{
    QStringList questions = hostQuestions();
    questions.removeAll(QStringLiteral("getUserConfig"));
    questions.removeAll(QStringLiteral("CUserManager::getUserConfig"));
    return questions;
}

class StandInTest : public ::testing::Test
{
protected:
    void SetUp() override { useProfile("{}"); }
    void TearDown() override { tradehost::ProfileLoader::resetStandIn(); }
};

} // namespace cataloguetest

// Readable failure output for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE
