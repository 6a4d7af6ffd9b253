/*
 * Keeps one table of function keys for the bars and hands out views of it.
 */
#include "records/entry/key_bars.h"

namespace kadro::records {

namespace {

// F1 and F2 must stay in front, because help_key_functions takes the first two entries.
constexpr KeyFunction list_functions[] = {
    {Key::f1, 500},           {Key::f2, 501, 11402},   {Key::f3, 10565, 11403},
    {Key::f4, 10554, 11404},  {Key::f5, 10555, 11405}, {Key::f6, 10556, 11406},
    {Key::f7, 10557, 11411},  {Key::f8, 10558, 11418}, {Key::f9, 10559, 11409},
    {Key::f10, 10560, 11412},
};

}  // namespace

std::span<const KeyFunction> help_key_functions() {
    return list_key_functions().first(2);
}

std::span<const KeyFunction> list_key_functions() {
    return list_functions;
}

}  // namespace kadro::records
