#include "framework/input/asked_field.h"

#include "framework/console.h"

namespace kadro {

FieldResult field_asked_until_right(Console& console, std::string& text, int row, int column,
                                    const FieldOptions& options, const FieldTake& take) {
    const std::string before = text;
    FieldOptions asked_again = options;
    asked_again.earlier = options.earlier.value_or(before);
    for (std::string typed = before;;) {
        FieldResult result = console.field_input(typed, row, column, asked_again);
        // A menu command chosen meanwhile stored nothing: the field keeps its old text, also after
        // a refused one, which would only be refused again while every input answers Escape.
        if (console.commands().waiting || typed == before) {
            text = before;
            result.changed_to = 0;
            return result;
        }
        if (take(typed, result.key)) {
            text = typed;
            return result;
        }
    }
}

}  // namespace kadro
