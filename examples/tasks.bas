' Two tasks. Task 0 flashes B.1 ten times, then holds task 1 for a second;
' task 1 toggles B.2 twice a second while it runs.
symbol flashes = b0

start0:
  for flashes = 1 to 10
    toggle B.1
    pause 100
  next flashes
  suspend 1
  pause 1000
  resume 1
  goto start0

start1:
  toggle B.2
  pause 500
  goto start1
