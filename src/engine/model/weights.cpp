/*
 * Turns the digits that a school enters for its priorities into the numbers the optimiser uses.
 * `weights_init` looks up each digit in a table of levels, reads the boundary period as it stands,
 * applies one override for teacher gaps and then calls `derive`, which computes further weights
 * from the loaded ones and so has to come last. `weights_trace_list` prints the finished values,
 * after all adjustments. Both tables reach the weights through pointers to members, so a new
 * weight needs table rows rather than new code.
 */
#include "engine/model/weights.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data_format/text.h"
#include "data_format/weights.h"
#include "engine/storage/record_store.h"

namespace kadro::engine {
namespace {

using W = OptimisationWeights;

constexpr int top_level = 5;

// One row ties a member of the weights to the column holding its digit and to the value for each
// digit. The steps are not proportional: for `gwdisl` digit 4 gives 96 and digit 5 gives 1000.
struct UserWeight {
    int W::*weight;
    WeightField digit;
    // Indexed by the digit itself, so entry 0 is the value for a blank column. A row with fewer
    // than six values would still compile and give 0 for the missing ones.
    std::array<int, top_level + 1> levels;
};

// Each row writes a different member, so the order of the rows has no effect. `stu_n` is absent
// because it is a period number and has no levels.
constexpr UserWeight weight_level_table[] = {
    {&W::gwsal, weight_field::room_occupancy, {0, 2, 3, 6, 12, 24}},
    {&W::gwzk, weight_field::class_requests, {0, 4, 8, 16, 35, 70}},
    {&W::gwzf, weight_field::subject_requests, {0, 2, 3, 6, 12, 24}},
    {&W::gwzs, weight_field::room_requests, {0, 3, 6, 12, 24, 48}},
    {&W::gwhint2, weight_field::two_periods_apart, {0, 6, 12, 24, 48, 96}},
    {&W::gwhint3, weight_field::three_periods_apart, {0, 3, 6, 12, 24, 48}},
    {&W::gwvert, weight_field::even_distribution, {0, 1, 2, 3, 6, 12}},
    {&W::gwksttg, weight_field::class_periods_per_day, {0, 6, 12, 24, 48, 96}},
    {&W::gwkmitp, weight_field::class_lunch_break, {0, 20, 40, 80, 200, 400}},
    {&W::gwkfacf, weight_field::class_subject_succession, {0, 4, 8, 16, 32, 64}},
    {&W::gwnvert, weight_field::same_period_each_day, {0, 1, 2, 3, 6, 12}},
    {&W::gwffl, weight_field::optional_subjects_last, {0, 12, 24, 48, 96, 192}},
    {&W::gwff1l, weight_field::optional_subjects_at_margins, {0, 12, 24, 48, 96, 192}},
    {&W::gwrsl, weight_field::marginal_subjects_last, {0, 12, 24, 48, 96, 192}},
    {&W::gwrs1l, weight_field::marginal_subjects_at_margins, {0, 12, 24, 48, 96, 192}},
    {&W::gwdisl, weight_field::outlying_rooms, {0, 8, 16, 32, 96, 1000}},
    {&W::gwmaxh, weight_field::main_subjects_per_day, {0, 6, 12, 24, 96, 192}},
    {&W::gw3hh, weight_field::consecutive_main_subjects, {0, 1, 2, 3, 6, 12}},
    {&W::gwzu, weight_field::lesson_requests, {0, 4, 8, 16, 32, 64}},
    {&W::gwkap, weight_field::room_capacities, {0, 4, 8, 16, 32, 64}},
    {&W::gwl_d_h, weight_field::teacher_double_gaps, {0, 2, 4, 8, 16, 32}},
    {&W::gwlnez, weight_field::teacher_isolated_periods, {0, 4, 8, 16, 32, 64}},
    {&W::gwzl, weight_field::teacher_requests, {0, 8, 16, 32, 64, 128}},
    {&W::GwlHohl, weight_field::teacher_gaps, {0, 1, 2, 3, 6, 25}},
    {&W::GwlStTg, weight_field::teacher_periods_per_day, {0, 4, 8, 16, 32, 64}},
    {&W::GwlMitp, weight_field::teacher_lunch_break, {0, 6, 12, 24, 48, 96}},
    {&W::gwlfacf, weight_field::teacher_subject_succession, {0, 4, 8, 16, 32, 64}},
    {&W::GwlHint, weight_field::teacher_consecutive_periods, {0, 2, 3, 6, 12, 24}},
    {&W::max_na, weight_field::main_subjects_after_boundary, {0, 4, 8, 16, 32, 64}},
    {&W::max_bis, weight_field::main_subjects_before_boundary, {0, 4, 8, 16, 32, 64}},
    {&W::GwNiRnd, weight_field::not_in_marginal_period, {0, 6, 12, 24, 48, 96}},
    {&W::LeZuvVo, weight_field::last_morning_period, {0, 3, 6, 12, 24, 48}},
    {&W::LeTagRd, weight_field::teacher_free_margins, {0, 4, 8, 16, 32, 64}},
    {&W::gw2xt, weight_field::subject_once_a_day, {0, 40, 80, 160, 320, 500}},
    {&W::gwdop, weight_field::double_period_errors, {0, 20, 40, 80, 160, 300}},
    {&W::gwklfen, weight_field::class_gaps, {0, 20, 60, 160, 480, 700}},
    {&W::gwblorn, weight_field::blocks_at_margins, {0, 6, 12, 24, 48, 96}},
    {&W::gwaehnl, weight_field::similarity, {0, 6, 12, 24, 48, 96}},
};

// The name is separate text that the compiler does not compare with the member, so renaming a
// weight means changing both.
struct NamedWeight {
    std::string_view name;
    int W::*weight;
};

// The order here is the order of the trace lines. Loaded, derived and constant weights all appear;
// the two `_loaded` copies do not.
constexpr NamedWeight listed_weights[] = {
    {"gwsal", &W::gwsal},     {"gwzk", &W::gwzk},       {"gwzf", &W::gwzf},
    {"gwzs", &W::gwzs},       {"gwhint2", &W::gwhint2}, {"gwhint3", &W::gwhint3},
    {"gwvert", &W::gwvert},   {"gwksttg", &W::gwksttg}, {"gwkmitp", &W::gwkmitp},
    {"gwkfacf", &W::gwkfacf}, {"gwnvert", &W::gwnvert}, {"gwffl", &W::gwffl},
    {"gwff1l", &W::gwff1l},   {"gwrsl", &W::gwrsl},     {"gwrs1l", &W::gwrs1l},
    {"gwdisl", &W::gwdisl},   {"gwmaxh", &W::gwmaxh},   {"gw3hh", &W::gw3hh},
    {"gwzu", &W::gwzu},       {"gwkap", &W::gwkap},     {"gwl_d_h", &W::gwl_d_h},
    {"gwlnez", &W::gwlnez},   {"gwzl", &W::gwzl},       {"GwlHohl", &W::GwlHohl},
    {"GwlStTg", &W::GwlStTg}, {"GwlMitp", &W::GwlMitp}, {"gwlfacf", &W::gwlfacf},
    {"GwlHint", &W::GwlHint}, {"stu_n", &W::stu_n},     {"max_na", &W::max_na},
    {"max_bis", &W::max_bis}, {"GwNiRnd", &W::GwNiRnd}, {"LeZuvVo", &W::LeZuvVo},
    {"LeTagRd", &W::LeTagRd}, {"gw2xt", &W::gw2xt},     {"gwdop", &W::gwdop},
    {"gwklfen", &W::gwklfen}, {"gwblorn", &W::gwblorn}, {"gwaehnl", &W::gwaehnl},
    {"gwhint4", &W::gwhint4}, {"gwhinv2", &W::gwhinv2}, {"gwausw", &W::gwausw},
    {"gwlfaf0", &W::gwlfaf0}, {"gewdisw", &W::gewdisw}, {"gwdisez", &W::gwdisez},
    {"gwlstu", &W::gwlstu},   {"gwlstup", &W::gwlstup}, {"gwltag2", &W::gwltag2},
    {"gwltag1", &W::gwltag1}, {"gwltagp", &W::gwltagp}, {"GwlMpMa", &W::GwlMpMa},
    {"gwkstu", &W::gwkstu},   {"gwkstup", &W::gwkstup}, {"gwkstp3", &W::gwkstp3},
    {"gwktag", &W::gwktag},   {"gwktgp3", &W::gwktgp3}, {"gwktagp", &W::gwktagp},
    {"gwnona", &W::gwnona},   {"gwkfaf0", &W::gwkfaf0}, {"gwkmpma", &W::gwkmpma},
    {"gwknez", &W::gwknez},   {"gwrfr", &W::gwrfr},     {"gwfvn", &W::gwfvn},
    {"gwsetzk", &W::gwsetzk}, {"gwblock", &W::gwblock}, {"gwsetzl", &W::gwsetzl},
    {"gwsetzs", &W::gwsetzs}, {"gwkvn", &W::gwkvn},     {"gwkparl", &W::gwkparl},
    {"gwd135", &W::gwd135},   {"gwklgru", &W::gwklgru}, {"gwverth", &W::gwverth},
    {"gwmin1k", &W::gwmin1k}, {"gwmi1kk", &W::gwmi1kk}, {"gwmind", &W::gwmind},
    {"gwmindk", &W::gwmindk}, {"gwminmk", &W::gwminmk}, {"gwmimkk", &W::gwmimkk},
};

// The same value as digit 5 gives in the `GwlHohl` row.
constexpr int strict_teacher_gaps = 25;

// Works in place and must run once per set of weights: a second call would subtract `gwnvert` from
// `gwvert` again. The right shifts divide and round down, so low levels can vanish.
void derive(W& w) {
    // Has to precede the next line, which halves the reduced value. With digit 1 for `gwvert` and
    // 5 for `gwnvert` this gives 1 - 12 = -11, and the shift then rounds down to -6.
    w.gwvert -= w.gwnvert;
    w.gwverth = w.gwvert >> 1;
    w.gwhint4 = (w.gwhint2 + w.gwhint3) >> 3;
    w.gwhinv2 = w.gwhint2 >> 2;
    // The mean of the four weights for marginal and optional subjects, rounded down.
    w.gwrfr = (w.gwrsl + w.gwrs1l + w.gwffl + w.gwff1l) >> 2;
    w.gwfvn = w.gwzu * 4;

    w.gwausw = w.gwsal >> 1;
    w.gewdisw = w.gwdisl >> 3;
    // At digit 1 `gwdisl` is 8, which leaves 1 for `gewdisw` but 0 here; at digit 5 the 1000
    // becomes 125 and 62.
    w.gwdisez = w.gwdisl >> 4;

    w.gwlfaf0 = w.gwlfacf >> 2;
    w.gwltag1 = w.gwltag1_loaded = w.gwzl;
    // Multiplying before shifting keeps the precision: 8 becomes 24 and then 6. The `_loaded`
    // member receives the same value, so the working weight can be restored after being switched
    // off.
    w.gwltag2 = w.gwltag2_loaded = (w.gwzl * 3) >> 2;
    w.gwlstu = w.gwlstup = w.gwzl >> 2;
    w.gwltagp = w.gwzl >> 3;
    w.GwlMpMa = w.GwlMitp >> 1;

    w.gwkfaf0 = w.gwkfacf >> 2;
    // Scaled up where its neighbours are scaled down: digit 5 gives 70 * 8 = 560, while `gwkstu`
    // gets 70 >> 2 = 17.
    w.gwkstp3 = w.gwzk * 8;
    w.gwktgp3 = w.gwkstup = w.gwktag = w.gwzk;
    w.gwkstu = w.gwktagp = w.gwzk >> 2;
    w.gwkmpma = w.gwkmitp >> 2;
}

}  // namespace

int weight_digit(const RecordStore& store, const WeightField& field) {
    // The low four bits of an ASCII digit are its value: '3' is 0x33 and gives 3, and a space is
    // 0x20 and gives 0. Other characters can give up to 15, so a caller that uses the result as an
    // index has to limit it.
    return store.header(field.position).character(field.field) & 0x0F;
}

OptimisationWeights weights_init(const RecordStore& store) {
    W weights;
    for (const auto& [weight, digit, levels] : weight_level_table)
        weights.*weight =
            levels[static_cast<std::size_t>(std::min(weight_digit(store, digit), top_level))];
    // Not limited to 5 like the levels, since this is the number of a period.
    weights.stu_n = weight_digit(store, weight_field::main_subject_boundary);
    // Must follow the loop, which would otherwise overwrite it. With the setting on, a school that
    // entered digit 2 gets 25 instead of 3.
    if (store.header(optimisation_settings::code)
            .character(optimisation_settings::avoid_teacher_gaps) == '1')
        weights.GwlHohl = strict_teacher_gaps;
    derive(weights);
    return weights;
}

std::vector<std::string> weights_trace_list(const OptimisationWeights& weights) {
    // The longest names in the table have seven characters, so the equals signs line up.
    constexpr int name_width = 7;
    constexpr int value_width = 5;
    std::vector<std::string> lines;
    for (const auto& [name, weight] : listed_weights)
        lines.push_back(' ' + padded(name, name_width) + '=' +
                        decimal_format(weights.*weight, value_width));
    return lines;
}

}  // namespace kadro::engine
