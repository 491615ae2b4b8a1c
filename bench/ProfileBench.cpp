// Loading a user's profile file: read, parse, check and install it, as the
// program does before it answers anything.
#include "bench/BenchSupport.h"

#include "host/standin/ProfileLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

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
    state.SetLabel("time only");
    bench::install(tradehost::Profile());
}

} // namespace

BENCHMARK(BM_profileLoad)
    ->Name("profile.load")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("accounts")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
