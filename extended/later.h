// Statements whose productions exist but whose actions are still to be
// built: they stop in their first action, before anything is written.
#pragma once

[[noreturn]] void not_built(const char *keyword);
