// Pin lists shared by the families: "high B.1, B.2, ..." repeats the
// command of its first pin for each further pin.
#pragma once

#include <cstddef>

#include "core/code.h"

// One command of a family's pin lists.
struct pin_form {
    int cmd;                           // the family's number of the command
    int code;                          // command code
    int sub, sub_len;                  // sub-code after the pin; sub_len 0: none
    const char *word;                  // simulation word
    void (*emit_pin)(NODEP);           // the pin operand's form
    void (*check)(int cmd, NODEP pin); // refuses a pin the command cannot take, or null
    int sel = 0;                       // selector before the pin, 1:1 word(sel); 0: none
};

// The command of the first pin of the list being compiled.
extern int current_cmd;

// The first pin: the form of `cmd` in forms[0, n) (the first entry when
// none matches) is kept for the pins that follow.
void pin_list_first(NODEP kw, NODEP pin, const pin_form *forms, size_t n, int cmd);
void pin_list_next(NODEP comma, NODEP pin);
