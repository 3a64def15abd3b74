#pragma once

#include <fontconfig/fontconfig.h>

namespace torvika {

// The font configuration as fontconfig's own start builds it, fonts
// included, less one step that changes nothing the program sees: reading
// every file of the folder of configurations a system may enable, for their
// descriptions only. Null where that shortcut may not give the same
// configuration; fontconfig's own start then runs as usual.
FcConfig* loadfontconfig();

// Makes the configuration above the one every font lookup of the program
// uses, before the toolkit starts fontconfig its own way.
void startfontconfig();

}  // namespace torvika
