#pragma once

#include <QStringList>

namespace torvika {

// 最近使った見積: the customer's files last opened or saved, newest first,
// kept in the per-user configuration. Read only when asked for, never at
// start-up.

// At most eight paths; a hand-edited value that is no list of paths gives
// what can be read of it.
QStringList recentquotes();
// Where the shop keeps its quotes: the folder of the newest of them, while
// it is there; empty otherwise, for the folder the program was started in.
QString quotefolder();
// path first, once, and the oldest beyond eight dropped. Each says whether
// the list reached the per-user configuration.
[[nodiscard]] bool rememberrecent(const QString& path);
[[nodiscard]] bool forgetrecent(const QString& path);

}  // namespace torvika
