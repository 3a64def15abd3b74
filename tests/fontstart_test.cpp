// The program's shortcut through fontconfig's start against fontconfig's own
// start: the same font for every kind of lookup the window makes, and the
// standard start wherever the shortcut does not apply.
#include "fontstart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace torvika {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// The pattern prepared as the toolkit prepares a lookup: the
// configuration's substitutions, then the defaults.
FcPattern* lookup(FcConfig* config, const char* name, FcChar32 character) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (character) {
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, character);
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        FcCharSetDestroy(set);
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::string fontfile(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return "(none)";
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return reinterpret_cast<const char*>(file) + std::string("#") + std::to_string(index);
}

// The best font, then the fallbacks in the order they are tried.
std::vector<std::string> matches(FcConfig* config, const char* name, FcChar32 character) {
    FcPattern* pattern = lookup(config, name, character);
    FcResult result;
    FcPattern* best = FcFontMatch(config, pattern, &result);
    std::vector<std::string> files{fontfile(best)};
    if (best) FcPatternDestroy(best);
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && i < 8; ++i)
            files.push_back(fontfile(sorted->fonts[i]));
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return files;
}

TEST(FontStart, FindsTheFontsOfFontconfigsOwnStart) {
    const Config standard(FcInitLoadConfigAndFonts());
    const Config shortcut(loadfontconfig());
    ASSERT_TRUE(standard);
    ASSERT_TRUE(shortcut) << "the shortcut applies to this machine's configuration";
    struct Case {
        const char* name;
        FcChar32 character;
    };
    // The window's family; the Japanese and generic families the toolkit asks
    // for; a Thai letter and an emoji, which the window's font lacks.
    const Case cases[] = {
        {"IPAGothic", 0},      {"sans-serif:lang=ja", 0}, {"monospace", 0},
        {"serif", 0},          {"sans-serif", 0},         {"IPAGothic:weight=200", 0},
        {"IPAGothic", 0x0E01}, {"IPAGothic", 0x1F600},    {"sans-serif:lang=ja", 0x20AC}};
    for (const Case& c : cases)
        EXPECT_EQ(matches(shortcut.get(), c.name, c.character),
                  matches(standard.get(), c.name, c.character))
            << c.name << " U+" << std::hex << c.character;
}

TEST(FontStart, LeavesAConfigurationWithoutCacheFoldersToFontconfig) {
    const auto folder = std::filesystem::temp_directory_path() / "torvika-fontstart-test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir>"
                           "</fontconfig>\n";
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    const Config shortcut(loadfontconfig());
    unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(shortcut);
}

}  // namespace
}  // namespace torvika
