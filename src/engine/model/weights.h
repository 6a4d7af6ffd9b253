// The weights by which the optimiser multiplies its cost terms.
#pragma once

#include "data_format/weights.h"

#include <string>
#include <vector>

namespace kadro::engine {

/// The members bear the names under which the trace lists them.
struct OptimisationWeights {
    // Set by the school, as digits 0 to 5.
    int gwsal = 0;    ///< room use
    int gwzk = 0;     ///< time requests of classes
    int gwzf = 0;     ///< time requests of subjects
    int gwzs = 0;     ///< time requests of rooms
    int gwhint2 = 0;  ///< subjects of 2 periods a week not on consecutive days
    int gwhint3 = 0;  ///< subjects of 3 periods a week not on consecutive days
    int gwvert = 0;   ///< even distribution of a subject, less `gwnvert`: may be negative
    int gwksttg = 0;  ///< periods a day of classes
    int gwkmitp = 0;  ///< lunch break of classes
    int gwkfacf = 0;  ///< subject succession of classes
    int gwnvert = 0;  ///< the same lesson in the same period on different days
    int gwffl = 0;    ///< optional subjects in the last periods of a half-day
    int gwff1l = 0;   ///< optional subjects in the first or last period of a half-day
    int gwrsl = 0;    ///< marginal subjects in the last periods of a half-day
    int gwrs1l = 0;   ///< marginal subjects at the start or end of a half-day
    int gwdisl = 0;   ///< displaced rooms
    int gwmaxh = 0;   ///< main subjects a day
    int gw3hh = 0;    ///< consecutive main subjects
    int gwzu = 0;     ///< time requests of lessons
    int gwkap = 0;    ///< room capacity
    int gwl_d_h = 0;  ///< two consecutive free periods of teachers
    int gwlnez = 0;   ///< isolated periods of teachers
    int gwzl = 0;     ///< time requests of teachers
    int GwlHohl = 0;  ///< gaps of teachers
    int GwlStTg = 0;  ///< periods a day of teachers
    int GwlMitp = 0;  ///< lunch break of teachers
    int gwlfacf = 0;  ///< subject succession of teachers
    int GwlHint = 0;  ///< consecutive lessons of teachers
    int stu_n = 0;    ///< not a weight: the period that `max_na` and `max_bis` refer to
    int max_na = 0;   ///< main subjects at most once after that period
    int max_bis = 0;  ///< main subjects at least once up to that period
    int GwNiRnd = 0;  ///< lessons with option G not in a marginal period
    int LeZuvVo = 0;  ///< teachers' lessons in the last morning period
    int LeTagRd = 0;  ///< teachers' free periods between two days
    int gw2xt = 0;    ///< a subject at most once a day
    int gwdop = 0;    ///< errors in double periods
    int gwklfen = 0;  ///< gaps of classes
    int gwblorn = 0;  ///< long blocks only in marginal periods
    int gwaehnl = 0;  ///< likeness to the previous timetable

    // Derived from those.
    int gwhint4 = 0, gwhinv2 = 0, gwverth = 0, gwausw = 0, gewdisw = 0, gwdisez = 0, gwfvn = 0,
        gwrfr = 0;
    int gwlfaf0 = 0, gwlstu = 0, gwlstup = 0, gwltag1 = 0, gwltag2 = 0, gwltagp = 0, GwlMpMa = 0;
    int gwkfaf0 = 0, gwkstu = 0, gwkstup = 0, gwkstp3 = 0, gwktag = 0, gwktagp = 0, gwktgp3 = 0,
        gwkmpma = 0;

    // The same for every school.
    int gwnona = 15, gwknez = 60, gwkvn = 3, gwkparl = 15, gwd135 = 6, gwklgru = 25;
    int gwsetzk = 5, gwsetzl = 2500, gwsetzs = 1000, gwblock = 600;
    int gwmin1k = 15, gwmi1kk = 30, gwmind = 50, gwmindk = 100, gwminmk = 30, gwmimkk = 60;

    /// `gwltag1` and `gwltag2` as loaded: a run switches the two off for some of its sweeps.
    int gwltag1_loaded = 0, gwltag2_loaded = 0;
};

class RecordStore;

/// The digit in a weight's column; 0 when it is blank.
int weight_digit(const RecordStore& store, const WeightField& field);

/// The weights that the digits of the header records B3, B4 and B5 stand for. A digit above 5
/// counts as 5.
OptimisationWeights weights_init(const RecordStore& store);

/// The trace listing: one print line per weight.
std::vector<std::string> weights_trace_list(const OptimisationWeights& weights);

}  // namespace kadro::engine
