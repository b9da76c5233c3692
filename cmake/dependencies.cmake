# The header-only libraries get an include folder of their own: the cross compilers must not see
# the rest of this system's headers.
set(header_only ${PROJECT_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_only})
foreach(library fmt stb)
    if(NOT EXISTS /usr/include/${library})
        message(FATAL_ERROR "The ${library} headers are missing; run scripts/install-packages")
    endif()
    file(CREATE_LINK /usr/include/${library} ${header_only}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${header_only})
add_compile_definitions(FMT_HEADER_ONLY)

if(ZAR_TESTS AND CMAKE_CROSSCOMPILING)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
elseif(NOT WIN32)
    find_package(GTest REQUIRED)
endif()
