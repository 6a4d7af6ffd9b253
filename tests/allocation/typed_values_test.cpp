#include "data_format/elements.h"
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
};

TEST_F(TypedValues, EscapeLeavesAHalfTypedValueAsItWas) {
    start();
    list_open("Professores").press(Key::down).type("\n33");
    reopened();
    EXPECT_THAT(user.screen(), Shows(" EVA   18.00"));

    user.type("abc\n");
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    reopened();
    EXPECT_THAT(user.screen(), Shows(" EVA   18.00"));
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
    };
    list_open("Professores");
    for (const auto& [moves, typed, says] : cases) {
        user.type(moves).type(typed);
        EXPECT_THAT(user.screen(), Shows(says)) << typed;
        reopened();
        EXPECT_THAT(user.screen(), Shows(" ANA   20.00\n")) << typed;
    }
    user.type("1.25\n");
    EXPECT_THAT(user.screen(), Shows(" ANA   20.00 01.250"));
}

TEST_F(TypedValues, ALessonValueOfALetterAndNoNumberIsRefused) {
    school.school_class("5A").subject("MAT").lesson(1, 2, {"5A", "ANA", "MAT"});
    start();
    list_open("Aulas").type("\t\t\t\t\t\t\t\t\t\t").type("AB00\n");
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    user.press(Key::escape).menu("Aulas");
    EXPECT_THAT(user.screen(), DoesNotShow("AB00"));
}

TEST_F(TypedValues, AFactorGarbledInTheFileIsAnErrorOfTheValidation) {
    school.teacher("RUI").with("L1", teacher_limits::factor, "012.3");
    start().menu("Validação").no().no();
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    EXPECT_THAT(user.screen(), Shows("RUI"));
}

}  // namespace
}  // namespace kadro::allocation
