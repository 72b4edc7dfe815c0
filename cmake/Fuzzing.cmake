# zentrope_add_fuzz_target(<name> SOURCES <files>... [LIBRARIES <targets>...] CORPUS <folder> ITERATIONS <n>)
# A fuzz harness: the program fuzz/zentrope-fuzz-<name> in the build tree, on the engine in fuzz/,
# with its corpus in <folder> beside it. CTest runs it as "Fuzz.<name>" (label "fuzz"): the corpus,
# then <n> inputs mutated from it with a fixed seed, in every build scripts/test.sh makes, the
# sanitizer build among them. scripts/fuzz.sh runs longer campaigns; it finds each harness's
# corpus through fuzz/<name>.corpus in the build tree. The target zentrope-fuzz builds them all.
add_custom_target(zentrope-fuzz)

function(zentrope_add_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CORPUS;ITERATIONS" "SOURCES;LIBRARIES")
    set(program zentrope-fuzz-${name})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/${arg_CORPUS})
    add_executable(${program} ${arg_SOURCES})
    target_link_libraries(${program} PRIVATE ZentropeFuzz ${arg_LIBRARIES})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(zentrope-fuzz ${program})
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus "${corpus}\n")
    add_test(NAME Fuzz.${name}
             COMMAND ${program} --seed 1 --iterations ${arg_ITERATIONS} --artifacts ${CMAKE_BINARY_DIR}/fuzz ${corpus})
    set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz)
endfunction()
