# Fails when PROGRAMME holds a relocation that the loader writes into its
# data (an absolute address or a relative one): each dirties a page that
# every process would then hold a copy of. Those left (the GOT's, the PLT's,
# copied variables) lie in pages of their own.
#   cmake -DREADELF=... -DPROGRAMME=... -P VerifierRelocations.cmake
execute_process(COMMAND ${READELF} -rW ${PROGRAMME} OUTPUT_VARIABLE _r RESULT_VARIABLE _code)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "${READELF} -r ${PROGRAMME} failed")
endif()
string(REGEX MATCHALL "[^\n]*\n" _lignes "${_r}")
set(_n 0)
set(_exemples "")
foreach(l IN LISTS _lignes)
  if(l MATCHES "Relocation section '\\.relr")
    message(FATAL_ERROR "${PROGRAMME} holds packed relative relocations: it is position-independent")
  endif()
  if(l MATCHES "R_[A-Z0-9_]+_(64|ABS64|RELATIVE) ")
    math(EXPR _n "${_n} + 1")
    if(_n LESS 6)
      string(APPEND _exemples "${l}")
    endif()
  endif()
endforeach()
if(_n GREATER 0)
  message(FATAL_ERROR "${PROGRAMME} holds ${_n} relocations of its data, for instance:\n${_exemples}")
endif()
message(STATUS "${PROGRAMME}: no relocation of its data")
