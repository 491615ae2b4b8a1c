#include "host/standin/ProfileShape_p.h"

#include <QVarLengthArray>

#include <cstring>

namespace tradehost::detail {

namespace {

// What a place of the format holds.
enum class Expect
{
    Bool,
    Int,
    String,
    Strings,
    Ints,
    Objects,
    Object
};

// The kinds of object in a profile.
enum class Kind
{
    Root,
    Account,
    Product,
    AccountGroup,
    ProductGroup
};

struct Field
{
    const char* name;
    Expect expect;
    Kind kind; // of the objects of an Objects field
};

struct Fields
{
    const Field* begin;
    int count;
};

const Field rootFields[] = {
    {"pemvaro", Expect::Bool, Kind::Root},
    {"lornClient", Expect::Bool, Kind::Root},
    {"portfolioRevolving", Expect::Bool, Kind::Root},
    {"traderApproveOnly", Expect::Bool, Kind::Root},
    {"traderTradingAuth", Expect::Bool, Kind::Root},
    {"roleCode", Expect::Int, Kind::Root},
    {"modules", Expect::Strings, Kind::Root},
    {"tradeTypeRights", Expect::Ints, Kind::Root},
    {"accounts", Expect::Objects, Kind::Account},
    {"accountGroups", Expect::Objects, Kind::AccountGroup},
    {"productGroups", Expect::Objects, Kind::ProductGroup},
    {"products", Expect::Objects, Kind::Product},
};
const Field accountFields[] = {
    {"key", Expect::String, Kind::Root},        {"brokerType", Expect::Int, Kind::Root},
    {"loggedIn", Expect::Bool, Kind::Root},     {"name", Expect::String, Kind::Root},
    {"platform", Expect::Int, Kind::Root},      {"brokerId", Expect::String, Kind::Root},
    {"accountType", Expect::Int, Kind::Root},   {"accountId", Expect::String, Kind::Root},
    {"subAccount", Expect::String, Kind::Root},
};
const Field productFields[] = {
    {"id", Expect::Int, Kind::Root},
    {"name", Expect::String, Kind::Root},
    {"accounts", Expect::Strings, Kind::Root},
};
const Field accountGroupFields[] = {
    {"brokerType", Expect::Int, Kind::Root},
    {"name", Expect::String, Kind::Root},
    {"accounts", Expect::Strings, Kind::Root},
};
const Field productGroupFields[] = {
    {"name", Expect::String, Kind::Root},
    {"accounts", Expect::Strings, Kind::Root},
    {"products", Expect::Ints, Kind::Root},
};

template <int N> Fields fields(const Field (&table)[N])
{
    return {table, N};
}

Fields fieldsOf(Kind kind)
{
    switch (kind) {
    case Kind::Account:
        return fields(accountFields);
    case Kind::Product:
        return fields(productFields);
    case Kind::AccountGroup:
        return fields(accountGroupFields);
    case Kind::ProductGroup:
        return fields(productGroupFields);
    case Kind::Root:
        break;
    }
    return fields(rootFields);
}

// The reader's words for a value that is not what the place holds.
QString expected(Expect expect)
{
    switch (expect) {
    case Expect::Bool:
        return QStringLiteral("expected a boolean");
    case Expect::Int:
        return QStringLiteral("expected an integer");
    case Expect::String:
        return QStringLiteral("expected a string");
    case Expect::Strings:
    case Expect::Ints:
    case Expect::Objects:
        return QStringLiteral("expected an array");
    case Expect::Object:
        break;
    }
    return QStringLiteral("expected an object");
}

// One step of a place: a key of an object or an index into an array.
struct Step
{
    const char* key = nullptr;
    int index = 0;
};

class Scanner
{
public:
    Scanner(const QByteArray& json, ProfileLayout& layout)
        : m_begin(json.constData()), m_at(m_begin), m_end(m_begin + json.size()), m_layout(layout)
    {}

    QString run()
    {
        skipSpace();
        if (m_at < m_end && *m_at == '{') {
            ++m_values;
            object(Kind::Root);
            skipSpace();
            m_layout.complete = !m_stopped && m_at == m_end;
        }
        return m_error;
    }

private:
    const char* const m_begin;
    const char* m_at;
    const char* const m_end;
    ProfileLayout& m_layout;
    QString m_error;
    bool m_stopped = false; // a fault found, or the text is not JSON here
    int m_values = 0;
    int m_rootListSize = 0; // elements of the last list read at the top level
    // The place of the value being read; four steps at most in a profile.
    QVarLengthArray<Step, 8> m_place;

    QString placeText() const
    {
        QString text;
        for (const Step& step : m_place) {
            if (step.key) {
                if (!text.isEmpty()) {
                    text += QLatin1Char('.');
                }
                text += QLatin1String(step.key);
            } else {
                text += QLatin1Char('[') + QString::number(step.index) + QLatin1Char(']');
            }
        }
        return text;
    }

    void fail(const QString& message)
    {
        const QString place = placeText();
        m_error = place.isEmpty() ? message : place + QStringLiteral(": ") + message;
        m_stopped = true;
    }

    // Not JSON from here on: Qt's parser will say where and why.
    void stop() { m_stopped = true; }

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r')) {
            ++m_at;
        }
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Reads a string from its opening quote; *decoded gets its text when
    // asked (escapes decoded; raw bytes as UTF-8).
    void string(QString* decoded)
    {
        ++m_at; // the opening quote
        const char* run = m_at;
        auto flush = [&] {
            if (decoded && m_at > run) {
                *decoded += QString::fromUtf8(run, int(m_at - run));
            }
        };
        while (m_at < m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                flush();
                ++m_at;
                return;
            }
            if (c < 0x20) {
                // JSON has control characters only as escapes; Qt 5 lets
                // them through.
                fail(QStringLiteral("unescaped control character U+%1 in a string")
                         .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
                return;
            }
            if (c != '\\') {
                ++m_at;
                continue;
            }
            flush();
            if (m_end - m_at < 2) {
                stop();
                return;
            }
            const char escape = m_at[1];
            m_at += 2;
            if (escape == 'u') {
                if (m_end - m_at < 4) {
                    stop();
                    return;
                }
                bool ok = false;
                const ushort unit = QByteArray(m_at, 4).toUShort(&ok, 16);
                if (!ok) {
                    stop();
                    return;
                }
                m_at += 4;
                if (decoded) {
                    *decoded += QChar(unit);
                }
            } else {
                const char* const from = "\"\\/bfnrt";
                const char* const to = "\"\\/\b\f\n\r\t";
                const char* found = escape ? std::strchr(from, escape) : nullptr;
                if (!found) {
                    stop();
                    return;
                }
                if (decoded) {
                    *decoded += QLatin1Char(to[found - from]);
                }
            }
            run = m_at;
        }
        stop(); // no closing quote
    }

    // A number, true, false or null: its syntax is Qt's to judge.
    void scalar()
    {
        const char* const start = m_at;
        while (m_at < m_end && !std::strchr(",]} \t\n\r\"[{:", *m_at)) {
            ++m_at;
        }
        if (m_at == start) {
            stop();
        }
    }

    void value(Expect expect, Kind kind)
    {
        skipSpace();
        if (m_at >= m_end) {
            stop();
            return;
        }
        if (++m_values > maxProfileValues) {
            fail(QStringLiteral("more than %1 values in the profile").arg(maxProfileValues));
            return;
        }
        switch (*m_at) {
        case '{':
            if (expect != Expect::Object) {
                fail(expected(expect));
                return;
            }
            return object(kind);
        case '[':
            switch (expect) {
            case Expect::Strings:
                return array(Expect::String, kind);
            case Expect::Ints:
                return array(Expect::Int, kind);
            case Expect::Objects:
                return array(Expect::Object, kind);
            default:
                fail(expected(expect));
                return;
            }
        case '"':
            return string(nullptr);
        default:
            return scalar();
        }
    }

    void array(Expect element, Kind kind)
    {
        ++m_at; // [
        const bool rootList = m_place.size() == 1;
        if (rootList) {
            m_rootListSize = 0;
        }
        if (take(']')) {
            return;
        }
        m_place.append(Step{});
        for (int index = 0; !m_stopped; ++index) {
            m_place.last().index = index;
            value(element, kind);
            if (rootList) {
                m_rootListSize = index + 1;
            }
            if (m_stopped || take(']')) {
                break;
            }
            if (!take(',')) {
                stop();
            }
        }
        if (!m_stopped) {
            m_place.removeLast();
        }
    }

    void object(Kind kind)
    {
        ++m_at; // {
        if (take('}')) {
            return;
        }
        const Fields known = fieldsOf(kind);
        quint32 seen = 0; // a bit per field of the kind
        while (!m_stopped) {
            skipSpace();
            if (m_at >= m_end || *m_at != '"') {
                stop();
                return;
            }
            QString key;
            string(&key);
            if (m_stopped) {
                return;
            }
            int field = 0;
            while (field < known.count && key != QLatin1String(known.begin[field].name)) {
                ++field;
            }
            if (field == known.count) {
                fail(QStringLiteral("unknown key \"%1\"").arg(key));
                return;
            }
            if (seen & (1u << field)) {
                fail(QStringLiteral("duplicate key \"%1\"").arg(key));
                return;
            }
            seen |= 1u << field;
            if (!take(':')) {
                stop();
                return;
            }
            m_place.append(Step{known.begin[field].name, 0});
            skipSpace();
            const int begin = int(m_at - m_begin);
            value(known.begin[field].expect, known.begin[field].kind);
            if (m_stopped) {
                return;
            }
            if (kind == Kind::Root) {
                m_layout.values[field] = {begin, int(m_at - m_begin), m_rootListSize};
                m_rootListSize = 0;
            }
            m_place.removeLast();
            if (take('}')) {
                return;
            }
            if (!take(',')) {
                stop();
                return;
            }
        }
    }
};

} // namespace

QString checkProfileShape(const QByteArray& json, ProfileLayout* layout)
{
    ProfileLayout scratch;
    ProfileLayout& out = layout ? *layout : scratch;
    out = ProfileLayout();
    return Scanner(json, out).run();
}

ProfileLayout::Span ProfileLayout::value(const char* key) const
{
    static_assert(sizeof(values) / sizeof(values[0]) == sizeof(rootFields) / sizeof(rootFields[0]),
                  "a span for every top-level key");
    for (int i = 0; i < int(sizeof(rootFields) / sizeof(rootFields[0])); ++i) {
        if (std::strcmp(rootFields[i].name, key) == 0) {
            return values[i];
        }
    }
    return {};
}

} // namespace tradehost::detail
