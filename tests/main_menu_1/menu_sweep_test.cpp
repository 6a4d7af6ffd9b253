// Every menu item and every offered function key runs, on the example, with a timetable and without
// any data, and does what it is there for.
#include "main_menu_1/main_menu_1.h"
#include "support/menu_sweep.h"
#include "support/screen_matchers.h"
#include "support/sweep_expectations.h"
#include "support/tangled_school.h"

namespace kadro::main_menu_1 {
namespace {

/// The steps that may change nothing, since nothing is there for them to do.
const std::vector<std::string> idle_with_data = {
    // While an element is being chosen, the editor's F5, F6 and F9 have no requests to work on.
    "Aulas / Funções > Copiar os requisitos anteriores",
    "Aulas / Funções > Apagar os requisitos",
    "Aulas / Funções > Intervalos com vigilância / Soma",
    // The first element has none before it, and no requests of an element edited earlier to copy.
    "Aulas / Requisitos de tempo do elemento anterior",
    "Professores / Requisitos de tempo do elemento anterior",
    "Aulas / Copiar os Requisitos de Tempo do elemento mostrado anteriormente",
    "Funções > Req.Tempos / Copiar os Requisitos de Tempo do elemento mostrado anteriormente",
    // A lesson's list starts on its number, which names no element to jump to.
    "Aulas / Funções > Elemento<-->Aulas",
    // In an empty list, F5 copies its blank line and F7 selects that line.
    "Grupos Disciplinares dos Professores / Inserir uma linha ou várias linhas "
    "(acasalamento/encravamento)",
    "Grupos de Aulas / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Grupos de Aulas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
};
const std::vector<std::string> idle_without_data = {
    "Aulas / Funções > Seleccionar",
    "Aulas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Turmas / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Turmas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Funções > Req.Tempos / Funções > Copiar os requisitos anteriores",
};

TEST(MenuSweep, RunsEverythingOnAPlacedSchool) {
    const SweepResult result = menus_sweep(menu1_main, tangled_school(true));
    sweep_expect_clean(result, idle_with_data);
    EXPECT_THAT(result.ways, testing::Contains("Ficheiro > Fim - Sem gravar dados"));
}

TEST(MenuSweep, RunsEverythingOnAnEmptySchool) {
    sweep_expect_clean(menus_sweep(menu1_main, SchoolBuilder()), idle_with_data, idle_without_data);
}

TEST(MenuSweep, RunsEverythingOnTheExample) {
    sweep_expect_clean(example_menus_sweep(menu1_main), idle_with_data);
}

}  // namespace
}  // namespace kadro::main_menu_1
