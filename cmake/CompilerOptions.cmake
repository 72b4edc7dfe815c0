# Language level, warnings and the instruction set every target is built for.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

option(ZENTROPE_WERROR "Treat compiler warnings as errors" OFF)
option(ZENTROPE_BUILD_BENCHMARKS "Build the Google Benchmark executable under bench/" ON)

# The shipped code targets x86-64-v3 (AVX2 and FMA) rather than the build machine, so a
# binary built here runs the same on any such processor.
set(ZENTROPE_ARCH "x86-64-v3" CACHE STRING "Value of -march for every target; empty for the compiler's default")

add_compile_options(-Wall -Wextra)
if(ZENTROPE_WERROR)
    add_compile_options(-Werror)
endif()
if(ZENTROPE_ARCH)
    add_compile_options(-march=${ZENTROPE_ARCH})
endif()

# [[zentrope::render_thread]] marks a function that runs on the render thread: it allocates
# nothing, locks nothing, blocks on nothing and throws nothing. The compiler only reads past it.
add_compile_options(-Wno-attributes=zentrope::)
