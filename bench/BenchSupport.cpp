#include "bench/BenchSupport.h"

#include "host/CAccountGroup.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <boost/make_shared.hpp>

#include <malloc.h>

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

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace bench
