# ZENTROPE_SANITIZE: "address,undefined" or "thread"; empty builds without sanitizers.
# Every report stops the process, so a sanitizer finding fails its test.
set(ZENTROPE_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")

if(ZENTROPE_SANITIZE)
    add_compile_options(-fsanitize=${ZENTROPE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${ZENTROPE_SANITIZE})
    set(ZENTROPE_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
endif()
