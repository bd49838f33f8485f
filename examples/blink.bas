' Blinks an LED on B.1: half a second on, half a second off.
symbol led = B.1
symbol half_second = 500

main:
  high led
  pause half_second
  low led
  pause half_second
  goto main
