# Writes a table of names/ into a C++ source as one raw string, so the app carries the very file
# that the tools read:  cmake -DIN=names/Names.tsv -DOUT=CatalogueText.cpp [-DNAME=kCatalogueText] -P Embed.cmake
if(NOT NAME)
  set(NAME kCatalogueText)
endif()
file(READ "${IN}" text)
string(FIND "${text}" ")esma\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the text )esma\" that ends the embedded string")
endif()
file(WRITE "${OUT}.new" "// Made from ${IN} at build time.\nnamespace esma::names {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"esma(${text})esma\";\n}  // namespace esma::names\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
