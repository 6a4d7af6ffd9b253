// The rules that the diagnoses of classes and of teachers have in common.
#pragma once

#include "engine/diagnosis/findings.h"

namespace kadro::engine {

/// The rule that lists each day of the classes or teachers for which `faulty` holds.
template <auto table, bool (*faulty)(const Attendee&, const DayBlock&)>
void attendee_days_find(Findings& findings) {
    const TimeGrid& grid = findings.model.periods;
    diagnosed_visit(findings.model.*table, [&](const auto& attendee) {
        for (const GridDay& day : grid.days)
            if (faulty(attendee, attendee.day_of(grid[day.first])))
                findings.add({.text = attendee.key + findings.detail_text(Detail::day, day.first),
                              .element = attendee.id,
                              .period = day.first});
    });
}

/// A free day is not too short.
bool day_too_short(const Attendee& attendee, const DayBlock& day);
bool day_too_long(const Attendee& attendee, const DayBlock& day);

bool lunch_too_short(const Spot& spot);
bool lunch_too_long(const Spot& spot);

/// A period with the request +3 has no lesson.
bool wanted_period_empty(const Spot& spot);
/// False where the pupils of a class are with another class of its group.
bool period_counts(const Spot& spot);

/// Lessons with one digit for a symbol should follow each other, lessons with one letter must not.
bool succession_broken(const Spot& spot);
/// The lesson before or after lies in another building, and there is no time for the way.
bool no_time_to_travel(const Spot& spot);

bool any_afternoon(const Model& model);
bool any_succession(const Model& model);
bool any_outlying_room(const Model& model);

}  // namespace kadro::engine
