/*
 * Copies two files byte for byte from the folder named by the macro EXAMPLE_FOLDER into the files
 * in memory, and throws when one cannot be opened.
 */
#include "support/example_school.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kadro {

void example_school_put(MemoryFiles& files) {
    for (const char* name : {"ZODAT.ZOK", "DRUCK.KZO"}) {
        std::ifstream file(std::string(EXAMPLE_FOLDER "/") + name, std::ios::binary);
        if (!file)
            throw std::runtime_error(std::string("The example school lacks ") + name);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        files.put(name, bytes.str());
    }
}

}  // namespace kadro
