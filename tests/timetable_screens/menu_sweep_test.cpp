// Every menu item and every offered function key runs, on the example, with a timetable and without
// any data, and does what it is there for.
#include "support/menu_sweep.h"
#include "support/screen_matchers.h"
#include "support/sweep_expectations.h"
#include "support/tangled_school.h"
#include "timetable_screens/main_menu_2.h"

namespace kadro::timetable_screens {
namespace {

/// The steps that may change nothing, since nothing is there for them to do.
const std::vector<std::string> idle_with_data = {
    // The module starts in the view, its key bar showing and its windows in the standard layout.
    "Elaboração > Visualização de horários",
    "Écran > Mostrar barra das teclas de função",
    "Écran > Criar janela standard",
    // Compared with itself, no timetable has changed. The first diagnosis has none before it.
    "Ficheiro > Comparar horários / Diagnóstico / estatística > Horários alterados (depois da "
    "comparação de horários) > Todos os horários alterados",
    "Ficheiro > Comparar horários / Diagnóstico / estatística > Horários alterados (depois da "
    "comparação de horários) > Turmas",
    "Ficheiro > Comparar horários / Diagnóstico anterior",
    // The lunch-break statistic counts classes already.
    "Diagnóstico / estatística > Estatística de intervalos para almoço para as Turmas/alunos / "
    "Contar as turmas",
};
const std::vector<std::string> idle_without_data = {
    // Without elements there is no other timetable, no coupling and nothing to mark.
    "Horário > Horário seguinte",
    "Horário > Horário anterior",
    "Horário seguinte",
    "Horário anterior",
    "Horário > Elemento seguinte do acasalamento",
    "Elemento seguinte das aulas acasaladas",
    "Horário > Marcar para a impressão",
    "Marcar ou desmarcar este horário para a impressão",
    // Without lessons the interactive timetable has one empty line: no free room, nothing below
    // the cursor, and empty cells whatever they show.
    "Elaboração > Horário Interactivo / Escolher uma das salas livres neste TL",
    "Elaboração > Horário Interactivo / Processar > Salas livres",
    "Elaboração > Horário Interactivo / Tirar do écran as linhas abaixo do cursor",
    "Elaboração > Horário Interactivo / Processar > Limpa écran",
    "Elaboração > Horário Interactivo / Mudar o que a janela do horário mostra em cada TL",
    "Elaboração > Horário Interactivo / Processar > Outro elemento",
};

TEST(MenuSweep, RunsEverythingOnAPlacedSchool) {
    const SweepResult result = menus_sweep(menu2_window_main, tangled_school(true));
    // The view starts on the first class, and the week window leaves the element's info window no
    // room to tell of it.
    sweep_expect_clean(result, idle_with_data, {"Horário > Horário anterior", "Horário anterior"});
    EXPECT_THAT(result.ways, testing::Contains("Ficheiro > Fim - Sem gravar dados"));
    // The sweep sees a step that changes nothing.
    EXPECT_THAT(result.idle_steps, testing::Contains("Écran > Mostrar barra das teclas de função"));
}

TEST(MenuSweep, RunsEverythingOnAnEmptySchool) {
    sweep_expect_clean(menus_sweep(menu2_window_main, SchoolBuilder()), idle_with_data,
                       idle_without_data);
}

TEST(MenuSweep, RunsEverythingOnTheExample) {
    sweep_expect_clean(example_menus_sweep(menu2_window_main), idle_with_data);
}

}  // namespace
}  // namespace kadro::timetable_screens
