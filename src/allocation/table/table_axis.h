// The rows or the columns of the lesson table: the elements of one kind, of which a few show.
#pragma once

#include "records/fields/key_list.h"
#include "records/table/record_table.h"

#include <set>

namespace kadro::allocation {

/// Places count from 1. The teachers begin with "?", who has the lessons that nobody has yet; he
/// exists only here, so no file ever holds him.
class TableAxis {
public:
    TableAxis(ElementKind kind, int room) : kind_(kind), room_(room) {}

    ElementKind kind() const { return kind_; }
    /// How many places the screen has, and how many of them hold an element.
    int room() const { return room_; }
    int count() const;
    /// Empty for a place without an element.
    std::string_view key(int place) const;
    /// 0 when the element is not on the screen.
    int place_of(std::string_view key) const;

    /// Takes the elements from the table anew, starting with the same one where it can.
    void fill(const records::RecordTable& data);
    /// By so many elements, as far as there are any. False when nothing moved.
    bool scroll(int elements);
    /// The element's place, at which it is put first if it is not on the screen; 0 when there is
    /// no such element or it is hidden.
    int bring_into_view(std::string_view key);

    // These take effect with the next `fill`.
    void hide(std::string_view key) { hidden_.emplace(key); }
    /// Hides all others; with no keys, shows all.
    void show_only(const records::KeyList& keys);

private:
    int index_of(std::string_view key) const;

    ElementKind kind_;
    int room_;
    std::vector<std::string> keys_;
    int first_ = 0;
    std::set<std::string> hidden_;
    records::KeyList only_;
};

}  // namespace kadro::allocation
