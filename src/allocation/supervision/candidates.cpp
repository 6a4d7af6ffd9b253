/*
 * Rates every teacher who is not ignored for one break of one zone, and judges whether a teacher
 * who already has a break may keep it. Timetables, requests and weights are read once at
 * construction; supervisions and points are read from the table at each question. From both comes
 * a candidate with plain facts, which candidate_score turns into a number without looking at the
 * table. The list, the automatic pick and the check of an assigned teacher all rest on that one
 * score.
 */
#include "allocation/supervision/candidates.h"

#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/requests/element_requests.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::forbidden_weight;
using records::no_record;
using records::RecordTable;

constexpr int base_score = 100;
// Starting from 100, a teacher may lose up to 55 and still be picked; with 44 the break stays
// open.
constexpr int least_picked_score = 45;

struct Rule {
    bool applies;
    int weight;
};

}  // namespace

// Starts at 100 and applies the rules in a fixed order. With 10 for a lesson next to the break, 5
// for one in the zone, a penalty of 20 for a double lesson and 4 points used within the maximum,
// the score is 100 + 10 + 5 - 20 - 4 = 91 before the request counts.
int candidate_score(const SupervisionCandidate& candidate, const SupervisionWeights& weights,
                    int break_points) {
    constexpr int excluded = SupervisionCandidate::excluded;
    const auto excluding = [](int weight) { return weight == SupervisionWeights::excluding; };
    const SupervisionCandidate::Side& before = candidate.before;
    const SupervisionCandidate::Side& after = candidate.after;
    int score = base_score;
    const auto still_open = [&] { return score > excluded; };

    if (before.has_lesson || after.has_lesson)
        score += weights.next_to_lesson;
    else if (excluding(weights.next_to_lesson))
        score = excluded;
    if (candidate.is_elsewhere)
        score = excluded;
    if (still_open()) {
        if (before.in_zone || after.in_zone)
            score += weights.lesson_in_zone;
        else if (excluding(weights.lesson_in_zone))
            score = excluded;
    }
    const Rule penalties[] = {{candidate.inside_double, weights.inside_double},
                              {!candidate.has_later_lesson, weights.after_last_lesson},
                              {before.forbidden || after.forbidden, weights.next_to_forbidden},
                              {candidate.supervises_next_to_it, weights.consecutive_breaks}};
    // The test is repeated for each penalty. Without it a later one would push an excluded teacher
    // below the mark and mix him with the overloaded ones.
    for (const Rule& penalty : penalties)
        if (still_open() && penalty.applies)
            score = excluding(penalty.weight) ? excluded : score - penalty.weight;
    // Points far past the maximum bring the score down to the mark like a rule that excludes.
    if (still_open()) {
        // With 9 points, 3 more for this break, a maximum of 10 and a weight of 5, the excess
        // costs 2 * 5 and the sum another 12, so 22 in all. The sum is taken off within the
        // maximum too, which favours teachers who have fewer points.
        const int used = candidate.points + break_points;
        if (used > candidate.most_points)
            score = excluding(weights.per_excess_point)
                        ? excluded
                        : score - (used - candidate.most_points) * weights.per_excess_point;
        // One excluded here falls below the mark, so that the list shows the worst overloads last.
        score -= used;
    }
    // Once excluded, a teacher's wish for the break does not lift him back.
    if (still_open())
        score = candidate.request == forbidden_weight
                    ? excluded
                    : score + candidate.request * weights.per_request_step;
    // Comes last and without a test, so it also replaces the lower score of an overloaded teacher.
    if (candidate.supervises_this_break)
        score = excluded;
    return score;
}

// A later change to timetables, requests or weights needs a new rating. The workspace is held by
// reference and must outlive this object.
SupervisionRating::SupervisionRating(records::Workspace& workspace)
    : workspace_(workspace), weights_(supervision_weights_load(workspace.data())) {
    // Has to run before the loop, which reads the excluded flag.
    workspace.record_flags_rebuild();
    const RecordTable& data = workspace.data();
    for (const int head : data.heads(ElementKind::teacher)) {
        const std::string key(data[head].text(teacher_head::key));
        if (records::is_separator(data[head]) || records::key_blank_test(key))
            continue;
        // Ignored teachers are stored as well, because assigned_teacher_accept searches all of
        // them; candidates_build leaves them out.
        teachers_.push_back(
            {.key = key,
             .is_ignored = has_flag(data[head], records::RecordFlag::excluded),
             .most_points = teacher_points_maximum(data, head),
             .lessons = element_grid_build(workspace, {ElementKind::teacher, key}),
             .requests = time_requests_load(workspace, head),
             .break_requests = time_requests_load(workspace, head, records::RequestLines::breaks)});
    }
}

// Done once per question and not per teacher, as it walks through the whole plan.
SupervisionRating::Break SupervisionRating::break_describe(int zone, WeekTime time) const {
    const RecordTable& data = workspace_.data();
    const std::string key(data[zone].text(zone_head::key));
    return {key, zone_rooms_find(data, key).location, time, supervisions_collect(data),
            teacher_points_recount(workspace_)};
}

// A break bears the number of the period after it. One on day 2 at period 4 lies between periods 3
// and 4, so the side before looks at period 3 and the side after at period 4.
void SupervisionRating::adjacent_lessons_mark(SupervisionCandidate& candidate,
                                              const Teacher& teacher, const Break& place) const {
    const RecordTable& data = workspace_.data();
    const auto [day, period] = place.time;
    for (const auto& [side, time] : {std::pair(&candidate.before, WeekTime{day, period - 1}),
                                     std::pair(&candidate.after, place.time)}) {
        side->forbidden = teacher.requests.weight(day, time.period) == forbidden_weight ||
                          teacher.requests.weight(day, DayPart::morning) == forbidden_weight ||
                          teacher.requests.weight(day, DayPart::whole_day) == forbidden_weight;
        for (const CellLesson& lesson : teacher.lessons.lessons(time)) {
            side->has_lesson = true;
            const int room =
                lesson.room.empty() ? no_record : data.element_find(ElementKind::room, lesson.room);
            // A lesson without a known room still counts as a lesson, but says nothing about zone
            // or place.
            if (room == no_record)
                continue;
            const char location =
                data.entity_record(room, room_data::code).character(room_data::travel_symbol);
            // One lesson in another place is enough, whatever the others in the cell say. A zone
            // of unknown location puts nobody elsewhere.
            candidate.is_elsewhere |=
                place.location != unknown_location && location != place.location;
            side->in_zone |= room_zone_match(data, room, place.zone);
        }
    }
    for (const CellLesson& first : teacher.lessons.lessons({day, period - 1}))
        for (const CellLesson& second : teacher.lessons.lessons(place.time))
            candidate.inside_double |= first.lesson == second.lesson;
    // The search starts at the period after the break, so a lesson right behind it counts. The
    // cell found may belong to a later day, hence the test of the day.
    const auto later = teacher.lessons.cells().lower_bound(place.time);
    candidate.has_later_lesson = later != teacher.lessons.cells().end() && later->first.day == day;
}

SupervisionCandidate SupervisionRating::candidate_entry_fill(const Teacher& teacher,
                                                             const Break& place) const {
    SupervisionCandidate candidate{
        .teacher = teacher.key,
        .request = teacher.break_requests.weight(place.time.day, place.time.period),
        .points = place.points.contains(teacher.key) ? place.points.at(teacher.key) : 0,
        .most_points = teacher.most_points};
    adjacent_lessons_mark(candidate, teacher, place);
    for (const Supervision& supervision : place.supervisions) {
        if (supervision.time.day != place.time.day || supervision.teacher != teacher.key)
            continue;
        // The zone is not compared. For a break at period 4, a supervision at 3 or 5 is next to it
        // and one at 4 is at the same time.
        const int distance = std::abs(supervision.time.period - place.time.period);
        candidate.supervises_this_break |= distance == 0;
        candidate.supervises_next_to_it |= distance == 1;
    }
    return candidate;
}

std::vector<SupervisionCandidate> SupervisionRating::candidates_build(int zone, WeekTime time,
                                                                      int break_points) const {
    const Break place = break_describe(zone, time);
    std::vector<SupervisionCandidate> candidates;
    for (const Teacher& teacher : teachers_) {
        if (teacher.is_ignored)
            continue;
        // The reference is used only until the next emplace_back, which may move the elements.
        SupervisionCandidate& candidate =
            candidates.emplace_back(candidate_entry_fill(teacher, place));
        candidate.score = candidate_score(candidate, weights_, break_points);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SupervisionCandidate& left, const SupervisionCandidate& right) {
                         return left.score > right.score;
                     });
    return candidates;
}

std::string SupervisionRating::best_candidate_pick(int zone, WeekTime time,
                                                   int break_points) const {
    const std::vector<SupervisionCandidate> candidates = candidates_build(zone, time, break_points);
    return !candidates.empty() && candidates.front().score >= least_picked_score
               ? candidates.front().teacher
               : "";
}

// A milder test than the pick: a teacher with a score of 20 would not be picked, yet may keep the
// break. A key that is not among the teachers is refused.
bool SupervisionRating::assigned_teacher_accept(int zone, WeekTime time,
                                                std::string_view key) const {
    const auto teacher = std::find_if(teachers_.begin(), teachers_.end(),
                                      [&](const Teacher& one) { return one.key == key; });
    if (teacher == teachers_.end())
        return false;
    SupervisionCandidate candidate = candidate_entry_fill(*teacher, break_describe(zone, time));
    // His own supervision would otherwise exclude him from the very break he has. The 0 passed
    // below has a like reason: his recounted points already include this break.
    candidate.supervises_this_break = false;
    return !SupervisionCandidate::excludes(candidate_score(candidate, weights_, 0));
}

}  // namespace kadro::allocation
