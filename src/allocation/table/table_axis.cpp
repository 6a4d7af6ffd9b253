/*
 * Keeps the sorted-out list of one kind's keys and the window of it that the screen shows. `fill`
 * makes the list, and `first_` says where the window begins. Hiding leaves the list alone until
 * the next `fill`, while `show_only` empties it at once.
 */
#include "allocation/table/table_axis.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/text.h"

#include <algorithm>

namespace kadro::allocation {

int TableAxis::count() const {
    return std::min(room_, static_cast<int>(keys_.size()) - first_);
}

std::string_view TableAxis::key(int place) const {
    return place >= 1 && place <= count() ? keys_[first_ + place - 1] : std::string_view();
}

int TableAxis::place_of(std::string_view key) const {
    for (int place = 1; place <= count(); ++place)
        if (keys_[first_ + place - 1] == key)
            return place;
    return 0;
}

int TableAxis::index_of(std::string_view key) const {
    const auto found = std::find(keys_.begin(), keys_.end(), padded(key, key_width));
    return found != keys_.end() ? static_cast<int>(found - keys_.begin()) : -1;
}

void TableAxis::fill(const RecordTable& data) {
    // A copy, because the view points into the keys cleared next.
    const std::string first(key(1));
    keys_.clear();
    if (kind_ == ElementKind::teacher &&
        data.element_find(kind_, open_teacher) == records::no_record)
        keys_.push_back(padded(open_teacher, key_width));
    for (const int head : data.heads(kind_))
        if (!records::is_separator(data[head]))
            keys_.emplace_back(data[head].text(entity_head::key));
    std::erase_if(keys_, [this](const std::string& key) {
        return hidden_.contains(key) || (!only_.empty() && !only_.contains(key));
    });

    const int kept = index_of(first);
    // If the first element is gone, the window keeps its start or moves back to the last key: a
    // start of 12 with 10 keys left becomes 9.
    first_ = kept >= 0 ? kept : std::clamp(static_cast<int>(keys_.size()) - 1, 0, first_);
}

bool TableAxis::scroll(int elements) {
    const int wanted = std::max(first_ + elements, 0);
    // A step past the end is refused whole, not shortened; one past the beginning stops at 0.
    if (wanted == first_ || wanted >= static_cast<int>(keys_.size()))
        return false;
    first_ = wanted;
    return true;
}

int TableAxis::bring_into_view(std::string_view key) {
    const int index = index_of(key);
    if (index < 0)
        return 0;
    if (index < first_ || index >= first_ + room_)
        first_ = index;
    return index - first_ + 1;
}

void TableAxis::show_only(const records::KeyList& keys) {
    only_ = keys;
    hidden_.clear();
    keys_.clear();
    first_ = 0;
}

}  // namespace kadro::allocation
