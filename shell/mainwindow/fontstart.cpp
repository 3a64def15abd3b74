#include "fontstart.h"

#include <cstdlib>

namespace torvika {

namespace {

// fontconfig adds cache folders of its own (and warns) when the
// configuration names none; that case is left to its own start.
bool hascachedirs(FcConfig* config) {
    FcStrList* dirs = FcConfigGetCacheDirs(config);
    const bool any = dirs && FcStrListNext(dirs);
    if (dirs) FcStrListDone(dirs);
    return any;
}

}  // namespace

FcConfig* loadfontconfig() {
    // Debugging output is switched on only by fontconfig's own start.
    if (std::getenv("FC_DEBUG")) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && hascachedirs(config) &&
        FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

void startfontconfig() {
    if (FcConfig* config = loadfontconfig()) {
        FcConfigSetCurrent(config);
        // The library holds its own reference from here on.
        FcConfigDestroy(config);
    }
}

}  // namespace torvika
