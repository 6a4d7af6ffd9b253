// The pop-up menus and screens with which the user chooses and sets up the printer.
#pragma once

#include <optional>
#include <string>

#include "framework/print/print_driver.h"

namespace kadro {

/// The rows that a module's table of pop-ups needs: "DRUSTART" and "DRUEIN" of the common texts.
inline constexpr int print_start_popup = 17;
inline constexpr int printer_popup = 18;

/// Whether the printer menu's lines per page and columns per line change the stored page size.
/// Main menu II sizes each print by its format and leaves these items without effect.
enum class PageSizeItems { edit, ignore };

/// The whole of "Configurar a impressora": runs the printer menu and carries out what was chosen.
/// The settings are stored in the header records.
void printer_settings_menu(PrintDriver& printer, PageSizeItems page_size = PageSizeItems::edit);

/// Repeats the pop-up while items of the graphic printer are chosen. Gives the item for a printer
/// driven by control codes that ended it, or `command::none`.
int printer_menu_run(PrintDriver& printer);

/// Before each print on the graphic printer: its pop-up, until the print is started (true) or
/// given up.
[[nodiscard]] bool print_start_menu_run(PrintDriver& printer);

/// Makes the printer of a menu item the current one.
void printer_type_choose(PrintDriver& printer, int command);

/// At the right of a row of the current window.
void printer_name_show(PrintDriver& printer, int row);

/// A pick list of the sequences that CONFIG.ZO has for the current printer.
std::optional<std::string> user_sequence_choose(PrintDriver& printer);

}  // namespace kadro
