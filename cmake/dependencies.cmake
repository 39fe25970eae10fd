# Everything here comes from the Debian packages listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LuaJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
if(KAVO_DESKTOP)
  pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 x11)
  pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
endif()

# The pkg-config files of these ask for a Lua that is not LuaJIT.
find_library(LPEG_LIBRARY lua5.1-lpeg REQUIRED)
find_library(LUA_SOCKET_LIBRARY lua5.1-socket REQUIRED)
find_library(LUA_MIME_LIBRARY lua5.1-mime REQUIRED)
