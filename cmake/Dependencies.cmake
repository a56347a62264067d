# Every library of the stack, found once here so targets only link them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Bullet through pkg-config: Debian's BulletConfig.cmake carries broken relative paths.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship no CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(_lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${_lib}_LIBRARY NAMES ${_lib} REQUIRED)
  add_library(recast::${_lib} UNKNOWN IMPORTED)
  set_target_properties(recast::${_lib} PROPERTIES
    IMPORTED_LOCATION "${${_lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()

# LZ4 packs the navigation tile-cache layers.
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)

# Howard Hinnant's date/tz over the system time-zone database (tzdata).
find_package(date REQUIRED)

find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(OpenGL REQUIRED)
# Xlib, where SDL draws on X11: the render module watches for its window being destroyed under it.
find_package(X11)

# Dear ImGui: Debian builds it as a static library with the SDL2 and OpenGL3 backends inside.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY NAMES imgui REQUIRED)
add_library(imgui::imgui UNKNOWN IMPORTED)
set_target_properties(imgui::imgui PROPERTIES
  IMPORTED_LOCATION "${IMGUI_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${IMGUI_INCLUDE_DIR}")

# stb is compiled in libstb: link it, never define the *_IMPLEMENTATION macros.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY NAMES stb REQUIRED)
add_library(stb::stb UNKNOWN IMPORTED)
set_target_properties(stb::stb PROPERTIES
  IMPORTED_LOCATION "${STB_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${STB_INCLUDE_DIR}")
find_file(DEJAVU_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
add_compile_definitions(SUPERHERO_DEFAULT_FONT="${DEJAVU_FONT}")

find_package(OpenAL REQUIRED)
add_library(openal::openal INTERFACE IMPORTED)
set_target_properties(openal::openal PROPERTIES
  INTERFACE_LINK_LIBRARIES "${OPENAL_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${OPENAL_INCLUDE_DIR}")

find_path(TWEENY_INCLUDE_DIR tweeny.h PATH_SUFFIXES tweeny REQUIRED)
add_library(tweeny::tweeny INTERFACE IMPORTED)
set_target_properties(tweeny::tweeny PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${TWEENY_INCLUDE_DIR}")

find_package(SQLite3 REQUIRED)
find_package(Boost 1.81 REQUIRED)   # header-only parts: Describe, Mp11
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(TBB REQUIRED)
find_package(CLI11 REQUIRED)

if(SUPERHERO_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SUPERHERO_BENCH)
  find_package(benchmark REQUIRED)
endif()
