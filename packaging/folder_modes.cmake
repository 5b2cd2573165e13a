# Run by CPack on the package's files, before it packs them: gives every
# folder the mode 0755 that Debian asks for, whatever the umask of whoever
# builds the package, since CPack makes the folders through it.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
  DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
