#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include "host/CAutoKeyboardLineEdit.h"
#include "host/CUserConfig.h"
#include "host/StringConvert.h"
#include "tradepanels/selectors/CProductInputSelectDataModel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ZR {

namespace {

constexpr int kAllProductsId = -3;

const QString& allProductsText()
{
    static const QString text = QStringLiteral("全部产品");
    return text;
}

struct Item
{
    int id = 0;
    QString text;
    // The name as the host gave it (see nameBytesIfLost); null when the text
    // holds all of it.
    QByteArray bytes;
};

Item readItem(const QVariant& item)
{
    const QVariantList list = item.toList();
    if (list.size() >= 2) {
        return {list.at(0).toInt(), list.at(1).toString(), list.value(2).toByteArray()};
    }
    return {};
}

// The UTF-8 bytes of a name whose text cannot give them back, else null. A
// name that is not valid UTF-8 (a host code page, a cut sequence) reads as
// U+FFFD, and Qt drops a leading byte order mark: the remembered choice is
// then found by these bytes, as the host gave them, not by the text.
bool startsWithByteOrderMark(const std::string& name)
{
    // Asked of every name on every refresh: the first byte settles nearly all.
    return name.size() >= 3 && name[0] == '\xEF' && name[1] == '\xBB' && name[2] == '\xBF';
}

QByteArray nameBytesIfLost(const std::string& name, const QString& text)
{
    if (text.contains(QChar::ReplacementCharacter) || startsWithByteOrderMark(name)) {
        return QByteArray(name.data(), static_cast<int>(name.size()));
    }
    return {};
}

// Up to this many accounts a product's repeats are found by comparison.
constexpr std::size_t kShortAccountList = 16;

// readItem(item).id, read in place without copying the item.
int itemId(const QVariant& item)
{
    if (item.userType() != QMetaType::QVariantList) {
        return Item().id;
    }
    const auto& list = *static_cast<const QVariantList*>(item.constData());
    return list.size() >= 2 ? list.at(0).toInt() : Item().id;
}

// What the edit reports as chosen; -1 (nothing) once the edit is gone.
int chosenIndex(const VQ::CAutoKeyboardLineEdit* edit)
{
    return edit ? edit->getIndex() : -1;
}

bool sameBytes(const std::string& s, const QByteArray& bytes)
{
    return s.size() == static_cast<std::size_t>(bytes.size()) &&
           s.compare(0, s.size(), bytes.constData(), s.size()) == 0;
}

// Whether entry `position` of the model is (id, text) made from the name
// `bytes`, read in place: a refresh compares every entry, and copies would
// cost reference counts. Equal texts decode alike, so only an entry that
// keeps its name's bytes, or a name Qt shortens (a byte order mark), needs
// the bytes compared. An item's text is the list's text at its position
// (this box makes both, and hands out its model read-only), so the text is
// compared once, in the list.
bool entryIs(const QStringList& texts, const QList<QVariant>& items, int position, int id,
             const QString& text, const std::string& bytes)
{
    if (texts.at(position) != text) {
        return false;
    }
    const QVariant& item = items.at(position);
    if (item.userType() != QMetaType::QVariantList) {
        return false;
    }
    const auto& list = *static_cast<const QVariantList*>(item.constData());
    if (list.size() < 2 || list.size() > 3 || list.at(0).toInt() != id) {
        return false;
    }
    return list.size() == 3 ? sameBytes(bytes, list.at(2).toByteArray()) : !startsWithByteOrderMark(bytes);
}

// The item of an entry; `keepsBytes` tells whether it holds the name's bytes.
QVariant makeItem(int id, const QString& text, const std::string& name, bool& keepsBytes)
{
    const QByteArray lost = nameBytesIfLost(name, text);
    keepsBytes = !lost.isNull();
    return lost.isNull() ? QVariant(QVariantList{id, text}) : QVariant(QVariantList{id, text, lost});
}

// The identifiers of a box's entries, in order, beside its model. The model
// keeps each one three heap blocks deep inside its item (the exported
// layout), and a refresh that finds nothing changed compares every one: read
// from here it costs what the text comparison costs. Kept only while every
// item is (identifier, text) and the model's items are the ones they were
// taken from (the same count and the same first and last item: the model's
// own clear() and reset() give new ones).
struct EntryIds
{
    QVector<int> ids;
    const QVariant* first = nullptr;
    const QVariant* last = nullptr;

    bool describe(const QList<QVariant>& items) const
    {
        return !items.isEmpty() && ids.size() == items.size() && &items.constFirst() == first &&
               &items.constLast() == last;
    }

    // Notes the items the identifiers were taken from.
    void takenFrom(const QList<QVariant>& items)
    {
        first = items.isEmpty() ? nullptr : &items.constFirst();
        last = items.isEmpty() ? nullptr : &items.constLast();
    }
};

// A box alive, and its entries' identifiers.
struct LiveBox
{
    const CProductInputSelectWidget* box;
    EntryIds entries;
};

// The boxes alive, in the order they were made (widgets: GUI thread only).
// A box whose list is to be rebuilt first looks for another that lists the
// same entries and shares its lists (Qt's implicit sharing): the data views
// of one user, each with a box of every product, then hold the list once
// and build it once.
std::vector<LiveBox>& liveBoxes()
{
    static std::vector<LiveBox> boxes;
    return boxes;
}

// The entry of a live box. Looked up again after any call into the host,
// which may make or delete boxes.
LiveBox& liveBox(const CProductInputSelectWidget* box)
{
    auto& boxes = liveBoxes();
    return *std::find_if(boxes.begin(), boxes.end(), [box](const LiveBox& live) { return live.box == box; });
}

// The identifiers of a model's entries, or none when an item keeps its
// name's bytes (its entry is then compared in full, see entryIs).
EntryIds entryIdsOf(const QList<QVariant>& items)
{
    EntryIds entries;
    if (items.isEmpty()) {
        return entries;
    }
    entries.ids.reserve(items.size());
    for (const QVariant& item : items) {
        if (item.userType() != QMetaType::QVariantList) {
            return {};
        }
        const auto& list = *static_cast<const QVariantList*>(item.constData());
        if (list.size() != 2) {
            return {};
        }
        entries.ids.append(list.at(0).toInt());
    }
    entries.takenFrom(items);
    return entries;
}

// Compares a model's entries with what products make (entryIs), through the
// identifiers beside the model while they describe it. Holds the lists and
// the identifiers by reference: no call into the host while it is in use.
class EntryMatcher
{
public:
    EntryMatcher(const QStringList& texts, const QList<QVariant>& items, const EntryIds& entries)
        : m_texts(texts), m_items(items), m_ids(entries.describe(items) ? entries.ids.constData() : nullptr)
    {}

    // Whether the identifiers beside the model were used (they describe it).
    bool plain() const { return m_ids != nullptr; }

    bool operator()(int position, int id, const QString& text, const std::string& bytes) const
    {
        if (m_ids) {
            // Every item is (identifier, text): see entryIs.
            return m_texts.at(position) == text && m_ids[position] == id && !startsWithByteOrderMark(bytes);
        }
        return entryIs(m_texts, m_items, position, id, text, bytes);
    }

private:
    const QStringList& m_texts;
    const QList<QVariant>& m_items;
    const int* m_ids;
};

} // namespace

CProductInputSelectWidget::CProductInputSelectWidget(int editType, QWidget* parent)
    : VQ::CBaseWidget(QStringLiteral("CProductInputSelectWidget"), false, parent),
      m_model(std::make_unique<CProductInputSelectDataModel>())
{
    liveBoxes().push_back({this, {}});
    m_edit = new VQ::CAutoKeyboardLineEdit(m_model.get(), editType, this, false);
    m_edit->setPullBtnShow(true);
    m_edit->setNeedCustom(false);
    m_edit->setAutoToUpper(false);
    setInnerStretchWidget(m_edit, 0, 0, 0, 0);
    // What a screen reader announces: the edit (or the part of it that
    // takes the focus), its drop-down button and its list, by what they
    // choose. The host's edit is reached through Qt's own types only.
    const QString name = tr("产品");
    setAccessibleName(name);
    m_edit->setAccessibleName(name);
    if (QWidget* focusTarget = m_edit->focusProxy()) {
        focusTarget->setAccessibleName(name);
    }
    const auto buttons = m_edit->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text().isEmpty() && button->accessibleName().isEmpty()) {
            button->setAccessibleName(tr("打开产品列表"));
        }
    }
    const auto lists = m_edit->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* list : lists) {
        list->setAccessibleName(tr("产品列表"));
    }
    // A host may move the edit into a widget of its own, which may be
    // destroyed first. Forgetting the edit when it goes keeps the destructor
    // from deleting it twice; the raw pointer (not a QPointer) keeps the
    // class layout of the binary interface.
    connect(m_edit, &QObject::destroyed, this, [this] { m_edit = nullptr; });
}

CProductInputSelectWidget::~CProductInputSelectWidget()
{
    auto& boxes = liveBoxes();
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(), [this](const LiveBox& live) { return live.box == this; }),
        boxes.end());
    // The edit would only go in the base destructor (or with the host's
    // widget it was moved into), after m_model is gone; delete it now so it
    // never outlives the model it reads. Null when it is gone already.
    delete m_edit;
}

void CProductInputSelectWidget::setTradeType(nnservice::EKoTraderType type, bool showAll)
{
    m_tradeType = type;
    m_showAll = showAll;
}

void CProductInputSelectWidget::setProducts(const QVector<boost::shared_ptr<nnservice::CProduct>>& products)
{
    m_products.clear();
    m_products.reserve(products.size());
    for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
        if (product && product->m_nProductId >= 0) {
            m_products.append(product);
        }
    }
}

void CProductInputSelectWidget::resetProducts()
{
    setProducts(getUserConfig()->getAllProducts());
}

void CProductInputSelectWidget::refreshData()
{
    const int index = chosenIndex(m_edit);
    if (index == -1) {
        return;
    }
    const Item remembered = readItem(m_model->itemAt(index));
    const QByteArray rememberedName = remembered.bytes.isNull() ? remembered.text.toUtf8() : remembered.bytes;
    const auto isRemembered = [&](const nnservice::CProduct& product) {
        return product.m_nProductId == remembered.id && sameBytes(product.m_strName, rememberedName);
    };

    // Hosts refresh far more often than their products change: the entries
    // are first compared, in place, with what the products make, and only
    // from the first difference on is anything built.
    // The products as they are now, whatever a slot the edit reaches below
    // does to this box's list.
    const QVector<boost::shared_ptr<nnservice::CProduct>> products = m_products;
    const QStringList& oldTexts = m_model->m_texts;
    const QList<QVariant>& oldItems = m_model->m_items;
    const int oldCount = oldItems.size() == oldTexts.size() ? oldItems.size() : 0;
    // A copy (shared): the box's entry may move while the host is called.
    EntryIds known = liveBox(this).entries;
    const EntryMatcher oldEntryIs(oldTexts, oldItems, known);
    // Whether the identifiers of the entries kept are known without reading
    // the items.
    const bool plain = oldCount == 0 || oldEntryIs.plain();
    const int offset = m_showAll ? 1 : 0;
    int same = 0; // leading entries that stay as they are
    if (m_showAll && oldCount > 0 && oldEntryIs(0, kAllProductsId, allProductsText(), {})) {
        same = 1;
    }
    int choice = 0;
    int size = offset;
    // The name converted at the first difference, so it is not converted twice.
    QString pendingName;
    bool pending = false;
    for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
        if (!product) {
            continue;
        }
        if (same != size) {
            break;
        }
        QString name = VQ::sToQs(product->m_strName);
        if (size < oldCount && oldEntryIs(size, product->m_nProductId, name, product->m_strName)) {
            ++same;
        } else {
            pendingName = std::move(name);
            pending = true;
        }
        if (isRemembered(*product)) {
            choice = size;
        }
        ++size;
    }
    const bool unchanged = same == size && same == oldCount && size == products.size() + offset;

    // Another box's lists, when they hold exactly the entries these
    // products make (the comparison above, with that box's lists): taken as
    // shared copies before the edit is told anything, as what it reaches may
    // delete that box. Only the first box given the same products is
    // compared, so that a refresh compares at most one other list.
    QStringList sharedTexts;
    QList<QVariant> sharedItems;
    QMap<QString, int> sharedIndex;
    EntryIds sharedEntries;
    bool shared = false;
    int sharedChoice = 0;
    const auto& boxes = liveBoxes();
    const auto other =
        unchanged ? boxes.cend() : std::find_if(boxes.cbegin(), boxes.cend(), [&](const LiveBox& live) {
            return live.box != this && live.box->m_showAll == m_showAll && live.box->m_products == products;
        });
    if (other != boxes.cend()) {
        const CProductInputSelectDataModel& model = *other->box->m_model;
        const EntryMatcher otherEntryIs(model.m_texts, model.m_items, other->entries);
        const int count = products.size() + offset;
        int position = 0;
        if (model.m_texts.size() == count && model.m_items.size() == count &&
            (!m_showAll || otherEntryIs(0, kAllProductsId, allProductsText(), {}))) {
            position = offset;
            for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
                if (!product || !otherEntryIs(position, product->m_nProductId, VQ::sToQs(product->m_strName),
                                              product->m_strName)) {
                    break;
                }
                if (isRemembered(*product)) {
                    sharedChoice = position;
                }
                ++position;
            }
        }
        if (position == count && count > 0) {
            sharedTexts = model.m_texts;
            sharedItems = model.m_items;
            sharedIndex = model.m_textIndex;
            sharedEntries = other->entries;
            shared = true;
        }
    }

    // Taken out of the model, which is empty while the edit is told (as a
    // rebuild leaves it), and mended afterwards: what stays is kept, the
    // rest made anew.
    QStringList texts;
    QList<QVariant> items;
    QMap<QString, int> textIndex;
    if (!unchanged) {
        texts = std::move(m_model->m_texts);
        items = std::move(m_model->m_items);
        textIndex = std::move(m_model->m_textIndex);
        m_model->clear();
        liveBox(this).entries = {};
    }
    // The edit is the host's: what it reports on the way may reach a slot
    // that deletes this box or the edit.
    const QPointer<CProductInputSelectWidget> self(this);
    m_edit->clearCache();
    if (!self || !m_edit) {
        return;
    }
    m_edit->clear();
    if (!self || !m_edit) {
        return;
    }
    if (shared) {
        choice = sharedChoice;
        m_model->m_texts = std::move(sharedTexts);
        m_model->m_items = std::move(sharedItems);
        m_model->m_textIndex = std::move(sharedIndex);
        if (!sharedEntries.describe(m_model->m_items)) {
            sharedEntries = entryIdsOf(m_model->m_items);
        }
        liveBox(this).entries = std::move(sharedEntries);
    } else if (!unchanged) {
        const int count = products.size() + offset;
        // Little of the list changes: it is mended in place, and so is the
        // text index while its texts are all different (each entry then has
        // its own key). Otherwise the lists and the index are made anew, the
        // old ones freed only afterwards (freed first, their many small
        // blocks make the allocator sort them on every allocation that
        // follows).
        const bool inPlace = (oldCount - same) + (count - same) < count;
        const bool mendIndex = inPlace && textIndex.size() == oldCount;
        if (mendIndex) {
            for (int p = same; p < oldCount; ++p) {
                textIndex.remove(texts.at(p));
            }
        }
        // The identifiers: those known kept up to `same` (the box's entry let
        // go of them, so they are not copied), then made with the items.
        QVector<int> newIds = plain ? std::move(known.ids) : QVector<int>();
        newIds.resize(plain ? same : 0);
        // An item made below keeps its name's bytes: from there on entries
        // are compared in full, and no identifiers are kept.
        bool bytesKept = false;
        QStringList newTexts;
        QList<QVariant> newItems;
        if (inPlace) {
            texts.erase(texts.begin() + same, texts.end());
            items.erase(items.begin() + same, items.end());
            newTexts = std::move(texts);
            newItems = std::move(items);
        } else {
            newTexts = texts.mid(0, same);
            newItems = items.mid(0, same);
        }
        newTexts.reserve(count);
        newItems.reserve(count);
        if (plain) {
            newIds.reserve(count);
        }
        if (m_showAll && same == 0) {
            newTexts.append(allProductsText());
            newItems.append(QVariant(QVariantList{kAllProductsId, allProductsText()}));
            newIds.append(kAllProductsId);
        }
        // The texts first, then the items that share them: the texts lie
        // side by side in memory, as a refresh that compares them reads them.
        int position = offset;
        for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
            if (!product) {
                continue;
            }
            if (position >= same) {
                newTexts.append(position == same && pending ? pendingName : VQ::sToQs(product->m_strName));
                // Positions before `same` were weighed in the comparison.
                if (isRemembered(*product)) {
                    choice = position;
                }
            }
            ++position;
        }
        position = offset;
        for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
            if (!product) {
                continue;
            }
            if (position >= same) {
                bool keepsBytes = false;
                newItems.append(
                    makeItem(product->m_nProductId, newTexts.at(position), product->m_strName, keepsBytes));
                bytesKept = bytesKept || keepsBytes;
                if (plain && !bytesKept) {
                    newIds.append(product->m_nProductId);
                }
            }
            ++position;
        }
        if (mendIndex) {
            for (int p = same; p < newTexts.size(); ++p) {
                textIndex.insert(newTexts.at(p), p);
            }
        } else {
            QMap<QString, int> newIndex;
            for (int p = 0; p < newTexts.size(); ++p) {
                newIndex.insert(newTexts.at(p), p);
            }
            textIndex.swap(newIndex);
        }
        m_model->m_texts = std::move(newTexts);
        m_model->m_items = std::move(newItems);
        m_model->m_textIndex = std::move(textIndex);
        EntryIds entries;
        if (plain && !bytesKept && newIds.size() == m_model->m_items.size()) {
            entries.ids = std::move(newIds);
            entries.takenFrom(m_model->m_items);
        } else if (!bytesKept) {
            // The entries kept were not known by identifier: read them once.
            entries = entryIdsOf(m_model->m_items);
        }
        liveBox(this).entries = std::move(entries);
    }

    m_edit->setIndexAndText(choice, m_model->textAt(choice));
}

void CProductInputSelectWidget::setCurrentProduct(int productId)
{
    // Positions count this widget's products, as the list was built from them.
    int position = m_showAll ? 1 : 0;
    if (!m_edit) {
        return;
    }
    for (const boost::shared_ptr<nnservice::CProduct>& product : std::as_const(m_products)) {
        if (product->m_nProductId == productId) {
            m_edit->setIndexAndText(position, m_model->textAt(position));
            return;
        }
        ++position;
    }
}

void CProductInputSelectWidget::setCurrentIndex(int index)
{
    if (!m_edit) {
        return;
    }
    m_edit->setIndexAndText(index, m_model->textAt(index));
}

int CProductInputSelectWidget::currentIndex() const
{
    return chosenIndex(m_edit);
}

QVector<boost::shared_ptr<nnservice::CProduct>> CProductInputSelectWidget::getProducts() const
{
    const int index = chosenIndex(m_edit);
    if (index < 0 || index >= m_model->count()) {
        return {};
    }
    const int id = itemId(m_model->m_items.at(index));
    if (id == kAllProductsId) {
        return m_products;
    }
    return {getUserConfig()->getProductByID(id)};
}

bool CProductInputSelectWidget::containsProduct(int productId) const
{
    const auto products = getProducts();
    for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
        if (product && product->m_nProductId == productId) {
            return true;
        }
    }
    return false;
}

QVector<boost::shared_ptr<CAccount>> CProductInputSelectWidget::getAccounts(int n) const
{
    QVector<boost::shared_ptr<CAccount>> result;
    const int index = chosenIndex(m_edit);
    if (index < 0 || index >= m_model->count()) {
        return result;
    }
    // With n > 0 and a single entry chosen, only the chosen product counts.
    const bool onlyChosen = n > 0 && index > 0;
    const int chosenId = onlyChosen ? itemId(m_model->m_items.at(index)) : 0;

    const CUserConfig* config = getUserConfig();
    const QVector<boost::shared_ptr<nnservice::CProduct>> products = getProducts();
    // Repeats are dropped within one product only: an account that several
    // chosen products list is returned once for each of them. A product
    // lists few accounts, so a repeat is found among the keys taken so far,
    // and through a hash set only in a long list.
    std::vector<std::string> taken;
    std::unordered_set<std::string> takenSet;
    for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
        if (!product || (onlyChosen && product->m_nProductId != chosenId)) {
            continue;
        }
        const bool longList = product->m_accountInfos.size() > kShortAccountList;
        taken.clear();
        takenSet.clear();
        for (const boost::shared_ptr<nnservice::CAccountInfo>& info : product->m_accountInfos) {
            if (!info) {
                continue;
            }
            std::string key = info->getKey();
            const bool repeat = longList ? !takenSet.insert(key).second
                                         : std::find(taken.cbegin(), taken.cend(), key) != taken.cend();
            if (repeat) {
                continue;
            }
            boost::shared_ptr<CAccount> account = config->getAccountData(VQ::sToQs(key));
            if (!longList) {
                taken.push_back(std::move(key));
            }
            if (account) {
                result.append(std::move(account));
            }
        }
    }
    return result;
}

std::list<boost::shared_ptr<nnservice::CAccountInfo>> CProductInputSelectWidget::getAccountInfos() const
{
    std::list<boost::shared_ptr<nnservice::CAccountInfo>> result;
    const QVector<boost::shared_ptr<nnservice::CProduct>> products = getProducts();
    for (const boost::shared_ptr<nnservice::CProduct>& product : products) {
        if (!product) {
            continue;
        }
        for (const boost::shared_ptr<nnservice::CAccountInfo>& info : product->m_accountInfos) {
            if (info) {
                result.push_back(info);
            }
        }
    }
    return result;
}

void CProductInputSelectWidget::setEditAndArrowSeparation(bool on)
{
    if (m_edit) {
        m_edit->setEditAndArrowSeparation(on);
    }
}

void CProductInputSelectWidget::setItemToolTipShow(bool on)
{
    if (m_edit) {
        m_edit->setItemToolTipShow(on);
    }
}

VQ::CAutoKeyboardLineEdit* CProductInputSelectWidget::getAutoKeyboardLineEdit() const
{
    return m_edit;
}

QSize CProductInputSelectWidget::minimumSizeHint() const
{
    return QSize(200, 24);
}

} // namespace ZR
