// What a teacher may teach: subjects or subject groups, each from one grade to another.
#pragma once

#include "records/table/record_table.h"

#include <string>

namespace kadro::allocation {

/// One of the two slots of an L3 record, each part as it is stored.
struct Qualification {
    std::string subject = "     ";  ///< May hold '*' and '?'.
    std::string lowest_grade = "  ";
    std::string highest_grade = "  ";
    std::string level = "     ";  ///< Only printed.

    bool empty() const;
    /// Grade 0 and blank bounds pass.
    bool covers_grade(int grade) const;
    bool operator==(const Qualification&) const = default;
};

/// Of the teacher at a position, without the empty slots.
std::vector<Qualification> qualifications_read(const records::RecordTable& data, int teacher);

/// In the place of those the teacher had. False when the data file is full.
bool qualifications_write(records::RecordTable& data, int teacher,
                          std::vector<Qualification> qualifications);

bool qualification_slot_match(std::string_view key, const Qualification& slot, int grade);

/// Whether a slot of the teacher at a position covers the subject or its group at a grade (0: any).
bool has_qualification(const records::RecordTable& data, int teacher, std::string_view subject,
                       int grade);

/// Whether the teacher may teach the subject in the class. What does not exist is not objected to.
bool qualification_check(const records::RecordTable& data, std::string_view teacher,
                         std::string_view subject, std::string_view school_class);

/// The subject group of a subject; blank when it has none.
std::string_view subject_group(const records::RecordTable& data, std::string_view subject);

}  // namespace kadro::allocation
