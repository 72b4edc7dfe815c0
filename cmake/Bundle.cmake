# The application bundle, laid out in the build tree as it is installed:
#   Zentrope.app/Contents/{Info.plist, MacOS/, Resources/, PlugIns/ZentropeExtension.appex/Contents/…}
set(ZENTROPE_APP_CONTENTS_DIR ${CMAKE_BINARY_DIR}/Zentrope.app/Contents)
set(ZENTROPE_APPEX_CONTENTS_DIR ${ZENTROPE_APP_CONTENTS_DIR}/PlugIns/ZentropeExtension.appex/Contents)

# The audio unit the extension offers: an effect with our own subtype and manufacturer codes, and
# its version as one number (major << 16 | minor << 8 | patch). Hosts find it by the three codes.
set(ZENTROPE_COMPONENT_TYPE aufx)
set(ZENTROPE_COMPONENT_SUBTYPE zntp)
set(ZENTROPE_COMPONENT_MANUFACTURER Vnhl)
math(EXPR ZENTROPE_COMPONENT_VERSION
     "(${PROJECT_VERSION_MAJOR} << 16) | (${PROJECT_VERSION_MINOR} << 8) | ${PROJECT_VERSION_PATCH}")

# zentrope_bundle_program(<target> <contents-dir>): the target's binary goes into <contents-dir>/MacOS.
function(zentrope_bundle_program target contents_dir)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${contents_dir}/MacOS
        LIBRARY_OUTPUT_DIRECTORY ${contents_dir}/MacOS)
endfunction()

# zentrope_bundle_resources(<target> DESTINATION <folder> FILES <files>...)
# Copies the files into <folder> whenever <target> is built and a file has changed.
function(zentrope_bundle_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION" "FILES")
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(path ${file} ABSOLUTE)
        get_filename_component(name ${file} NAME)
        add_custom_command(
            OUTPUT ${arg_DESTINATION}/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_DESTINATION}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${path} ${arg_DESTINATION}/${name}
            DEPENDS ${path}
            VERBATIM)
        list(APPEND outputs ${arg_DESTINATION}/${name})
    endforeach()
    string(MAKE_C_IDENTIFIER "${target}_${arg_DESTINATION}" copy_target)
    add_custom_target(${copy_target} DEPENDS ${outputs})
    add_dependencies(${target} ${copy_target})
endfunction()

# zentrope_resource_bundle_accessor(<target> NAMESPACE <namespace> FUNCTION <name> HEADER <header>
#                                   [MODULE <module>])
# The one way a library finds the bundle that holds its resources: gives <target>
# <namespace>::<name>(), declared in <header>, found on first use from any thread and then kept.
# With MODULE it is the module resource bundle "<namespace>_<module>.bundle", in the first of the
# main bundle's resources, the resources of the bundle that holds the target's code, and the main
# bundle's own folder; when none holds it the process stops, citing
# "<module>/resource_bundle_accessor". Without MODULE it is the bundle that holds the target's
# code itself.
function(zentrope_resource_bundle_accessor target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMESPACE;FUNCTION;HEADER;MODULE" "")
    foreach(required IN ITEMS NAMESPACE FUNCTION HEADER)
        if(NOT arg_${required})
            message(FATAL_ERROR "zentrope_resource_bundle_accessor(${target}) needs ${required}")
        endif()
    endforeach()
    set(TARGET ${target})
    set(NAMESPACE ${arg_NAMESPACE})
    set(FUNCTION ${arg_FUNCTION})
    set(HEADER ${arg_HEADER})
    if(arg_MODULE)
        string(CONCAT FIND_BUNDLE "Foundation::moduleResourceBundle(\"${arg_NAMESPACE}_${arg_MODULE}\", &moduleMarker, "
               "\"${arg_MODULE}/resource_bundle_accessor\")")
    else()
        set(FIND_BUNDLE "Foundation::Bundle::bundleFor(&moduleMarker)")
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}ResourceBundleAccessor.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/ResourceBundleAccessor.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()

# Writes both bundles' Info.plist files and their folders.
function(zentrope_lay_out_bundles)
    foreach(bundle IN ITEMS App Extension)
        if(bundle STREQUAL "App")
            set(contents ${ZENTROPE_APP_CONTENTS_DIR})
        else()
            set(contents ${ZENTROPE_APPEX_CONTENTS_DIR})
        endif()
        configure_file(${CMAKE_SOURCE_DIR}/cmake/bundles/${bundle}-Info.plist.in ${contents}/Info.plist @ONLY)
        file(MAKE_DIRECTORY ${contents}/MacOS ${contents}/Resources)
    endforeach()
    file(MAKE_DIRECTORY ${ZENTROPE_APP_CONTENTS_DIR}/PlugIns)
endfunction()
