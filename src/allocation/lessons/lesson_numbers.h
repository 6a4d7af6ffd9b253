// The numbers that new lessons get.
#pragma once

#include "records/table/record_table.h"

#include <set>

namespace kadro::allocation {

/// Hands out the numbers after the highest in use, and from 9999 on the free ones below it.
class LessonNumbers {
public:
    explicit LessonNumbers(const records::RecordTable& data);

    /// The head with a new number, and all its periods still to be placed. Nothing when every
    /// number is taken.
    std::optional<DataRecord> head_renumbered(DataRecord head);

private:
    std::set<int> used_;
};

/// The head of the lesson with that number, however it is aligned; `no_record` when there is none.
int lesson_find(const records::RecordTable& data, std::string_view number);

}  // namespace kadro::allocation
