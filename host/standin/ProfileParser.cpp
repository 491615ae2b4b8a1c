// Reading a profile's sections from its text.
#include "host/standin/ProfileParser_p.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace tradehost::detail {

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

// Reads values: the first fault is kept, and every read returns false once
// one is set. A value that is left out (undefined) is no fault.
class Reader
{
public:
    // Reads the values from the text, as the layout places them.
    Reader(const QByteArray& json, const ProfileLayout& layout) : m_json(json), m_layout(&layout) {}
    // Reads the values from Qt's tree of the whole text.
    explicit Reader(const QJsonObject& root) : m_root(&root) {}

    QString error;

    const Place& top() const { return m_top; }
    // The tree's top-level object, or an empty one when reading the text.
    const QJsonObject& rootObject() const
    {
        static const QJsonObject none;
        return m_root ? *m_root : none;
    }

    bool fail(const Place& where, const QString& message)
    {
        if (error.isEmpty()) {
            const QString place = where.text();
            error = place.isEmpty() ? message : place + QStringLiteral(": ") + message;
        }
        return false;
    }

    // The number of elements of a top-level list, for reserving room.
    int rootListSize(const char* key) const { return m_layout ? m_layout->value(key).size : 0; }

    // The value of a top-level key, parsed on its own; undefined when the
    // profile leaves the key out.
    bool rootValue(const char* key, QJsonValue& out)
    {
        if (m_root) {
            out = m_root->value(QLatin1String(key));
            return true;
        }
        return valueAt(m_layout->value(key), out);
    }

    // Only a tree needs it: a text whose layout is complete passed the shape
    // check, which refused every unknown key.
    bool checkKeys(const QJsonObject& object, const Place& place, std::initializer_list<const char*> allowed)
    {
        if (!m_root) {
            return true;
        }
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

    bool readBool(const QJsonValue& value, const Place& place, bool& out)
    {
        if (value.isUndefined()) {
            return true;
        }
        if (!value.isBool()) {
            return fail(place, QStringLiteral("expected a boolean"));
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

    bool readInt(const QJsonValue& value, const Place& place, int& out)
    {
        return value.isUndefined() || toInt(value, place, out);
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

    bool readString(const QJsonValue& value, const Place& place, QString& out)
    {
        return value.isUndefined() || toText(value, place, out);
    }

    bool readStdString(const QJsonValue& value, const Place& place, std::string& out)
    {
        if (value.isUndefined()) {
            return true;
        }
        QString text;
        if (!toText(value, place, text)) {
            return false;
        }
        out = text.toStdString();
        return true;
    }

    // Calls each(element, place) for every element of an optional array.
    template <class Each> bool readArray(const QJsonValue& value, const Place& place, const Each& each)
    {
        if (value.isUndefined()) {
            return true;
        }
        if (!value.isArray()) {
            return fail(place, QStringLiteral("expected an array"));
        }
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (!each(array.at(i), Place(place, i))) {
                return false;
            }
        }
        return true;
    }

    // Calls each(object, place) for every element of the optional top-level
    // list `key`, parsing one element at a time from the text.
    template <class Each> bool readRootObjects(const char* key, const Each& each)
    {
        const Place place(m_top, key);
        if (m_root) {
            return readArray(m_root->value(QLatin1String(key)), place,
                             [&](const QJsonValue& element, const Place& elementPlace) {
                                 if (!element.isObject()) {
                                     return fail(elementPlace, QStringLiteral("expected an object"));
                                 }
                                 return each(element.toObject(), elementPlace);
                             });
        }
        const ProfileLayout::Span span = m_layout->value(key);
        if (!span.isPresent()) {
            return true;
        }
        const char* const text = m_json.constData();
        if (text[span.begin] != '[') {
            QJsonValue value;
            return valueAt(span, value) && fail(place, QStringLiteral("expected an array"));
        }
        int at = skipSpace(span.begin + 1);
        if (text[at] == ']') {
            return true;
        }
        for (int index = 0;; ++index) {
            const int begin = at;
            at = valueEnd(begin);
            const Place elementPlace(place, index);
            QJsonValue element;
            if (!valueAt({begin, at}, element)) {
                return false;
            }
            if (!element.isObject()) {
                return fail(elementPlace, QStringLiteral("expected an object"));
            }
            if (!each(element.toObject(), elementPlace)) {
                return false;
            }
            at = skipSpace(at);
            if (text[at] != ',') {
                return true; // the closing bracket
            }
            at = skipSpace(at + 1);
        }
    }

    template <class Add>
    bool readAccountKeys(const QJsonValue& value, const Place& place,
                         const QHash<QString, boost::shared_ptr<ZR::CAccount>>& known, const Add& add)
    {
        return readArray(value, place, [&](const QJsonValue& element, const Place& elementPlace) {
            QString key;
            if (!toText(element, elementPlace, key)) {
                return false;
            }
            const auto it = known.constFind(key);
            if (it == known.constEnd()) {
                return fail(elementPlace, QStringLiteral("no account \"%1\"").arg(key));
            }
            add(it.key(), it.value()); // the key's text shared with the index
            return true;
        });
    }

private:
    const QJsonObject* m_root = nullptr;
    QByteArray m_json;
    const ProfileLayout* m_layout = nullptr;
    const Place m_top;

    int skipSpace(int at) const
    {
        const char* const text = m_json.constData();
        while (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r') {
            ++at;
        }
        return at;
    }

    // The end of the value that starts at `at`. The shape check has read the
    // text up to the end of the root object, so brackets match and every
    // string is closed; only strings and nesting need following here.
    int valueEnd(int at) const
    {
        const char* const text = m_json.constData();
        int depth = 0;
        do {
            const char c = text[at];
            if (c == '"') {
                for (++at; text[at] != '"'; ++at) {
                    if (text[at] == '\\') {
                        ++at;
                    }
                }
                ++at;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++at;
            } else if (c == '}' || c == ']') {
                --depth;
                ++at;
            } else if (depth == 0) {
                // A number or literal: it ends where JSON's delimiters start.
                while (!std::strchr(",]} \t\n\r", text[at])) {
                    ++at;
                }
            } else {
                ++at;
            }
        } while (depth > 0);
        return at;
    }

    // The value of span parsed by Qt; a fault of the syntax sets the error
    // (the caller then gives Qt's message for the whole text).
    bool valueAt(ProfileLayout::Span span, QJsonValue& out)
    {
        if (!span.isPresent()) {
            out = QJsonValue(QJsonValue::Undefined);
            return true;
        }
        const char* const text = m_json.constData() + span.begin;
        const int size = span.end - span.begin;
        QJsonParseError parseError{};
        if (*text == '{' || *text == '[') {
            const QJsonDocument document =
                QJsonDocument::fromJson(QByteArray::fromRawData(text, size), &parseError);
            if (parseError.error == QJsonParseError::NoError) {
                out = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
            }
        } else {
            // Qt parses only objects and arrays as a document.
            QByteArray wrapped;
            wrapped.reserve(size + 2);
            wrapped.append('[').append(text, size).append(']');
            const QJsonDocument document = QJsonDocument::fromJson(wrapped, &parseError);
            if (parseError.error == QJsonParseError::NoError) {
                out = document.array().at(0);
            }
        }
        if (parseError.error != QJsonParseError::NoError) {
            return fail(Place(), QStringLiteral("not JSON"));
        }
        return true;
    }
};

// The sections of a profile, each read by its own function, in this order.
class Sections
{
public:
    Sections(const Reader& reader, Profile& profile) : r(reader), m_profile(profile) {}

    Reader r;

    bool readAll()
    {
        return r.checkKeys(r.rootObject(), r.top(),
                           {"pemvaro", "lornClient", "portfolioRevolving", "traderApproveOnly",
                            "traderTradingAuth", "roleCode", "modules", "tradeTypeRights", "accounts",
                            "accountGroups", "productGroups", "products"}) &&
               readSwitches() && readModules() && readTradeTypeRights() && readAccounts() && readProducts() &&
               readAccountGroups() && readProductGroups();
    }

private:
    Profile& m_profile;
    // The accounts and products read so far, by key and by identifier.
    QHash<QString, boost::shared_ptr<ZR::CAccount>> m_accounts;
    QHash<int, boost::shared_ptr<nnservice::CProduct>> m_products;
    // Each account's key and whether it is logged in, in order, until the
    // accounts are read.
    std::vector<std::pair<QString, bool>> m_loginStates;

    bool rootBool(const char* key, bool& out)
    {
        QJsonValue value;
        return r.rootValue(key, value) && r.readBool(value, Place(r.top(), key), out);
    }

    bool readSwitches()
    {
        QJsonValue roleCode;
        return rootBool("pemvaro", m_profile.pemvaro) && rootBool("lornClient", m_profile.lornClient) &&
               rootBool("portfolioRevolving", m_profile.portfolioRevolving) &&
               rootBool("traderApproveOnly", m_profile.traderApproveOnly) &&
               rootBool("traderTradingAuth", m_profile.traderTradingAuth) &&
               r.rootValue("roleCode", roleCode) &&
               r.readInt(roleCode, Place(r.top(), "roleCode"), m_profile.roleCode);
    }

    bool readModules()
    {
        QJsonValue modules;
        return r.rootValue("modules", modules) &&
               r.readArray(modules, Place(r.top(), "modules"),
                           [&](const QJsonValue& value, const Place& place) {
                               QString module;
                               if (!r.toText(value, place, module)) {
                                   return false;
                               }
                               m_profile.modules.append(module);
                               return true;
                           });
    }

    bool readTradeTypeRights()
    {
        QJsonValue rights;
        return r.rootValue("tradeTypeRights", rights) &&
               r.readArray(rights, Place(r.top(), "tradeTypeRights"),
                           [&](const QJsonValue& value, const Place& place) {
                               int right = 0;
                               if (!r.toInt(value, place, right, 0, std::numeric_limits<int>::max())) {
                                   return false;
                               }
                               m_profile.tradeTypeRights.append(right);
                               return true;
                           });
    }

    bool readAccount(const QJsonObject& object, const Place& place)
    {
        if (!r.checkKeys(object, place,
                         {"key", "brokerType", "loggedIn", "name", "platform", "brokerId", "accountType",
                          "accountId", "subAccount"})) {
            return false;
        }
        const QJsonValue keyValue = object.value(QLatin1String("key"));
        if (keyValue.isUndefined()) {
            return r.fail(place, QStringLiteral("missing \"key\""));
        }
        const Place keyPlace(place, "key");
        QString key;
        if (!r.toText(keyValue, keyPlace, key)) {
            return false;
        }
        if (key.isEmpty()) {
            return r.fail(keyPlace, QStringLiteral("must not be empty"));
        }
        if (hasControlCharacter(key)) {
            return r.fail(keyPlace, QStringLiteral("control character in an account key"));
        }
        if (m_accounts.contains(key)) {
            return r.fail(keyPlace, QStringLiteral("duplicate account \"%1\"").arg(key));
        }
        // Not make_shared: the control block of shared_ptr(new) is the type the
        // stand-in's binary interface has always carried.
        const auto account = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
        account->m_strKey = key.toStdString();
        account->m_strAccountId = account->m_strKey;
        bool loggedIn = false;
        const auto field = [&](const char* name) {
            return object.value(QLatin1String(name));
        };
        if (!r.readInt(field("brokerType"), Place(place, "brokerType"), account->m_nBrokerType) ||
            !r.readBool(field("loggedIn"), Place(place, "loggedIn"), loggedIn) ||
            !r.readStdString(field("name"), Place(place, "name"), account->m_strName) ||
            !r.readInt(field("platform"), Place(place, "platform"), account->m_nPlatform) ||
            !r.readStdString(field("brokerId"), Place(place, "brokerId"), account->m_strBrokerId) ||
            !r.readInt(field("accountType"), Place(place, "accountType"), account->m_nAccountType) ||
            !r.readStdString(field("accountId"), Place(place, "accountId"), account->m_strAccountId) ||
            !r.readStdString(field("subAccount"), Place(place, "subAccount"), account->m_strSubAccount)) {
            return false;
        }
        m_accounts.insert(key, account);
        m_profile.accounts.append(account);
        m_loginStates.push_back({key, loggedIn});
        return true;
    }

    bool readAccounts()
    {
        const int size = r.rootListSize("accounts");
        m_accounts.reserve(size);
        m_profile.accounts.reserve(size);
        m_loginStates.reserve(static_cast<size_t>(std::max(size, 0)));
        if (!r.readRootObjects("accounts", [&](const QJsonObject& object, const Place& place) {
                return readAccount(object, place);
            })) {
            return false;
        }
        // As Profile::addAccount, with the key's text shared with the index;
        // after the accounts, not between them: the map's nodes lie
        // together, and the block they leave when install drops them is
        // one, for any use, not 48 bytes between every two accounts.
        for (const auto& [key, loggedIn] : m_loginStates) {
            m_profile.loginStates.insert(key, loggedIn ? nnservice::BROKER_LOGIN_STATUS_READY
                                                       : nnservice::BROKER_LOGIN_STATUS_LOGOUT);
        }
        m_loginStates.clear();
        m_loginStates.shrink_to_fit();
        return true;
    }

    bool readProduct(const QJsonObject& object, const Place& place)
    {
        if (!r.checkKeys(object, place, {"id", "name", "accounts"})) {
            return false;
        }
        const QJsonValue id = object.value(QLatin1String("id"));
        if (id.isUndefined()) {
            return r.fail(place, QStringLiteral("missing \"id\""));
        }
        const auto product = boost::shared_ptr<nnservice::CProduct>(new nnservice::CProduct);
        if (!r.toInt(id, Place(place, "id"), product->m_nProductId)) {
            return false;
        }
        if (m_products.contains(product->m_nProductId)) {
            return r.fail(Place(place, "id"),
                          QStringLiteral("duplicate product %1").arg(product->m_nProductId));
        }
        if (!r.readStdString(object.value(QLatin1String("name")), Place(place, "name"), product->m_strName) ||
            !r.readAccountKeys(object.value(QLatin1String("accounts")), Place(place, "accounts"), m_accounts,
                               [&](const QString&, const boost::shared_ptr<ZR::CAccount>& account) {
                                   product->m_accountInfos.push_back(account);
                               })) {
            return false;
        }
        m_products.insert(product->m_nProductId, product);
        m_profile.products.append(product);
        return true;
    }

    bool readProducts()
    {
        const int size = r.rootListSize("products");
        m_products.reserve(size);
        m_profile.products.reserve(size);
        return r.readRootObjects("products", [&](const QJsonObject& object, const Place& place) {
            return readProduct(object, place);
        });
    }

    bool readAccountGroup(const QJsonObject& object, const Place& place)
    {
        if (!r.checkKeys(object, place, {"brokerType", "name", "accounts"})) {
            return false;
        }
        int brokerType = 0;
        ZR::CAccountGroup group;
        if (!r.readInt(object.value(QLatin1String("brokerType")), Place(place, "brokerType"), brokerType) ||
            !r.readString(object.value(QLatin1String("name")), Place(place, "name"), group.m_qsName) ||
            !r.readAccountKeys(object.value(QLatin1String("accounts")), Place(place, "accounts"), m_accounts,
                               [&](const QString& key, const boost::shared_ptr<ZR::CAccount>&) {
                                   group.m_accounts.insert(key, true);
                               })) {
            return false;
        }
        m_profile.accountGroups[brokerType].append(group);
        return true;
    }

    bool readAccountGroups()
    {
        return r.readRootObjects("accountGroups", [&](const QJsonObject& object, const Place& place) {
            return readAccountGroup(object, place);
        });
    }

    bool readProductGroup(const QJsonObject& object, const Place& place)
    {
        if (!r.checkKeys(object, place, {"name", "accounts", "products"})) {
            return false;
        }
        ZR::CAccountProductGroup group;
        if (!r.readString(object.value(QLatin1String("name")), Place(place, "name"), group.m_qsName) ||
            !r.readAccountKeys(object.value(QLatin1String("accounts")), Place(place, "accounts"), m_accounts,
                               [&](const QString& key, const boost::shared_ptr<ZR::CAccount>&) {
                                   group.m_accounts.insert(key, true);
                               }) ||
            !r.readArray(object.value(QLatin1String("products")), Place(place, "products"),
                         [&](const QJsonValue& value, const Place& elementPlace) {
                             int id = 0;
                             if (!r.toInt(value, elementPlace, id)) {
                                 return false;
                             }
                             if (!m_products.contains(id)) {
                                 return r.fail(elementPlace, QStringLiteral("no product %1").arg(id));
                             }
                             group.m_products.insert(id, true);
                             return true;
                         })) {
            return false;
        }
        m_profile.productGroups.insert(m_profile.productGroups.size(), group);
        return true;
    }

    bool readProductGroups()
    {
        return r.readRootObjects("productGroups", [&](const QJsonObject& object, const Place& place) {
            return readProductGroup(object, place);
        });
    }
};

} // namespace

namespace {

bool read(const Reader& reader, Profile& out, QString& error)
{
    Profile profile;
    Sections sections(reader, profile);
    if (!sections.readAll()) {
        error = sections.r.error;
        return false;
    }
    out = std::move(profile);
    return true;
}

} // namespace

bool parseProfile(const QByteArray& json, const ProfileLayout& layout, Profile& out, QString& error)
{
    return read(Reader(json, layout), out, error);
}

bool parseProfile(const QJsonObject& root, Profile& out, QString& error)
{
    return read(Reader(root), out, error);
}

} // namespace tradehost::detail
