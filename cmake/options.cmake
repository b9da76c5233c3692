option(ZAR_TESTS "Build the tests" ON)
option(ZAR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZAR_FUZZ "Build the libFuzzer programs of the readers; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs and the link library lie side by side, as they do in a run folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})

# Tables name only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# When it optimises, GCC 12 raises these two inside std::optional and std::string for sound code.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)

if(ZAR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()
if(ZAR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
    add_link_options(-static -s)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # The x87 unit's extra precision would round the readouts differently.
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
