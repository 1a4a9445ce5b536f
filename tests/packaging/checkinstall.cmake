# Installs the build folder BUILD_DIR into the empty prefix PREFIX and checks that the program,
# its manual and its desktop integration land where they are looked for.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DAPPSTREAMCLI=... -P checkinstall.cmake

set(failures)
macro(fail message)
    list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(desktop_file share/applications/${APP_ID}.desktop)
set(expected
    bin/arithmo
    # The program looks for its manual in ../share/Arithmo/ from its own folder.
    share/Arithmo/Arithmo.qhc
    share/Arithmo/Arithmo.qch
    ${desktop_file}
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/arithmo/copyright
    share/doc/arithmo/changelog.gz
    share/man/man1/arithmo.1.gz
    share/man/es/man1/arithmo.1.gz
    share/man/fr/man1/arithmo.1.gz
)
set(icon_sizes 16 22 24 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        fail("missing: ${file}")
    endif()
endforeach()

# Static libraries, headers or test programs have no business in an installation.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS installed)
    if(NOT file MATCHES "^(bin|share)/")
        fail("installed outside bin/ and share/: ${file}")
    endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS icon_sizes)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(EXISTS ${png})
        file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
        math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" side ${side})
        string(LENGTH ${side} length)
        math(EXPR padding "8 - ${length}")
        string(REPEAT 0 ${padding} zeros)
        if(NOT header STREQUAL "${zeros}${side}${zeros}${side}")
            fail("${size}x${size} icon has the header ${header}")
        endif()
    endif()
endforeach()

# The collection must name its documentation relative to itself, or the installed manual would
# still be read from the build folder, and be gone with it.
set(collection ${PREFIX}/share/Arithmo/Arithmo.qhc)
if(EXISTS ${collection})
    file(STRINGS ${collection} references REGEX "Arithmo\\.qch")
    if(NOT references)
        fail("Arithmo.qhc does not register Arithmo.qch")
    elseif(references MATCHES "/[^;]*Arithmo\\.qch")
        fail("Arithmo.qhc registers Arithmo.qch by a path: ${references}")
    endif()
endif()

# The launcher must start the installed program and show an installed icon.
if(EXISTS ${PREFIX}/${desktop_file})
    file(STRINGS ${PREFIX}/${desktop_file} exec REGEX "^Exec=")
    if(NOT exec STREQUAL "Exec=arithmo")
        fail("${desktop_file}: ${exec} does not start bin/arithmo")
    endif()
    file(STRINGS ${PREFIX}/${desktop_file} icon REGEX "^Icon=")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
        fail("${desktop_file}: no installed icon named '${icon}'")
    endif()
endif()

# Finds the metainfo's launchable among the installed desktop files, among other things.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    fail("appstreamcli validate-tree:\n${output}")
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "The installation in ${PREFIX} is wrong:\n  ${report}")
endif()
file(REMOVE_RECURSE ${PREFIX})
