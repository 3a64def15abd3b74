#pragma once

#include <string>

namespace torvika {

// One column of a table the program shows and saves: its header, its cell as
// the windows and the quote show it (amounts as the sheet renders them,
// grouped, zero as the empty text) and as a spreadsheet reads it in the CSV
// (plain digits, zero as 0). A table is the list of its columns.
template <typename Row>
struct TableColumn {
    const char* header;
    std::string (*shown)(const Row&);
    std::string (*plain)(const Row&);
};

}  // namespace torvika
