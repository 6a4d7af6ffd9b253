/*
 * Finds what else in the data depends on an element, names it for the question before a deletion,
 * and clears it afterwards. The naming side starts from the element's head and gathers requests,
 * supervisions, qualifications, grid lines and naming fields into lines of text. The removing side
 * gets only kind and key, because the element may be gone by then. Both share the same search for
 * fields and the same test for subject matches, so a change to these alters the question and the
 * deletion together.
 */
#include "records/entry/deletion_followers.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "records/dictionary/master_data.h"
#include "records/entry/messages.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/element_requests.h"
#include "records/table/key_references.h"
#include "records/validation/clean_up.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::records {
namespace {

constexpr std::size_t most_named_lessons = 6;
constexpr int line_width = 72;

namespace qualification = teacher_qualification;
namespace duty = supervision_line;

// Covers the slot from the subject's column over its full width, so that blanking it also removes
// what is stored beside the subject. This relies on the subject being the first part of the slot.
constexpr Field whole_qualification(int slot) {
    return {.column = qualification::subject(slot).column, .width = qualification::slot_width};
}

bool names_subject(const DataRecord& record, int slot, std::string_view subject) {
    // The type is tested first, because the slot's columns mean something else in other records.
    return record.is(qualification::code) &&
           keys_equal(record.text(qualification::subject(slot)), subject);
}

/// A qualification or a room's zone may name a group of subjects or of zones by the key of one of
/// them. While another element is of that group, the key still covers something and stays.
bool is_group_of_another(const RecordTable& data, ElementKind kind, std::string_view key,
                         int except) {
    if (kind != ElementKind::subject && kind != ElementKind::zone)
        return false;
    // The braces make a two-character code of the kind's letter and '1', for example "F1" from
    // 'F'. The group is read at the place defined for subjects in the records of zones as well, so
    // both must keep it in the same columns.
    const std::string code{letter_of(kind), '1'};
    return std::ranges::any_of(data.heads(kind), [&](int other) {
        return other != except &&
               keys_equal(data.entity_record(other, code).text(subject_data::subject_group), key);
    });
}

/// Whether the record is a teacher's qualification or a curriculum grid line for the subject.
bool is_for_subject(const DataRecord& record, std::string_view subject) {
    if (record.is(curriculum_line::code))
        return keys_equal(record.text(curriculum_line::subject), subject);
    // Other record types need no test of their own: names_subject refuses them in each slot, and
    // the answer is false.
    for (int slot = 0; slot < qualification::slot_count; ++slot)
        if (names_subject(record, slot, subject))
            return true;
    return false;
}

/// The teachers or the curriculum grids that hold a qualification or a line for the subject that
/// goes with it.
std::vector<std::string> holders_of_subject(const RecordTable& data, ElementKind kind, int head) {
    const std::string_view subject = data[head].text(entity_head::key);
    std::vector<std::string> holders;
    // While another subject uses the key as its group, the removal keeps these records, so the
    // question must not list them.
    if (is_group_of_another(data, ElementKind::subject, subject, head))
        return holders;
    for (const int holder : data.heads(kind)) {
        // The search begins behind the head and ends at the first hit, so a holder with several
        // matching records is named once.
        for (int at = holder + 1, end = data.entity_end(holder); at < end; ++at) {
            if (is_for_subject(data[at], subject)) {
                holders.emplace_back(trimmed(data[holder].text(entity_head::key)));
                break;
            }
        }
    }
    return holders;
}

/// The subjects that the teacher may teach, as his qualification records hold them.
std::vector<std::string> own_qualifications(const RecordTable& data, int teacher) {
    std::vector<std::string> subjects;
    for (int at = teacher + 1, end = data.entity_end(teacher); at < end; ++at)
        for (int slot = 0; slot < qualification::slot_count && data[at].is(qualification::code);
             ++slot)
            if (!data[at].is_blank(qualification::subject(slot)))
                subjects.emplace_back(trimmed(data[at].text(qualification::subject(slot))));
    return subjects;
}

int requests_count(const Workspace& workspace, int head) {
    const ElementKind kind{workspace.data()[head].letter()};
    int count = time_requests_count(time_requests_load(workspace, head), kind);
    // A teacher has a second set of requests for the breaks, which is added to the same total.
    if (kind == ElementKind::teacher)
        count +=
            time_requests_count(time_requests_load(workspace, head, RequestLines::breaks), kind);
    return count;
}

/// A field outside the element that names it and goes blank with it.
struct Naming {
    const KeyReference* reference;
    int position;
};

/// In file order. The element's own records are left out: they go with it. Before the deletion
/// and after it the same fields are found, so that the question names what goes blank.
std::vector<Naming> namings_cleared(const RecordTable& data, ElementKind kind,
                                    std::string_view key) {
    std::vector<Naming> namings;
    const int own = data.element_find(kind, key);
    // The element itself is left out, or one whose group is its own key would keep its names
    // before the deletion and lose them after it.
    if (key_blank_test(key) || is_group_of_another(data, kind, key, own))
        return namings;
    // After the deletion the element is not found. Start and end are then both no_record, the
    // range is empty and no record is skipped.
    const int own_end = own == no_record ? no_record : data.entity_end(own);
    for (int at = 0; at < data.count(); ++at) {
        if (at >= own && at < own_end)
            continue;
        // One record can hold several fields that name the element, and each gives an entry of its
        // own. References with another deletion rule than cleared are passed over.
        for (const KeyReference& reference : key_references) {
            if (reference.kind == kind && reference.on_deletion == OnDeletion::cleared &&
                data[at].is(reference.code) && key_matches(key, data[at].text(reference.field)))
                namings.push_back({&reference, at});
        }
    }
    return namings;
}

/// The label of the field in the lists of the entity that holds it; none for a placement, which no
/// list shows.
std::optional<int> reference_label(const KeyReference& reference) {
    // The first character of the record code is taken as the letter of a kind. A letter without a
    // field map, such as that of a placement, yields no label.
    const std::optional<FieldMap> map = master_field_map(reference.code.front());
    if (!map)
        return std::nullopt;
    const auto field = std::ranges::find_if(map->fields, [&](const FieldDescriptor& field) {
        // Record code and column together identify the field; its width is not compared.
        return field.record == reference.code && field.place.column == reference.field.column;
    });
    return field == map->fields.end() ? std::nullopt : std::optional(field->label);
}

/// The line before the elements or lessons whose field goes blank.
std::string naming_heading(Console& console, const KeyReference& reference) {
    const std::optional<int> label = reference_label(reference);
    if (!label)
        return console.message_line(entry_msg::placement_rooms_go);
    const bool of_lessons = reference.code.front() == letter_of(ElementKind::lesson);
    return console.message_line(of_lessons ? entry_msg::field_of_lessons_goes
                                           : entry_msg::field_of_elements_goes,
                                {.text_e = console.message_text_copy(*label)});
}

/// For each field that goes blank, the elements or lessons that hold it, each named once.
std::vector<std::string> cleared_fields_name(Console& console, const RecordTable& data,
                                             ElementKind kind, std::string_view key) {
    // A vector of pairs keeps the headings in the order in which they are first met. Fields are
    // grouped by the finished heading, so two references with the same label share one list.
    std::vector<std::pair<std::string, std::vector<std::string>>> fields;
    for (const auto& [reference, position] : namings_cleared(data, kind, key)) {
        std::string heading = naming_heading(console, *reference);
        auto field = std::ranges::find(fields, heading, &decltype(fields)::value_type::first);
        // Inserting may move the whole vector, so the iterator is replaced by the one that insert
        // returns before it is used below.
        if (field == fields.end())
            field = fields.insert(field, {std::move(heading), {}});
        // The naming record may lie deep inside its entity, so the head is looked up first. Its
        // kind then decides where the key is read.
        const int owner = data.entity_head(position);
        std::string owner_key(
            trimmed(data[owner].text(data.key_field(ElementKind{data[owner].letter()}))));
        // An entity that holds the key in several records would otherwise be listed repeatedly.
        if (std::ranges::count(field->second, owner_key) == 0)
            field->second.push_back(std::move(owner_key));
    }
    std::vector<std::string> lines;
    for (const auto& [heading, owners] : fields)
        for (std::string& line : items_lines(heading, owners))
            lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::vector<std::string> supervisions_named(const Workspace& workspace, ElementKind kind,
                                            std::string_view key) {
    const RecordTable& data = workspace.data();
    std::vector<std::string> duties;
    for (const int zone : data.heads(ElementKind::zone)) {
        const std::string_view zone_key = data[zone].text(entity_head::key);
        // Only a zone restricts the outer loop and only a teacher restricts the slots. Any other
        // kind passes both tests and gets all filled slots of all zones.
        if (kind == ElementKind::zone && !keys_equal(zone_key, key))
            continue;
        for (int at = zone + 1, end = data.entity_end(zone); at < end; ++at) {
            const DataRecord& record = data[at];
            // The type is part of the loop condition, so a record that holds no duties is left
            // before a slot is read.
            for (int slot = 0; slot < duty::slot_count && record.is(duty::code); ++slot) {
                const std::string_view teacher = record.text(duty::teacher(slot));
                if (key_blank_test(teacher) ||
                    (kind == ElementKind::teacher && !keys_equal(teacher, key)))
                    continue;
                duties.push_back(supervision_name(workspace, teacher,
                                                  record.number(duty::day(slot)),
                                                  record.number(duty::period(slot)), zone_key));
            }
        }
    }
    return duties;
}

// The heading is the first line even when there are no items, so callers that want silence must
// test for an empty list themselves.
std::vector<std::string> items_lines(std::string heading, const std::vector<std::string>& items) {
    std::vector<std::string> lines{std::move(heading)};
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Reached only when there are more items than may be named: the last line gets the dots
        // and the rest is dropped.
        if (index == most_named) {
            lines.back() += " ...";
            break;
        }
        const std::string item = index == 0 ? " " + items[index] : ", " + items[index];
        // A line may be exactly 72 long. At 70, the item ", Abc" would make 75, so "  Abc" starts
        // a new line, indented and without the comma. A long heading can push even the first item
        // down.
        if (length_of(lines.back()) + length_of(item) > line_width)
            lines.push_back("  " + items[index]);
        else
            lines.back() += item;
    }
    return lines;
}

// Gives for example "T1 Mo-3/Z1". The stored period goes through the settings, as the number shown
// to the user may differ from it.
std::string supervision_name(const Workspace& workspace, std::string_view teacher, int day,
                             int period, std::string_view zone) {
    return std::string(trimmed(teacher)) + ' ' + weekday_abbreviation(workspace.console(), day) +
           '-' + std::to_string(workspace.settings().period_shown(period)) + '/' +
           std::string(trimmed(zone));
}

// Must run before the deletion, because it reads the key and the element's own records through the
// head. An empty result means that nothing else goes with the element.
std::vector<std::string> deletion_followers_name(const Workspace& workspace, int head) {
    const RecordTable& data = workspace.data();
    Console& console = workspace.console();
    const ElementKind kind{data[head].letter()};
    const std::string_view key = data[head].text(data.key_field(kind));
    std::vector<std::string> lines;
    const auto add = [&](int message, const std::vector<std::string>& items) {
        // Without this test a heading would appear with nothing behind it.
        if (items.empty())
            return;
        for (std::string& line : items_lines(console.message_line(message), items))
            lines.push_back(std::move(line));
    };

    if (const int requests = requests_count(workspace, head); requests > 0)
        lines.push_back(console.message_line(kind == ElementKind::zone ? entry_msg::zone_breaks_go
                                                                       : entry_msg::requests_go,
                                             {.numbers = {requests}}));
    if (kind == ElementKind::teacher || kind == ElementKind::zone)
        add(entry_msg::supervisions_go, supervisions_named(workspace, kind, key));
    if (kind == ElementKind::teacher)
        add(entry_msg::own_qualifications_go, own_qualifications(data, head));
    // Subjects are the one kind whose key is searched for in qualifications and grid lines,
    // matching the last part of the removal.
    if (kind == ElementKind::subject) {
        add(entry_msg::qualifications_go, holders_of_subject(data, ElementKind::teacher, head));
        add(entry_msg::grid_lines_go, holders_of_subject(data, ElementKind::curriculum, head));
    }
    for (std::string& line : cleared_fields_name(console, data, kind, key))
        lines.push_back(std::move(line));
    // The introduction is put in front last, when it is known whether any line follows it.
    if (!lines.empty())
        lines.insert(lines.begin(), console.message_line(entry_msg::going_with_it));
    return lines;
}

void deletion_followers_remove(RecordTable& data, ElementKind kind, std::string_view key) {
    // Blank keys stop here, since a blank key could match unfilled fields throughout the data.
    if (key_blank_test(key))
        return;
    if (kind == ElementKind::teacher)
        supervision_assignments_clear(data, key);
    // The list is complete before the first field is blanked, so the writing cannot influence the
    // search. Only fields change here, which keeps the positions valid.
    for (const auto& [reference, position] : namings_cleared(data, kind, key))
        data.field_write(position, reference->field, "");
    // With no_record nobody is left out of the group test. The subject itself must already be gone
    // from the table, or it would count as another member if its group is its own key.
    if (kind != ElementKind::subject || is_group_of_another(data, kind, key, no_record))
        return;
    // A grid line is about its one subject and goes whole; a qualification record keeps the
    // other subjects it names.
    for (int at = data.count() - 1; at >= 0; --at) {
        if (!is_for_subject(data[at], key))
            continue;
        for (int slot = 0; slot < qualification::slot_count; ++slot)
            if (names_subject(data[at], slot, key))
                data.field_write(at, whole_qualification(slot), "");
        // A qualification record with subjects A and B loses only A's slot when A is deleted. It
        // goes as a whole once its body is blank, so no empty record stays behind.
        if (data[at].is(curriculum_line::code) || data[at].is_blank(DataRecord::body))
            data.records_delete(at);
    }
}

std::string related_lessons_name(Console& console, const RecordTable& data, ElementKind kind,
                                 std::string_view key) {
    // A kind that has no field in the lesson lines gives an empty text, not a message with a count
    // of 0.
    const std::optional<Field> field = lesson_line_field(kind);
    if (!field)
        return {};
    std::vector<std::string> numbers;
    for (const int lesson : data.heads(ElementKind::lesson)) {
        for (const int line : lesson_lines(data, lesson)) {
            // A room counts as used by a lesson also when it is only the home room of a line.
            if (keys_equal(data[line].text(*field), key) ||
                (kind == ElementKind::room &&
                 keys_equal(data[line].text(lesson_line::home_room), key))) {
                numbers.emplace_back(trimmed(data[lesson].text(lesson_head::number)));
                // One matching line is enough; going on would repeat the lesson's number and raise
                // the count.
                break;
            }
        }
    }
    std::string text;
    for (std::size_t index = 0; index < numbers.size() && index < most_named_lessons; ++index)
        text += (index == 0 ? "" : ", ") + numbers[index];
    // All numbers are collected although six are written out, because the message also gives the
    // total. Eight lessons show six numbers, then the dots, and the count 8.
    if (numbers.size() > most_named_lessons)
        text += ", ...";
    return console.message_line(entry_msg::related_lessons,
                                {.text = text, .numbers = {static_cast<int>(numbers.size())}});
}

}  // namespace kadro::records
