#!/usr/bin/env python3
"""Walks the extended chips' acceptance table of the tasks, timing, power,
pin, analogue, pwm and servo statements: each row is a statement and what
SALVI, NOLST and RUSKO (both builds) make of it, None for accepted or the
refusal the compile must stop with. An accepted statement must compile; a
refused one must stop with exit code 1 and its message, at its line (and
column, where the row gives one)."""
import os
import subprocess
import sys
import tempfile

BIN = sys.argv[1]


def chip(kw):
    return f"'{kw}' command not supported by this chip!"


PORT_A = "'pullup' command not supported on portA!"
PORT_D = "'pullup' command not supported on portD!"
FORMAT = "'touch' command not supported in this format by this chip!"
DIV64 = "'pwmdiv64' not supported by this chip"

# program, SALVI, NOLST, RUSKO
ROWS = [
    ("resume 1", chip("resume"), chip("resume"), chip("resume")),
    ("suspend 1", chip("suspend"), chip("suspend"), chip("suspend")),
    ("restart 1", chip("restart"), chip("restart"), chip("restart")),
    ("enabletime", chip("enabletime"), chip("enabletime"), chip("enabletime")),
    ("disabletime", chip("disabletime"), chip("disabletime"), chip("disabletime")),
    ("run 4", None, None, chip("run")),
    ("booti2c 4", None, None, chip("booti2c")),
    ("readrevision b0", None, None, chip("readrevision")),
    ("readfirmware b0", None, None, chip("readfirmware")),
    ("readsilicon b0", None, None, chip("readsilicon")),
    ("tmr3setup 1", None, None, chip("tmr3setup")),
    ("_push b0", None, None, chip("push")),
    ("_pop b0", None, None, chip("pop")),
    ("_backup", None, None, chip("pushvar")),
    ("_backup_clr", None, None, chip("pushvar")),
    ("_backup_pop", None, None, chip("pushvar")),
    ("_backup_clr_pop", None, None, chip("pushvar")),
    ("_restore", None, None, chip("_restore")),
    ("nap 3", chip("Nap"), chip("Nap"), None),
    ("hibernate 3", chip("hibernate"), chip("hibernate"), None),
    ("doze 3", None, None, chip("Doze")),
    ("setint 2, 2\ninterrupt: return", None, None, None),
    ("setintflags 2, 2\ninterrupt: return", None, None, None),
    ("setintflags off\ninterrupt: return", None, None, None),
    ("pause 5", None, None, None),
    ("pauseus 5", None, None, None),
    ("wait 5", None, None, None),
    ("settimer 5", None, None, None),
    ("settimer count 5", None, None, None),
    ("settimer off", None, None, None),
    ("setfreq 4", None, None, None),
    ("calibfreq 4", None, None, None),
    ("calibfreq - 4", None, None, None),
    ("sleep 1", None, None, None),
    ("enablebod", None, None, None),
    ("disablebod", None, None, None),
    ("disconnect", None, None, None),
    ("reconnect", None, None, None),
    ("high 1, 2", None, None, None),
    ("toggle 1", None, None, None),
    ("switch on 1", None, None, None),
    ("high portb 1", None, None, None),
    ("low portb 1", None, None, None),
    ("high portc 1", chip("high portc"), chip("high portc"), None),
    ("low portc 1", chip("low portc"), chip("low portc"), None),
    ("input 1", None, None, chip("Input")),
    ("output 1", None, None, chip("Output")),
    ("reverse 1", None, None, chip("Reverse")),
    ("forward A\nhalt B", None, None, None),
    ("main: button 1, 1, 200, 100, b2, 1, main", None, None, None),
    ("count 1, 100, w1", None, None, None),
    ("pulsin 1, 1, w1", None, None, None),
    ("pulsout 1, 100", None, None, None),
    ("pullup 3", None, None, chip("pullup")),
    ("pullup 3, B", None, None, chip("pullup")),
    ("pullup on", None, None, chip("pullup")),
    ("pullup off", None, None, chip("pullup")),
    ("pullup 3, A", PORT_A, PORT_A, chip("pullup")),
    ("pullup 3, C", "'pullup' command not supported on portC!", "'pullup' command not supported on C, use B!",
     chip("pullup")),
    ("pullup 3, D", PORT_D, PORT_D, chip("pullup")),
    ("inputtype 3", chip("inputtype"), chip("inputtype"), chip("inputtype")),
    ("readoutputs b0", "'readoutputs' command not supported by this chip, use pinsB!",
     "'readoutputs' command not supported by this chip, use pinsB!", None),
    ("readportc b0", "'readportc' command not supported by this chip, use pinsC!",
     "'readportc' command not supported by this chip, use pinsC!", None),
    ("srlatch 1, 2", None, None, chip("srlatch")),
    ("srlatch off", None, None, chip("srlatch")),
    ("srset", None, None, chip("srset")),
    ("srreset", None, None, chip("srreset")),
    ("hintsetup 2", None, None, chip("hintsetup")),
    ("compsetup 1, 2", None, None, chip("compsetup")),
    ("readadc 1, b0", None, None, None),
    ("readadc10 1, w0", None, None, None),
    ("readtemp 1, b0", None, None, None),
    ("readtemp12 1, w0", None, None, None),
    ("calibadc b0", None, None, None),
    ("calibadc10 w0", None, None, None),
    ("readdac b0", None, chip("readdac"), chip("readdac")),
    ("readdac10 w0", None, chip("readdac10"), chip("readdac10")),
    ("adcconfig 1", None, chip("adcconfig"), chip("adcconfig")),
    ("fvrsetup 1", None, chip("fvrsetup"), chip("fvrsetup")),
    ("fvrsetup off", None, chip("fvrsetup"), chip("fvrsetup")),
    ("dacsetup 1", None, chip("dacsetup"), chip("dacsetup")),
    ("dacsetup off", None, chip("dacsetup"), chip("dacsetup")),
    ("daclevel 1", None, chip("daclevel"), chip("daclevel")),
    ("touch 1, b0", None, chip("touch"), chip("touch")),
    ("touch [5], 1, b0", None, chip("touch"), chip("touch")),
    ("touch16 1, w0", None, chip("touch16"), chip("touch16")),
    ("touch16 [5], 1, w0", None, chip("touch16"), chip("touch16")),
    ("touch 1, b0 - 5", FORMAT, FORMAT, FORMAT),
    ("readinternaltemp 33, 2, b0", chip("readinternaltemp"), chip("readinternaltemp"), chip("readinternaltemp")),
    ("pot 1, 2, b0", chip("Pot"), chip("Pot"), chip("Pot")),
    ("servo 1, 150", None, None, None),
    ("servo 1, off", None, None, None),
    ("servopos 1, 150", None, None, None),
    ("servopos 1, off", None, None, None),
    ("servo [5], 1, 150", None, None, "'servo' Preload not supported!"),
    ("pwmout b1, 99, 200", None, None, None),
    ("pwmout b1, off", None, None, None),
    ("pwmout portc 1, 99, 200", chip("portc"), chip("portc"), None),
    ("pwmout pwmdiv4, b1, 99, 200", None, None, None),
    ("pwmout pwmdiv16, b1, 99, 200", None, None, None),
    ("pwmout pwmdiv64, b1, 99, 200", DIV64, DIV64, DIV64),
    ("pwmout pwmdiv64, 2", DIV64, DIV64, DIV64),
    ("hpwm pwmdiv64, 0, 1, 3, 50, 60", DIV64, DIV64, DIV64),
    ("hpwm 0, 1, 3, 50, 60", None, None, None),
    ("hpwm pwmdiv4, 0, 1, 3, 50, 60", None, None, None),
    ("hpwm off", None, None, None),
    ("hpwmduty 100", None, None, None),
    ("pwm 1, 100, 5", None, None, chip("pwm")),
    ("ultra 1, b0", None, None, chip("ultra")),
]

IRIN = "'infrain' command not supported - use irin!"
KBIN_HASH = "'kbin with # not supported by this chip!"
OWCLK = "command not supported. Use i2c with DS1307 instead!"
RF = "command not supported by this chip, use TQD515 instead"
MODE = "command not supported is this mode!"
POKE = "Poke to $7F (127) is not permitted!"

# Serial, debug, bus, memory and sound statements: program, SALVI, NOLST,
# RUSKO, then the column of the refusal (on line 1).
ROWS += [
    ("debug", None, None, None),
    ("debug b0", None, None, None),
    ("serout 1, 4, (1, #b0, \"ab\")", None, None, None),
    ("serout 14, 4, (1)", None, "Pin C.6 cannot be an output", None, 15),
    ("sertxd (1)", None, None, None),
    ("hserout 0, (1)", None, None, None),
    ("hserin 0, 4", None, None, None),
    ("hserin [10], 0, 4, (b1)", None, None, None),
    ("hsersetup off", None, None, None),
    ("hsersetup 103, 24", None, None, None),
    ("hsersetup 103, 4", None, None, "Invert hserin pin (bit2 = 1) not supported by this chip!", 16),
    ("serin 1, 4, b0", None, None, None),
    ("serin [10], 1, 4, (\"A\"), b0", None, None, None),
    ("serrxd b0", None, None, None),
    ("serrcv [10], (1), b0", None, None, None),
    ("infrain", IRIN, IRIN, IRIN, 7),
    ("infrain2", "'infrain2' command not supported - use irin!", "'infrain2' command not supported - use irin!",
     "'infrain2' command not supported - use irin!", 8),
    ("infraout 1, 2", "'infraout' command not supported - use irout!", "'infraout' command not supported - use irout!",
     "'infraout' command not supported - use irout!", 13),
    ("irin 1, b0", None, None, None),
    ("irout 1, 2, 3", None, None, None),
    ("kbin b0", None, None, None),
    ("kbin #b0", KBIN_HASH, KBIN_HASH, KBIN_HASH, 8),
    ("kbin [5], #b0", KBIN_HASH, KBIN_HASH, KBIN_HASH, 13),
    ("kbin [5, x], #b0\nx:", KBIN_HASH, KBIN_HASH, KBIN_HASH, 16),
    ("keyin", "'keyin' command not supported - use kbin!", "'keyin' command not supported - use kbin!",
     "'keyin' command not supported - use kbin!", 5),
    ("keyled 5", None, None, None),
    ("kbled 5", None, None, None),
    ("hi2cin [160], 0, (b1)", None, None, None),
    ("hi2cout (b1)", None, None, None),
    ("hi2csetup off", None, None, None),
    ("hi2csetup i2cslave, 160", None, None, None),
    ("hi2csetup i2cmaster, 160, i2cslow, i2cbyte", None, None, None),
    ("i2cslave 160, i2cslow, i2cbyte", None, None, None),
    ("hspiout (1)", None, None, None),
    ("hspiin (b1)", None, None, None),
    ("hspisetup 64, 2", None, None, None),
    ("hspisetup off", None, None, None),
    ("shiftin 1, 2, 0, (b1)", None, None, None),
    ("shiftout 1, 2, 4, (5/3)", None, None, None),
    ("readowsn 1", None, None, None),
    ("readowsn 14", None, "Pin C.6 cannot be used in this command", None, 11),
    ("readowclk 1", "'readowclk' " + OWCLK, "'readowclk' " + OWCLK, "'readowclk' " + OWCLK, 11),
    ("resetowclk 1", "'resetowclk' " + OWCLK, "'resetowclk' " + OWCLK, "'resetowclk' " + OWCLK, 12),
    ("owin 1, 0, (b1)", None, None, None),
    ("owout 1, 0, (1)", None, None, None),
    ("uniin 1, 1, 3, (b0)", None, None, chip("uniin"), 16),
    ("uniin 1, 1, 108, (b0)", "This uni command requires uniout not uniin",
     "This uni command requires uniout not uniin", chip("uniin"), 18),
    ("uniin 1, 1, 3, 0, 5, (b0)", None, None, chip("uniin"), 22),
    ("uniout 1, 2, 3", "This uni command requires uniin not uniout", "This uni command requires uniin not uniout",
     chip("uniout"), 15),
    ("uniout 1, 2, 108", None, None, chip("uniout"), 17),
    ("uniout 1, 2, 108, (1)", None, None, chip("uniout"), 19),
    ("rfout 1, (1, 2, 3, 4, 5, 6, 7, 8)", None, "'rfout' " + RF, "'rfout' " + RF, 10),
    ("rfout 1, (b1)", "rfout command must have exactly 8 bytes of data", "'rfout' " + RF, "'rfout' " + RF, (13, 10, 10)),
    ("rfin 1, b0, b1, b2, b3, b4, b5, b6, b7", None, "'rfin' " + RF, "'rfin' " + RF, 38),
    ("read 0, b0, word w1", None, None, None),
    ("write 0, b0, word w1", None, None, None),
    ("readtable 0, b0", None, None, None),
    ("peek 5, b0", None, None, None),
    ("get 5, b0", None, None, None),
    ("put 5, b0", None, None, None),
    ("poke 126, b0", None, None, None),
    ("poke 127, b0", None, None, POKE, 12),
    ("poke 255, b0", None, None, POKE, 12),
    ("poke 126, b0, b1", None, None, POKE, 16),
    ("poke 127, word w0", None, None, None),
    ("peeksfr 20, b0", None, None, chip("peeksfr"), 14),
    ("peeksfr 20, word w0", None, None, "'peeksfr' " + MODE, 19),
    ("pokesfr 20, 5", None, None, chip("pokesfr"), 13),
    ("pokesfr 20, word w0", None, None, "'pokesfr' " + MODE, 19),
    ("peeksfr 217, b0", "Illegal peeksfr address", "Illegal peeksfr address", chip("peeksfr"), (8, 8, 15)),
    ("pokesfr 300, word w0", "Illegal pokesfr address", "Illegal pokesfr address", "'pokesfr' " + MODE, (8, 8, 20)),
    ("tablecopy 1, 2", chip("tablecopy"), chip("tablecopy"), chip("tablecopy"), 14),
    ("readmem 1, b0", chip("Readmem"), chip("Readmem"), chip("Readmem"), 13),
    ("writemem 1, 2", chip("Writemem"), chip("Writemem"), chip("Writemem"), 13),
    ("sound 1, (100, 50)", None, None, None),
    ("tune 1, 4, (10, 20)", None, None, None),
    ("play 1, 0", None, None, None),
    ("play 1, b3", None, None, None),
]

CHIPS = [("moxletsalvi", 1), ("moxletnolst", 2), ("moxletrusko", 3), ("moxletrusko_0", 3)]

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    src = os.path.join(tmp, "prog.bas")
    for row in ROWS:
        prog = row[0]
        with open(src, "w") as f:
            f.write(prog + "\n")
        for deliv, col in CHIPS:
            want = row[col]
            # The column where one is given: one for every chip, or one
            # per chip column where they refuse at different points.
            cols = row[4] if len(row) > 4 else None
            if isinstance(cols, tuple):
                cols = cols[col - 1]
            at = f"line# 1, col# {cols}\n" if cols else "line# 1, col# "
            p = subprocess.run([os.path.join(BIN, deliv), "-s", src], capture_output=True, text=True,
                               stdin=subprocess.DEVNULL, timeout=20)
            out = p.stdout + p.stderr
            label = f"{prog.splitlines()[0]!r} [{deliv}]"
            if want is None:
                if p.returncode != 0:
                    failures += 1
                    print(f"FAIL {label}: refused, expected accepted\n{out[-400:]}")
            elif p.returncode != 1 or at not in out or f"Error: {want}" not in out:
                failures += 1
                print(f"FAIL {label}: exit {p.returncode}, expected {want!r}\n{out[-400:]}")
print(f"{len(ROWS) * len(CHIPS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
