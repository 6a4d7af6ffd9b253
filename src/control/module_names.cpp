#include "control/module_names.h"

#include <string_view>

namespace kadro {
namespace {

/// By code, from 1 on. Only ZorV1, ZorK2 and ZorK1 are part of this system.
constexpr std::array module_names{"ZorJ2", "ZorN5", "ZorH1", "ZorN4", "ZorN2", "ZorN3",
                                  "ZorN1", "ZorG1", "ZorF1", "ZorB2", "ZorB1", "ZorR2",
                                  "ZorR1", "ZorV1", "ZorY1", "ZorK2", "ZorK1"};

/// The languages whose modules carry no letter of their own.
constexpr std::string_view unlettered_languages = " D";

}  // namespace

std::optional<std::string> module_name_of(ModuleCode code, char language_letter) {
    const int row = static_cast<int>(code) - 1;
    if (row < 0 || row >= std::ssize(module_names))
        return std::nullopt;
    std::string name = module_names[row];
    if (unlettered_languages.find(language_letter) == std::string_view::npos)
        name += language_letter;
    return name;
}

}  // namespace kadro
