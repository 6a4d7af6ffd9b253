/*
 * Collects keys in a vector without duplicates by looking up each one before it is appended;
 * lookups are linear and ignore trailing blanks. Removing a key moves later ones down, so indices
 * held from before no longer fit.
 */
#include "records/fields/key_list.h"

#include <algorithm>

#include "data_format/text.h"

namespace kadro::records {
namespace {

constexpr std::string_view blank_key = "     ";

}  // namespace

int KeyList::key_list_add(std::string_view key) {
    // Comes before the capacity test, so a key already held is found in a full list too.
    if (const int index = key_list_find(key); index != absent)
        return index;
    if (is_blank(key) || key_list_count() >= capacity_)
        return absent;
    keys_.emplace_back(key);
    return key_list_count() - 1;
}

void KeyList::key_list_remove(std::string_view key) {
    if (const int index = key_list_find(key); index != absent)
        keys_.erase(keys_.begin() + index);
}

int KeyList::key_list_find(std::string_view key) const {
    const auto found = std::find_if(begin(), end(), [&](const std::string& entry) {
        return trimmed_right(entry) == trimmed_right(key);
    });
    return found == end() ? absent : static_cast<int>(found - begin());
}

std::string_view KeyList::key_list_entry(int index) const {
    return index >= 0 && index < key_list_count() ? keys_[index] : blank_key;
}

bool key_list_contained(const KeyList& part, const KeyList& whole) {
    return std::all_of(part.begin(), part.end(),
                       [&](const std::string& key) { return whole.contains(key); });
}

bool key_lists_equal(const KeyList& a, const KeyList& b) {
    // Entries are distinct, so equal counts and one-way containment already prove both lists the
    // same.
    return a.key_list_count() == b.key_list_count() && key_list_contained(a, b);
}

}  // namespace kadro::records
