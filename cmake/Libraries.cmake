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
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Soxr REQUIRED IMPORTED_TARGET soxr)

# The platform's frameworks are shared libraries, one copy per process as the system's are. They
# are installed once, in Zentrope.app/Contents/Frameworks, and the host, the extension and the
# application all link those same copies: a view the extension makes can then show in a window the
# host owns, and a process has one main queue, one run loop and one font registry. Every program
# finds them relative to where it lies ($ORIGIN), so the bundle works wherever it is put.
set(ZENTROPE_FRAMEWORKS Foundation Dispatch Observation CoreGraphics AudioToolbox AppKit SwiftUI Metal MetalKit Sparkle)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# zentrope_add_library(<name> <sources>...): one module's library. Every module is also
# linked into the benchmark executable, which measures the system as a whole.
function(zentrope_add_library name)
    if(name IN_LIST ZENTROPE_FRAMEWORKS)
        add_library(${name} SHARED ${ARGN})
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZENTROPE_APP_CONTENTS_DIR}/Frameworks)
    else()
        add_library(${name} ${ARGN})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZENTROPE_LIBRARIES ${name})
endfunction()
