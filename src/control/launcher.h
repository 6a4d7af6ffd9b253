// The control program: runs a product's modules one after the other, each naming the next.
#pragma once

#include "data_format/product_versions.h"
#include "platform/processes.h"

#include <iosfwd>

namespace kadro {

struct Product {
    std::string_view title;
    ModuleCode first_module;
    /// The product as its modules' windows name it, for what the control program reports.
    std::string_view shown_name;
    char language_letter = 'P';
};

inline constexpr Product timetable_product{product::kadro_release_title, ModuleCode::main_menu_1,
                                           product::unpadded(product::kadro_version_text)};
inline constexpr Product allocation_product{product::vardin_release_title, ModuleCode::allocation,
                                            product::unpadded(product::vardin_version_text)};

class Launcher {
public:
    Launcher(const Product& product, Processes& processes, std::ostream& errors)
        : product_(product), processes_(processes), errors_(errors) {}

    /// The exit status: 0 when a module ended the product. When none could be started, or one
    /// ended without naming the next, a line says so and the status is a failure.
    int launcher_run();

private:
    std::unique_ptr<ModuleProcess> module_start(ModuleCode code);
    void module_name_select(ModuleCode code);
    std::optional<ModuleCode> module_exit_code_take(HandOverChannel& module);
    int failure_report(std::string_view what);

    Product product_;
    Processes& processes_;
    std::ostream& errors_;
    std::string module_name_;
    ModuleCode last_started_ = ModuleCode::same_again;
    bool module_ran_before_ = false;
};

/// All that a control program's `main` does.
int launcher_main(const Product& product);

}  // namespace kadro
