#include "control/launcher.h"

#include "control/module_names.h"
#include "platform/posix/posix_processes.h"

#include <cstdlib>
#include <iostream>

namespace kadro {
namespace {

// What the line that reports a failure says of the module.
constexpr std::string_view not_started = "não pôde ser iniciado";
constexpr std::string_view no_next_module = "terminou sem indicar o módulo seguinte";

}  // namespace

int Launcher::launcher_run() {
    ModuleCode code = product_.first_module;
    while (code != ModuleCode::end_unsaved && code != ModuleCode::end_saved) {
        const std::unique_ptr<ModuleProcess> module = module_start(code);
        if (!module)
            return failure_report(not_started);
        const std::optional<ModuleCode> next = module_exit_code_take(module->channel());
        module->end_wait();
        if (!next)
            return failure_report(no_next_module);
        code = *next;
        module_ran_before_ = true;
    }
    return EXIT_SUCCESS;
}

/// A module that cannot be started, such as the data tools where they are not installed, leaves
/// the user in the one that ran last.
std::unique_ptr<ModuleProcess> Launcher::module_start(ModuleCode code) {
    module_name_select(code);
    if (auto module = processes_.module_start(module_name_)) {
        last_started_ = code;
        return module;
    }
    module_name_select(last_started_);
    return processes_.module_start(module_name_);
}

/// A code that names no module keeps the name selected last.
void Launcher::module_name_select(ModuleCode code) {
    module_name_ = module_name_of(code, product_.language_letter).value_or(module_name_);
}

std::optional<ModuleCode> Launcher::module_exit_code_take(HandOverChannel& module) {
    using Kind = HandOverMessage::Kind;
    module.send({Kind::initiate, module_name_, std::string(HandOverMessage::topic)});
    while (const auto message = module.receive()) {
        if (message->kind == Kind::acknowledge)
            module.send({.kind = Kind::data,
                         .subject = std::string(HandOverMessage::block_item),
                         .module_ran_before = module_ran_before_});
        else if (message->is(Kind::data, HandOverMessage::end_item))
            return message->block.next_module();
    }
    return std::nullopt;
}

int Launcher::failure_report(std::string_view what) {
    errors_ << product_.shown_name << ": o módulo " << module_name_ << ' ' << what << ".\n";
    return EXIT_FAILURE;
}

int launcher_main(const Product& product) {
    PosixProcesses processes;
    return Launcher(product, processes, std::cerr).launcher_run();
}

}  // namespace kadro
