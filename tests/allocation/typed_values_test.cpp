#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "vardin_test.h"

namespace kadro::allocation {
namespace {

class TypedValues : public VardinTest {
protected:
    TypedValues() {
        school.teacher("ANA").with("L1", teacher_limits::obligation, "2000");
        school.teacher("EVA").with("L1", teacher_limits::obligation, "1800");
    }

    /// Escape leaves the field and closes the list; the menu of the lists is then open. The list
    /// opens again on the field it was left in.
    ScriptedUser& reopened() { return user.press(Key::escape).menu("Professores"); }
    /// Ctrl+U puts back the value from before the refused one, which Escape then leaves as it was.
    ScriptedUser& given_up() { return user.press_control('U'); }
};

TEST_F(TypedValues, EscapeKeepsATypedValueAndChecksItAsEnterDoes) {
    start();
    list_open("Professores").press(Key::down).type("\n33");
    reopened();
    EXPECT_THAT(user.screen(), Shows(" EVA   33.00"));

    user.type("abc").press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    EXPECT_THAT(user.screen(), Shows(" EVA   abc"));  // still in the field, to be corrected
    user.press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    given_up();
    reopened();
    EXPECT_THAT(user.screen(), Shows(" EVA   33.00"));

    // A menu command chosen while a refused value is asked again leaves the old one.
    user.type("abc\n").menu("Introdução/Actualização de dados").menu("Professores");
    EXPECT_THAT(user.screen(), Shows(" EVA   33.00"));
}

TEST_F(TypedValues, ValuesWithDecimalsAreRefusedWithTheirRangeAndNothingChanges) {
    start();
    const struct {
        const char* moves;  ///< from the field of the case before
        const char* typed;
        const char* says;
    } cases[] = {
        {"\n", "-5\n", "Não são permitidos valores negativos"},
        {"", "99999\n", "Só são permitidos valores de 0 a 99.99"},
        {"", "1.2.3\n", "Campo não numérico"},
        {"\n", "-1\n", "Não são permitidos valores negativos"},
        {"", "123\n", "Só são permitidos valores de 0 a 99.999"},
        {"", "1.2.3\n", "Campo não numérico"},
        {"", "1.2/3\n", "Campo não numérico"},
        {"", "l1\n", "Campo não numérico"},
        {"", "X1.5\n", "Campo não numérico"},
    };
    list_open("Professores");
    for (const auto& [moves, typed, says] : cases) {
        user.type(moves).type(typed);
        EXPECT_THAT(user.screen(), Shows(says)) << typed;
        given_up();
        reopened();
        EXPECT_THAT(user.screen(), Shows(" ANA   20.00\n")) << typed;
    }
    user.type("1.25\n");
    EXPECT_THAT(user.screen(), Shows(" ANA   20.00 01.250"));
}

TEST_F(TypedValues, ALessonValueOfALetterOrASignAndNoNumberIsRefused) {
    school.school_class("5A").subject("MAT").lesson(1, 2, {"5A", "ANA", "MAT"});
    start();
    list_open("Aulas").type("\t\t\t\t\t\t\t\t\t\t");
    // The list opens again on the field it was left in.
    for (const auto& [typed, stored] :
         {std::pair{"AB00", "AB00"}, {"x", "x0.000"}, {"-", "-0.000"}}) {
        user.type(std::string(typed) + "\n");
        EXPECT_THAT(user.screen(), Shows("Campo não numérico")) << typed;
        given_up().press(Key::escape).menu("Aulas");
        EXPECT_THAT(user.screen(), DoesNotShow(stored)) << typed;
    }
}

TEST_F(TypedValues, AGroupFactorBelowZeroIsRefusedAndOneTypedIsStoredToBeReadAsShown) {
    school.lesson_group("GR1");
    start();
    list_open("Grupos de Aulas").type("\n\n\n\n").type("-1.5\n");
    EXPECT_THAT(user.screen(), Shows("Não são permitidos valores negativos"));
    user.type("2.5\n");
    const records::RecordTable data = saved();
    EXPECT_EQ(data[data.record_find("G2")].text(lesson_group_value::factor), "0002500");
}

TEST_F(TypedValues, AFactorGarbledInTheFileIsAWarningOfTheValidationThatNamesItsField) {
    // As an outside editor may leave one, or as a group factor below 0 was once stored: each is
    // counted for other than it shows. Only the loads read them, so main menu II may still run.
    school.teacher("RUI").with("L1", teacher_limits::factor, "012.3");
    school.lesson_group("GR1").with("G2", lesson_group_value::factor, "00-1500");
    school.lesson(1, 2, {"5A", "ANA", "MAT", "S1"});
    start().menu("Validação").no().no();
    EXPECT_THAT(user.screen(), Shows("P RUI     Campo não numérico (Factor equiv.)\n"));
    EXPECT_THAT(user.screen(), Shows("G GR1     Campo não numérico (Factor de valor)\n"));
    EXPECT_THAT(user.screen(), Shows("Erros : 0 , Avisos : 2"));
    user.ok();
    EXPECT_EQ(saved()[module_request::position].character(module_request::validated_by), 'M');
}

}  // namespace
}  // namespace kadro::allocation
