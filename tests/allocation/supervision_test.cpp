#include "allocation/supervision/candidates.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "vardin_test.h"

namespace kadro::allocation {
namespace {

using testing::ElementsAre;

TEST(SupervisionScore, FollowsTheWeights) {
    constexpr int excluded = SupervisionCandidate::excluded;
    const SupervisionCandidate usual{.before = {.has_lesson = true}, .most_points = 4};
    const auto score = [&](auto change, SupervisionWeights weights = {}) {
        SupervisionCandidate candidate = usual;
        change(candidate);
        return candidate_score(candidate, weights, 2);
    };
    EXPECT_EQ(score([](auto&) {}), 100 + 2 - 50 - 2);
    EXPECT_EQ(score([](auto& one) { one.points = 4; }), 100 + 2 - 50 - 20 - 6);
    // The most loaded of those excluded for their points are listed last.
    EXPECT_EQ(score([](auto& one) { one.points = 4; }, {.per_excess_point = 99}), excluded - 6);
    EXPECT_EQ(score([](auto& one) { one.request = 2; }), 50 + 60);
    EXPECT_EQ(score([](auto& one) { one.request = -3; }), excluded);
    EXPECT_EQ(score([](auto& one) { one.is_elsewhere = true; }), excluded);
    // An excluded teacher earns nothing more for a lesson in the zone.
    EXPECT_EQ(score([](auto& one) { one.is_elsewhere = one.before.in_zone = true; }), excluded);
    EXPECT_EQ(score([](auto&) {}, {.next_to_lesson = 99}), 100 + 99 - 50 - 2);
    EXPECT_EQ(score([](auto& one) { one.before = {}; }, {.next_to_lesson = 99}), excluded);
}

// Far past his maximum a teacher reaches the mark that excludes, by his points alone or with his
// request; once there, his request does not lift him back.
TEST(SupervisionScore, PointsFarPastTheMaximumExclude) {
    struct Case {
        int points;
        int request;
        int score;
        bool excluded;
    };
    // 100 + 2 for the lesson before the break, then 10 for each point past the one allowed and 1
    // for each point: 112 - 11 × (points + 2).
    const Case cases[] = {{98, 0, -988, false},      {98, 3, -988 + 90, false},
                          {98, -1, -988 - 30, true}, {99, 0, -999, true},
                          {99, 3, -999, true},       {120, 0, 112 - 11 * 122, true}};
    for (const Case& one : cases) {
        const SupervisionCandidate candidate{.before = {.has_lesson = true},
                                             .has_later_lesson = true,
                                             .request = one.request,
                                             .points = one.points,
                                             .most_points = 1};
        const int score = candidate_score(candidate, {}, 2);
        EXPECT_EQ(score, one.score) << one.points << " points, request " << one.request;
        EXPECT_EQ(SupervisionCandidate::excludes(score), one.excluded) << score;
    }
}

// The yard has breaks before periods 3 and 10 of Monday, the hall before period 3. For the yard's
// first break: ANA 100+2+10-2 = 110, RUI, who shares her room, 100+2+10-5-2 = 105 (inside his
// double), EVA 100+2-2 = 100, and LIA, who has no lesson that day, 100-50-2 = 48.
class Supervision : public VardinTest {
protected:
    Supervision() {
        school = SchoolBuilder({.morning_periods = 6, .afternoon_periods = 4});
        school.header("D1", load_settings::supervision_weights, "2 105010105 305 ");
        for (const char* teacher : {"LIA", "EVA", "RUI", "ANA"})
            school.teacher(teacher).with("L5", teacher_duties::max_supervisions, "4");
        school.room("S1").with("R2", room_zones::first_zone, "PATIO");
        school.room("S3").with("R2", room_zones::first_zone, "ATRIO");
        school.zone("PATIO").request(2, 1, 3).request(1, 1, 10);
        school.zone("ATRIO").request(1, 1, 3);
        school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).placed(1, 3);
        school.lesson(2, 2, {"5B", "?", "EV", "S1"})
            .coupled({"", "RUI", "EV", "S1"})
            .placed(1, 2)
            .placed(1, 3);
        school.lesson(3, 2, {"5C", "EVA", "POR", "S2"}).placed(1, 3).placed(1, 10);
    }

    std::vector<std::string> plan() {
        std::vector<std::string> lines;
        for (const auto& [zone, time, teacher] : supervisions_collect(saved()))
            lines.push_back(zone + ' ' + std::to_string(time.period) + ' ' +
                            std::string(trimmed(teacher)));
        return lines;
    }
};

TEST_F(Supervision, CandidatesStandInTheOrderOfTheirScores) {
    start().menu("Planificar").press(Key::right, 2).press(Key::f4);
    EXPECT_THAT(user.row(4), Shows("ANA       *S*   0   4"));
    EXPECT_THAT(user.row(5), Shows("RUI   *S*=*S*   0   4"));
    EXPECT_THAT(user.row(6), Shows("EVA        S    0   4"));
    EXPECT_THAT(user.row(7), Shows("LIA             0   4"));
    user.press(Key::down).press(Key::enter);
    EXPECT_THAT(plan(), ElementsAre("PATIO 3 RUI"));
}

TEST_F(Supervision, AClickChoosesTheBreakUnderIt) {
    start().menu("Planificar").click("+1").type("eva\n");
    EXPECT_THAT(plan(), ElementsAre("PATIO 10 EVA"));
    EXPECT_THAT(list_open("Professores").screen(), Shows("+EVA"));
}

TEST_F(Supervision, OptimisingFillsEveryBreakOfEveryZone) {
    start().menu("Optimizar (todas as aulas)").ok();
    EXPECT_THAT(plan(), ElementsAre("PATIO 3 ANA", "PATIO 10 EVA", "ATRIO 3 EVA"));
    user.menu("Apagar (todas as aulas)");
    EXPECT_THAT(user.screen(),
                Shows("as vigilâncias: ANA SG-3/PATIO, EVA SG-10/PATIO, EVA SG-3/ATRIO"));
    user.yes();
    EXPECT_THAT(plan(), testing::IsEmpty());
}

TEST_F(Supervision, OneTeacherCannotBeInTwoZonesAtOnce) {
    start().menu("Planificar").press(Key::right, 2).type("ana").press(Key::page_down);
    EXPECT_THAT(user.press(Key::right, 2).type("ana\n").screen(), Shows("ANA já está colocado."));
    EXPECT_THAT(plan(), ElementsAre("PATIO 3 ANA"));
}

TEST_F(Supervision, ARefusedNameKeepsTheCursorOnItsBreak) {
    start().menu("Planificar").press(Key::right, 2).type("zzz").press(Key::right);
    EXPECT_THAT(user.screen(), Shows("Professor não definido"));
    user.type("ana\n");
    EXPECT_THAT(plan(), ElementsAre("PATIO 3 ANA"));
}

TEST_F(Supervision, CorrectionRemovesWhomTheRulesExclude) {
    school.header("D1", load_settings::supervision_weight(3), "99");
    school.zone("PATIO").record("PN103LIA  110EVA");
    EXPECT_THAT(start().menu("Correcção").screen(), Shows("regras: 1"));
    user.ok();
    EXPECT_THAT(plan(), ElementsAre("PATIO 10 EVA"));
}

// LIA, who has no lesson on Monday, scores 100 - 50 for the yard's break, and her 18 points, 14
// past her 4, cost her 14 × 98 + 18 more: far below the mark.
TEST_F(Supervision, CorrectionTakesOffATeacherFarPastHerMaximum) {
    school.header("D1", load_settings::supervision_weight(5), "98");
    school.zone("CAMPO").request(16, 2, 3).record("PN203LIA  ");
    school.zone("PATIO").record("PN103LIA  110EVA  ");
    EXPECT_THAT(start().menu("Correcção").screen(), Shows("poucos professores"));
    EXPECT_THAT(user.ok().screen(), Shows("regras: 1"));
    user.ok();
    // No room names the field, so its break is not looked at.
    EXPECT_THAT(plan(), ElementsAre("PATIO 10 EVA", "CAMPO 3 LIA"));
}

TEST_F(Supervision, ABreakIsGivenOnlyWhereTheZoneHasOne) {
    school.zone("PATIO").record("PN101LIA");
    start().menu("Planificar").press(Key::right).type("ana\n");
    EXPECT_THAT(user.screen(), Shows("Não há intervalo com vigilância antes deste tempo."));
    // Freeing a time that is no break leaves nothing of it behind.
    user.press(Key::left, 2).type("?\n");
    EXPECT_THAT(plan(), testing::IsEmpty());
    const records::RecordTable data = stored();
    EXPECT_TRUE(std::none_of(data.records().begin(), data.records().end(),
                             [](const DataRecord& record) { return record.is("PN"); }));
}

TEST_F(Supervision, DeletingATeacherNamesHisLessonsAndHisSupervisionsAndOpensHisBreaks) {
    school.zone("PATIO").record("PN103EVA  110LIA");
    start();
    list_open("Professores").press(Key::f4).type("EVA\n").press(Key::f6);
    EXPECT_THAT(user.screen(), Shows("1 aulas: 3"));
    EXPECT_THAT(user.yes().screen(),
                Shows("Exceptuam-se os acasalamentos, a não ser que EVA seja o único elemento."));
    EXPECT_THAT(user.yes().screen(), Shows("as vigilâncias: EVA SG-3/PATIO"));
    user.yes();
    EXPECT_THAT(plan(), ElementsAre("PATIO 10 LIA"));
}

TEST_F(Supervision, ValidationTellsOfADutyWithoutItsTeacher) {
    school.zone("ATRIO").record("PN103ZZZ");
    start().menu("Validação").no().no();
    EXPECT_THAT(user.screen(), Shows("Vigilância: Professor ZZZ não definido"));
}

TEST_F(Supervision, ValidationTakesOffTheDutiesOfABreakThatTheWeekNoLongerHas) {
    // A file that an older build shortened: Monday ends at period 9, and the yard's break before
    // period 10 kept its duty, as a lesson kept its placement there, which the load tells of.
    school.header("C1", week_day::last_afternoon_period, "9");
    school.zone("PATIO").record("PN103ANA  110LIA");
    EXPECT_THAT(start().screen(), Shows("tempo 110 não é um tempo da semana"));
    user.ok().menu("Validação").no().no();
    EXPECT_THAT(user.screen(),
                Shows("Vigilâncias em intervalos que a semana não tem; retiradas: 1"));
    user.ok();
    EXPECT_THAT(plan(), ElementsAre("PATIO 3 ANA"));
}

TEST_F(Supervision, AZoneThatRoomsNameIsBlankedInThemWhenItGoes) {
    start();
    list_open("Zonas com vigilância nos intervalos").press(Key::f6);
    EXPECT_THAT(user.screen(), Shows("o campo Zona de vigilância da Sala de: S1"));
    user.yes();
    const records::RecordTable data = saved();
    EXPECT_EQ(data.element_find(ElementKind::zone, "PATIO"), records::no_record);
    const auto zone_of = [&](std::string_view room) {
        return data.entity_record(data.element_find(ElementKind::room, room), room_zones::code)
            .text(room_zones::first_zone);
    };
    EXPECT_EQ(zone_of("S1"), "     ");
    EXPECT_EQ(zone_of("S3"), "ATRIO");
}

TEST_F(Supervision, WhatIsMissingGetsItsHintAndItsList) {
    for (const char* teacher : {"LIA", "EVA", "RUI", "ANA"})
        school.teacher(teacher).with("L5", teacher_duties::max_supervisions, "");
    EXPECT_THAT(start().menu("Optimizar (todas as aulas)").screen(),
                Shows("SHIFT+F8 mostra os pontos dados. │"));
    EXPECT_THAT(user.press(Key::enter).row(1), Shows("Professores"));
}

}  // namespace
}  // namespace kadro::allocation
