// The numbers of a problem as the entry dialog's cells hold them: what the
// user typed, or what the dialog was filled with. No widgets: the document
// keeps them to fill the dialog again.
#pragma once

#include <vector>

#include <QString>

namespace kv {

struct TTaskText {
    struct TRow {
        QString A1, A2, B;
        bool operator==(const TRow&) const = default;
    };
    std::vector<TRow> Rows; // one per constraint
    QString C1, C2;
    bool operator==(const TTaskText&) const = default;
};

} // namespace kv
