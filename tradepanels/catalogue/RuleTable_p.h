#pragma once

#include "tradepanels/catalogue/PanelTitleRules_p.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ZR::detail {

// The caption rules by identifier: open addressing with linear probing on a
// hash of the identifier's UTF-16 text, in a table at most half full. A
// look-up is a hash of a few characters and, mostly, one comparison; a QHash
// hashes the whole text through a call into QtCore, which costs getTitle()
// about a third more (docs/performance.md).
//
// What it must agree with: find() answers as QString's operator== does
// (exact, case-sensitive, by UTF-16 code units), so that a caption is found
// for the same identifiers as by the catalogue's own look-up
// (DockWidgetCatalogue_p.h). The hash may read any characters, but must read
// them the same way on insertion and look-up; slots compare the hash, the
// size and the first four characters before the rest. The rows' identifiers
// are unique (a repeated one would be found in its first slot only).
class RuleTable
{
public:
    template <std::size_t N> explicit RuleTable(const TitleRule (&rules)[N])
    {
        static_assert(N * 2 <= kSize, "the table stays at most half full");
        for (const TitleRule& rule : rules) {
            const std::uint32_t h = hash(rule.id);
            std::size_t slot = h & kMask;
            while (m_slots[slot].rule) {
                slot = (slot + 1) & kMask;
            }
            m_slots[slot] = Slot{h, rule.id.size(), head(rule.id), &rule};
        }
    }

    const TitleRule* find(const QString& id) const
    {
        const std::uint32_t h = hash(id);
        const qsizetype size = id.size();
        const std::uint64_t first = head(id);
        for (std::size_t slot = h & kMask;; slot = (slot + 1) & kMask) {
            const Slot& candidate = m_slots[slot];
            if (!candidate.rule) {
                return nullptr;
            }
            // Hash, size and the first four characters are in the table, so
            // most identifiers are told apart, or found, without reading the
            // rule's own text.
            if (candidate.hash == h && candidate.size == size && candidate.head == first &&
                (size <= 4 || sameTail(candidate.rule->id, id))) {
                return candidate.rule;
            }
        }
    }

private:
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kMask = kSize - 1;

    struct Slot
    {
        std::uint32_t hash = 0;
        qsizetype size = 0;
        std::uint64_t head = 0; // the first four UTF-16 code units
        const TitleRule* rule = nullptr;
    };

    static std::uint64_t head(const QString& id)
    {
        std::uint64_t value = 0;
        const QChar* c = id.constData();
        for (int i = 0; i < id.size() && i < 4; ++i) {
            value |= std::uint64_t(c[i].unicode()) << (16 * i);
        }
        return value;
    }

    // Of the size and four characters spread over the text: constant time
    // whatever the length, and enough to spread the identifiers, which
    // differ in their length, start or end. Probing compares the rest.
    static std::uint32_t hash(const QString& id)
    {
        const int n = id.size();
        if (n == 0) {
            return 0;
        }
        const QChar* c = id.constData();
        std::uint32_t h = std::uint32_t(n) * 0x9e3779b1u;
        h ^= c[0].unicode() * 0x85ebca77u;
        h ^= c[n / 2].unicode() * 0xc2b2ae3du;
        h = (h ^ (h >> 13)) * 0x27d4eb2fu;
        h ^= c[n - 1].unicode() * 0x165667b1u;
        h ^= c[(n - 1) / 3].unicode() * 0x9e3779b1u;
        return h ^ (h >> 16);
    }

    // The characters after the first four, of two texts of the same size.
    // Identifiers are short: a loop costs less than a call to memcmp.
    static bool sameTail(const QString& a, const QString& b)
    {
        const QChar* p = a.constData();
        const QChar* q = b.constData();
        for (int i = 4; i < a.size(); ++i) {
            if (p[i] != q[i]) {
                return false;
            }
        }
        return true;
    }

    Slot m_slots[kSize] = {};
};

} // namespace ZR::detail
