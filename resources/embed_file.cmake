# Turns one file into a C++ source that defines its bytes as a module
# resource. Called at build time with -DINPUT=<file> -DOUTPUT=<source>
# -DSYMBOL=<name of the ModuleResource object>.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(inputName "${INPUT}" NAME)
# A closing zero keeps the array valid for an empty file; it is not counted.
file(WRITE "${OUTPUT}"
"// Built from ${inputName}; do not edit.
#include \"resources/module_resources.h\"

namespace {
const BYTE kBytes[] = {
    ${bytes}0x00
};
} // namespace

extern const ModuleResource ${SYMBOL};
const ModuleResource ${SYMBOL} = {kBytes, ${size}};
")
