#ifndef TARNKV_FUZZ_FUZZSUPPORT_H
#define TARNKV_FUZZ_FUZZSUPPORT_H

#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares. The program starts a headless application and
// silences the library's standard output and Qt messages, unless the variable
// TARNKV_FUZZ_VERBOSE is set (to see what an input makes the library say).
namespace Fuzz {

// The path of name in this process's own scratch directory (in memory where
// /dev/shm exists), which lives as long as the program.
QString scratchPath(const char* name);

// Writes the input to the scratch file fileName and gives its path. The same
// name is reused for every input.
QString inputFile(const char* fileName, const uint8_t* data, size_t size);

// Stops the program with a message when an input breaks what the library
// promises: libFuzzer keeps the input as a crash.
void require(bool condition, const char* what);

} // namespace Fuzz

#endif
