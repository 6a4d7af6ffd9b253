/*
 * Reads, writes and tests the subjects and grades a teacher is qualified for. Reading unpacks the
 * slots of the teacher's records into a flat list without gaps, and writing packs such a list back
 * into records. The checks build on reading: qualification_check first lets through the cases in
 * which the question does not arise, then has_qualification compares the slots with the subject
 * and its group.
 */
#include "allocation/qualifications/qualification.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/fields/number_text.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace columns = teacher_qualification;

// False for a subject that does not exist, for one with the ignore option, and for one whose group
// starts with '*'; qualification_check then accepts any teacher.
bool needs_qualification(const RecordTable& data, std::string_view subject) {
    const DataRecord& rules =
        element_record(data, ElementKind::subject, subject, subject_data::code);
    return data.element_find(ElementKind::subject, subject) != records::no_record &&
           rules.text(subject_data::options).find(option_letter::ignore) ==
               std::string_view::npos &&
           rules.character(subject_data::subject_group) != '*';
}

}  // namespace

// The level is left out on purpose of the test: a slot with nothing but a level counts as empty
// and is lost on reading and writing.
bool Qualification::empty() const {
    return is_blank(subject + lowest_grade + highest_grade);
}

bool Qualification::covers_grade(int grade) const {
    // A highest grade of 0 means no upper bound. With bounds 5 and 7, grade 6 passes and grade 8
    // fails; with 5 and a blank, 8 passes as well.
    const int highest = decimal_parse(highest_grade);
    return grade == 0 ||
           (grade >= decimal_parse(lowest_grade) && (highest == 0 || grade <= highest));
}

std::vector<Qualification> qualifications_read(const RecordTable& data, int teacher) {
    std::vector<Qualification> qualifications;
    for (const DataRecord& record : data.entity(teacher)) {
        for (int slot = 0; slot < columns::slot_count && record.is(columns::code); ++slot) {
            const auto text = [&](Field field) { return std::string(record.text(field)); };
            qualifications.push_back(
                {text(columns::subject(slot)), text(columns::lowest_grade(slot)),
                 text(columns::highest_grade(slot)), text(columns::level(slot))});
        }
    }
    std::erase_if(qualifications, [](const Qualification& slot) { return slot.empty(); });
    return qualifications;
}

// The list is taken by value, so dropping the empty slots does not change the caller's copy.
bool qualifications_write(RecordTable& data, int teacher,
                          std::vector<Qualification> qualifications) {
    std::erase_if(qualifications, [](const Qualification& slot) { return slot.empty(); });
    std::vector<DataRecord> written;
    for (std::size_t index = 0; index < qualifications.size(); ++index) {
        const Qualification& qualification = qualifications[index];
        // With two slots to a record, three qualifications make two records: indexes 0 and 1 fill
        // the first, and index 2 opens the second, whose other slot is not set.
        const int slot = static_cast<int>(index % columns::slot_count);
        if (slot == 0)
            written.emplace_back(columns::code);
        written.back()
            .set(columns::subject(slot), qualification.subject)
            .set(columns::lowest_grade(slot), qualification.lowest_grade)
            .set(columns::highest_grade(slot), qualification.highest_grade)
            .set(columns::level(slot), qualification.level);
    }

    std::vector<DataRecord> entity = data.entity_read(teacher);
    const auto is_qualification = [](const DataRecord& record) { return record.is(columns::code); };
    const auto first = std::find_if(entity.begin(), entity.end(), is_qualification);
    // The place is worked out before the old records are removed. It stays valid, because what is
    // removed lies at or after the first of them. Without old records the new ones go behind the
    // first two records of the entity, or at its end if it is shorter.
    const std::ptrdiff_t place = first != entity.end()
                                     ? first - entity.begin()
                                     : std::min<std::ptrdiff_t>(2, std::ssize(entity));
    std::erase_if(entity, is_qualification);
    entity.insert(entity.begin() + place, written.begin(), written.end());
    return data.entity_write(teacher, entity);
}

// The slot's text is the pattern and the key is the text compared with it. The key is padded
// because the stored pattern keeps its trailing blanks.
bool qualification_slot_match(std::string_view key, const Qualification& slot, int grade) {
    return records::wildcard_compare(slot.subject, padded(key, key_width)) == 0 &&
           slot.covers_grade(grade);
}

std::string_view subject_group(const RecordTable& data, std::string_view subject) {
    return element_record(data, ElementKind::subject, subject, subject_data::code)
        .text(subject_data::subject_group);
}

bool qualification_check(const RecordTable& data, std::string_view teacher,
                         std::string_view subject, std::string_view school_class) {
    const int head = data.element_find(ElementKind::teacher, teacher);
    // The order matters: has_qualification reads the entity at `head`, so an unknown teacher has
    // to be let through before it is reached.
    return teacher_key_open(teacher) || head == records::no_record ||
           !needs_qualification(data, subject) ||
           has_qualification(data, head, subject, class_grade(data, school_class));
}

bool has_qualification(const RecordTable& data, int teacher, std::string_view subject, int grade) {
    const std::string_view group = subject_group(data, subject);
    const std::vector<Qualification> slots = qualifications_read(data, teacher);
    return std::any_of(slots.begin(), slots.end(), [&](const Qualification& slot) {
        // A blank group is not compared: a slot with grades but no subject is not empty, and its
        // blank pattern would match the group of any subject that has none.
        return qualification_slot_match(subject, slot, grade) ||
               (!is_blank(group) && qualification_slot_match(group, slot, grade));
    });
}

}  // namespace kadro::allocation
