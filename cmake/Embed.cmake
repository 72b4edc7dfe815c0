# zentrope_embed(<target> NAMESPACE <namespace> FILES <files>...)
# A static library holding each file's bytes as read-only data, generated at build time.
# For a file "model7.json" the header <namespace>.h declares <namespace>::model7_json (the
# bytes) and <namespace>::model7_jsonSize (their exact count; the terminating NUL of the
# generated literal is not counted).
function(zentrope_embed target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMESPACE" "FILES")
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(header ${out_dir}/${arg_NAMESPACE}.h)
    set(source ${out_dir}/${arg_NAMESPACE}.cpp)
    set(inputs)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(path ${file} ABSOLUTE)
        list(APPEND inputs ${path})
    endforeach()
    add_custom_command(
        OUTPUT ${header} ${source}
        COMMAND zentrope-embed ${arg_NAMESPACE} ${header} ${source} ${inputs}
        DEPENDS zentrope-embed ${inputs}
        COMMENT "Embedding ${arg_FILES} as ${arg_NAMESPACE}"
        VERBATIM)
    add_library(${target} STATIC ${header} ${source})
    target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
