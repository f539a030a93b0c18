// Reads an expected page text kept under tests/output/fixtures, byte for byte.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(HALYARD_FIXTURES) + "/output/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
