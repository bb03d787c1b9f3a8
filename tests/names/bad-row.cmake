# The asset build, given the Names table with one meaning blanked, must fail and name the row.
file(READ "${SOURCE}/names/Names.tsv" table)
string(REGEX REPLACE "(\n44\t[^\n]*)\t[^\t\n]*\n" "\\1\t\n" broken "${table}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/Names.tsv" "${broken}")
execute_process(COMMAND "${ASSETGEN}" --names "${WORK}/Names.tsv" --phonemes "${SOURCE}/names/Phonemes.tsv"
                        --fonts "${FONTS}" --out "${WORK}/out"
                RESULT_VARIABLE status ERROR_VARIABLE said)
if(status EQUAL 0)
  message(FATAL_ERROR "the build went on with a blank field")
endif()
if(NOT said MATCHES "Names.tsv line [0-9]+ \\(44-El-Rakib\\): no sentence_[a-z]+")
  message(FATAL_ERROR "the failure does not name the row: ${said}")
endif()
