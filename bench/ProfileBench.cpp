// Loading a user's profile file: read, parse, check and install it, as the
// program does before it answers anything. Its floor does the same job the
// plainest way, checking nothing: Qt's tree of the whole text, the same
// objects built from it, installed.
#include "bench/BenchSupport.h"

#include "host/standin/ProfileLoader.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The profile file of `accounts` accounts, written once per size.
QString profileFile(int accounts)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    QString& path = files[accounts];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("profile-%1.json").arg(accounts));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bench::profileJson(accounts));
        }
    }
    return path;
}

void BM_profileLoad(benchmark::State& state)
{
    const QString path = profileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tradehost::Profile profile;
        QString error;
        if (!tradehost::ProfileLoader::fromFile(path, profile, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        tradehost::ProfileLoader::install(profile);
    }
    bench::setFloor(state, "floor.profileBuild");
    bench::install(tradehost::Profile());
}

// The array under key, const: a loop over it then reads the document's
// data instead of detaching a copy.
const QJsonArray arrayOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toArray();
}

// The profile of a parsed document, as the loader builds it from a valid
// file, with no check of keys, types, ranges, duplicates or references.
tradehost::Profile plainProfile(const QJsonObject& root)
{
    tradehost::Profile profile;
    profile.roleCode = root.value(QLatin1String("roleCode")).toInt();
    for (const QJsonValue& module : arrayOf(root, "modules")) {
        profile.modules.append(module.toString());
    }
    for (const QJsonValue& right : arrayOf(root, "tradeTypeRights")) {
        profile.tradeTypeRights.append(right.toInt());
    }
    QHash<QString, boost::shared_ptr<ZR::CAccount>> accounts;
    for (const QJsonValue& value : arrayOf(root, "accounts")) {
        const QJsonObject object = value.toObject();
        const QString key = object.value(QLatin1String("key")).toString();
        const auto account = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
        account->m_strKey = key.toStdString();
        account->m_nBrokerType = object.value(QLatin1String("brokerType")).toInt();
        account->m_strName = object.value(QLatin1String("name")).toString().toStdString();
        account->m_nPlatform = object.value(QLatin1String("platform")).toInt();
        account->m_strBrokerId = object.value(QLatin1String("brokerId")).toString().toStdString();
        account->m_nAccountType = object.value(QLatin1String("accountType")).toInt();
        account->m_strAccountId = object.value(QLatin1String("accountId")).toString().toStdString();
        account->m_strSubAccount = object.value(QLatin1String("subAccount")).toString().toStdString();
        accounts.insert(key, account);
        profile.addAccount(account, object.value(QLatin1String("loggedIn")).toBool());
    }
    for (const QJsonValue& value : arrayOf(root, "products")) {
        const QJsonObject object = value.toObject();
        const auto product = boost::shared_ptr<nnservice::CProduct>(new nnservice::CProduct);
        product->m_nProductId = object.value(QLatin1String("id")).toInt();
        product->m_strName = object.value(QLatin1String("name")).toString().toStdString();
        for (const QJsonValue& key : arrayOf(object, "accounts")) {
            product->m_accountInfos.push_back(accounts.value(key.toString()));
        }
        profile.products.append(product);
    }
    for (const QJsonValue& value : arrayOf(root, "accountGroups")) {
        const QJsonObject object = value.toObject();
        ZR::CAccountGroup group;
        group.m_qsName = object.value(QLatin1String("name")).toString();
        for (const QJsonValue& key : arrayOf(object, "accounts")) {
            group.m_accounts.insert(key.toString(), true);
        }
        profile.accountGroups[object.value(QLatin1String("brokerType")).toInt()].append(group);
    }
    for (const QJsonValue& value : arrayOf(root, "productGroups")) {
        const QJsonObject object = value.toObject();
        ZR::CAccountProductGroup group;
        group.m_qsName = object.value(QLatin1String("name")).toString();
        for (const QJsonValue& key : arrayOf(object, "accounts")) {
            group.m_accounts.insert(key.toString(), true);
        }
        for (const QJsonValue& id : arrayOf(object, "products")) {
            group.m_products.insert(id.toInt(), true);
        }
        profile.productGroups.insert(profile.productGroups.size(), group);
    }
    return profile;
}

void BM_floorProfileBuild(benchmark::State& state)
{
    const QString path = profileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the profile file");
            break;
        }
        const tradehost::Profile profile = plainProfile(QJsonDocument::fromJson(file.readAll()).object());
        tradehost::ProfileLoader::install(profile);
    }
    bench::install(tradehost::Profile());
}

// A line "Name:   N kB" of /proc/self/status, in bytes.
double statusBytes(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(name) + ':';
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024;
        }
    }
    return -1;
}

// How far job() raises the resident memory of the process at its peak. It
// runs in a child of this process that first returns the heap's free pages
// to the system (else the job would reuse them unseen) and resets its peak.
template <class Job> double peakGrowth(const Job& job)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const double before = statusBytes("VmRSS");
        job();
        const double growth = reset ? statusBytes("VmHWM") - before : -1;
        _exit(write(channel[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    double growth = -1;
    if (child > 0 && read(channel[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    close(channel[0]);
    close(channel[1]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return growth;
}

void BM_profileLoadPeak(benchmark::State& state)
{
    const QString path = profileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.counters["heap_bytes"] = peakGrowth([&] {
            tradehost::Profile profile;
            if (tradehost::ProfileLoader::fromFile(path, profile)) {
                tradehost::ProfileLoader::install(profile);
            }
        });
    }
    bench::setFloor(state, "floor.profileBuild(peak)");
}

void BM_floorProfileBuildPeak(benchmark::State& state)
{
    const QString path = profileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.counters["heap_bytes"] = peakGrowth([&] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                tradehost::ProfileLoader::install(
                    plainProfile(QJsonDocument::fromJson(file.readAll()).object()));
            }
        });
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("accounts")->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_profileLoad)->Name("profile.load")->Apply(sizes);
BENCHMARK(BM_floorProfileBuild)->Name("floor.profileBuild")->Apply(sizes);
// The peak over the resident memory before loading (growth of ru_maxrss).
BENCHMARK(BM_profileLoadPeak)->Name("profile.load(peak)")->Apply(sizes)->Iterations(1);
BENCHMARK(BM_floorProfileBuildPeak)->Name("floor.profileBuild(peak)")->Apply(sizes)->Iterations(1);
