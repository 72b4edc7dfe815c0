# Third-party libraries, found once for every module.
find_package(Threads REQUIRED)
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
find_package(CURL 7.87 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Expat REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PangoCairo REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)

# The frameworks that hold a process's own state (the main thread's run loop and queues, the
# main bundle, the system log) are shared libraries, as the platform's are, so that a host program
# and the extension it loads share one of each.
set(ZENTROPE_PROCESS_FRAMEWORKS Foundation Dispatch)

# zentrope_add_library(<name> <sources>...): one module's library. Every module is also
# linked into the benchmark executable, which measures the system as a whole.
function(zentrope_add_library name)
    if(name IN_LIST ZENTROPE_PROCESS_FRAMEWORKS)
        add_library(${name} SHARED ${ARGN})
    else()
        add_library(${name} ${ARGN})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZENTROPE_LIBRARIES ${name})
endfunction()
