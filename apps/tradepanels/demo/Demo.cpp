#include "apps/tradepanels/demo/Demo.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/Introspection.h"
#include "host/standin/HostCallRecord.h"

#include <QApplication>
#include <QPixmap>

namespace tpcli {

namespace {

// A fixed size, so that screenshots of different runs compare.
constexpr int screenshotWidth = 1400;
constexpr int screenshotHeight = 860;

} // namespace

int runDemo(const DemoOptions& options)
{
    // Only tests read the stand-in's record of host questions; in the
    // program it would grow by a question per account look-up.
    tradehost::HostCallRecord::instance().setEnabled(false);
    tpdemo::applyDemoStyle(*qApp);
    tpdemo::DemoMainWindow window(options.profileLabel, options.tradeType);
    window.openStartLayout();
    window.resize(screenshotWidth, screenshotHeight);
    tpdemo::Introspection* introspection = nullptr;
    if (!options.introspectPath.isEmpty()) {
        introspection = new tpdemo::Introspection(&window, options.introspectPath); // a child of the window
    }
    if (options.screenshotPath.isEmpty()) {
        window.show();
        return QApplication::exec();
    }

    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // Lets the layouts, the tables and the badge settle before rendering.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
    const QPixmap pixmap = window.grab();
    if (introspection && !introspection->write(QStringLiteral("screenshot"))) {
        return 1;
    }
    if (!pixmap.save(options.screenshotPath, "PNG")) {
        printError(QStringLiteral("cannot write screenshot %1").arg(options.screenshotPath));
        return 1;
    }
    return 0;
}

} // namespace tpcli
