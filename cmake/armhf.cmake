# 32-bit ARM with hardware floating point, against the sysroot that scripts/arm-tests unpacks from Debian's armhf
# packages. Programs built for it run here under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(KAVO_ARM_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/armhf/sysroot)
cmake_path(NORMAL_PATH KAVO_ARM_SYSROOT)
set(CMAKE_SYSROOT ${KAVO_ARM_SYSROOT})
set(CMAKE_CXX_COMPILER_TARGET arm-linux-gnueabihf)
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=neon-vfpv4 -mfloat-abi=hard")
# lld from the first check on: this machine need not have ARM's binutils.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19")
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${KAVO_ARM_SYSROOT})

# Libraries and headers from the sysroot alone; programs such as protoc from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KAVO_ARM_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
  ${KAVO_ARM_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${KAVO_ARM_SYSROOT}/usr/share/pkgconfig)
