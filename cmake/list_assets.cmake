# Writes the manifest of the assets: a line for each shipped file, with its SHA-256 and its path below the folder,
# after a first line that counts them, so that the game can tell a damaged or incomplete install at its launch.
# Usage: cmake -D folder=DIR -D manifest=FILE -P list_assets.cmake

file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
# Editors' own files come and go beside what they edit.
list(FILTER files EXCLUDE REGEX "(^|/)\\.|~$")
list(SORT files)
list(LENGTH files count)

set(lines "# ${count} files\n")
foreach(file ${files})
    file(SHA256 ${folder}/${file} digest)
    string(APPEND lines "${digest}  ${file}\n")
endforeach()
file(WRITE ${manifest} "${lines}")
