#include "main_menu_1/entry/list_layouts.h"

#include <algorithm>
#include <array>

namespace kadro::main_menu_1 {
namespace {

/// The names of the fields in each column group. The columns that every page shows, and the form
/// of each column, are those of the dictionary.
struct ColumnGroups {
    ElementKind kind;
    std::array<std::string_view, 4> groups;
};

constexpr std::size_t name_length = 4;

constexpr ColumnGroups column_groups[] = {
    {ElementKind::lesson,
     {"urau uras udpn udpx ublo ustr uakz ubit unvp",
      "ulkv ulkb uasu utlg uffk uffl upri ukkk ugru uvon ubis", "ufrb uist uzwt ujwt uukz uzst",
      "utxt"}},
    {ElementKind::school_class,
     {"knam krau ktsn ktsx kmpn kmpx kftx kffx kakz kkgr kfrb",
      "kfem kmas kstf kref kjbg kjen kabt kwrt kstk", "kvor ktex"}},
    {ElementKind::teacher,
     {"lnam lrau ltsn ltsx lhon lhox lmpn lmpx lhtx ltrp lakz",
      "lfrb labt lab2 lab3 lstk lnum lsta lsol lwrt", "ljwt ltxt"}},
    {ElementKind::room, {"rrau rrgw rakz rdsl rkap rfrb", "rabt rtex"}},
    {ElementKind::subject, {"fakz frau fnsn fnsx fwsn fwsx fffk fffl ffrb", "fnm2 fstk fwrt ftxt"}},
};

}  // namespace

records::FieldMap list_layout_apply(records::FieldMap map) {
    const ColumnGroups* own =
        std::ranges::find(column_groups, ElementKind{map.letter()}, &ColumnGroups::kind);
    if (own == std::end(column_groups))
        return map;
    std::vector layout = map.layout;
    std::erase_if(layout, [](const auto& entry) { return entry.group != records::every_page; });
    for (int group = 0; const std::string_view names : own->groups) {
        for (std::size_t at = 0; at < names.size(); at += name_length + 1) {
            layout.push_back(map.entry(map.entry_find(names.substr(at, name_length))));
            layout.back().group = group;
        }
        ++group;
    }
    map.layout = std::move(layout);
    return map;
}

}  // namespace kadro::main_menu_1
