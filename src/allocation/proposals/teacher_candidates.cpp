/*
 * Ranks the teachers who could take a lesson line and works out how many periods of classes and
 * subjects still lack a teacher. The constructor enters the qualified teachers and, when these are
 * too few to choose from, the others as well; others_add can also be called later. Both go through
 * teacher_candidate_insert, which computes load, obligation and partner mark and keeps the list
 * sorted at each step. The table and the loads are held by reference and must outlive the object.
 */
#include "allocation/proposals/teacher_candidates.h"

#include "allocation/lessons/lesson_lines.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>
#include <utility>

namespace kadro::allocation {
namespace {

using records::KeyList;

/// The teachers of the other lines of a line's lesson.
KeyList partners_of(const RecordTable& data, int line) {
    KeyList partners;
    for (const int other : records::lesson_lines(data, line))
        if (const std::string_view teacher = data[other].text(lesson_line::teacher);
            other != line && !line_key_blank(ElementKind::teacher, teacher))
            partners.key_list_add(teacher);
    return partners;
}

/// A class counts a lesson once; a subject counts each of its lines that has no teacher.
int open_periods(const RecordTable& data, ElementKind kind, std::string_view key) {
    int periods = 0;
    // Holds the lesson counted last. The exchange below stores the current lesson and skips it if
    // it was already there, so lines of one lesson are recognised as such when they follow each
    // other directly.
    int counted = records::no_record;
    for (const int open_line : open_lines(data, kind, key)) {
        const int lesson = data.entity_head(open_line);
        if (std::exchange(counted, lesson) == lesson)
            continue;
        const std::vector<int> lines = records::lesson_lines(data, lesson);
        const auto lacks_teacher = [&](int line) {
            return records::keys_equal(data[line].text(lesson_line::subject), key) &&
                   (is_open(data[line]) || data[line].is_blank(lesson_line::teacher));
        };
        // A lesson of 4 periods with two lines of the subject lacking a teacher gives the subject
        // 8 open periods, but a class 4.
        const auto times = kind == ElementKind::subject
                               ? std::count_if(lines.begin(), lines.end(), lacks_teacher)
                               : 1;
        periods += static_cast<int>(times) * lesson_periods(data, lesson);
    }
    return periods;
}

}  // namespace

TeacherCandidates::TeacherCandidates(const RecordTable& data, const TeachingLoads& loads, int line,
                                     int subject)
    : data_(data), loads_(loads), line_(line), partners_(partners_of(data, line)) {
    // The grade comes from the first class of the line; further classes do not influence who
    // counts as qualified.
    for (const int teacher :
         qualified_teachers(data, subject, class_grade(data, line_first_class(data, line))))
        teacher_candidate_insert(teacher, true);
    if (list_.size() <= 1)
        others_add();
}

// Teachers already listed are left out by the position of their head, so a second call adds nobody
// twice. Separator entries among the heads are no teachers and are skipped.
void TeacherCandidates::others_add() {
    for (const int teacher : data_.heads(ElementKind::teacher)) {
        const auto is_he = [teacher](const TeacherCandidate& listed) {
            return listed.teacher == teacher;
        };
        if (!records::is_separator(data_[teacher]) &&
            std::none_of(list_.begin(), list_.end(), is_he))
            teacher_candidate_insert(teacher, false);
    }
}

// The weighted sum is divided by ten to reach hundredths, and the remainder is dropped: 18755
// becomes 1875.
void TeacherCandidates::teacher_candidate_insert(int teacher, bool qualified) {
    const TeacherCandidate candidate{
        .teacher = teacher,
        .load = loads_.load_sum_compute(ElementKind::teacher, data_[teacher].text(entity_head::key))
                    .weighted /
                10,
        .obligation = loads_.teacher_obligation_get(teacher).owed,
        .qualified = qualified,
        .partners = teacher_partner_marks(teacher)};
    // Pairs compare their first part first, and false sorts before true, so a qualified teacher
    // precedes an unqualified one whatever their loads. Within each group the smaller surplus
    // leads: 1800 of 2000 gives -200 and stands before 2100 of 2000 with 100.
    const auto rank = [](const TeacherCandidate& one) {
        return std::pair(!one.qualified, one.load - one.obligation);
    };
    // The first entry with a greater rank marks the place, so equal ranks keep the order of
    // insertion. Unqualified teachers land behind the qualified ones, whose indexes therefore stay
    // valid when others_add runs under an open list.
    const auto place =
        std::find_if(list_.begin(), list_.end(), [&](const TeacherCandidate& listed) {
            return rank(candidate) < rank(listed);
        });
    list_.insert(place, candidate);
}

// Looks through the teacher's other lines for lessons shared with colleagues. The first match
// settles the mark, while the rest are merely counted.
TeacherCandidate::Partners TeacherCandidates::teacher_partner_marks(int teacher) const {
    if (partners_.empty())
        return TeacherCandidate::Partners::unremarkable;
    int other_couplings = 0;
    for (const int line :
         element_lines(data_, ElementKind::teacher, data_[teacher].text(entity_head::key))) {
        if (line == line_ || records::lesson_line_count(data_, line, ElementKind::teacher) < 2)
            continue;
        // It is enough that one group contains the other: for partners A and B, a lesson with A
        // alone matches, but one with A and C does not and counts as another coupling. An empty
        // group is no match, though it is counted too.
        const KeyList theirs = partners_of(data_, line);
        if (!theirs.empty() &&
            (key_list_contained(theirs, partners_) || key_list_contained(partners_, theirs)))
            return TeacherCandidate::Partners::same;
        ++other_couplings;
    }
    // Two such couplings still pass as unremarkable; the third changes the mark.
    return other_couplings > 2 ? TeacherCandidate::Partners::many_others
                               : TeacherCandidate::Partners::unremarkable;
}

std::vector<FreeElementEntry> free_elements_collect(const RecordTable& data,
                                                    const TeachingLoads& loads, ElementKind kind) {
    std::vector<FreeElementEntry> entries;
    for (const int head : data.heads(kind)) {
        FreeElementEntry entry{.key = std::string(data[head].text(entity_head::key))};
        entry.open = 100 * open_periods(data, kind, entry.key);
        // Besides dropping elements with nothing open, this protects the division by `entry.open`
        // below.
        if (entry.open <= 0)
            continue;
        if (kind == ElementKind::subject) {
            entry.free = loads.subject_free_hours_get(head);
            // With 400 open and 1000 free, 150 percent remain to spare; with 300 free the result
            // is -25, and the subject moves towards the top.
            entry.spare_percentage = static_cast<int>((entry.free - entry.open) * 100 / entry.open);
        }
        entries.push_back(entry);
    }
    // Classes keep a spare percentage of 0, so for them the second part decides, negated to bring
    // the largest open amount first. Full ties stay in table order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FreeElementEntry& left, const FreeElementEntry& right) {
                         return std::pair(left.spare_percentage, -left.open) <
                                std::pair(right.spare_percentage, -right.open);
                     });
    return entries;
}

}  // namespace kadro::allocation
