#include "records/entry/entry_fixture.h"

namespace kadro::records {
namespace {

using enum ElementKind;
using testing::ElementsAre;
using testing::IsEmpty;

// RUI has a range and a single period barred, and the yard's break of Monday, ANA its break of
// Tuesday and the right to teach history; EVA has nothing beside her.
class Deletion : public EntryFixture {
protected:
    const Lines school = {
        "F0HIS  História",
        "F1",
        "L0ANA",
        "L1",
        "L3HIS           MAT",
        "L0EVA",
        "L1",
        "L0RUI",
        "L1",
        "Z11111 -12 1123",
        "H0PATIO",
        "H1",
        "Z11415     1423",
        "PN105RUI  203ANA",
    };

    /// F6 on the first line of the kind's list, and the question it asks.
    std::string delete_asked(ElementKind kind, int line = 0) {
        list_open(kind, school);
        user.press(Key::down, line).press(Key::f6);
        return user.box().text;
    }
};

TEST_F(Deletion, TheQuestionNamesWhatGoesWithTheElement) {
    const struct {
        ElementKind kind;
        int line;
        std::vector<std::string> named;
    } cases[] = {
        {teacher,
         2,
         {"Com ela apagam-se também:", "os seus requisitos de tempo: 2",
          "as vigilâncias: RUI SG-5/PATIO"}},
        {zone,
         0,
         {"Com ela apagam-se também:", "os seus 2 intervalos com vigilância",
          "as vigilâncias: RUI SG-5/PATIO, ANA TE-3/PATIO"}},
        {teacher, 0, {"as vigilâncias: ANA TE-3/PATIO", "as suas habilitações: HIS, MAT"}},
        {subject, 0, {"Com ela apagam-se também:", "as habilitações dos professores: ANA"}},
    };
    for (const auto& [kind, line, named] : cases) {
        const std::string question = delete_asked(kind, line);
        for (const std::string& text : named)
            EXPECT_THAT(question, testing::HasSubstr(text)) << letter_of(kind);
        user.no();
        EXPECT_EQ(stored(), school);
    }
}

TEST_F(Deletion, ATeachersSupervisionsAndASubjectsQualificationsGoWithThem) {
    delete_asked(teacher, 2);
    user.yes();
    EXPECT_THAT(stored("PN"), ElementsAre("PN105     203ANA"));
    EXPECT_THAT(stored("Z1"), ElementsAre("Z11415     1423"));

    delete_asked(subject);
    user.yes();
    EXPECT_THAT(stored("L3"), ElementsAre("L3              MAT"));
}

TEST_F(Deletion, TheCurriculumGridLinesForASubjectGoWithIt) {
    const Lines grids = {"F0HIS",       "F1",          "F0MAT", "F1",         "S0BAS",
                         "S1HIS  0204", "S1MAT  0305", "S0SEC", "S1HIS  0102"};
    list_open(subject, grids);
    user.press(Key::f6);
    EXPECT_THAT(user.box().text,
                testing::HasSubstr("as linhas das grelhas curriculares: BAS, SEC"));
    user.yes();
    EXPECT_THAT(stored("S0"), ElementsAre("S0BAS", "S0SEC"));
    EXPECT_THAT(stored("S1"), ElementsAre("S1MAT  0305"));
}

// A qualification or a grid line for EF covers EFM too, whose group EF is.
TEST_F(Deletion, WhatStillNamesAGroupStays) {
    const Lines gym = {"F0EF", "F1",    "F0EFM",      "F1                  EF", "L0ANA", "L1",
                       "L3EF", "S0BAS", "S1EF   0204"};
    list_open(subject, gym);
    user.press(Key::f6);
    EXPECT_EQ(user.box().text, "Apagar a linha (S/N) ?");
    user.yes();
    EXPECT_THAT(stored("F0"), ElementsAre("F0EFM"));
    EXPECT_THAT(stored("L3"), ElementsAre("L3EF"));
    EXPECT_THAT(stored("S1"), ElementsAre("S1EF   0204"));
}

/// A record with the text from that column on.
std::string record_with(std::string_view code, int column, std::string_view text) {
    return padded(code, column - 1) + std::string(text);
}

// X1 stands in for MUS and is the room of 5A; lesson 1 took it for MUS. 5B plans after 5A, whose
// teachers are of the group MATE, as ANA is of it too; MUS lies in the zone of the yard.
class Namings : public EntryFixture {
protected:
    const Lines school = {
        "G0G1",
        "G1",
        "H0PATIO",
        "H1",
        record_with("K05A", 26, "X1"),
        record_with("K1", 22, "MATE"),
        "K05B",
        "K1",
        "K45A",
        "L0ANA",
        "L1",
        record_with("L4", 22, "MATE"),
        "M0MATE",
        record_with("R0MUS", 26, "X1"),
        "R1",
        "R2PATIO",
        "R0X1",
        "R1",
        "U01     1",
        "U4G1",
        "U1   5B   ANA       MUS",
        "PL101X1",
    };
};

TEST_F(Namings, EveryFieldThatNamesTheElementIsNamedInTheQuestionAndCleared) {
    const struct {
        ElementKind kind;
        int line;
        std::vector<std::string> named;
        std::vector<std::pair<std::string, Lines>> after;
    } cases[] = {
        {room,
         1,
         {"Com ela apagam-se também:", "o campo Sala alternativa de: MUS",
          "o campo Sala da Turma de: 5A", "a sala em que estão colocadas as aulas: 1"},
         {{"R0", {"R0MUS"}}, {"K0", {"K05A", "K05B"}}, {"PL", {"PL101"}}}},
        {zone, 0, {"o campo Zona de vigilância da Sala de: MUS"}, {{"R2", {"R2"}}}},
        {school_class, 0, {"o campo Turma de referência de: 5B"}, {{"K4", {"K4"}}}},
        {department,
         0,
         {"o campo Grupo Disciplinar dos Professores de: 5A",
          "o campo Segundo Grupo Disciplinar de: ANA"},
         {{"K1", {"K1", "K1"}}, {"L4", {"L4"}}}},
        {lesson_group, 0, {"o campo Grupo de Aulas das aulas: 1"}, {{"U4", {"U4"}}}},
    };
    for (const auto& [kind, line, named, after] : cases) {
        list_open(kind, school);
        user.press(Key::down, line).press(Key::f6);
        for (const std::string& text : named)
            EXPECT_THAT(user.box().text, testing::HasSubstr(text)) << letter_of(kind);
        user.yes();
        for (const auto& [code, lines] : after)
            EXPECT_EQ(stored(code), lines) << letter_of(kind);
    }
}

// A zone's H1 may give it a group, here its own key: then the rooms name the zone itself.
TEST_F(Namings, AZoneThatIsItsOwnGroupIsNamedInTheQuestionBeforeItsRoomsLoseIt) {
    list_open(zone, {"H0PATIO", record_with("H1", 21, "PATIO"), "R0MUS", "R1", "R2PATIO"});
    user.press(Key::f6);
    EXPECT_THAT(user.box().text, testing::HasSubstr("o campo Zona de vigilância da Sala de: MUS"));
    user.yes();
    EXPECT_THAT(stored("R2"), ElementsAre("R2"));
}

TEST_F(Deletion, AnElementWithNothingBesideItIsOnlyAskedFor) {
    EXPECT_EQ(delete_asked(teacher, 1), "Apagar a linha (S/N) ?");
    user.yes();
    EXPECT_THAT(stored("L0"), ElementsAre("L0ANA", "L0RUI"));
}

}  // namespace
}  // namespace kadro::records
