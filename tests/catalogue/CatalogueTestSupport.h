#pragma once

#include "tests/support/QtPrinters.h"
#include "tests/support/StandInSupport.h"

namespace cataloguetest {

using testsupport::hostQuestions;
using testsupport::useProfile;

// The record without the look-ups of the user configuration object itself.
inline QStringList hostQuestionsWithoutGetters()
{
    QStringList questions = hostQuestions();
    questions.removeAll(QStringLiteral("getUserConfig"));
    questions.removeAll(QStringLiteral("CUserManager::getUserConfig"));
    return questions;
}

// Starts every test with the empty profile installed.
class StandInTest : public testsupport::StandInTest
{
protected:
    void SetUp() override
    {
        testsupport::StandInTest::SetUp();
        useProfile("{}");
    }
};

} // namespace cataloguetest
