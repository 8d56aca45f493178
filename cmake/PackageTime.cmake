# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the package's file and archive
# times are SOURCE_DATE_EPOCH, which defaults to the date of the changelog's newest entry, so that two
# builds of one version are the same bytes whenever they are made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND dpkg-parsechangelog --file ${CPACK_QUORVEL_CHANGELOG} --show-field Timestamp
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
