#include "host/ISearchDataModel.h"

namespace VQ {

ISearchDataModel::ISearchDataModel() = default;
ISearchDataModel::~ISearchDataModel() = default;

int ISearchDataModel::getTestDataSize() const
{
    return displayTexts().size();
}

bool ISearchDataModel::passFilter(int index, const QString& input) const
{
    if (input.isEmpty()) {
        return true;
    }
    const QStringList texts = searchTexts();
    if (index < 0 || index >= texts.size()) {
        return false;
    }
    return texts.at(index).contains(input, Qt::CaseInsensitive);
}

} // namespace VQ
