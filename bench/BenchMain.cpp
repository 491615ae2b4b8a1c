#include "host/standin/HostCallRecord.h"

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    // scripts/bench asks for the profile files of the program-level rows.
    if (argc == 4 && std::strcmp(argv[1], "--write-profile") == 0) {
        QFile file(QString::fromLocal8Bit(argv[3]));
        const QByteArray json = bench::profileJson(std::atoi(argv[2]));
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
            std::fprintf(stderr, "tradepanels_bench: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    // The widgets need an application object; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication app(argc, argv);
    tradehost::HostCallRecord::instance().setEnabled(false);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
