# The sources below a folder, but for a program's entry point.
function(collect_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)

    # A unity build, which the debug preset is, compiles each folder as one file.
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH group)
        cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# Layers are object libraries: a component registers its own type, so the linker must keep even the
# files that only scene data refers to.
function(add_layer name folder)
    collect_sources(sources ${folder})
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A program on top of the whole game.
function(add_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE app game backend engine)
    if(folder MATCHES "^tools/")
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    endif()
endfunction()
