// Upper and lower case, and the ANSI code page, as each language edition knows them.
#pragma once

#include <string>
#include <string_view>

namespace kadro {

/// The language letter of this edition: Portuguese. It ends the modules' names and chooses the
/// tables below.
inline constexpr char language_letter = 'P';

char char_upper(char character, char language = language_letter);
char char_lower(char character, char language = language_letter);
char char_to_ansi(char character, char language = language_letter);
char char_to_oem(char character, char language = language_letter);

std::string text_upper(std::string_view text);
std::string text_to_ansi(std::string_view text);

/// "ANA/RUI SÁ" becomes "Ana/Rui Sá". Screens call it only when the configuration asks for it.
std::string words_capitalise(std::string_view text);

/// Whether a byte is a piece of a frame, and not a letter that shares the frame pieces' range.
bool frame_char_classify(char character, char language = language_letter);

}  // namespace kadro
