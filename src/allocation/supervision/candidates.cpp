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
constexpr int least_picked_score = 45;

struct Rule {
    bool applies;
    int weight;
};

}  // namespace

CandidateScore candidate_score(const SupervisionCandidate& candidate,
                               const SupervisionWeights& weights, int break_points) {
    constexpr CandidateScore excluded{.excluded = true};
    const auto excluding = [](int weight) { return weight == SupervisionWeights::excluding; };
    if (candidate.is_elsewhere || candidate.supervises_this_break)
        return excluded;

    // A lesson next to the break, and one in the zone, earn their weights; without them the weight
    // that excludes does so.
    int score = base_score;
    const Rule wanted[] = {
        {candidate.before.has_lesson || candidate.after.has_lesson, weights.next_to_lesson},
        {candidate.before.in_zone || candidate.after.in_zone, weights.lesson_in_zone}};
    for (const Rule& rule : wanted) {
        if (rule.applies)
            score += rule.weight;
        else if (excluding(rule.weight))
            return excluded;
    }
    const Rule penalties[] = {
        {candidate.inside_double, weights.inside_double},
        {!candidate.has_later_lesson, weights.after_last_lesson},
        {candidate.before.forbidden || candidate.after.forbidden, weights.next_to_forbidden},
        {candidate.supervises_next_to_it, weights.consecutive_breaks}};
    for (const Rule& penalty : penalties) {
        if (!penalty.applies)
            continue;
        if (excluding(penalty.weight))
            return excluded;
        score -= penalty.weight;
    }

    const int used = candidate.points + break_points;
    const int excess = std::max(used - candidate.most_points, 0);
    if (excess > 0 && excluding(weights.per_excess_point))
        return {.excluded = true, .value = -used};
    score -= excess * weights.per_excess_point + used;
    if (candidate.request == forbidden_weight)
        return excluded;
    return {.value = score + candidate.request * weights.per_request_step};
}

SupervisionRating::SupervisionRating(records::Workspace& workspace)
    : workspace_(workspace), weights_(supervision_weights_load(workspace.data())) {
    workspace.record_flags_rebuild();
    const RecordTable& data = workspace.data();
    for (const int head : data.heads(ElementKind::teacher)) {
        const std::string key(data[head].text(teacher_head::key));
        if (records::is_separator(data[head]) || records::key_blank_test(key))
            continue;
        teachers_.push_back(
            {.key = key,
             .is_ignored = has_flag(data[head], records::RecordFlag::excluded),
             .most_points = teacher_points_maximum(data, head),
             .lessons = element_grid_build(workspace, {ElementKind::teacher, key}),
             .requests = time_requests_load(workspace, head),
             .break_requests = time_requests_load(workspace, head, records::RequestLines::breaks)});
    }
}

SupervisionRating::Break SupervisionRating::break_describe(int zone, WeekTime time) const {
    const RecordTable& data = workspace_.data();
    const std::string key(data[zone].text(zone_head::key));
    return {key, zone_rooms_find(data, key).location, time, supervisions_collect(data),
            teacher_points_recount(workspace_)};
}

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
            if (room == no_record)
                continue;
            const char location =
                data.entity_record(room, room_data::code).character(room_data::travel_symbol);
            candidate.is_elsewhere |=
                place.location != unknown_location && location != place.location;
            side->in_zone |= room_zone_match(data, room, place.zone);
        }
    }
    for (const CellLesson& first : teacher.lessons.lessons({day, period - 1}))
        for (const CellLesson& second : teacher.lessons.lessons(place.time))
            candidate.inside_double |= first.lesson == second.lesson;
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
        SupervisionCandidate& candidate =
            candidates.emplace_back(candidate_entry_fill(teacher, place));
        candidate.score = candidate_score(candidate, weights_, break_points);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SupervisionCandidate& left, const SupervisionCandidate& right) {
                         return left.score.better_than(right.score);
                     });
    return candidates;
}

std::string SupervisionRating::best_candidate_pick(int zone, WeekTime time,
                                                   int break_points) const {
    const std::vector<SupervisionCandidate> candidates = candidates_build(zone, time, break_points);
    return !candidates.empty() && !candidates.front().score.excluded &&
                   candidates.front().score.value >= least_picked_score
               ? candidates.front().teacher
               : "";
}

bool SupervisionRating::assigned_teacher_accept(int zone, WeekTime time,
                                                std::string_view key) const {
    const auto teacher = std::find_if(teachers_.begin(), teachers_.end(),
                                      [&](const Teacher& one) { return one.key == key; });
    if (teacher == teachers_.end())
        return false;
    SupervisionCandidate candidate = candidate_entry_fill(*teacher, break_describe(zone, time));
    candidate.supervises_this_break = false;
    return !candidate_score(candidate, weights_, 0).excluded;
}

}  // namespace kadro::allocation
