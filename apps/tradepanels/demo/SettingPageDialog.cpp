#include "apps/tradepanels/demo/SettingPageDialog.h"

#include "apps/tradepanels/demo/SettingPageNames.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tpdemo {

SettingPageDialog::SettingPageDialog(int pageId, QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("settingDialog"));
    setWindowTitle(tr("Settings"));
    const QString name = settingPageName(pageId);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        tr("Settings page %1\n%2").arg(pageId).arg(name.isEmpty() ? tr("(no page of that id here)") : name),
        this);
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QStringLiteral("settingPageText"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

SettingPageDialog::~SettingPageDialog() = default;

} // namespace tpdemo
