#include "apps/tradepanels/demo/Demo.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/demo/CatalogueWindow.h"

#include <QApplication>
#include <QPixmap>

namespace tpcli {

namespace {

// A fixed size, so that screenshots of different runs compare.
constexpr int screenshotWidth = 1280;
constexpr int screenshotHeight = 800;

} // namespace

int runDemo(const DemoOptions& options)
{
    CatalogueWindow window(options.profileLabel);
    if (options.screenshotPath.isEmpty()) {
        window.resize(screenshotWidth, screenshotHeight);
        window.show();
        return QApplication::exec();
    }

    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(screenshotWidth, screenshotHeight);
    window.show();
    // Lets the layouts and the table settle before rendering.
    QApplication::processEvents();
    const QPixmap pixmap = window.grab();
    if (!pixmap.save(options.screenshotPath, "PNG")) {
        printError(QStringLiteral("cannot write screenshot %1").arg(options.screenshotPath));
        return 1;
    }
    return 0;
}

} // namespace tpcli
