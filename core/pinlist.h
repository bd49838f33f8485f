// Pin lists shared by the families: "high B.1, B.2, ..." repeats the
// command of its first pin for each further pin.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/code.h"

// The motor words: each motor is a pin pair, A on 4 and 5, B on 6 and 7,
// driven by a high and a low command (codes 0 and 1).
enum motor_kind { MOTOR_FORWARD, MOTOR_BACKWARD, MOTOR_HALT };
void motor_words(NODEP kw, motor_kind kind, bool side_b);

// The two pulses of ultra: the trigger (pulsout, code 8) on the pin as
// written, 1:1 word(2); the echo (pulsin, code 9) on the pin in the
// family's form `echo_pin`, 1:1 word(1), into h_w0.
void ultra_pulses(long line, NODEP pin, void (*echo_pin)(NODEP));

// ultra's distance from the echo time in h_w0: v = h_w0 MAX max * mul / 58.
void ultra_distance(long line, NODEP v, uint32_t max, uint32_t mul);

// pulsout pin, time: "\tpulsout\tpin\ttime", code 8, the pin in the
// family's form `emit_pin`, cv(time).
void pulsout_fields(NODEP kw, NODEP pin, NODEP time, void (*emit_pin)(NODEP));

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
