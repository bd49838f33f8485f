#!/usr/bin/env python3
"""The classic statements of interrupts, timing and power, pins, analogue,
pwm and servo, serial and debug, buses, sound and memory access, one row
per statement and chip: each of the
thirteen compilers either writes the statement's exact fields at the start
of the program or stops with its refusal (message, line and column in the
report file).

Fields are written as tokens, from the family's encoding rules:
  cN   command code N in 5 bits       kN   constant operand: 1:1 word(N)
  vN   variable operand: 1:0 6:N      rN   variable code N in 6 bits
  wN   word(N)                        bXX  literal bits
  aEND the address of the bit after the statement (11 bits, 14 with the
       long addresses); aSTART the address of the statement itself."""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TABLE = moxlet_targets.load(BIN)

NAMES = {
    "EPP": "moxleteppil", "QUE": "moxletquent", "QUE1": "moxletquent_1", "KOR": "moxletkorva",
    "KOR1": "moxletkorva_1", "PRA": "moxletpravi", "HES": "moxlethesta", "LUN": "moxletlunde",
    "OSK": "moxletoskel", "ILL": "moxletillor", "ALB": "moxletalba", "GAL": "moxletgaldo",
    "BRE": "moxletbrenn",
}
ALL = set(NAMES)
LONG = {"QUE", "QUE1", "KOR", "KOR1"}


def chips(text):
    return set(text.split())


NOINT = chips("OSK ALB GAL")
INT = ALL - NOINT
CLOCK = chips("EPP KOR KOR1 HES LUN ILL BRE")
BOD = chips("EPP LUN BRE")
CONNECT = chips("EPP LUN ILL")
PORTC = chips("EPP QUE QUE1")
ALBA = chips("ALB BRE")
MOTOR = chips("QUE QUE1 KOR KOR1 PRA HES OSK ILL GAL")
COUNT = chips("EPP QUE QUE1 KOR KOR1 HES LUN ILL BRE")
ADC10 = chips("EPP QUE QUE1 KOR KOR1 LUN BRE")
SERVO = ALL - chips("ALB GAL")
SERVOPOS = SERVO - {"LUN"}
PWMOUT = chips("EPP QUE QUE1 KOR KOR1 ILL BRE")
PWM2 = chips("EPP BRE QUE QUE1")
PWM3 = chips("KOR KOR1 ILL")
TEMP = INT


def refusal(word):
    return f"'{word}' command not supported by this chip!"


INTERRUPT = "Interrupt command not supported by this chip!"


def ok(fields):
    return ("ok", fields)


def no(msg, col, line=1):
    return ("no", msg, line, col)


# (source, [(chips, expectation), ...]); None as chips: every chip not named
# before it.
ROWS = [
    # ------------------------------------------------ interrupts, timing, power
    ("pause 100", [(ALL, ok("c15 k100"))]),
    ("pause b0", [(ALL, ok("c15 v34"))]),
    ("wait 2", [(ALL, ok("c15 k2000"))]),
    ("wait 65", [(ALL, ok("c15 k65000"))]),
    ("wait 66", [(ALL, no("Time must be less than 65", 7))]),
    ("nap 3", [(ALL, ok("c28 aEND k3"))]),
    ("sleep b1", [(ALL, ok("c29 aEND v35"))]),
    ("setint 4, 4", [(INT, ok("c6 k4 k4")), (None, no(INTERRUPT, 11))]),
    ("setint and 2, b0", [(INT, ok("c6 k2 v34")), (None, no(INTERRUPT, 16))]),
    ("setint off", [(INT, ok("c6 k0 k0")), (None, no(INTERRUPT, 10))]),
    ("setint or 4, 4", [(INT, no(refusal("setint or"), 14)), (None, no(INTERRUPT, 14))]),
    ("setint not 4, 4", [(INT, no(refusal("setint not"), 15)), (None, no(INTERRUPT, 15))]),
    ("setint 128, 128", [({"EPP"}, no("Pin 7 does not exist!", 15)),
                         ({"LUN"}, no("Pin 7 cannot be used as an interrupt pin!", 15)),
                         (NOINT, no(INTERRUPT, 15)), (None, ok("c6 k128 k128"))]),
    ("setint 1, 1", [({"LUN"}, no("Pin 0 cannot be used as an interrupt pin!", 11)),
                     (NOINT, no(INTERRUPT, 11)), (None, ok("c6 k1 k1"))]),
    ("setint 40, 40", [({"EPP"}, no("Pin 5 does not exist!", 13)),
                       (NOINT, no(INTERRUPT, 13)), (None, ok("c6 k40 k40"))]),
    ("setint 8, 8", [({"EPP"}, no("Pin 3 cannot be used as an interrupt pin!", 11)),
                     (NOINT, no(INTERRUPT, 11)), (None, ok("c6 k8 k8"))]),
    ("setint 64, b0", [({"EPP"}, no("Pin 6 does not exist!", 13)),
                       ({"LUN"}, no("Pin 6 cannot be used as an interrupt pin!", 13)),
                       (NOINT, no(INTERRUPT, 13)), (None, ok("c6 k64 v34"))]),
    ("setint b0, 255", [(INT, ok("c6 v34 k255")), (None, no(INTERRUPT, 14))]),
    ("setfreq 2", [(chips("EPP KOR KOR1 BRE"), ok("c7 k134 k2")), ({"LUN"}, ok("c7 k129 k2")),
                   (chips("HES ILL"), ok("c3 k143 k2")), (None, no(refusal("setfreq"), 9))]),
    ("setfreq b0", [(chips("EPP KOR KOR1 BRE"), ok("c7 k134 v34")), ({"LUN"}, ok("c7 k129 v34")),
                    (chips("HES ILL"), ok("c3 k143 v34")), (None, no(refusal("setfreq"), 10))]),
    ("calibfreq 5", [(CLOCK, ok("c3 k144 k5 c15 k2")), (None, no(refusal("calibfreq"), 11))]),
    ("calibfreq - b1", [(CLOCK, ok("c21 k64 r46 b0001 b1 v35 b0010 b0 c3 k144 v46 c15 k2")),
                        (None, no(refusal("calibfreq"), 14))]),
    ("enablebod", [(BOD, ok("c3 k142 k19")), (None, no(refusal("enablebod"), 9))]),
    ("disablebod", [(BOD, ok("c3 k142 k3")), (None, no(refusal("disablebod"), 10))]),
    ("disconnect", [(CONNECT, ok("c3 k49 k1")), (None, no(refusal("disconnect"), 10))]),
    ("reconnect", [(CONNECT, ok("c3 k49 k0")), (None, no(refusal("reconnect"), 9))]),
    ("enabletime", [(ALL, no(refusal("enabletime"), 10))]),
    ("disabletime", [(ALL, no(refusal("disabletime"), 11))]),
    ("resume 1", [(ALL, no(refusal("resume"), 8))]),
    ("suspend b0", [(ALL, no(refusal("suspend"), 10))]),
    ("restart 1", [(ALL, no(refusal("restart"), 9))]),
    ("run 1", [(ALL, no(refusal("run"), 5))]),

    # ------------------------------------------------ pins
    ("high 1, 2", [(ALL, ok("c0 k1 c0 k2"))]),
    ("low b0", [(ALL, ok("c1 v34"))]),
    ("high 1, pin2", [(ALL, no("This command requires '2' not the variable 'pin2'!", 8))]),
    ("high 1\nsetint or 4, 4", [(INT, no(refusal("setint or"), 14, 2)), (None, no(INTERRUPT, 14, 2))]),
    ("toggle 3", [(ALBA, no("Pin 3 cannot be used as an output", 7)), (None, ok("c4 k3"))]),
    ("switch on 6", [({"EPP"}, no("Pin 6 does not exist on MOXLET-EPPIL", 10)),
                     (ALBA, no("Pin 6 does not exist on MOXLET-ALBA", 10)), (None, ok("c0 k6"))]),
    ("switch off pin1", [(ALL, no("This command requires '1' not the variable 'pin1'!", 11))]),
    ("high portb 7, 4", [({"EPP"}, no("Pin 7 does not exist on MOXLET-EPPIL", 11)), (None, ok("c0 k7 c0 k4"))]),
    ("low pinsb 2", [(ALL, ok("c1 k2"))]),
    ("high portc 3, 4", [(PORTC, ok("c7 k133 k3 b1 c7 k133 k4 b1")), (None, no(refusal("high portc"), 12))]),
    ("low portc 0", [({"EPP"}, no("Use 'low 3', not 'low portc 0'!", 11)),
                     (chips("QUE QUE1"), ok("c7 k133 k0 b0")), (None, no(refusal("low portc"), 11))]),
    ("high pinsc 5, 2", [({"EPP"}, no("Use 'high 5', not 'high portc 2'!", 15)),
                         (chips("QUE QUE1"), ok("c7 k133 k5 b1 c7 k133 k2 b1")),
                         (None, no(refusal("high portc"), 12))]),
    ("low portc b0", [(PORTC, ok("c7 k133 v34 b0")), (None, no(refusal("low portc"), 12))]),
    ("input 1, 2", [({"ALB"}, ok("c2 k1 c2 k2")), ({"BRE"}, ok("c7 k135 k1 c7 k135 k2")),
                    (None, no(refusal("Input"), 7))]),
    ("output 4", [({"ALB"}, ok("c3 k4")), ({"BRE"}, ok("c7 k133 k4")), (None, no(refusal("Output"), 8))]),
    ("reverse 2, 4", [({"ALB"}, ok("c5 k2 c5 k4")), ({"BRE"}, ok("c7 k130 k2 c7 k130 k4")),
                      (None, no(refusal("Reverse"), 9))]),
    ("reverse 0", [(ALBA, no("Pin 0 cannot be used as an input", 9)), (None, no(refusal("Reverse"), 9))]),
    ("input 0", [(ALBA, no("Pin 0 cannot be used as an input", 6)), (None, no(refusal("Input"), 7))]),
    ("output 3", [(ALBA, no("Pin 3 cannot be used as an output", 7)), (None, no(refusal("Output"), 8))]),
    ("forward a", [(MOTOR, ok("c0 k4 c1 k5")), (None, no(refusal("Forward"), 9))]),
    ("backward b", [(MOTOR, ok("c1 k6 c0 k7")), (None, no(refusal("Backward"), 10))]),
    ("halt b", [(MOTOR, ok("c1 k6 c1 k7")), (None, no(refusal("Halt"), 6))]),
    ("main: button 1, 1, 200, 100, b2, 1, main", [(ALL, ok("c17 k1 k1 k200 k100 r36 k1 aSTART"))]),
    ("count 1, 100, w0", [(COUNT, ok("c7 k131 k1 k100 r50")), (None, no(refusal("Count"), 16))]),
    ("count b1, b2, b0", [(COUNT, ok("c7 k131 v35 v36 r34")), (None, no(refusal("Count"), 16))]),
    ("pulsin 7, 0, b0", [({"EPP"}, no("Pin 7 does not exist on MOXLET-EPPIL", 7)), (None, ok("c9 k7 k0 r34"))]),
    ("pulsout 5, b1", [(ALBA, no("Pin 5 does not exist on MOXLET-ALBA", 8)), (None, ok("c8 k5 v35"))]),
    ("readoutputs b0", [({"ALB"}, no(refusal("readoutputs"), 14)), (None, ok("c2 k48 r34"))]),

    # ------------------------------------------------ analogue, pwm, servo
    ("readadc 1, b0", [(ADC10, ok("c7 k1 b0 r34")), (None, ok("c7 k1 r34"))]),
    ("readadc 2, b0", [({"ALB"}, no("Pin 2 cannot be used with this command", 8)),
                       (ADC10, ok("c7 k2 b0 r34")), (None, ok("c7 k2 r34"))]),
    ("readadc10 1, w0", [(ADC10, ok("c7 k1 b1 r50")), ({"ILL"}, ok("c7 k149 k1 r50")),
                         (None, no(refusal("readadc10"), 15))]),
    ("calibadc b0", [({"LUN"}, ok("c7 k13 b0 r34")), (None, no(refusal("calibadc"), 11))]),
    ("calibadc10 w0", [({"LUN"}, ok("c7 k13 b1 r50")), (None, no(refusal("calibadc10"), 13))]),
    ("readdac b0", [(ALL, no(refusal("readdac"), 10))]),
    ("readdac10 w0", [(ALL, no(refusal("readdac10"), 12))]),
    ("adcconfig 5", [(ALL, no(refusal("adcconfig"), 11))]),
    ("fvrsetup off", [(ALL, no(refusal("fvrsetup"), 12))]),
    ("dacsetup 1", [(ALL, no(refusal("dacsetup"), 10))]),
    ("daclevel 3", [(ALL, no(refusal("daclevel"), 10))]),
    ("touch 1, b0", [(ALL, no(refusal("touch"), 11))]),
    ("touch16 1, w0", [(ALL, no(refusal("touch16"), 13))]),
    ("pot 1, 100, b0", [(ALL, no(refusal("Pot"), 14))]),
    ("pwmduty 2, 100", [(ALL, no("'pwmduty' command not supported by this chip, use pwmout!", 14))]),
    ("servo 1, 150", [(SERVO, ok("c5 k1 k150")), (None, no(refusal("Servo"), 12))]),
    ("servo 3, b0", [({"BRE"}, no("Pin 3 cannot be used as an output", 6)), (SERVO, ok("c5 k3 v34")),
                     (None, no(refusal("Servo"), 11))]),
    ("servo b1, off", [(SERVO, ok("c1 v35")), (None, no(refusal("Servo"), 13))]),
    ("servopos 2, 150", [(SERVOPOS, ok("c3 k162 k150")),
                         ({"LUN"}, no("'Servopos' command not supported in LUNDE mode!", 15)),
                         (None, no(refusal("Servopos"), 15))]),
    ("servopos 8, 150", [(SERVOPOS, no("'servopos' pin must be 0-7!", 15)),
                         ({"LUN"}, no("'Servopos' command not supported in LUNDE mode!", 15)),
                         (None, no(refusal("Servopos"), 15))]),
    ("servopos 7, b0", [(SERVOPOS, ok("c3 k167 v34")),
                        ({"LUN"}, no("'Servopos' command not supported in LUNDE mode!", 14)),
                        (None, no(refusal("Servopos"), 14))]),
    ("servopos 1, off", [(SERVO, ok("c1 k1")), (None, no(refusal("Servopos"), 15))]),
    ("servopos b1, off", [(SERVO, ok("c1 v35")), (None, no(refusal("Servopos"), 16))]),
    ("pwmout 2, 99, 200", [(PWM2, ok("c7 k132 k2 k99 k200")), (PWM3, no("Invalid pwmout pin!", 17)),
                           (None, no(refusal("pwmout"), 17))]),
    ("pwmout 1, off", [(chips("QUE QUE1"), ok("c7 k132 k1 k0 k0")), (PWMOUT, no("Invalid pwmout pin!", 13)),
                       (None, no(refusal("pwmout"), 13))]),
    ("pwmout 3, 99, 200", [(PWM3, ok("c7 k132 k3 k99 k200")), (PWM2, no("Invalid pwmout pin!", 17)),
                           (None, no(refusal("pwmout"), 17))]),
    ("pwmout b0, 99, 200", [(PWMOUT, ok("c7 k132 v34 k99 k200")), (None, no(refusal("pwmout"), 18))]),
    ("pwmout pwmdiv16, 2, 99, 200", [(PWM2, ok("c7 k132 k2 k99 k200 c3 k18 k6")),
                                     (PWM3, no("Invalid pwmout pin!", 27)), (None, no(refusal("pwmout"), 27))]),
    ("pwmout pwmdiv4, b0, 99, 200", [(PWMOUT, ok("c7 k132 v34 k99 k200 c3 k18 k5")),
                                     (None, no(refusal("pwmout"), 27))]),
    ("pwmout pwmdiv64, 2, 99, 200", [(PWMOUT, no(refusal("pwmdiv64"), 27)), (None, no(refusal("pwmout"), 27))]),
    ("pwmout portc 5, 99, 200", [(PWMOUT, ok("c7 k132 k5 k99 k200")), (None, no(refusal("pwmout"), 23))]),
    ("hpwm 0, 1, 2, 99, 200", [({"EPP"}, ok("c3 k22 k2 c7 k129 k0 k1 k2 k99 k200")),
                               (None, no(refusal("hpwm"), 21))]),
    ("hpwm pwmdiv16, 0, 1, b1, 99, 200", [({"EPP"}, ok("c3 k22 v35 c7 k129 k0 k1 v35 k99 k200 c3 k18 k6")),
                                          (None, no(refusal("hpwm"), 32))]),
    ("hpwm pwmdiv64, 0, 1, 2, 99, 200", [({"EPP"}, no(refusal("pwmdiv64"), 31)), (None, no(refusal("hpwm"), 31))]),
    ("hpwm off", [(ALL, ok("c7 k132 k2 k0 k0"))]),
    ("pwm 4, 100, b0", [({"ALB"}, ok("c6 k4 k100 v34")), ({"BRE"}, ok("c7 k129 k4 k100 v34")),
                        (None, no(refusal("PWM"), 14))]),
    ("pwm 3, 100, 5", [(ALBA, no("Invalid pwm pin!", 13)), (None, no(refusal("PWM"), 13))]),
    ("pwm 5, 100, 5", [(ALBA, no("Invalid pwm pin!", 13)), (None, no(refusal("PWM"), 13))]),
    ("pwm 0, 100, b1", [({"ALB"}, ok("c6 k0 k100 v35")), ({"BRE"}, ok("c7 k129 k0 k100 v35")),
                        (None, no(refusal("PWM"), 14))]),
    ("readtemp 1, b0", [(TEMP, ok("c7 k151 k1 r34")), (None, no(refusal("Readtemp"), 14))]),
    ("readtemp 3, b0", [(chips("EPP BRE"), no("Invalid readtemp pin!", 14)), (TEMP, ok("c7 k151 k3 r34")),
                        (None, no(refusal("Readtemp"), 14))]),
    ("readtemp 6, b0", [({"LUN"}, no("Invalid readtemp pin!", 14)),
                        ({"EPP"}, no("Pin 6 does not exist on MOXLET-EPPIL", 9)),
                        ({"BRE"}, no("Pin 6 does not exist on MOXLET-ALBA", 9)),
                        (TEMP, ok("c7 k151 k6 r34")), (None, no(refusal("Readtemp"), 14))]),
    ("readtemp 0, b0", [({"BRE"}, no("Pin 0 cannot be used with this command", 9)), (TEMP, ok("c7 k151 k0 r34")),
                        (None, no(refusal("Readtemp"), 14))]),
    ("readtemp12 1, w0", [(TEMP, ok("c7 k147 k1 r50")), (None, no(refusal("Readtemp12"), 16))]),
    ("readtemp12 3, w0", [(chips("EPP BRE"), no("Invalid readtemp12 pin!", 16)), (TEMP, ok("c7 k147 k3 r50")),
                          (None, no(refusal("Readtemp12"), 16))]),
    ("readtemp12 6, w0", [({"LUN"}, no("Invalid readtemp12 pin!", 16)),
                          ({"EPP"}, no("Pin 6 does not exist on MOXLET-EPPIL", 11)),
                          (TEMP, ok("c7 k147 k6 r50")), (None, no(refusal("Readtemp12"), 16))]),

    # ------------------------------------------------ serial, debug, buses, sound, memory access
    ("debug", [(ALL, ok("c30 aEND"))]),
    ("debug b0", [(ALL, ok("c30 aEND"))]),
    ("serin 1, 4, b0", [(ALL, ok("c20 k1 k4 b0 b0 r34 b0"))]),
    ("serin 1, 4, (13), b0", [(ALL, ok("c20 k1 k4 b1 k13 aEND"))]),
    ("serrxd b0", [(chips("EPP LUN ILL"), ok("c7 k128 b0 b0 r34 b0")), (None, no(refusal("serrxd"), None))]),
    ('serrxd ("ok"), #b1', [(chips("EPP LUN ILL"), ok("c7 k128")), (None, no(refusal("serrxd"), None))]),
    ('serout 1, 4, ("Hi", #b0)', [(ALL, ok("c19 k1 k4 k72 b0 b1 k105 b0 b1 v34 b1 b0"))]),
    ("sertxd (1)", [(chips("EPP PRA HES LUN ILL BRE"), ok("c7 k146 k1 b0 b0")), (chips("QUE QUE1"), ok("c7 k148 k1 b0 b0")), (chips("KOR KOR1"), ok("c7 k133 k1 b0 b0")), (None, no(refusal("sertxd"), 8))]),
    ("infrain", [(chips("QUE QUE1 KOR KOR1 PRA HES OSK"), ok("c7 k128")), (None, no(refusal("infrain"), 7))]),
    ("infrain2", [(chips("EPP KOR KOR1 LUN BRE"), ok("c7 k149")), (chips("QUE QUE1"), ok("c7 k160")), (chips("PRA HES ILL"), ok("c7 k133")), (None, no(refusal("infrain2"), 8))]),
    ("infraout 1, 2", [(chips("EPP LUN ILL BRE"), ok("c7 k148 k1 k2")), (None, no(refusal("infraout"), 13))]),
    ("keyin", [(chips("QUE QUE1 KOR KOR1 HES ILL"), ok("c7 k129")), (None, no(refusal("keyin"), 5))]),
    ("keyled 5", [(chips("QUE QUE1 KOR KOR1 HES ILL"), ok("c7 k130 k5")), (None, no(refusal("keyled"), 8))]),
    ("readi2c 0, (b0)", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k144 k0 r34 b0")), (None, no(refusal("readi2c"), 12))]),
    ("hi2cin 0, (b0, b1)", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k144 k0 r34 b1 r35 b0")), (None, no(refusal("readi2c"), 11))]),
    ("readi2c (b0)", [(chips("QUE QUE1"), ok("c7 k162 r34 b0")), (chips("KOR KOR1"), ok("c7 k148 r34 b0")), (None, no(refusal("readi2c"), 9))]),
    ("writei2c 0, (1)", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k145 k0 k1 b0")), (None, no(refusal("writei2c"), 13))]),
    ("writei2c (1)", [(chips("QUE QUE1"), ok("c7 k161 k1 b0")), (chips("KOR KOR1"), ok("c7 k135 k1 b0")), (None, no(refusal("writei2c"), None))]),
    ("i2cslave 160, 9, 0", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k146 k160 k9 k0")), (None, no(refusal("i2cslave"), 18))]),
    ("slavei2c 160, 9, 0", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k146")), (None, no(refusal("i2cslave"), 18))]),
    ("hi2csetup i2cmaster, 160, 9, 0", [(chips("QUE QUE1 KOR KOR1"), ok("c7 k146 k160 k9 k0")), (None, no(refusal("hi2csetup"), 30))]),
    ("hi2csetup i2cslave, 160, 9, 0", [(ALL, no("i2c 'slave mode' is not supported by this chip!", 29))]),
    ("resetowclk 1", [(chips("HES"), ok("c7 k148 k1")), (None, no(refusal("resetowclk"), 12))]),
    ("readowclk 1", [(chips("HES"), ok("c7 k149 k1")), (None, no(refusal("readowclk"), 11))]),
    ("readowsn 1", [(chips("EPP QUE QUE1 KOR KOR1 HES LUN ILL BRE"), ok("c7 k150 k1")), (None, no(refusal("readowsn"), 10))]),
    ("rfout 1, (1, 2, 3, 4, 5, 6, 7, 8)", [(ALL, no("'rfout' command not supported by this chip, use TQD515 instead", None))]),
    ("rfin 1, b0, b1, b2, b3, b4, b5, b6, b7", [(ALL, no("'rfin' command not supported by this chip, use TQD515 instead", 38))]),
    ("sound 1, (100, 10)", [(ALL, ok("c18 k1 k10 k100 b0"))]),
    ("tune 0, 4, (1, 2)", [(chips("EPP LUN ILL BRE"), ok("c7 k145 k0 k4 k1 b1 k2 b0")), (None, no(refusal("tune"), 12))]),
    ("play 0, 1", [(chips("EPP LUN ILL BRE"), ok("c7 k144 k0 k1")), (None, no(refusal("Play"), 9))]),
    ("play 0, 2", [(chips("EPP LUN ILL"), ok("c7 k145 k0 k6 k199 b1 k73")), (chips("BRE"), ok("c7 k144 k0 k2")),
                   (None, no(refusal("Play"), 9))]),
    ("read 0, b0", [(ALL, ok("c11 aEND k0 r34"))]),
    ("read 0, word w0", [(ALL, ok("c11 aEND k0 r34"))]),
    ("write 0, 1", [(ALL, ok("c12 aEND k0 k1"))]),
    ("peek 0, b0", [({"ALB"}, no(refusal("Peek"), 10)), (None, ok("c2 k0 r34"))]),
    ("peek 0, word w0", [(ALL, ok("c2 k0 r34 c2 k1 r35"))]),
    ("poke 0, 1", [({"ALB"}, no(refusal("Poke"), 9)), (None, ok("c3 k0 k1"))]),
    ("poke 0, word w0", [(ALL, ok("c3 k0 v34 c3 k1 v35"))]),
    ("readmem 0, b0", [(chips("PRA OSK"), ok("c11 aEND k0 r34")), (None, no(refusal("Readmem"), 13))]),
    ("writemem 0, 1", [(chips("PRA OSK"), ok("c12 aEND k0 k1")), (None, no(refusal("Writemem"), 13))]),
]


def word(n):
    if n <= 1:
        return "00" + format(n, "01b")
    if n <= 15:
        return "01" + format(n, "04b")
    if n <= 255:
        return "10" + format(n, "08b")
    return "11" + format(n, "016b")


def encode(fields, chip, start):
    adr = 14 if chip in LONG else 11
    parts = []
    for t in fields.split():
        kind, arg = t[0], t[1:]
        if kind == "c":
            parts.append(format(int(arg), "05b"))
        elif kind == "k":
            parts.append("1" + word(int(arg)))
        elif kind == "v":
            parts.append("0" + format(int(arg), "06b"))
        elif kind == "r":
            parts.append(format(int(arg), "06b"))
        elif kind == "w":
            parts.append(word(int(arg)))
        elif kind == "b":
            parts.append(arg)
        elif t == "aSTART":
            parts.append(format(start, "0%db" % adr))
        elif t == "aEND":
            parts.append(None)
        else:
            raise ValueError(t)
    total = sum(adr if p is None else len(p) for p in parts)
    return "".join(format(start + total, "0%db" % adr) if p is None else p for p in parts)


def expectations(row):
    source, entries = row
    got, left = {}, set(ALL)
    for who, exp in entries:
        who = set(left) if who is None else set(who) & left
        for c in who:
            got[c] = exp
        left -= who
    if left:
        raise ValueError(f"{source!r}: no expectation for {sorted(left)}")
    return got


def run(source, chip, exp):
    deliv = NAMES[chip]
    rec = TABLE[deliv]
    if not rec["built"]:
        return None
    prog = source + "\n"
    if source.startswith("setint"):
        prog += "interrupt: return\n"
    label = f"{source!r} [{chip}]"
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "prog.bas"), "w") as f:
            f.write(prog)
        p = subprocess.run([os.path.join(BIN, deliv), "-s", "-o", "prog.bas"], cwd=tmp,
                           capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
        if exp[0] == "no":
            _, msg, line, col = exp
            try:
                with open(os.path.join(tmp, "prog.err"), errors="replace") as f:
                    err = f.read()
            except OSError:
                err = ""
            # A column of None: where the refusal stands is left open.
            want = f"line# {line}, col# {col} Error: {msg}" if col is not None else f"Error: {msg}"
            if p.returncode != 1 or want not in err or f"line# {line}, col# " not in err:
                return f"FAIL {label}: exit {p.returncode}, expected {want!r} in\n{err}"
            return ""
        if p.returncode != 0:
            return f"FAIL {label}: exit {p.returncode}\n{p.stdout.decode(errors='replace')[-400:]}"
        with open(os.path.join(tmp, "prog.obj"), "rb") as f:
            bits = moxlet_targets.stream_bits(rec, f.read())
        start = rec["code_start"]
        want = encode(exp[1], chip, start)
        have = bits[start:start + len(want)]
        if have != want:
            return f"FAIL {label}: bits {have}, expected {want}"
        return ""


jobs = []
for row in ROWS:
    for chip, exp in sorted(expectations(row).items()):
        jobs.append((row[0], chip, exp))
with ThreadPoolExecutor(max_workers=8) as pool:
    results = list(pool.map(lambda j: run(*j), jobs))
failures = [r for r in results if r]
for f in failures:
    print(f)
ran = sum(1 for r in results if r is not None)
print(f"{ran - len(failures)} passed, {len(failures)} failed ({len(ROWS)} statements)")
sys.exit(1 if failures else 0)
