# zv_library(<target> <folder> [INTERFACE] [SOURCES <file>...] LINKS <target>...)
#
# One library per folder (a folder's own sources, not its subfolders'; all of
# them unless SOURCES names some). Its headers are reachable as
# "<folder>/<name>.h" only from the library itself and from targets that link
# it: each library gets an include folder of its own in the build tree that
# holds links to its headers, so an #include needs a declared link. A folder
# without sources stops the configure step.
function(zv_library target folder)
    cmake_parse_arguments(L "INTERFACE" "" "SOURCES;LINKS" ${ARGN})
    set(dir ${CMAKE_SOURCE_DIR}/${folder})
    if(L_SOURCES)
        list(TRANSFORM L_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    endif()
    if(NOT sources)
        message(FATAL_ERROR "${target}: no sources in ${folder}/")
    endif()

    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(file ${sources})
        if(file MATCHES "\\.h$")
            get_filename_component(name ${file} NAME)
            # A copy where the file system has no symbolic links.
            file(CREATE_LINK ${file} ${root}/${folder}/${name} SYMBOLIC COPY_ON_ERROR)
        endif()
    endforeach()

    if(L_INTERFACE)
        add_library(${target} INTERFACE ${sources})
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${L_LINKS})
    else()
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${L_LINKS})
    endif()
endfunction()
