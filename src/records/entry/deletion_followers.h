// What goes with an element when it is deleted: named in the question before, and taken away with
// it, so that nothing is left behind that names an element no longer there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data_format/entity.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// So that a question or a notice stays readable however many things go.
inline constexpr std::size_t most_named = 12;

class RecordTable;
class Workspace;

/// Lines for the question before the entity with this head is deleted: its time requests, the
/// supervisions of a teacher or of a zone, a teacher's own qualifications, the teachers'
/// qualifications for a subject, and the fields of other entities that name it, such as a room's
/// alternative room, each with the elements or lessons that hold it. Empty when only the entity
/// itself goes.
std::vector<std::string> deletion_followers_name(const Workspace& workspace, int head);

/// Once the element is gone: the supervisions of a teacher and the qualifications for a subject
/// leave the other entities, and the fields that named it are blanked. What lay inside the entity
/// went with it. The lines of lessons are not touched: the lessons are seen to before.
void deletion_followers_remove(RecordTable& data, ElementKind kind, std::string_view key);

/// The first lessons whose lines name the element, and how many there are.
std::string related_lessons_name(Console& console, const RecordTable& data, ElementKind kind,
                                 std::string_view key);

/// Every supervision of the zone, or of the teacher in all zones, each as `supervision_name`.
std::vector<std::string> supervisions_named(const Workspace& workspace, ElementKind kind,
                                            std::string_view key);

/// A teacher's supervision of one break, as the lists of supervisions show it: "RUI SG-5/PATIO".
std::string supervision_name(const Workspace& workspace, std::string_view teacher, int day,
                             int period, std::string_view zone);

/// Lines that begin with the heading and name the items, as many to a line as fit.
std::vector<std::string> items_lines(std::string heading, const std::vector<std::string>& items);

}  // namespace kadro::records
