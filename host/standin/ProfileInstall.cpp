// Installing a profile: the copy and the indexes the host services answer
// from, and the empty stand-in.
#include "host/CLogCenter.h"
#include "host/CSingletonT.h"
#include "host/standin/ProfileLoader.h"
#include "host/standin/StandIn_p.h"
#include "host/standin/UiEventBus.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace tradehost {

namespace {

// The installed accounts by key, without a copy of the keys: open
// addressing over positions in the profile's account list, hashed and
// compared by the account's own UTF-8 key. A QHash by QString held a node and
// a converted key per account, as much again as the login states' map. A
// byte of each slot's hash beside it spares the comparisons with the keys of
// other slots, which are in the accounts, elsewhere in memory: so the table
// may be four fifths full (5 bytes a slot, 0.6 MB at 100,000 accounts where
// a table kept half full took 1 MB).
class AccountIndex
{
public:
    void build(const QVector<boost::shared_ptr<ZR::CAccount>>& accounts)
    {
        m_accounts = &accounts;
        size_t slotCount = 16;
        while (4 * slotCount < 5 * static_cast<size_t>(accounts.size())) {
            slotCount *= 2;
        }
        m_slots.assign(slotCount, -1);
        m_tags.assign(slotCount, 0);
        m_first.assign(static_cast<size_t>(accounts.size()), false);
        m_next.store(0, std::memory_order_relaxed);
        for (int i = 0; i < accounts.size(); ++i) {
            const auto& account = accounts.at(i);
            if (!account) {
                continue;
            }
            const std::string_view key(account->m_strKey);
            const size_t hash = std::hash<std::string_view>()(key);
            const quint8 tag = tagOf(hash);
            size_t slot = hash & (slotCount - 1);
            // The first account of a key wins, as a linear search would find it.
            while (m_slots[slot] >= 0 &&
                   (m_tags[slot] != tag || accounts.at(m_slots[slot])->m_strKey != key)) {
                slot = (slot + 1) & (slotCount - 1);
            }
            if (m_slots[slot] < 0) {
                m_slots[slot] = i;
                m_tags[slot] = tag;
                m_first[static_cast<size_t>(i)] = true;
            }
        }
    }

    // The position of the first account of that key, or -1.
    int find(const QString& key) const
    {
        if (!m_accounts || m_accounts->isEmpty()) {
            return -1;
        }
        // Keys are ASCII as a rule: converted without a heap allocation.
        QVarLengthArray<char, 64> ascii;
        QByteArray utf8;
        std::string_view bytes;
        bool plain = true;
        for (const QChar c : key) {
            if (c.unicode() >= 0x80) {
                plain = false;
                break;
            }
            ascii.append(static_cast<char>(c.unicode()));
        }
        if (plain) {
            bytes = std::string_view(ascii.constData(), static_cast<size_t>(ascii.size()));
        } else {
            utf8 = key.toUtf8();
            bytes = std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()));
        }
        // Hosts mostly ask in the list's order (a copy's accounts, a
        // table's rows), often skipping those of other broker types: the
        // few accounts after the one found last are tried first, which
        // reads memory in order instead of a random slot.
        const int next = m_next.load(std::memory_order_relaxed);
        const int end = static_cast<int>(std::min<qsizetype>(m_accounts->size(), next + lookAhead));
        for (int i = next; i < end; ++i) {
            if (m_first[static_cast<size_t>(i)] && m_accounts->at(i)->m_strKey == bytes) {
                m_next.store(i + 1, std::memory_order_relaxed);
                return i;
            }
        }
        const size_t mask = m_slots.size() - 1;
        const size_t hash = std::hash<std::string_view>()(bytes);
        const quint8 tag = tagOf(hash);
        for (size_t slot = hash & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
            if (m_tags[slot] == tag && m_accounts->at(m_slots[slot])->m_strKey == bytes) {
                m_next.store(m_slots[slot] + 1, std::memory_order_relaxed);
                return m_slots[slot];
            }
        }
        return -1;
    }

private:
    static constexpr int lookAhead = 8;

    // The hash's top byte: the slot is its low bits.
    static quint8 tagOf(size_t hash)
    {
        return static_cast<quint8>(hash >> (std::numeric_limits<size_t>::digits - 8));
    }

    const QVector<boost::shared_ptr<ZR::CAccount>>* m_accounts = nullptr;
    std::vector<int> m_slots;
    std::vector<quint8> m_tags;         // tagOf() of the hash of the key at each slot
    std::vector<bool> m_first;          // whether the account at a position is the first of its key
    mutable std::atomic<int> m_next{0}; // the position after the one found last
};

struct Installed
{
    Profile profile; // without its login states, which are kept below
    AccountIndex accountIndex;
    // The login state of each account, by its position; the states of keys
    // without an account apart.
    std::vector<nnservice::EBROKER_LOGIN_STATUS> accountStates;
    QHash<QString, nnservice::EBROKER_LOGIN_STATUS> otherStates;
    QHash<int, boost::shared_ptr<nnservice::CProduct>> productIndex;
};

Installed& installedState()
{
    static Installed state;
    return state;
}

} // namespace

void ProfileLoader::install(const Profile& profile)
{
    Installed& state = installedState();
    if (&profile == &state.profile) {
        return; // installed() itself: its login states are kept apart
    }
    state.profile = profile;
    state.accountIndex.build(state.profile.accounts);
    state.accountStates.assign(static_cast<size_t>(state.profile.accounts.size()),
                               nnservice::BROKER_LOGIN_STATUS_NONE);
    state.otherStates.clear();
    for (auto it = state.profile.loginStates.cbegin(); it != state.profile.loginStates.cend(); ++it) {
        const int position = state.accountIndex.find(it.key());
        if (position >= 0) {
            state.accountStates[static_cast<size_t>(position)] = it.value();
        } else {
            state.otherStates.insert(it.key(), it.value());
        }
    }
    // Kept only above: a node of the map per account is 48 bytes more per
    // account (4.8 MB at 100,000), where a state by position takes 4. The
    // caller's copy of the map is left as it is.
    state.profile.loginStates = QMap<QString, nnservice::EBROKER_LOGIN_STATUS>();
    state.productIndex.clear();
    for (const auto& product : std::as_const(state.profile.products)) {
        if (product && !state.productIndex.contains(product->m_nProductId)) {
            state.productIndex.insert(product->m_nProductId, product);
        }
    }
}

const Profile& ProfileLoader::installed()
{
    return installedState().profile;
}

void ProfileLoader::resetStandIn()
{
    install(Profile());
    CSingletonT<CLogCenter>::instance()->setLogEnabled(true);
    HostCallRecord::instance().setEnabled(true);
    HostCallRecord::instance().clear();
    detail::resetWidgetNumbers();
    UiEventBus::instance().clear();
}

namespace detail {

const Profile& installedProfileObject()
{
    return installedState().profile;
}

boost::shared_ptr<ZR::CAccount> accountByKey(const QString& key)
{
    const Installed& state = installedState();
    const int position = state.accountIndex.find(key);
    return position >= 0 ? state.profile.accounts.at(position) : boost::shared_ptr<ZR::CAccount>();
}

boost::shared_ptr<nnservice::CProduct> productById(int id)
{
    return installedState().productIndex.value(id);
}

nnservice::EBROKER_LOGIN_STATUS loginState(const QString& key)
{
    const Installed& state = installedState();
    const int position = state.accountIndex.find(key);
    return position >= 0 ? state.accountStates[static_cast<size_t>(position)]
                         : state.otherStates.value(key, nnservice::BROKER_LOGIN_STATUS_NONE);
}

} // namespace detail

} // namespace tradehost
