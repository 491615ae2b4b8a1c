// Reading profiles from JSON.
#include "host/standin/ProfileLoader.h"
#include "host/standin/ProfileShape_p.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tradehost {

namespace {

// Where a value sits, e.g. accounts[3].key. Its text is built only for an
// error message: a profile of 100,000 accounts has millions of places.
class Place
{
public:
    Place() = default;
    Place(const Place& parent, const char* key) : m_parent(&parent), m_key(key) {}
    Place(const Place& parent, int index) : m_parent(&parent), m_index(index) {}

    QString text() const
    {
        if (!m_parent) {
            return {};
        }
        const QString parent = m_parent->text();
        if (m_key) {
            const QString key = QLatin1String(m_key);
            return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
        }
        return parent + QLatin1Char('[') + QString::number(m_index) + QLatin1Char(']');
    }

private:
    const Place* m_parent = nullptr;
    const char* m_key = nullptr;
    int m_index = 0;
};

// Control characters as the program refuses them in identifiers: C0, DEL
// and C1.
bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            return true;
        }
    }
    return false;
}

// The first UTF-16 unit of a surrogate without its partner ("\ud800" and
// "\udc00" escapes are JSON), or 0 when there is none.
ushort loneSurrogate(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return c.unicode();
        }
    }
    return 0;
}

// The parser keeps the first error; every check returns false once one is set.
class Reader
{
public:
    QString error;

    bool fail(const Place& where, const QString& message)
    {
        if (error.isEmpty()) {
            const QString place = where.text();
            error = place.isEmpty() ? message : place + QStringLiteral(": ") + message;
        }
        return false;
    }

    bool checkKeys(const QJsonObject& object, const Place& place, std::initializer_list<const char*> allowed)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* name : allowed) {
                if (it.key() == QLatin1String(name)) {
                    known = true;
                    break;
                }
            }
            if (!known) {
                return fail(place, QStringLiteral("unknown key \"%1\"").arg(it.key()));
            }
        }
        return true;
    }

    bool readBool(const QJsonObject& object, const Place& place, const char* key, bool& out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return true;
        }
        if (!value.isBool()) {
            return fail(Place(place, key), QStringLiteral("expected a boolean"));
        }
        out = value.toBool();
        return true;
    }

    bool toInt(const QJsonValue& value, const Place& place, int& out,
               double min = std::numeric_limits<int>::min(), double max = std::numeric_limits<int>::max())
    {
        if (!value.isDouble()) {
            return fail(place, QStringLiteral("expected an integer"));
        }
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d) {
            return fail(place, QStringLiteral("expected an integer"));
        }
        if (d < min || d > max) {
            return fail(place, QStringLiteral("integer out of range"));
        }
        out = static_cast<int>(d);
        return true;
    }

    bool readInt(const QJsonObject& object, const Place& place, const char* key, int& out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return true;
        }
        return toInt(value, Place(place, key), out);
    }

    // A string value as text. Keys and names reach the library as UTF-8
    // bytes, which cannot hold a lone surrogate: Qt would write each as "?",
    // so "\ud800" and "\udc00" would become one key. Refused instead.
    bool toText(const QJsonValue& value, const Place& place, QString& out)
    {
        if (!value.isString()) {
            return fail(place, QStringLiteral("expected a string"));
        }
        QString text = value.toString();
        if (const ushort unit = loneSurrogate(text)) {
            return fail(place, QStringLiteral("lone surrogate \\u%1 (not Unicode text)")
                                   .arg(QString::number(unit, 16).rightJustified(4, QLatin1Char('0'))));
        }
        out = std::move(text);
        return true;
    }

    bool readString(const QJsonObject& object, const Place& place, const char* key, QString& out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return true;
        }
        return toText(value, Place(place, key), out);
    }

    bool readStdString(const QJsonObject& object, const Place& place, const char* key, std::string& out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return true;
        }
        QString text;
        if (!toText(value, Place(place, key), text)) {
            return false;
        }
        out = text.toStdString();
        return true;
    }

    // Calls each(element, place) for every element of an optional array.
    template <class Each>
    bool readArray(const QJsonObject& object, const Place& place, const char* key, const Each& each)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return true;
        }
        const Place arrayPlace(place, key);
        if (!value.isArray()) {
            return fail(arrayPlace, QStringLiteral("expected an array"));
        }
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (!each(array.at(i), Place(arrayPlace, i))) {
                return false;
            }
        }
        return true;
    }

    template <class Each>
    bool readObjectArray(const QJsonObject& object, const Place& place, const char* key, const Each& each)
    {
        return readArray(object, place, key, [&](const QJsonValue& value, const Place& elementPlace) {
            if (!value.isObject()) {
                return fail(elementPlace, QStringLiteral("expected an object"));
            }
            return each(value.toObject(), elementPlace);
        });
    }

    template <class Add>
    bool readAccountKeys(const QJsonObject& object, const Place& place,
                         const QHash<QString, boost::shared_ptr<ZR::CAccount>>& known, const Add& add)
    {
        return readArray(object, place, "accounts", [&](const QJsonValue& value, const Place& elementPlace) {
            QString key;
            if (!toText(value, elementPlace, key)) {
                return false;
            }
            const auto it = known.constFind(key);
            if (it == known.constEnd()) {
                return fail(elementPlace, QStringLiteral("no account \"%1\"").arg(key));
            }
            add(key, it.value());
            return true;
        });
    }
};

bool parseProfile(const QJsonObject& root, Profile& profile, QString& error)
{
    Reader r;
    const Place top;
    QHash<QString, boost::shared_ptr<ZR::CAccount>> accounts;
    QHash<int, boost::shared_ptr<nnservice::CProduct>> products;

    const bool ok =
        r.checkKeys(root, top,
                    {"pemvaro", "lornClient", "portfolioRevolving", "traderApproveOnly", "traderTradingAuth",
                     "roleCode", "modules", "tradeTypeRights", "accounts", "accountGroups", "productGroups",
                     "products"}) &&
        r.readBool(root, top, "pemvaro", profile.pemvaro) &&
        r.readBool(root, top, "lornClient", profile.lornClient) &&
        r.readBool(root, top, "portfolioRevolving", profile.portfolioRevolving) &&
        r.readBool(root, top, "traderApproveOnly", profile.traderApproveOnly) &&
        r.readBool(root, top, "traderTradingAuth", profile.traderTradingAuth) &&
        r.readInt(root, top, "roleCode", profile.roleCode) &&
        r.readArray(root, top, "modules",
                    [&](const QJsonValue& value, const Place& place) {
                        QString module;
                        if (!r.toText(value, place, module)) {
                            return false;
                        }
                        profile.modules.append(module);
                        return true;
                    }) &&
        r.readArray(root, top, "tradeTypeRights",
                    [&](const QJsonValue& value, const Place& place) {
                        int right = 0;
                        if (!r.toInt(value, place, right, 0, std::numeric_limits<int>::max())) {
                            return false;
                        }
                        profile.tradeTypeRights.append(right);
                        return true;
                    }) &&
        r.readObjectArray(
            root, top, "accounts",
            [&](const QJsonObject& object, const Place& place) {
                if (!r.checkKeys(object, place,
                                 {"key", "brokerType", "loggedIn", "name", "platform", "brokerId",
                                  "accountType", "accountId", "subAccount"})) {
                    return false;
                }
                if (!object.contains(QLatin1String("key"))) {
                    return r.fail(place, QStringLiteral("missing \"key\""));
                }
                QString key;
                if (!r.readString(object, place, "key", key)) {
                    return false;
                }
                if (key.isEmpty()) {
                    return r.fail(Place(place, "key"), QStringLiteral("must not be empty"));
                }
                if (hasControlCharacter(key)) {
                    return r.fail(Place(place, "key"), QStringLiteral("control character in an account key"));
                }
                if (accounts.contains(key)) {
                    return r.fail(Place(place, "key"), QStringLiteral("duplicate account \"%1\"").arg(key));
                }
                auto account = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
                account->m_strKey = key.toStdString();
                account->m_strAccountId = account->m_strKey;
                bool loggedIn = false;
                if (!r.readInt(object, place, "brokerType", account->m_nBrokerType) ||
                    !r.readBool(object, place, "loggedIn", loggedIn) ||
                    !r.readStdString(object, place, "name", account->m_strName) ||
                    !r.readInt(object, place, "platform", account->m_nPlatform) ||
                    !r.readStdString(object, place, "brokerId", account->m_strBrokerId) ||
                    !r.readInt(object, place, "accountType", account->m_nAccountType) ||
                    !r.readStdString(object, place, "accountId", account->m_strAccountId) ||
                    !r.readStdString(object, place, "subAccount", account->m_strSubAccount)) {
                    return false;
                }
                accounts.insert(key, account);
                profile.addAccount(account, loggedIn);
                return true;
            }) &&
        r.readObjectArray(
            root, top, "products",
            [&](const QJsonObject& object, const Place& place) {
                if (!r.checkKeys(object, place, {"id", "name", "accounts"})) {
                    return false;
                }
                if (!object.contains(QLatin1String("id"))) {
                    return r.fail(place, QStringLiteral("missing \"id\""));
                }
                auto product = boost::shared_ptr<nnservice::CProduct>(new nnservice::CProduct);
                if (!r.readInt(object, place, "id", product->m_nProductId)) {
                    return false;
                }
                if (products.contains(product->m_nProductId)) {
                    return r.fail(Place(place, "id"),
                                  QStringLiteral("duplicate product %1").arg(product->m_nProductId));
                }
                if (!r.readStdString(object, place, "name", product->m_strName) ||
                    !r.readAccountKeys(object, place, accounts,
                                       [&](const QString&, const boost::shared_ptr<ZR::CAccount>& account) {
                                           product->m_accountInfos.push_back(account);
                                       })) {
                    return false;
                }
                products.insert(product->m_nProductId, product);
                profile.products.append(product);
                return true;
            }) &&
        r.readObjectArray(
            root, top, "accountGroups",
            [&](const QJsonObject& object, const Place& place) {
                if (!r.checkKeys(object, place, {"brokerType", "name", "accounts"})) {
                    return false;
                }
                int brokerType = 0;
                ZR::CAccountGroup group;
                if (!r.readInt(object, place, "brokerType", brokerType) ||
                    !r.readString(object, place, "name", group.m_qsName) ||
                    !r.readAccountKeys(object, place, accounts,
                                       [&](const QString& key, const boost::shared_ptr<ZR::CAccount>&) {
                                           group.m_accounts.insert(key, true);
                                       })) {
                    return false;
                }
                profile.accountGroups[brokerType].append(group);
                return true;
            }) &&
        r.readObjectArray(root, top, "productGroups", [&](const QJsonObject& object, const Place& place) {
            if (!r.checkKeys(object, place, {"name", "accounts", "products"})) {
                return false;
            }
            ZR::CAccountProductGroup group;
            if (!r.readString(object, place, "name", group.m_qsName) ||
                !r.readAccountKeys(object, place, accounts,
                                   [&](const QString& key, const boost::shared_ptr<ZR::CAccount>&) {
                                       group.m_accounts.insert(key, true);
                                   }) ||
                !r.readArray(object, place, "products",
                             [&](const QJsonValue& value, const Place& elementPlace) {
                                 int id = 0;
                                 if (!r.toInt(value, elementPlace, id)) {
                                     return false;
                                 }
                                 if (!products.contains(id)) {
                                     return r.fail(elementPlace, QStringLiteral("no product %1").arg(id));
                                 }
                                 group.m_products.insert(id, true);
                                 return true;
                             })) {
                return false;
            }
            profile.productGroups.insert(profile.productGroups.size(), group);
            return true;
        });
    if (!ok) {
        error = r.error;
    }
    return ok;
}

void setError(QString* error, const QString& message)
{
    if (error) {
        *error = message;
    }
}

} // namespace

bool ProfileLoader::fromJson(const QByteArray& json, Profile& out, QString* error)
{
    if (json.size() > maxFileSize) {
        setError(error,
                 QStringLiteral("profile too large: %1 bytes (limit %2)").arg(json.size()).arg(maxFileSize));
        return false;
    }
    // Before Qt's tree is built: a misplaced container or a duplicate key
    // is refused here, at once and without the tree's cost.
    const QString shapeError = detail::checkProfileShape(json);
    if (!shapeError.isEmpty()) {
        setError(error, shapeError);
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(
            error,
            QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return false;
    }
    if (!document.isObject()) {
        setError(error, QStringLiteral("the top level is not an object"));
        return false;
    }
    Profile profile;
    QString message;
    if (!parseProfile(document.object(), profile, message)) {
        setError(error, message);
        return false;
    }
    out = std::move(profile);
    return true;
}

namespace {

bool readOpenFile(QFile& file, const QString& name, Profile& out, QString* error)
{
    // Read one byte past the limit so an oversized file (or device) is
    // recognised without reading all of it.
    const QByteArray data = file.read(ProfileLoader::maxFileSize + 1);
    if (data.size() > ProfileLoader::maxFileSize) {
        setError(
            error,
            QStringLiteral("%1: file too large (limit %2 bytes)").arg(name).arg(ProfileLoader::maxFileSize));
        return false;
    }
    QString message;
    if (!ProfileLoader::fromJson(data, out, &message)) {
        setError(error, name + QStringLiteral(": ") + message);
        return false;
    }
    return true;
}

} // namespace

bool ProfileLoader::fromFile(const QString& path, Profile& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1: cannot open: %2").arg(path, file.errorString()));
        return false;
    }
    return readOpenFile(file, path, out, error);
}

bool ProfileLoader::fromLocalFile(const QByteArray& path, Profile& out, QString* error)
{
    // For messages only: decoding may lose what is not valid in the local
    // encoding, which is why the file is opened by its bytes.
    const QString name = QFile::decodeName(path);
#ifdef Q_OS_WIN
    // Narrow names are in the local code page, which QFile speaks.
    return fromFile(name, out, error);
#else
    if (path.isEmpty() || path.contains('\0')) {
        setError(error, QStringLiteral("%1: cannot open: No such file or directory").arg(name));
        return false;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        setError(
            error,
            QStringLiteral("%1: cannot open: %2").arg(name, QString::fromLocal8Bit(std::strerror(code))));
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, QStringLiteral("%1: cannot open: %2").arg(name, file.errorString()));
        return false;
    }
    return readOpenFile(file, name, out, error);
#endif
}

Profile ProfileLoader::sample()
{
    Profile profile;
    QString error;
    if (!fromFile(QStringLiteral(":/tradehost/profiles/sample.json"), profile, &error)) {
        qWarning("tradehost: the built-in sample profile is broken: %s", qPrintable(error));
    }
    return profile;
}

} // namespace tradehost
