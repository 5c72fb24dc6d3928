# Turns the manual's source into the Word document the help command opens:
#   cmake -DSOURCE=<manual.fodt> -DOUTPUT=<用户手册2011.doc> -DWORK_DIR=<dir> -DWRITE_PROFILE=<write-office-profile>
#         -P convert_manual.cmake
# The office runs headless on a profile of its own below WORK_DIR, so a user's office is never touched, and under
# `timeout`, which ends it together with every process it started should it hang. The profile is written first, as
# the program writes its offices' profiles, so that the office skips the work of a first start.
set(OFFICE_PROGRAM_DIR /usr/lib/libreoffice/program)
set(SOFFICE ${OFFICE_PROGRAM_DIR}/soffice)
if(NOT EXISTS ${SOFFICE})
  message(FATAL_ERROR "LibreOffice Writer is needed to build the manual (${SOFFICE} is missing)")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/profile ${WORK_DIR}/out)
execute_process(COMMAND ${WRITE_PROFILE} ${WORK_DIR}/profile ${OFFICE_PROGRAM_DIR} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "Writing the office's profile failed (${written})")
endif()
# The office is given plain ASCII names; the Chinese name is given at the end.
file(COPY_FILE ${SOURCE} ${WORK_DIR}/manual.fodt)

execute_process(
  COMMAND timeout --kill-after=10 300 ${SOFFICE}
          -env:UserInstallation=file://${WORK_DIR}/profile
          --headless --invisible --nologo --norestore --nodefault --nolockcheck
          --convert-to "doc:MS Word 97" --outdir ${WORK_DIR}/out ${WORK_DIR}/manual.fodt
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${WORK_DIR}/profile)

if(NOT result EQUAL 0 OR NOT EXISTS ${WORK_DIR}/out/manual.doc)
  message(FATAL_ERROR "Converting the manual failed (${result}):\n${output}\n${errors}")
endif()
file(COPY_FILE ${WORK_DIR}/out/manual.doc ${OUTPUT})
file(REMOVE_RECURSE ${WORK_DIR})
