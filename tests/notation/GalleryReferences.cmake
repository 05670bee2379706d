# Runs the review gallery into a fresh folder, then, by MODE:
#   check   every picture's text form must equal its reference in REFERENCES, and every
#           picture must have a non-blank PNG; a difference is shown as a unified diff;
#   update  the text forms replace the references (after a deliberate change of the drawing).
# Arguments: -DGALLERY=<zv_gallery> -DOUT=<fresh folder> -DREFERENCES=<folder of references>
#            -DMODE=check|update -DUPDATE_COMMAND=<the command that runs MODE=update>
cmake_minimum_required(VERSION 3.22)
set(diff_lines 60) # shown of each file's diff

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GALLERY} ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The gallery failed (${rc}):\n${err}")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*.txt)
file(GLOB kept RELATIVE ${REFERENCES} ${REFERENCES}/*.txt)
list(SORT made)
list(SORT kept)

if(MODE STREQUAL "update")
    set(changed 0)
    foreach(name ${made})
        if(EXISTS ${REFERENCES}/${name})
            file(SHA256 ${REFERENCES}/${name} before)
            file(SHA256 ${OUT}/${name} after)
            if(NOT before STREQUAL after)
                math(EXPR changed "${changed} + 1")
                message("changed  ${name}")
            endif()
        else()
            message("new      ${name}")
        endif()
    endforeach()
    foreach(name ${kept})
        if(NOT name IN_LIST made)
            message("removed  ${name}")
            file(REMOVE ${REFERENCES}/${name})
        endif()
    endforeach()
    file(MAKE_DIRECTORY ${REFERENCES})
    foreach(name ${made})
        file(COPY_FILE ${OUT}/${name} ${REFERENCES}/${name} ONLY_IF_DIFFERENT)
    endforeach()
    list(LENGTH made count)
    message("${count} gallery references in ${REFERENCES}, ${changed} changed")
    return()
endif()

set(problems "")
foreach(name ${kept})
    if(NOT name IN_LIST made)
        string(APPEND problems "missing picture: the gallery made no ${name} for the reference "
                               "${REFERENCES}/${name}\n")
    endif()
endforeach()
foreach(name ${made})
    if(NOT name IN_LIST kept)
        string(APPEND problems "new picture without a reference: ${OUT}/${name}\n")
        continue()
    endif()
    # Each hunk header names the picture its lines belong to (the last "## " line above).
    execute_process(COMMAND diff -u -F "^## " --label ${REFERENCES}/${name} --label ${OUT}/${name}
                            ${REFERENCES}/${name} ${OUT}/${name}
                    COMMAND head -n ${diff_lines}
                    OUTPUT_VARIABLE diff RESULTS_VARIABLE results)
    list(GET results 0 same)
    if(NOT same EQUAL 0)
        string(APPEND problems "differs from its reference: ${name} (first ${diff_lines} lines "
                               "of the diff)\n${diff}\n")
    endif()
endforeach()
foreach(name ${made})
    string(REGEX REPLACE "\\.txt$" ".png" png ${name})
    if(NOT EXISTS ${OUT}/${png})
        string(APPEND problems "missing ${OUT}/${png}\n")
    else()
        file(SIZE ${OUT}/${png} size)
        # A PNG of one colour compresses to a few hundred bytes.
        if(size LESS 2000)
            string(APPEND problems "${OUT}/${png} looks blank (${size} bytes)\n")
        endif()
    endif()
endforeach()

if(NOT problems STREQUAL "")
    message("${problems}")
    message(FATAL_ERROR "The gallery's drawings differ from their references (above). If the "
                        "change is deliberate, rewrite the references with\n"
                        "    ${UPDATE_COMMAND}\n"
                        "and commit tests/notation/gallery/ with the change.")
endif()
