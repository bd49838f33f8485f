// Steps of the wrap-up that every family's form shares.
#pragma once

#include "core/tokpak.h"

NODEP node_at(long line, int column);
NODEP node_at_last(const LFIXUP *table, int count);
void write_end_pointer(long at, int width);
void check_interrupt_label();
void resolve_fixups();
void check_open_blocks();
void close_simulation_text();
void write_side_files();

