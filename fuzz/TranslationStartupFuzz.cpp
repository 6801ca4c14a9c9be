// The translation table's reading at start-up on arbitrary text: the checks of the table (empty, no
// English column, ids without a row), English made active and every text looked up.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/base/Loc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (Loc* loc = Loc::loadTable(std::string(reinterpret_cast<const char*>(data), size), "XFiles/translations.tsv")) {
        for (int id = 0; id <= int(Loc::ID::LAST); ++id) (void)Loc::getString(Loc::ID(id));
        (void)loc->getLanguageNativeName(loc->loadedLang);
    }
    Loc::instance.reset();
    return 0;
}
