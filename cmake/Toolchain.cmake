# Compiler and linker flags shared by every target.
set(LANEFIRE_SANITIZE "" CACHE STRING "Sanitizers to build with, for example address;undefined")
option(LANEFIRE_FUZZ "Build the decoders' fuzz targets (needs fuzzer-no-link among the sanitizers)" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -ffp-contract=off)
add_link_options(-fuse-ld=mold)

if(LANEFIRE_SANITIZE)
    list(JOIN LANEFIRE_SANITIZE "," _sanitizers)
    add_compile_options(-fsanitize=${_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${_sanitizers})
    if("address" IN_LIST LANEFIRE_SANITIZE)
        add_compile_definitions(LANEFIRE_ASAN=1)
    endif()
endif()
