/*
 * Holds the constant tables of a small module and starts a test's body as that module's program.
 * The identity at the end refers to the text, menu and pop-up tables above it, and `console_start`
 * passes it to `program_start` unless the test brings its own.
 */
#include "support/test_module.h"

#include "data_format/code_page.h"

namespace kadro {
namespace {

// Entries with the same number are the lines of one text, in this order: 1200 has three.
constexpr texts::TextLine lines[] = {
    {1101, "Primeira linha"},
    {1101, "Segunda linha"},
    {1102, "Apagar a turma *KKKK ?"},
    {1200, "Escolha uma tecla"},
    {1200, "F1 Funções     F3 Procurar"_cp},
    {1200, "F2 Ajuda       F4 Apagar"},
    {1203, "_Procurar_uma linha"},
    {1204, "_Apagar_esta linha"},
    {1214, "F14 Apagar tudo"},
    {1303, "Procura pelo nome."},
};

// The first number is the depth: 0 heads a menu and 1 is an entry beneath it, with the number of
// its command and sometimes a key.
constexpr texts::MenuLine main_menu[] = {
    {0, "&Dados"},
    {1, "&Turmas", 1100},
    {1, "&Professores", 1101},
    {1, "&Fim", 518},
    {0, "&Teclas"},
    {1, "Procurar", 5003, "F3"},
    {0, "&Opções"},
    {1, "&Colunas", 300},
    {1, "&Mostrar botões", 301},
    {1, "&Esconder botões", 302},
    {1, "&Janelas standard", 303},
    {1, "Fonte &fixa", 304},
};
constexpr texts::MenuResource menus[] = {{"MAIN", main_menu}};

constexpr texts::TextSet own_set{.lines = lines, .menus = menus};
// The order matters: where both sets have a number, the module shows the first set's text.
constexpr const texts::TextSet* text_sets[] = {&own_set, &texts::common};
constexpr MenuTableRow menu_bars[] = {{0, "MAIN"}};
constexpr MenuTableRow popups[] = {{1, "main"}, {17, "DRUSTART"}, {18, "DRUEIN"}};

}  // namespace

constinit const ModuleIdentity test_module{.version_text = "zoKadro/13.2 ",
                                           .name = "ZorK1P",
                                           .module_letter = 'V',
                                           .program_letter = 'U',
                                           .icon = "kadro",
                                           .text_sets = text_sets,
                                           .text_set_list = "0=0,1=1U",
                                           .menu_bars = menu_bars,
                                           .popups = popups};

ScriptedUser& console_start(ScriptedUser& user, std::function<void(Console&)> body,
                            const ModuleIdentity& identity) {
    // The body is copied, since the program can still be waiting when this function has returned.
    // The identity is only referred to, so it has to outlive the program.
    return user.start([body, &identity](Platform& platform) {
        return program_start(platform, identity, [&](Console& console) {
            console.menus().menu_bar_set(0);
            console.commands().waiting = false;
            body(console);
        });
    });
}

}  // namespace kadro
