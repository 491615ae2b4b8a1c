#pragma once

// Setting up the stand-in host for a test: a user profile given as JSON (the
// stand-in's format), a fresh record of host calls, and a fixture that starts
// and ends every test with an empty stand-in.
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

namespace testsupport {

// The profile `json` describes; a parse error fails the test and names it.
inline tradehost::Profile profileFromJson(const char* json)
{
    tradehost::Profile profile;
    QString error;
    EXPECT_TRUE(tradehost::ProfileLoader::fromJson(QByteArray(json), profile, &error))
        << error.toStdString() << " in " << json;
    return profile;
}

// Empties the stand-in, installs `profile` and starts a fresh call record.
inline void useProfile(const tradehost::Profile& profile)
{
    tradehost::ProfileLoader::resetStandIn();
    tradehost::ProfileLoader::install(profile);
    tradehost::HostCallRecord::instance().clear();
}

inline void useProfile(const char* json)
{
    useProfile(profileFromJson(json));
}

// The host questions asked since the record was last cleared.
inline QStringList hostQuestions()
{
    return tradehost::HostCallRecord::instance().questions();
}

inline void clearHostCalls()
{
    tradehost::HostCallRecord::instance().clear();
}

// Every test starts and ends with an empty stand-in host.
class StandInTest : public ::testing::Test
{
protected:
    void SetUp() override { tradehost::ProfileLoader::resetStandIn(); }
    void TearDown() override { tradehost::ProfileLoader::resetStandIn(); }
};

} // namespace testsupport
