// The distinct element keys that a search or a selection collects, in the order they were met.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kadro::records {

/// Keys are kept as they were added; trailing blanks do not count when they are compared.
class KeyList {
public:
    static constexpr int absent = -1;

    KeyList() = default;
    explicit KeyList(int capacity) : capacity_(capacity) {}

    /// The index of the key, which is appended when it is new; `absent` for a blank key and when
    /// the list is full.
    int key_list_add(std::string_view key);
    void key_list_remove(std::string_view key);

    /// The index of the key, or `absent`.
    int key_list_find(std::string_view key) const;
    int key_list_count() const { return static_cast<int>(keys_.size()); }

    /// The key at an index; blank beyond the last one.
    std::string_view key_list_entry(int index) const;

    bool contains(std::string_view key) const { return key_list_find(key) != absent; }
    bool empty() const { return keys_.empty(); }
    auto begin() const { return keys_.begin(); }
    auto end() const { return keys_.end(); }

private:
    std::vector<std::string> keys_;
    int capacity_ = std::numeric_limits<int>::max();
};

/// Whether every key of `part` is in `whole`.
bool key_list_contained(const KeyList& part, const KeyList& whole);

/// Whether both lists hold the same keys, in any order.
bool key_lists_equal(const KeyList& a, const KeyList& b);

}  // namespace kadro::records
