// Which extended chips take a statement: one row per statement, one
// refusal per chip column (null: the chip takes it). A refused statement
// stops before anything of it is written.
#pragma once

#include <cstddef>

enum accept_col { COL_SALVI, COL_NOLST, COL_RUSKO, COL_COUNT };

struct accept_row {
    const char *stmt;                // the row's name (the keyword and form)
    const char *refusal[COL_COUNT];  // per chip column
};

extern const accept_row accept_rows[];
extern const size_t accept_row_count;

// The deliverable's column: RUSKO stands for both RUSKO builds.
accept_col accept_column();
// Stops with the row's refusal for this chip; a name without a row is an
// internal fault and stops too.
void accept_stmt(const char *stmt);
