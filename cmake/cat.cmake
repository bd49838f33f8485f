# Joins grammar fragments (the list IN) into one bison input OUT. A fragment
# may hold declarations, a line "%%", then rules; one without "%%" holds
# rules only. All declarations come first, then one "%%", then all rules.
set(decls "")
set(rules "")
foreach(f ${IN})
  file(READ ${f} text)
  string(FIND "${text}" "\n%%\n" at)
  if(at EQUAL -1)
    string(APPEND rules "${text}\n")
  else()
    string(SUBSTRING "${text}" 0 ${at} d)
    math(EXPR from "${at} + 4")
    string(SUBSTRING "${text}" ${from} -1 r)
    string(APPEND decls "${d}\n")
    string(APPEND rules "${r}\n")
  endif()
endforeach()
file(WRITE ${OUT} "${decls}%%\n${rules}")
