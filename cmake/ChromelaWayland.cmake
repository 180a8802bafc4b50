# Wayland client code generated from protocol XML: the screen picker's
# screencopy and the tests' virtual pointer and keyboard. Include it where it is
# used; it sets CHROMELA_WAYLAND there, ON where libwayland-client and
# wayland-scanner are found, and gives the target PkgConfig::WAYLAND_CLIENT.
include_guard(DIRECTORY)

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(WAYLAND_CLIENT QUIET IMPORTED_TARGET wayland-client)
endif()
find_program(WAYLAND_SCANNER wayland-scanner)

if(TARGET PkgConfig::WAYLAND_CLIENT AND WAYLAND_SCANNER)
    set(CHROMELA_WAYLAND ON)
else()
    set(CHROMELA_WAYLAND OFF)
endif()

# Generates the client header and code of the protocol file XML into TARGET.
function(chromela_wayland_protokoll target xml)
    get_filename_component(name ${xml} NAME_WE)
    set(kopf ${CMAKE_CURRENT_BINARY_DIR}/${name}-client-protocol.h)
    set(code ${CMAKE_CURRENT_BINARY_DIR}/${name}-protocol.c)
    add_custom_command(OUTPUT ${kopf} COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${kopf}
                       DEPENDS ${xml} VERBATIM)
    add_custom_command(OUTPUT ${code} COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
                       DEPENDS ${xml} VERBATIM)
    target_sources(${target} PRIVATE ${kopf} ${code})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
