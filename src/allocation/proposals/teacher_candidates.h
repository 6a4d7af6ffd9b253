// The teachers proposed for a lesson line: the qualified ones first, the freest at the top.
#pragma once

#include "allocation/loads/teaching_loads.h"
#include "records/fields/key_list.h"

namespace kadro::allocation {

struct TeacherCandidate {
    /// How the teacher stands to the other teachers of the line's lesson.
    enum class Partners {
        unremarkable,
        many_others,  ///< He has more than two couplings, all with other colleagues.
        same,         ///< He already shares a lesson with these colleagues.
    };

    int teacher = 0;              ///< The position of his head.
    std::int64_t load = 0;        ///< Hundredths of a period.
    std::int64_t obligation = 0;  ///< Likewise.
    bool qualified = false;
    Partners partners = Partners::unremarkable;
};

class TeacherCandidates {
public:
    /// The qualified teachers, or all when at most one is. `subject` is the position of the line's
    /// subject.
    TeacherCandidates(const records::RecordTable& data, const TeachingLoads& loads, int line,
                      int subject);

    void others_add();
    const std::vector<TeacherCandidate>& list() const { return list_; }

private:
    void teacher_candidate_insert(int teacher, bool qualified);
    TeacherCandidate::Partners teacher_partner_marks(int teacher) const;

    const records::RecordTable& data_;
    const TeachingLoads& loads_;
    int line_;
    records::KeyList partners_;
    std::vector<TeacherCandidate> list_;
};

/// A class or subject that still has lessons without a teacher. Amounts are hundredths of a period.
struct FreeElementEntry {
    std::string key;
    std::int64_t open = 0;
    std::int64_t free = 0;  ///< Of the subject's qualified teachers.
    int spare_percentage = 0;
};

/// The scarcest subjects first; classes by their open periods.
std::vector<FreeElementEntry> free_elements_collect(const records::RecordTable& data,
                                                    const TeachingLoads& loads, ElementKind kind);

}  // namespace kadro::allocation
