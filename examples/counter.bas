' Counts in b0, keeps a running total in w1 and looks up a pattern.
symbol counter = b0
symbol total = w1
symbol step_size = 3
symbol limit = step_size * 10

start:
  counter = 0
  total = 0
again:
  inc counter
  total = total + counter * 2 max 1000
  lookup counter, (1, 2, 4, 8, 16), b4
  lett b5 = (counter + step_size) * 2
  random w2
  swap b6, b7
