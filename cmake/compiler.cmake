if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "kavo needs clang: g++ 12 miscompiles coroutines. Configure with one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only point at the object files, which keeps a one-file rebuild short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(
  -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
  -Wno-deprecated-declarations # std::stable_sort of libstdc++ 12 trips it
  -ffp-contract=off
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld-19)
# A sanitizer link of a test executable writes over 100 MB and holds more than that in memory: a few at a time.
set_property(GLOBAL PROPERTY JOB_POOLS link_jobs=4)
set(CMAKE_JOB_POOL_LINK link_jobs)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_PURE)

if(KAVO_SANITIZERS)
  add_compile_options(-O0 -g1 -fsanitize=${KAVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Null, alignment and dynamic-type checks double the size of unoptimised code and add little to AddressSanitizer.
  add_compile_options(-fno-sanitize=null,alignment,vptr,function,pointer-overflow)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KAVO_SANITIZERS})
endif()
