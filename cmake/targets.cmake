# The four kinds of target in this project. A folder is a library; its sources are whatever lies
# in it and below it.

# kadro_library(<name> <dependency>...): the library kadro_<name> from the current folder.
function(kadro_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/([a-z]+_)?main\\.cpp$")
    if(sources)
        add_library(kadro_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(kadro_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(kadro_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kadro_${name} ${scope} ${ARGN})
endfunction()

# kadro_program(<name> <main source> <dependency>...): a deliverable, built into bin/.
function(kadro_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name})
endfunction()

# kadro_tests(<folder> <dependency>...): the program <folder>_tests from tests/<folder>.
function(kadro_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} kadro_test_support GTest::gmock_main)
    # The product is tested as it is shipped; optimising the tests themselves only slows the build.
    target_compile_options(${folder}_tests PRIVATE -O0)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

# kadro_benchmark(<name> <dependency>...): the program bench_<name> from bench/<name>.cpp.
function(kadro_benchmark name)
    add_executable(bench_${name} ${name}.cpp)
    target_link_libraries(bench_${name} PRIVATE ${ARGN} kadro_test_support)
endfunction()
