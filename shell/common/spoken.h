#pragma once

#include <QString>

namespace torvika {

// A caption as a screen reader should say it: without the access-key marker.
inline QString spoken(QString caption) { return caption.remove(u'&'); }

}  // namespace torvika
