# zentrope_write_include_layers(): writes build/<name>/include-layers.txt, the map that
# scripts/check-include-layers.py checks the tree's links and includes against. Called once every
# target is defined. One line each:
#   target <name> <folder>     a target and the folder whose CMakeLists.txt defines it
#   source <name> <file>       one of its own files
#   links <name> <target>      a target its own files may include (LINK_LIBRARIES; for a
#                              header-only library what it passes on)
#   passes <name> <target>     a target it passes on to whatever links it (INTERFACE_LINK_LIBRARIES)
#   root <folder>              a folder on some target's include path
function(zentrope_write_include_layers)
    set(targets)
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(here DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND targets ${here})
        list(APPEND folders ${below})
    endwhile()

    set(lines)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(folder ${target} SOURCE_DIR)
        list(APPEND lines "target ${target} ${folder}")
        set(own_links LINK_LIBRARIES)
        if(type STREQUAL "INTERFACE_LIBRARY")
            set(own_links INTERFACE_LINK_LIBRARIES)
        endif()
        foreach(entry IN ITEMS source=SOURCES links=${own_links} passes=INTERFACE_LINK_LIBRARIES
                               root=INCLUDE_DIRECTORIES root=INTERFACE_INCLUDE_DIRECTORIES)
            string(REPLACE "=" ";" entry ${entry})
            list(GET entry 0 kind)
            list(GET entry 1 property)
            get_target_property(values ${target} ${property})
            if(NOT values)
                continue()
            endif()
            foreach(value IN LISTS values)
                if(kind STREQUAL "source")
                    get_filename_component(value ${value} ABSOLUTE BASE_DIR ${folder})
                endif()
                if(kind STREQUAL "root")
                    list(APPEND lines "root ${value}")
                else()
                    list(APPEND lines "${kind} ${target} ${value}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES lines)
    list(JOIN lines "\n" text)
    file(WRITE ${CMAKE_BINARY_DIR}/include-layers.txt "${text}\n")
endfunction()

# The check runs before each build in scripts/test.sh; here it also runs with the tests, beside
# the checker's own tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME IncludeLayers.treeKeepsItsLayers
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check-include-layers.py ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_test(NAME IncludeLayers.checkerFindsEachKindOfViolation
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/tests/check-include-layers-tests.py)
