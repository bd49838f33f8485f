' A button on C.3 steps the brightness of an LED on a pwm output; each
' press also raises the pin interrupt, which counts the presses.
#ifdef NOLST
symbol led = C.5
#else
symbol led = C.2
#endif
symbol button_pin = C.3
symbol work = b0
symbol presses = b1
symbol brightness = w2

init:
  brightness = 0
  pwmout led, 99, 0
  setint %00001000, %00001000

main:
  button button_pin, 1, 200, 100, work, 1, brighter
  pause 10
  goto main

brighter:
  brightness = brightness + 40
  if brightness > 400 then
    brightness = 0
  endif
  pwmduty led, brightness
  goto main

interrupt:
  inc presses
  setint %00001000, %00001000
  return
