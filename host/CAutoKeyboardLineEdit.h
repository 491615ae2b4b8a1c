#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace VQ {

class ISearchDataModel;

// A type-ahead edit with a drop-down list fed by an ISearchDataModel (not
// owned). Typing filters the list (ISearchDataModel::passFilter); choosing
// an entry sets the index and shows the entry's text. The index starts at
// 0 and is -1 only while no entry is chosen (cleared, or typed text that
// names no entry).
class TRADEHOST_EXPORT CAutoKeyboardLineEdit : public QWidget
{
    Q_OBJECT
public:
    CAutoKeyboardLineEdit(ISearchDataModel* model, int editType, QWidget* parent = nullptr,
                          bool popupOnFocus = false);
    ~CAutoKeyboardLineEdit() override;

    QString getInput() const;
    int getIndex() const;
    // Drops what the edit cached from the model.
    void clearCache();
    // Empties the text and closes the list; no entry is chosen afterwards.
    void clear();
    void setIndexAndText(int index, const QString& text);

    void setAutoToUpper(bool on);
    void setEditAndArrowSeparation(bool on);
    void setItemToolTipShow(bool on);
    void setNeedCustom(bool on);
    void setPullBtnShow(bool on);

    int editType() const;
    bool isAutoToUpper() const;
    bool isEditAndArrowSeparation() const;
    bool isItemToolTipShow() const;
    bool isNeedCustom() const;
    bool isPullBtnShow() const;

    // The list's entries as the user sees them for the current input.
    QList<int> visibleEntries() const;
    // Opens the list (what the pull button does).
    void showPopup();

Q_SIGNALS:
    // The chosen entry changed, by the user or by setIndexAndText.
    void indexChanged(int index);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
