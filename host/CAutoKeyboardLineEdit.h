#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace VQ {

class ISearchDataModel;

/// A type-ahead edit with a drop-down list fed by an ISearchDataModel (not
/// owned). Typing filters the list (ISearchDataModel::passFilter); choosing
/// an entry sets the index and shows the entry's text. The index starts at
/// 0 and is -1 only while no entry is chosen (cleared, or typed text that
/// names no entry).
class TRADEHOST_EXPORT CAutoKeyboardLineEdit : public QWidget
{
    Q_OBJECT
public:
    /// An edit over \a model. \a editType is the host's kind of edit, kept as
    /// given; with \a popupOnFocus the list opens when the edit gains focus.
    CAutoKeyboardLineEdit(ISearchDataModel* model, int editType, QWidget* parent = nullptr,
                          bool popupOnFocus = false);
    ~CAutoKeyboardLineEdit() override;

    /// The text in the edit.
    QString getInput() const;
    /// The chosen entry; -1 while none is chosen.
    int getIndex() const;
    /// Drops what the edit cached from the model.
    void clearCache();
    /// Empties the text and closes the list; no entry is chosen afterwards.
    void clear();
    /// Chooses entry \a index and shows \a text.
    void setIndexAndText(int index, const QString& text);

    /// Turns typed letters into capitals.
    void setAutoToUpper(bool on);
    /// Draws the edit and the arrow button apart.
    void setEditAndArrowSeparation(bool on);
    /// Shows an entry's text as its tool tip.
    void setItemToolTipShow(bool on);
    /// Accepts text that names no entry.
    void setNeedCustom(bool on);
    /// Shows the button that opens the list.
    void setPullBtnShow(bool on);

    /// The edit type given at construction.
    int editType() const;
    /// See setAutoToUpper().
    bool isAutoToUpper() const;
    /// See setEditAndArrowSeparation().
    bool isEditAndArrowSeparation() const;
    /// See setItemToolTipShow().
    bool isItemToolTipShow() const;
    /// See setNeedCustom().
    bool isNeedCustom() const;
    /// See setPullBtnShow().
    bool isPullBtnShow() const;

    /// The list's entries for the current input, all of them (the list
    /// itself finds them as it shows them).
    QList<int> visibleEntries() const;
    /// Opens the list (what the pull button does).
    void showPopup();

Q_SIGNALS:
    /// The chosen entry changed, by the user or by setIndexAndText.
    void indexChanged(int index);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
