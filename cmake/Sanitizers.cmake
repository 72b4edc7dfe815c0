# ZENTROPE_SANITIZE: "address,undefined" or "thread"; empty builds without sanitizers.
# Every report stops the process (scripts/test.sh sets the runtime options), so a sanitizer
# finding fails its test.
set(ZENTROPE_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")

if(ZENTROPE_SANITIZE)
    add_compile_options(-fsanitize=${ZENTROPE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${ZENTROPE_SANITIZE})
    # The standard library checks its own preconditions too (indexes in range, std::clamp's bounds
    # in order...), which the sanitizers cannot see: a breach stops the process.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
