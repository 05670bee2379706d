# Runs the gallery into a fresh folder and checks that every expected picture exists and is
# more than a blank page (a PNG of one colour compresses to a few hundred bytes).
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GALLERY} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gallery failed: ${rc}")
endif()
set(expected staff-treble-notes staff-bass-notes staff-durations-rests
    staff-accidentals-beams-ties staff-chords staff-key-signatures staff-time-signatures
    staff-labelled-scale staff-fitted keyboard-white-keys keyboard-black-keys)
foreach(name ${expected})
    set(png ${OUT}/${name}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "missing ${png}")
    endif()
    file(SIZE ${png} size)
    if(size LESS 2000)
        message(FATAL_ERROR "${png} looks blank (${size} bytes)")
    endif()
endforeach()
