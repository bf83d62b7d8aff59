// How the report tables that sort by column compare two rows: each column
// names the row field it sorts on, ints and texts by value, floats by value
// with a NaN below every number, and one kind of float whose low values
// lead (a goals-against average). A tie falls to the row's name, and the
// direction flag turns the whole order round, the tie included. A rate may
// name the row's flag of qualifying for it: rows that qualify are ranked
// first, in either direction, and the others follow in the same order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tablesort {

enum class KeyKind { Int, Text, Float, LowFirst };

template <class Row>
struct ColumnKey {
    const char* header;
    KeyKind kind;
    int32_t Row::*number = nullptr;
    std::string Row::*text = nullptr;
    float Row::*real = nullptr;
    bool Row::*qualifies = nullptr;  // null: every row is ranked
};

template <class Row>
constexpr ColumnKey<Row> IntKey(const char* header, int32_t Row::*field) {
    return {header, KeyKind::Int, field, nullptr, nullptr};
}
template <class Row>
constexpr ColumnKey<Row> TextKey(const char* header, std::string Row::*field) {
    return {header, KeyKind::Text, nullptr, field, nullptr};
}
template <class Row>
constexpr ColumnKey<Row> FloatKey(const char* header, float Row::*field, KeyKind kind = KeyKind::Float) {
    return {header, kind, nullptr, nullptr, field};
}
// A rate that ranks only the rows whose flag is set.
template <class Row>
constexpr ColumnKey<Row> RateKey(const char* header, float Row::*field, bool Row::*qualifies,
                                 KeyKind kind = KeyKind::Float) {
    return {header, kind, nullptr, nullptr, field, qualifies};
}

inline int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// -1, 0 or +1; a NaN (from a damaged line) ranks below every number, so the
// order stays a proper one for the sort.
inline int FloatOrder(float a, float b) {
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The sign of r's key minus s's, the names' order when the keys are equal
// or there is no key.
template <class Row>
int Difference(const Row& r, const Row& s, const ColumnKey<Row>* key, std::string Row::*name) {
    const int names = Sign((r.*name).compare(s.*name));
    if (key == nullptr) return names;
    int d = 0;
    switch (key->kind) {
        case KeyKind::Int: d = Sign(static_cast<int64_t>(r.*key->number) - s.*key->number); break;
        case KeyKind::Text: d = Sign((r.*key->text).compare(s.*key->text)); break;
        case KeyKind::Float: d = FloatOrder(r.*key->real, s.*key->real); break;
        case KeyKind::LowFirst: d = -FloatOrder(r.*key->real, s.*key->real); break;
    }
    return d != 0 ? d : names;
}

// Sorts by the key (null: by name alone), low to high when ascending.
template <class Row>
void SortRows(std::vector<Row>& rows, const ColumnKey<Row>* key, bool ascending, std::string Row::*name) {
    std::sort(rows.begin(), rows.end(), [key, ascending, name](const Row& r, const Row& s) {
        if (key != nullptr && key->qualifies != nullptr && r.*key->qualifies != s.*key->qualifies)
            return r.*key->qualifies;
        const int d = Difference(r, s, key, name);
        return ascending ? d < 0 : d > 0;
    });
}

}  // namespace tablesort
