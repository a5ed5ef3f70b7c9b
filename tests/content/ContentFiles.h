#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// The committed content folder, read as it is in the source tree.
inline std::string ContentPath(const std::string& relative) {
    return std::string(DUAS_SOURCE_DIR) + "/content/" + relative;
}

inline nlohmann::json ReadContentJson(const std::string& relative) {
    std::ifstream in(ContentPath(relative));
    if (!in)
        throw std::runtime_error("cannot open " + ContentPath(relative));
    return nlohmann::json::parse(in);
}

constexpr int kPages = 58;
