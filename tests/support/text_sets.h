// The numbers that two of a module's text sets both give a text. The module only ever shows the
// first set's, so the other text is lost wherever it was meant.
#pragma once

#include "framework/program/module_identity.h"
#include "texts/text_set.h"

#include <set>
#include <vector>

namespace kadro {

inline std::vector<int> numbers_in_two_sets(const ModuleIdentity& identity) {
    std::vector<int> twice;
    std::set<int> earlier;
    for (const texts::TextSet* const set : identity.text_sets) {
        std::set<int> own;
        for (const texts::TextLine& line : set->lines)
            own.insert(line.number);
        for (const int number : own)
            if (!earlier.insert(number).second)
                twice.push_back(number);
    }
    return twice;
}

}  // namespace kadro
