#pragma once

#include <QDialog>

namespace tpdemo {

// Stands for the terminal's settings dialog opened at one page: it names
// the page a panel asked for. Deletes itself when closed.
class SettingPageDialog : public QDialog
{
    Q_OBJECT
public:
    SettingPageDialog(int pageId, QWidget* parent);
    ~SettingPageDialog() override;
};

} // namespace tpdemo
