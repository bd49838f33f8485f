' Classic chips: steers a servo on output 4 from a knob on analogue
' input 1; a press on input 2 brings it back to the centre through the
' interrupt. Compiles for the classic chips with servo positions and an
' input interrupt (EPPIL, QUENT, KORVA, PRAVI, HESTA, ILLOR, BRENN).
symbol knob = b0
symbol position = b1
symbol centre = 150

  servo 4, centre
  setint %00000100, %00000100
main:
  readadc 1, knob
  position = knob / 2 + 75
  servopos 4, position
  pause 20
  goto main

interrupt:
  servopos 4, centre
  pause 200
  setint %00000100, %00000100
  return
