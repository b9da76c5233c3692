include(GoogleTest)

# zar_add_folders(FOLDER...): adds each folder that has a source list.
function(zar_add_folders)
    foreach(folder ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder} folders/${folder})
        endif()
    endforeach()
endfunction()

# zar_precompiled_headers(TARGET HEADER...): headers that are compiled once for many targets.
function(zar_precompiled_headers target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <variant> <vector> ${ARGN})
endfunction()

zar_precompiled_headers(standard_headers)

# zar_folder(NAME SOURCE...): the library zar_NAME, which may use every folder before it.
function(zar_folder name)
    if(ARGN)
        add_library(zar_${name} STATIC ${ARGN})
        target_precompile_headers(zar_${name} REUSE_FROM standard_headers)
    else()
        add_library(zar_${name} INTERFACE)
    endif()
    get_property(previous GLOBAL PROPERTY ZAR_LAST_FOLDER)
    target_link_libraries(zar_${name} INTERFACE ${previous})
    set_property(GLOBAL PROPERTY ZAR_LAST_FOLDER zar_${name})
endfunction()

# zar_tests(NAME [WINDOWS] SOURCE... [LIBRARIES TARGET...]): the test program NAME_tests, linked
# with zar_NAME where there is one. With WINDOWS it is also built for Windows and run under Wine.
function(zar_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg WINDOWS "" LIBRARIES)
    if(WIN32 AND NOT arg_WINDOWS)
        return()
    endif()

    set(target ${name}_tests)
    add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${target} REUSE_FROM test_headers)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} test_support
        $<TARGET_NAME_IF_EXISTS:zar_${name}> GTest::gmock_main)

    if(WIN32)
        add_test(NAME windows.${name} COMMAND ${target})  # Wine is slow to start: one run for all
    else()
        gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endfunction()

# zar_window_test(NAME TARGET): runs the program TARGET on a virtual display.
function(zar_window_test name target)
    if(WIN32)
        set(name windows.${name})
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display
        ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>)
    # The graphics driver that the window loads leaks when it is unloaded, where no name is left
    # to suppress it by. The off-screen tests keep the leak check for the program's own code.
    set_tests_properties(${name} PROPERTIES LABELS window RUN_SERIAL TRUE
        ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endfunction()
