# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what an install put in place: every file of its manifest, then the
# program's own folders under PREFIX once they are empty. Folders shared with
# other programs (bin, share/applications, the icon theme) stay.
#   cmake -DMANIFEST=build/install_manifest.txt -DPREFIX=/usr/local -P uninstall.cmake
set(OWN_FOLDERS lib/brivanto share/doc/brivanto)
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (install first)")
endif()
file(STRINGS "${MANIFEST}" files)
# The manifest names the files without DESTDIR, as they are once installed.
foreach(installed IN LISTS files)
  set(file "$ENV{DESTDIR}${installed}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
set(root "$ENV{DESTDIR}${PREFIX}")
foreach(folder IN LISTS OWN_FOLDERS)
  if(IS_DIRECTORY "${root}/${folder}")
    # Deepest first, so that a folder is empty when its turn comes.
    file(GLOB_RECURSE inner LIST_DIRECTORIES true "${root}/${folder}/*")
    list(SORT inner ORDER DESCENDING)
    foreach(dir IN LISTS inner ITEMS "${root}/${folder}")
      if(IS_DIRECTORY "${dir}")
        file(GLOB left "${dir}/*")
        if(NOT left)
          message(STATUS "Removing ${dir}")
          file(REMOVE_RECURSE "${dir}")
        endif()
      endif()
    endforeach()
  endif()
endforeach()
