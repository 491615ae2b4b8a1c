#include "host/standin/HostCallRecord.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

int main(int argc, char** argv)
{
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
