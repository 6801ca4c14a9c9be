// The translation table on arbitrary text: every language it names is loaded and every text looked
// up, and the same text is indexed as an override table.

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
    Loc* loc = Loc::instantiate(std::string(reinterpret_cast<const char*>(data), size));
    const int languages = int(loc->listLanguages.size() < 4 ? loc->listLanguages.size() : 4);
    for (int lang = 0; lang <= languages + 1; ++lang) {
        loc->loadLang(lang);
        for (int id = 0; id <= int(Loc::ID::LAST); ++id) (void)Loc::getString(Loc::ID(id));
        (void)loc->getLangName(lang);
        (void)loc->getLanguageNativeName(lang);
        loc->setLangOverridesText(loc->allTranslations);
        loc->loadLangOverrides();
    }
    (void)loc->setActiveLang("english");
    Loc::instance.reset();
    return 0;
}
