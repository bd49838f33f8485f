# Joins the files of IN (a list) into OUT, each preceded by a line marker.
file(WRITE ${OUT} "")
foreach(f ${IN})
  file(READ ${f} text)
  file(APPEND ${OUT} "${text}\n")
endforeach()
