# Checks that the built libcross.so defines exactly the 19 geometry routines in its dynamic symbol
# table, so other programs find every routine by its plain name and nothing of ours leaks out.
# Run as: cmake -DNM=<nm> -DLIB=<libcross.so> -P check_exports.cmake
set(expected AngleToAngle ArcCorner ArcTan ArcToLine CalcArcLength CircleCircle CircleLine CircleToCircle
    CircleToLine CorrectAngle DegToRad LineToAngle LineToLine Parallel ParallelPoint Perpendicular RadToDeg
    RevCos RevSin)

execute_process(COMMAND ${NM} -D --defined-only ${LIB}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}: ${err}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(found)
foreach(line IN LISTS lines)
  # "<address> <type> <name>[@version]"
  if(line MATCHES "^[0-9a-fA-F]+ +[A-Za-z] +([^ @]+)")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()

set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  message(FATAL_ERROR "libcross.so exports differ. Missing: [${missing}] Unexpected: [${extra}]")
endif()
list(LENGTH found count)
message(STATUS "libcross.so exports exactly the ${count} geometry routines")
