// Every menu item and every offered function key runs, on the example, with a timetable and without
// any data, and does what it is there for.
#include "allocation/allocation.h"
#include "support/menu_sweep.h"
#include "support/screen_matchers.h"
#include "support/sweep_expectations.h"
#include "support/tangled_school.h"

namespace kadro::allocation {
namespace {

/// The steps that may change nothing, since nothing is there for them to do.
const std::vector<std::string> idle_with_data = {
    // Ctrl+F9 leads from a lesson's class, teacher, subject or room; the list starts on its number.
    "Aulas / Dados base",
    "Aulas / Funções > Dados base",
    // The first cell of the lesson table holds one lesson, which F5 shows again.
    "Elaboração > Tabela das Aulas / Próxima Aula-No. da célula",
    "Elaboração > Tabela das Aulas / Processar > Próx.A-No.",
    // A selection left blank puts the cursor on the corner, and every row and column shows.
    "Opções > Seleccionar / Colunas/Linhas sem Aula-No para este elemento invisíveis",
    "Opções > Seleccionar / Opções > Esconder a linha ou coluna, ou mostrar todas",
    "Opções > Seleccionar / Todas as colunas e linhas visíveis",
    // Where the cursor stands no lesson waits for a teacher, so no list comes up.
    "Opções > Seleccionar / Aula  não atribuída",
    "Opções > Seleccionar / Processar > Livre ?",
    // With at most one qualified teacher, all the others are proposed already.
    "Processar > Professor? / Propor todos os professores",
    // The first element edited has no requests of an earlier one to copy.
    "Funções > Requisitos de Tempo / Copiar os Requisitos de Tempo do elemento mostrado "
    "anteriormente",
    "Funções > Requisitos de Tempo / Funções > Copiar os requisitos anteriores",
    // A timetable's first cell holds neither a collision nor a lesson of several lines, the first
    // room no alternative, and the first break of a zone no teacher.
    "Horário / Próxima aula da turma neste tempo",
    "Horário / Indicação de acasalamento",
    "Funções > Horário / Indicação de acasalamento",
    "Horário das Salas / Indicação de acasalamento",
    "Horário das Salas / Sala alternativa",
    "Intervalo com vigilância > Planificar / Horário",
    // In an empty list, F5 copies its blank line and F7 selects that line.
    "Grelha / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Grelha / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Intervalo com vigilância > Planificar / Inserir uma linha ou várias linhas "
    "(acasalamento/encravamento)",
    "Intervalo com vigilância > Planificar / Funções > Inserir",
    "Intervalo com vigilância > Planificar / Seleccionar  as linhas em que o conteúdo do campo é "
    "o mesmo.",
    "Intervalo com vigilância > Planificar / Funções > Seleccionar",
};
const std::vector<std::string> idle_without_data = {
    "Turmas / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Turmas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Professores / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Professores / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Salas / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Salas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    "Disciplinas / Inserir uma linha ou várias linhas (acasalamento/encravamento)",
    "Disciplinas / Seleccionar  as linhas em que o conteúdo do campo é o mesmo.",
    // A new lesson has no subject to propose teachers for.
    "Aulas / Procurar um Professor  para a Aula",
    "Aulas / Aulas > Procurar um professor",
    // An empty lesson table has only its corner, with no element to work on.
    "Elaboração > Tabela das Aulas / Copiar todas as A-No. deste elemento",
    "Elaboração > Tabela das Aulas / Processar > Copiar",
    "Elaboração > Tabela das Aulas / Apagar todas as Aula-No. deste elemento",
    "Elaboração > Tabela das Aulas / Processar > Apagar",
    "Elaboração > Tabela das Aulas / Substituir os profs  deste elemento por \"?\" (=apagar)",
    "Elaboração > Tabela das Aulas / Processar > Prof. -> ?",
    "Elaboração > Tabela das Aulas / Colunas/Linhas sem Aula-No para este elemento invisíveis",
    "Elaboração > Tabela das Aulas / Opções > Seleccionar",
    "Elaboração > Tabela das Aulas / Opções > Esconder a linha ou coluna, ou mostrar todas",
    "Elaboração > Tabela das Aulas / Todas as colunas e linhas visíveis",
    // A new teacher supervises no break and has no requests.
    "Horário / Vigilâncias nos intervalos",
    "Requisitos de Tempo / Copiar os Requisitos de Tempo do elemento mostrado anteriormente",
};

TEST(MenuSweep, RunsEverythingOnAPlacedSchool) {
    const SweepResult result = menus_sweep(allocation_main, tangled_school(true));
    sweep_expect_clean(result, idle_with_data);
    EXPECT_THAT(result.ways, testing::Contains("Ficheiro > Fim - Sem gravar dados"));
}

TEST(MenuSweep, RunsEverythingOnAnEmptySchool) {
    sweep_expect_clean(menus_sweep(allocation_main, SchoolBuilder()), idle_with_data,
                       idle_without_data);
}

TEST(MenuSweep, RunsEverythingOnTheExample) {
    sweep_expect_clean(example_menus_sweep(allocation_main), idle_with_data);
}

}  // namespace
}  // namespace kadro::allocation
