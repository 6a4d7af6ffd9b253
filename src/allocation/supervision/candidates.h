// How well each teacher suits one break of one zone.
#pragma once

#include "allocation/supervision/supervision_plan.h"
#include "records/requests/time_requests.h"

namespace kadro::allocation {

struct SupervisionCandidate {
    /// A score of this or below excludes the teacher from the break: he is neither picked nor
    /// accepted. Rules that exclude set it; penalties and points past the maximum can reach it too.
    static constexpr int excluded = -999;
    static bool excludes(int score) { return score <= excluded; }

    /// What the teacher has in the period before the break, or in the one after it.
    struct Side {
        bool has_lesson = false;
        bool in_zone = false;
        bool forbidden = false;
    };

    std::string teacher;
    /// Higher is better.
    int score = 0;
    Side before;
    Side after;
    bool has_later_lesson = false;  ///< In the period after the break, or later that day.
    bool is_elsewhere = false;      ///< One of the two lessons is in another place than the zone.
    bool inside_double = false;
    bool supervises_this_break = false;  ///< In any zone.
    bool supervises_next_to_it = false;
    int request = 0;
    int points = 0;
    int most_points = 0;
};

/// `break_points` are those that the break would add to the teacher's.
int candidate_score(const SupervisionCandidate& candidate, const SupervisionWeights& weights,
                    int break_points);

/// Takes in the teachers' timetables and requests once. The supervisions are read at each question,
/// so they may change meanwhile.
class SupervisionRating {
public:
    explicit SupervisionRating(records::Workspace& workspace);

    /// Best first; equal ones in file order.
    std::vector<SupervisionCandidate> candidates_build(int zone, WeekTime time,
                                                       int break_points) const;
    /// Empty when even the best is not good enough.
    std::string best_candidate_pick(int zone, WeekTime time, int break_points) const;
    /// Whether the rules still allow the teacher who has the break.
    bool assigned_teacher_accept(int zone, WeekTime time, std::string_view teacher) const;

private:
    struct Teacher {
        std::string key;
        bool is_ignored;
        int most_points;
        ElementGrid lessons;
        records::TimeRequests requests;
        records::TimeRequests break_requests;
    };

    /// What is the same for all teachers.
    struct Break {
        std::string zone;
        char location;
        WeekTime time;
        std::vector<Supervision> supervisions;
        std::map<std::string, int> points;
    };

    Break break_describe(int zone, WeekTime time) const;
    SupervisionCandidate candidate_entry_fill(const Teacher& teacher, const Break& place) const;
    void adjacent_lessons_mark(SupervisionCandidate& candidate, const Teacher& teacher,
                               const Break& place) const;

    const records::Workspace& workspace_;
    SupervisionWeights weights_;
    std::vector<Teacher> teachers_;
};

}  // namespace kadro::allocation
