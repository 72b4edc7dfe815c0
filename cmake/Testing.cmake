# zentrope_add_test(<name> SOURCES <files>... [LIBRARIES <targets>...] [LABELS <labels>...])
# One GoogleTest executable beside the code it tests; each test case becomes a CTest test.
# Tests find their fixture files through ZENTROPE_TEST_DATA_DIR (the test folder itself).
# The target zentrope-thread-tests builds every test executable labelled "threads", which the
# ThreadSanitizer build runs. Tests labelled "display" show windows on the X server and move its
# one pointer: they take turns with each other.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
add_custom_target(zentrope-thread-tests)

function(zentrope_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LABELS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ZENTROPE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    if("display" IN_LIST arg_LABELS)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
            PROPERTIES LABELS "${arg_LABELS}" RESOURCE_LOCK display)
    elseif(arg_LABELS)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS "${arg_LABELS}")
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
    endif()
    if("threads" IN_LIST arg_LABELS)
        add_dependencies(zentrope-thread-tests ${name})
    endif()
endfunction()
