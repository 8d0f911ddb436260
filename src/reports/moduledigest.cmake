# Writes beside the chart module MODULE its size and SHA-256 (MODULE.digest),
# which the program checks before loading it. Run after linking, and again
# on the installed copy, which installing may have stripped.
if(NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "Module introuvable : ${MODULE}")
endif()
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" digest)
file(WRITE "${MODULE}.digest" "${size} ${digest}\n")
