// Data shapes that a family hands to the core through its hook table
// (core/family.h): register names, the word/byte register map and the pin
// rules. The core walks them; the families fill them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// ---------------------------------------------------------------- register names

enum { MAX_VAR_CODES = 256 };
typedef std::array<std::string, MAX_VAR_CODES> reg_names_t;

// One row of a register-name table: `count` codes from `code` on, `step`
// apart, named `prefix` followed by a running number from `first`; a row
// with a null prefix names its codes from `names` instead.
struct name_row_s {
    int code;
    int step;
    int count;
    const char *prefix;
    int first;
    std::initializer_list<const char *> names;
};

reg_names_t build_names(std::initializer_list<name_row_s> rows);

// ---------------------------------------------------------------- word/byte map

// `count` general words WN with codes `code`, `code` + 2, ...; word i has
// the number `number` + `number_step` * i, and its bytes B(2N) and B(2N+1)
// have the codes `byte_code` + 2i and `byte_code` + 2i + 1.
struct word_range_s {
    int code;
    int count;
    int number;
    int number_step;
    int byte_code;
};

// A word without byte halves and the name its message gives it.
struct system_word_s {
    int code;
    const char *name;
};

// A clash of a word with another code that the firmware words its own way.
struct clash_text_s {
    int word;
    int other;
    const char *text;
};

struct clash_map_s {
    std::span<const word_range_s> words;
    std::span<const system_word_s> system;
    std::span<const clash_text_s> texts;
};

// ---------------------------------------------------------------- pin rules

enum pin_form_e { FORM_PIN, FORM_OUT, FORM_ADC, FORM_IN, FORM_PWM, FORM_COUNT };

// Which constants a row applies to: a plain number has no symbol; a named
// one is either the chip's own pin constant of that value (a predefined
// symbol) or any other name, a user's constant.
enum : uint8_t {
    PIN_PLAIN = 1,
    PIN_PORT = 2,
    PIN_USER = 4,
    PIN_NAMED = PIN_PORT | PIN_USER,
    PIN_EITHER = PIN_PLAIN | PIN_NAMED,
};

constexpr int PIN_ANY_VALUE = -1; // matches every value
constexpr int PIN_KEEP = -1;      // no remapping

// The first row that matches the value and the kind ends the walk: with a
// message the compile stops (a "%s" in it names the operand's symbol),
// otherwise the value becomes `to` (if given) and is accepted as it stands.
struct pin_rule_s {
    int value;
    uint8_t kind;
    int to;
    const char *msg;
};
typedef std::span<const pin_rule_s> pin_rules_t;

struct pin_chip_s {
    pin_rules_t exist;              // tests shared by several forms
    bool use_exist[FORM_COUNT];     // which forms run `exist` first
    pin_rules_t forms[FORM_COUNT];  // the form's own tests
    bool sim_text[FORM_COUNT];      // which forms write the operand's simulation text
    uint32_t const_max;             // a constant above it is no pin number ...
    const char *const_msg;          // ... and stops with this
    uint32_t var_max;               // a variable code up to it is no pin number ...
    const char *var_msg;            // ... and stops with this
    const char *var_code_msg;       // instead, a text that names the code twice (%d, %d)
    bool var_defined_first;         // an undefined variable stops before the code test
};
