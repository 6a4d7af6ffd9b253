// The values in message texts: "Turma *KKKK aparece 2 vezes na A-No. *UUUU".
//
// A placeholder is '*' and a run of one letter or digit, and is as wide as both together. A text is
// cut to that width or filled with blanks; a number takes more room when it needs it. What was put
// in is not looked at again. "**" ends the text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kadro {

/// A letter whose own value is empty takes the general text.
struct MessageArguments {
    std::string text;              ///< *X, and any letter not named below.
    std::array<int, 4> numbers{};  ///< *1 to *4
    std::string class_key;         ///< *K
    std::string teacher_key;       ///< *L
    std::string subject_key;       ///< *F
    std::string room_key;          ///< *R
    std::string lesson;            ///< *U
    std::string element;           ///< *T
    std::string period;            ///< *Z
    std::string text_a;            ///< *A
    std::string text_b;            ///< *B
    std::string text_e;            ///< *E
};

enum class Spacing {
    squeezed,  ///< Once a placeholder was filled, every run of blanks becomes one blank.
    kept,      ///< For lines of a table.
};

/// Numbers stand at the right of their places.
std::string text_placeholders_fill(std::string_view text, const MessageArguments& arguments,
                                   Spacing spacing = Spacing::squeezed);

/// Numbers stand at the left of their places.
std::string message_placeholders_expand(std::string_view text, const MessageArguments& arguments,
                                        Spacing spacing = Spacing::squeezed);

/// Message texts set their key words off with '_', which shows as a blank.
std::string underscores_blanked(std::string_view text);

}  // namespace kadro
