#include "host/standin/ProfileLoader.h"
#include "host/CEnv.h"
#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/CUserManager.h"
#include "tests/support/StandInSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <limits>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

using ::testing::HasSubstr;
using tradehost::Profile;
using tradehost::ProfileLoader;

namespace {

using ProfileLoaderTest = testsupport::StandInTest;

struct BrokenCase
{
    const char* json;
    const char* message;
};

TEST_F(ProfileLoaderTest, RefusesBrokenProfilesNamingThePlace)
{
    const BrokenCase cases[] = {
        {"[]", "the top level is not an object"},
        {"42", "not JSON"},
        {"{\"roleCode\": \"1\"}", "roleCode: expected an integer"},
        {"{\"roleCode\": 1.5}", "roleCode: expected an integer"},
        {"{\"roleCode\": 3e9}", "roleCode: integer out of range"},
        {"{\"roleCode\": 1e400}", ""}, // Qt refuses or yields inf: either way a message
        {"{\"pemvaro\": 1}", "pemvaro: expected a boolean"},
        {"{\"modules\": \"mdl\"}", "modules: expected an array"},
        {"{\"modules\": [\"a\", 2]}", "modules[1]: expected a string"},
        {"{\"tradeTypeRights\": [-1]}", "tradeTypeRights[0]: integer out of range"},
        {"{\"tradeTypeRights\": [2147483648]}", "tradeTypeRights[0]: integer out of range"},
        {"{\"foo\": 1}", "unknown key \"foo\""},
        {"{\"accounts\": [{\"key\": \"A\"}, {\"key\": \"B\", \"foo\": 1}]}",
         "accounts[1]: unknown key \"foo\""},
        {"{\"accounts\": [{\"name\": \"A\"}]}", "accounts[0]: missing \"key\""},
        {"{\"accounts\": [{\"key\": \"\"}]}", "accounts[0].key: must not be empty"},
        {"{\"accounts\": [{\"key\": \"A\"}, {\"key\": \"A\"}]}", "accounts[1].key: duplicate account \"A\""},
        {"{\"accounts\": [{\"key\": \"A\", \"brokerType\": null}]}",
         "accounts[0].brokerType: expected an integer"},
        {"{\"accounts\": [7]}", "accounts[0]: expected an object"},
        {"{\"products\": [{\"id\": 1}, {\"id\": 1}]}", "products[1].id: duplicate product 1"},
        {"{\"products\": [{\"name\": \"P\"}]}", "products[0]: missing \"id\""},
        {"{\"products\": [{\"id\": 1, \"accounts\": [\"X\"]}]}", "products[0].accounts[0]: no account \"X\""},
        {"{\"accounts\": [{\"key\": \"A\"}], \"accountGroups\": [{}, {}, {\"accounts\": [\"A\", \"X\"]}]}",
         "accountGroups[2].accounts[1]: no account \"X\""},
        {"{\"products\": [{\"id\": 7}], \"productGroups\": [{\"products\": [7, 9]}]}",
         "productGroups[0].products[1]: no product 9"},
        {"{\"productGroups\": [{\"products\": [\"7\"]}]}",
         "productGroups[0].products[0]: expected an integer"},
        // Keys: each at most once per object, however it is spelled.
        {"{\"tradeTypeRights\":[1],\"tradeTypeRights\":[]}", "duplicate key \"tradeTypeRights\""},
        {"{\"rol\\u0065Code\": 1, \"roleCode\": 2}", "duplicate key \"roleCode\""},
        {"{\"accounts\": [{\"key\": \"A\", \"name\": \"x\", \"name\": \"y\"}]}",
         "accounts[0]: duplicate key \"name\""},
        {"{\"\\u0066oo\": 1}", "unknown key \"foo\""},
        // Control characters: never raw in JSON, never in an account key.
        {"{\"accounts\": [{\"key\": \"A\x01\"}]}", "accounts[0].key: unescaped control character U+0001"},
        {"{\"a\x01\": 1}", "unescaped control character U+0001"},
        {"{\"accounts\": [{\"key\": \"A\\u0001\"}]}", "accounts[0].key: control character in an account key"},
        {"{\"accounts\": [{\"key\": \"\\u007f\"}]}", "accounts[0].key: control character in an account key"},
        {"{\"accounts\": [{\"key\": \"A\xc2\x85\"}]}",
         "accounts[0].key: control character in an account key"},
        // Lone surrogates: UTF-8 has no form for them, so keys and names
        // could not stay apart and intact. A pair is text like any other.
        {"{\"accounts\": [{\"key\": \"\\ud800\"}]}", "accounts[0].key: lone surrogate \\ud800"},
        {"{\"accounts\": [{\"key\": \"A\\udc00B\"}]}", "accounts[0].key: lone surrogate \\udc00"},
        {"{\"accounts\": [{\"key\": \"\\ud83d\\ud83d\\ude00\"}]}", "accounts[0].key: lone surrogate \\ud83d"},
        {"{\"accounts\": [{\"key\": \"A\", \"name\": \"\\ude00\\ud83d\"}]}",
         "accounts[0].name: lone surrogate \\ude00"},
        {"{\"accounts\": [{\"key\": \"A\"}], \"accountGroups\": [{\"accounts\": [\"\\ud800\"]}]}",
         "accountGroups[0].accounts[0]: lone surrogate \\ud800"},
        {"{\"productGroups\": [{\"name\": \"G\\udbff\"}]}", "productGroups[0].name: lone surrogate \\udbff"},
        {"{\"modules\": [\"m\\udfff\"]}", "modules[0]: lone surrogate \\udfff"},
        {"{\"products\": [{\"id\": 1, \"name\": \"\\ud800\"}]}", "products[0].name: lone surrogate \\ud800"},
        // Containers where the format has none, refused before the rest is
        // parsed (here the text is cut short after them).
        {"{\"modules\": [[[\"x\"]]], \"roleCode\": ", "modules[0]: expected a string"},
        {"{\"tradeTypeRights\": [[]], ", "tradeTypeRights[0]: expected an integer"},
        {"{\"tradeTypeRights\": {}, ", "tradeTypeRights: expected an array"},
        {"{\"roleCode\": [1], ", "roleCode: expected an integer"},
        {"{\"pemvaro\": {}, ", "pemvaro: expected a boolean"},
        {"{\"accounts\": [{\"key\": \"A\"}, [], ", "accounts[1]: expected an object"},
        {"{\"accounts\": [{\"name\": [\"A\"]}], ", "accounts[0].name: expected a string"},
        {"{\"productGroups\": [{\"products\": [7, [7]]}], ",
         "productGroups[0].products[1]: expected an integer"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.json);
        Profile profile;
        profile.roleCode = 77;
        QString error;
        EXPECT_FALSE(ProfileLoader::fromJson(QByteArray(c.json), profile, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_THAT(error.toStdString(), HasSubstr(c.message));
        EXPECT_EQ(profile.roleCode, 77) << "a refused profile leaves the target untouched";
    }
}

TEST_F(ProfileLoaderTest, ParseErrorCarriesQtMessageAndOffset)
{
    Profile profile;
    QString error;
    ASSERT_FALSE(ProfileLoader::fromJson("{\"roleCode\": }", profile, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("not JSON:"));
    EXPECT_THAT(error.toStdString(), HasSubstr("at offset"));
}

// Qt's parser judges the syntax of the whole text: its message wins over a
// fault of the content, wherever in the text either is.
TEST_F(ProfileLoaderTest, SyntaxErrorsAnywhereWinOverFaultsOfTheContent)
{
    const BrokenCase cases[] = {
        {"{\"accounts\": [{\"key\": \"\"}, {\"key\": \"B\", \"brokerType\": 1x}]}",
         "not JSON: unterminated object at offset 56"},
        {"{\"accountGroups\": [{\"accounts\": [\"X\"]}], \"pemvaro\": tru}",
         "not JSON: illegal value at offset 53"},
        {"{\"roleCode\": \"1\"} x", "not JSON: garbage at the end of the document at offset 18"},
        {"{\"roleCode\": 1}}", "not JSON: garbage at the end of the document at offset 15"},
        {"{\"accounts\": [{\"key\": \"A\", \"name\": \"\xff\"}]}",
         "not JSON: invalid UTF8 string at offset 36"},
        {"{\"products\": [{\"id\": 1}, {\"id\": 1}], \"accounts\": [{\"key\": \"A\", \"platform\": -}]}",
         "not JSON: illegal number at offset 76"},
        {"{\"modules\": [1 2], \"roleCode\": \"x\"}", "not JSON: missing value separator at offset 16"},
        {"{\"productGroups\": [{\"products\": [9]}], \"tradeTypeRights\": [1,]}",
         "not JSON: object is missing after a comma at offset 62"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.json);
        Profile profile;
        QString error;
        EXPECT_FALSE(ProfileLoader::fromJson(QByteArray(c.json), profile, &error));
        EXPECT_EQ(error.toStdString(), c.message);
    }
}

// Qt 5 takes any character after a backslash as itself, where the shape
// check stops: such a text is read as Qt reads it, unknown keys refused.
TEST_F(ProfileLoaderTest, ReadsWhatQtTakesBeyondWhereTheShapeCheckStops)
{
    const QByteArray text = "{\"roleCode\": 3, \"accounts\": [{\"key\": \"A\\q\", \"n\\ame\": \"x\"}]}";
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    Profile profile;
    QString error;
    if (parseError.error != QJsonParseError::NoError) {
        EXPECT_FALSE(ProfileLoader::fromJson(text, profile, &error));
        EXPECT_THAT(error.toStdString(), HasSubstr("not JSON"));
        return;
    }
    ASSERT_TRUE(ProfileLoader::fromJson(text, profile, &error)) << error.toStdString();
    EXPECT_EQ(profile.roleCode, 3);
    ASSERT_EQ(profile.accounts.size(), 1);
    EXPECT_EQ(QString::fromStdString(profile.accounts.at(0)->m_strKey),
              document.object().value("accounts").toArray().at(0).toObject().value("key").toString());
    EXPECT_EQ(profile.accounts.at(0)->m_strName, "x");

    EXPECT_FALSE(ProfileLoader::fromJson(
        "{\"modules\": [\"\\q\"], \"accounts\": [{\"key\": \"A\", \"foo\": 1}]}", profile, &error));
    EXPECT_EQ(error.toStdString(), "accounts[0]: unknown key \"foo\"");
}

TEST_F(ProfileLoaderTest, SurvivesHostileInput)
{
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const QByteArray deepObject = "{\"accounts\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
    QByteArray badUtf8 = "{\"modules\": [\"";
    badUtf8 += "\xff\xfe\xc0\x80";
    badUtf8 += "\"]}";
    const QByteArray hugeNumber = "{\"roleCode\": 1" + QByteArray(5000, '0') + "}";
    const QByteArray junk(ProfileLoader::maxFileSize + 1, '\x07');
    for (const QByteArray& input :
         {deep, deepObject, badUtf8, hugeNumber, junk, QByteArray(), QByteArray("\0", 1)}) {
        Profile profile;
        QString error;
        EXPECT_FALSE(ProfileLoader::fromJson(input, profile, &error)) << input.left(40).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    Profile profile;
    QString error;
    ProfileLoader::fromJson(junk, profile, &error);
    EXPECT_THAT(error.toStdString(), HasSubstr("too large"));
}

// A dense list of millions of tiny values costs Qt's tree many times the
// file; the count of values is bounded, far above real profiles.
TEST_F(ProfileLoaderTest, RefusesMoreValuesThanAProfileHolds)
{
    const QByteArray json = "{\"tradeTypeRights\": [" + QByteArray("0,").repeated(8 * 1024 * 1024) + "0]}";
    Profile profile;
    QString error;
    EXPECT_FALSE(ProfileLoader::fromJson(json, profile, &error));
    EXPECT_EQ(error.toStdString(), "tradeTypeRights[8388606]: more than 8388608 values in the profile");
    EXPECT_TRUE(profile.tradeTypeRights.isEmpty());
}

// The largest users' profiles (100,000 accounts, some 24 MB) are well
// inside the limit.
TEST_F(ProfileLoaderTest, LargeProfilesLoad)
{
    QTemporaryFile large;
    ASSERT_TRUE(large.open());
    large.write("{\"roleCode\": 7");
    large.write(QByteArray(32 * 1024 * 1024, ' '));
    large.write("}");
    large.flush();
    Profile profile;
    QString error;
    EXPECT_TRUE(ProfileLoader::fromFile(large.fileName(), profile, &error)) << error.toStdString();
    EXPECT_EQ(profile.roleCode, 7);
}

// A file name is bytes to the system; one that is not valid UTF-8 cannot
// survive decoding into a QString, but opens by its bytes.
TEST_F(ProfileLoaderTest, OpensAFileByItsBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + "/p\xff\xfe.json";
#ifndef Q_OS_WIN
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const char text[] = "{\"roleCode\": 5}";
        ASSERT_EQ(::write(fd, text, sizeof text - 1), ssize_t(sizeof text - 1));
        ::close(fd);
    }
    Profile profile;
    QString error;
    EXPECT_TRUE(ProfileLoader::fromLocalFile(path, profile, &error)) << error.toStdString();
    EXPECT_EQ(profile.roleCode, 5);
#endif
    Profile untouched;
    untouched.roleCode = 3;
    QString error2;
    EXPECT_FALSE(ProfileLoader::fromLocalFile(path + ".missing", untouched, &error2));
    EXPECT_THAT(error2.toStdString(), HasSubstr("cannot open"));
    EXPECT_EQ(untouched.roleCode, 3);
    EXPECT_FALSE(ProfileLoader::fromLocalFile(QByteArray("a\0b", 3), untouched, &error2));
}

TEST_F(ProfileLoaderTest, FileErrorsNameTheFile)
{
    Profile profile;
    QString error;
    EXPECT_FALSE(ProfileLoader::fromFile("/nonexistent/profile.json", profile, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("/nonexistent/profile.json"));

    QTemporaryFile big;
    ASSERT_TRUE(big.open());
    big.write(QByteArray(ProfileLoader::maxFileSize + 1, ' '));
    big.flush();
    EXPECT_FALSE(ProfileLoader::fromFile(big.fileName(), profile, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("too large"));

    QTemporaryFile bad;
    ASSERT_TRUE(bad.open());
    bad.write("{\"roleCode\": true}");
    bad.flush();
    EXPECT_FALSE(ProfileLoader::fromFile(bad.fileName(), profile, &error));
    EXPECT_EQ(error, bad.fileName() + ": roleCode: expected an integer");
}

TEST_F(ProfileLoaderTest, ReadsEveryFieldAndSharesAccountObjects)
{
    const char* json = R"({
        "pemvaro": true, "lornClient": true, "portfolioRevolving": true,
        "traderApproveOnly": true, "traderTradingAuth": true, "roleCode": -3,
        "modules": ["mdl_order"], "tradeTypeRights": [1, 2147483647],
        "accounts": [
            {"key": "A", "brokerType": 2, "loggedIn": true, "name": "<b>甲</b>", "platform": 5,
             "brokerId": "8001", "accountType": 1, "subAccount": "s"},
            {"key": "B", "brokerType": 1, "accountId": "99"}
        ],
        "accountGroups": [{"brokerType": 2, "name": "g1", "accounts": ["A"]},
                          {"brokerType": 1, "name": "g2", "accounts": ["B", "A"]},
                          {"brokerType": 2, "name": "g3"}],
        "productGroups": [{"name": "pg", "accounts": ["A"], "products": [9]}, {"name": "empty"}],
        "products": [{"id": 9, "name": "P9", "accounts": ["A", "B"]}]
    })";
    Profile p;
    QString error;
    ASSERT_TRUE(ProfileLoader::fromJson(json, p, &error)) << error.toStdString();
    EXPECT_TRUE(p.pemvaro && p.lornClient && p.portfolioRevolving && p.traderApproveOnly &&
                p.traderTradingAuth);
    EXPECT_EQ(p.roleCode, -3);
    EXPECT_EQ(p.modules, QStringList{"mdl_order"});
    EXPECT_EQ(p.tradeTypeRights, (QList<int>{1, std::numeric_limits<int>::max()}));

    ASSERT_EQ(p.accounts.size(), 2);
    const auto& a = *p.accounts[0];
    EXPECT_EQ(a.getKey(), "A");
    EXPECT_EQ(a.m_nBrokerType, 2);
    EXPECT_EQ(a.m_nPlatform, 5);
    EXPECT_EQ(a.m_strBrokerId, "8001");
    EXPECT_EQ(a.m_nAccountType, 1);
    EXPECT_EQ(a.m_strAccountId, "A") << "the account id defaults to the key";
    EXPECT_EQ(a.m_strSubAccount, "s");
    EXPECT_EQ(QString::fromStdString(a.m_strName), QString("<b>甲</b>"));
    EXPECT_EQ(p.accounts[1]->m_strAccountId, "99");
    EXPECT_EQ(p.loginStates.value("A"), nnservice::BROKER_LOGIN_STATUS_READY);
    EXPECT_EQ(p.loginStates.value("B"), nnservice::BROKER_LOGIN_STATUS_LOGOUT);

    ASSERT_EQ(p.accountGroups.value(2).size(), 2);
    EXPECT_EQ(p.accountGroups.value(2)[0].m_qsName, "g1");
    EXPECT_EQ(p.accountGroups.value(2)[1].m_qsName, "g3");
    EXPECT_TRUE(p.accountGroups.value(2)[1].m_accounts.isEmpty());
    EXPECT_EQ(p.accountGroups.value(1)[0].m_accounts.keys(), (QStringList{"A", "B"}));

    ASSERT_EQ(p.productGroups.keys(), (QList<int>{0, 1}));
    EXPECT_EQ(p.productGroups[0].m_products.keys(), QList<int>{9});
    EXPECT_TRUE(p.productGroups[1].m_products.isEmpty());

    ASSERT_EQ(p.products.size(), 1);
    ASSERT_EQ(p.products[0]->m_accountInfos.size(), 2u);
    EXPECT_EQ(p.products[0]->m_accountInfos[0].get(), p.accounts[0].get());
    EXPECT_EQ(p.products[0]->getKey(), "9");
}

TEST_F(ProfileLoaderTest, SampleIsARealisticUser)
{
    const Profile p = ProfileLoader::sample();
    EXPECT_GE(p.accounts.size(), 10);
    QSet<int> brokerTypes;
    int loggedIn = 0;
    for (const auto& a : p.accounts) {
        ASSERT_TRUE(a);
        brokerTypes.insert(a->m_nBrokerType);
        loggedIn +=
            p.loginStates.value(QString::fromStdString(a->m_strKey)) == nnservice::BROKER_LOGIN_STATUS_READY;
    }
    EXPECT_GE(brokerTypes.size(), 5);
    EXPECT_GT(loggedIn, 0);
    EXPECT_LT(loggedIn, p.accounts.size());
    EXPECT_GE(p.productGroups.size(), 2);
    EXPECT_GE(p.products.size(), 4);
    EXPECT_TRUE(p.tradeTypeRights.contains(0x1));
}

TEST_F(ProfileLoaderTest, InstalledProfileAnswersTheUserConfiguration)
{
    Profile p = ProfileLoader::sample();
    p.accounts.insert(1, {}); // a null entry is handed out as it is
    ProfileLoader::install(p);

    ZR::CUserConfig* config = ZR::getUserConfig();
    EXPECT_EQ(config, CSingletonT<ZR::CUserManager>::instance()->getUserConfig());
    const auto accounts = config->getAccountDatas();
    ASSERT_EQ(accounts.size(), p.accounts.size());
    EXPECT_FALSE(accounts[1]);
    EXPECT_EQ(config->getAccountData("S-1001"), p.accounts[0]);
    EXPECT_FALSE(config->getAccountData("nobody"));
    EXPECT_EQ(config->getProductByID(101)->m_strName, p.products[0]->m_strName);
    EXPECT_FALSE(config->getProductByID(-5));
    EXPECT_EQ(config->getAllProducts().size(), p.products.size());
    EXPECT_EQ(config->getAccountGroups(nnservice::BROKER_TYPE_STOCK).size(), 3);
    EXPECT_TRUE(config->getAccountGroups(nnservice::BROKER_TYPE_PRODUCT).isEmpty());
    EXPECT_EQ(&config->getAccountProductGroups(), &ProfileLoader::installed().productGroups);

    ProfileLoader::resetStandIn();
    EXPECT_TRUE(config->getAccountDatas().isEmpty());
    EXPECT_FALSE(config->getAccountData("S-1001"));
}

TEST_F(ProfileLoaderTest, InstalledAccountsAndLoginStatesByKey)
{
    // Enough accounts for keys to share slots of the index; a key twice
    // (the first account wins), a key beyond ASCII, a login state without
    // an account and an account without a login state.
    Profile p;
    const auto make = [](const std::string& key) {
        auto account = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
        account->m_strKey = key;
        return account;
    };
    for (int i = 0; i < 1000; ++i) {
        p.addAccount(make("K" + std::to_string(i)), i % 3 == 0);
    }
    const auto twice = make("K7");
    p.addAccount(twice, true);
    const auto wide = make("账户-1");
    p.addAccount(wide, true);
    p.accounts.append(make("unstated"));
    p.loginStates.insert(QStringLiteral("ghost"), nnservice::BROKER_LOGIN_STATUS_FAILED);
    ProfileLoader::install(p);

    ZR::CUserConfig* config = ZR::getUserConfig();
    ZR::IVelmarAdaptor* adaptor = CSingletonT<ZR::CEnv>::instance()->getVelmarAdaptor();
    ASSERT_TRUE(adaptor);
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "K" + std::to_string(i);
        ASSERT_EQ(config->getAccountData(QString::fromStdString(key)), p.accounts[i]) << key;
        // K7 reads logged in: its later account set the state, which is
        // kept per key.
        const bool ready = i % 3 == 0 || i == 7;
        EXPECT_EQ(adaptor->getBrokerLoginStatus(key),
                  ready ? nnservice::BROKER_LOGIN_STATUS_READY : nnservice::BROKER_LOGIN_STATUS_LOGOUT)
            << key;
    }
    EXPECT_NE(config->getAccountData(QStringLiteral("K7")), twice);
    EXPECT_EQ(config->getAccountData(QStringLiteral("账户-1")), wide);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("账户-1"), nnservice::BROKER_LOGIN_STATUS_READY);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("unstated"), nnservice::BROKER_LOGIN_STATUS_NONE);
    EXPECT_TRUE(config->getAccountData(QStringLiteral("unstated")));
    EXPECT_EQ(adaptor->getBrokerLoginStatus("ghost"), nnservice::BROKER_LOGIN_STATUS_FAILED);
    EXPECT_FALSE(config->getAccountData(QStringLiteral("ghost")));
    EXPECT_FALSE(config->getAccountData(QStringLiteral("K1000")));
    EXPECT_EQ(adaptor->getBrokerLoginStatus("K1000"), nnservice::BROKER_LOGIN_STATUS_NONE);

    // The installed copy keeps the states apart, not in its map; the
    // caller's profile keeps its own, and installing the copy again loses none.
    EXPECT_TRUE(ProfileLoader::installed().loginStates.isEmpty());
    EXPECT_EQ(p.loginStates.size(), 1002);
    ProfileLoader::install(ProfileLoader::installed());
    EXPECT_EQ(adaptor->getBrokerLoginStatus("K3"), nnservice::BROKER_LOGIN_STATUS_READY);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("ghost"), nnservice::BROKER_LOGIN_STATUS_FAILED);
}

} // namespace
