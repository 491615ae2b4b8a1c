#include "bench/BenchSupport.h"

#include "host/CAccountGroup.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <boost/make_shared.hpp>

#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRADEPANELS_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace bench {

namespace {

boost::shared_ptr<ZR::CAccount> makeAccount(int i)
{
    auto account = boost::make_shared<ZR::CAccount>();
    account->m_nBrokerType = 2;
    // Identity fields vary in several places so that comparisons do not all
    // end at the first field.
    account->m_nPlatform = i % 7;
    account->m_strBrokerId = "B" + std::to_string(i % 13);
    account->m_nAccountType = i % 3;
    account->m_strAccountId = "8800" + std::to_string(1000000 + i);
    account->m_strKey = "acc" + std::to_string(i);
    account->m_strName = "账户" + std::to_string(i);
    return account;
}

} // namespace

void setCalls(benchmark::State& state, std::size_t calls)
{
    state.counters["calls"] = benchmark::Counter(static_cast<double>(calls));
}

void setFloor(benchmark::State& state, const char* floorName)
{
    state.SetLabel(std::string("floor=") + floorName);
}

void countedCallBegin()
{
#ifdef TRADEPANELS_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void countedCallEnd()
{
#ifdef TRADEPANELS_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
#endif
}

void install(const tradehost::Profile& profile)
{
    tradehost::ProfileLoader::install(profile);
    tradehost::HostCallRecord::instance().clear();
    tradehost::HostCallRecord::instance().setEnabled(false);
}

QString groupName(int i)
{
    return QStringLiteral("组合%1").arg(i);
}

const tradehost::Profile& groupProfile(int groups, int accounts)
{
    static std::map<std::pair<int, int>, std::unique_ptr<tradehost::Profile>> cache;
    auto& slot = cache[{groups, accounts}];
    if (!slot) {
        slot = std::make_unique<tradehost::Profile>();
        tradehost::Profile& profile = *slot;
        profile.accounts.reserve(accounts);
        for (int i = 0; i < accounts; ++i) {
            profile.addAccount(makeAccount(i), true);
        }
        const int perGroup = std::max(1, accounts / std::max(1, groups));
        QVector<ZR::CAccountGroup>& list = profile.accountGroups[2];
        list.reserve(groups);
        for (int g = 0; g < groups; ++g) {
            ZR::CAccountGroup group;
            group.m_qsName = groupName(g);
            for (int k = 0; k < perGroup; ++k) {
                const int i = (g * perGroup + k) % accounts;
                group.m_accounts.insert(QString::fromStdString(profile.accounts[i]->m_strKey), true);
            }
            list.append(std::move(group));
        }
    }
    return *slot;
}

const tradehost::Profile& productProfile(int products)
{
    static std::map<int, std::unique_ptr<tradehost::Profile>> cache;
    auto& slot = cache[products];
    if (!slot) {
        slot = std::make_unique<tradehost::Profile>();
        tradehost::Profile& profile = *slot;
        profile.accounts.reserve(products);
        for (int i = 0; i < products; ++i) {
            profile.addAccount(makeAccount(i), true);
        }
        profile.products.reserve(products);
        for (int i = 0; i < products; ++i) {
            auto product = boost::make_shared<nnservice::CProduct>();
            product->m_nProductId = i;
            product->m_strName = "产品" + std::to_string(i);
            product->m_accountInfos.push_back(profile.accounts[i]);
            product->m_accountInfos.push_back(profile.accounts[(i + 1) % products]);
            profile.products.append(std::move(product));
        }
    }
    return *slot;
}

const AccountInfoList& accountList(int count)
{
    static std::map<int, std::unique_ptr<AccountInfoList>> cache;
    auto& slot = cache[count];
    if (!slot) {
        std::vector<boost::shared_ptr<nnservice::CAccountInfo>> accounts;
        accounts.reserve(count);
        for (int i = 0; i < count; ++i) {
            accounts.push_back(makeAccount(i));
        }
        // Callers hand over accounts in no particular identity order.
        std::mt19937 random(20240601u);
        std::shuffle(accounts.begin(), accounts.end(), random);
        slot = std::make_unique<AccountInfoList>(accounts.begin(), accounts.end());
    }
    return *slot;
}

QByteArray profileJson(int accounts)
{
    static const char* const names[] = {"普通账户", "Stock", "期货账户", "信用账户", "Fund desk"};
    QByteArray out;
    out.reserve(accounts * 256 + 1024);
    out +=
        "{\n    \"roleCode\": 0,\n    \"modules\": [],\n    \"tradeTypeRights\": [1, 2, 8, 32, 16777216],\n";
    out += "    \"accounts\": [\n";
    for (int i = 0; i < accounts; ++i) {
        const int broker = (i % 4 == 3) ? 1 : 2;
        out += "        {\"key\": \"A-" + QByteArray::number(100000 + i) +
               "\", \"brokerType\": " + QByteArray::number(broker) +
               ", \"loggedIn\": " + (i % 3 ? "true" : "false") + ", \"name\": \"" + names[i % 5] +
               QByteArray::number(i) + "\", \"platform\": " + QByteArray::number(1 + i % 7) +
               ", \"brokerId\": \"" + QByteArray::number(8000 + i % 13) +
               "\", \"accountType\": " + QByteArray::number(i % 3) + ", \"accountId\": \"" +
               QByteArray::number(110000000 + i) + "\"" + (i % 10 == 0 ? ", \"subAccount\": \"01\"" : "") +
               "}" + (i + 1 < accounts ? "," : "") + "\n";
    }
    out += "    ],\n    \"accountGroups\": [\n";
    const int groups = std::max(1, accounts / 10);
    constexpr int firstProductId = 101;
    for (int g = 0; g < groups; ++g) {
        out += "        {\"brokerType\": 2, \"name\": \"组" + QByteArray::number(g) + "\", \"accounts\": [";
        for (int k = 0; k < 10 && g * 10 + k < accounts; ++k) {
            out += (k ? ", \"A-" : "\"A-") + QByteArray::number(100000 + g * 10 + k) + "\"";
        }
        out += QByteArray("]}") + (g + 1 < groups ? "," : "") + "\n";
    }
    // Numbered from 101, as in the sample profile: the demo's start layout
    // shows products 101 and 102, and they must be there at every size, or
    // the smallest window shows every product and is not the same window.
    out += "    ],\n    \"products\": [\n";
    for (int p = 0; p < groups; ++p) {
        out += "        {\"id\": " + QByteArray::number(firstProductId + p) + ", \"name\": \"产品" +
               QByteArray::number(p) + "\", \"accounts\": [\"A-" + QByteArray::number(100000 + p * 10) +
               "\", \"A-" + QByteArray::number(100000 + (p * 10 + 1) % accounts) + "\"]}" +
               (p + 1 < groups ? "," : "") + "\n";
    }
    out += "    ],\n    \"productGroups\": [\n";
    const int productGroups = std::min(groups, 10);
    for (int q = 0; q < productGroups; ++q) {
        out += "        {\"name\": \"产品组" + QByteArray::number(q) + "\", \"accounts\": [\"A-" +
               QByteArray::number(100000 + q * 10) + "\"], \"products\": [" +
               QByteArray::number(firstProductId + q) + "]}" + (q + 1 < productGroups ? "," : "") + "\n";
    }
    out += "    ]\n}\n";
    return out;
}

std::size_t heapInUse()
{
    // Large blocks come from mmap and are not in the arena's count.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace bench
