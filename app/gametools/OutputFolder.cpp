/*
 * Keeps a tool's files under one root folder. Write and Append pass the name through Resolve,
 * which refuses or completes it, and then through Open, which makes the parent folders and opens
 * the stream. They return the full path, and a failure on the way becomes a ToolError.
 */
#include "app/gametools/OutputFolder.h"

#include "app/gametools/ToolError.h"

#include <fstream>

namespace GameTools {

// Made absolute once, so a later change of the working directory does not move the folder.
OutputFolder::OutputFolder(std::filesystem::path root) : root_(std::filesystem::absolute(root).lexically_normal()) {}

std::filesystem::path OutputFolder::Resolve(std::string_view name) const {
    const std::filesystem::path relative(name);
    // The root-name test also catches a Windows name such as "C:x", which has a drive but is not
    // absolute.
    if (name.empty() || relative.is_absolute() || relative.has_root_name())
        throw ToolError("the output name \"" + std::string(name) + "\" must be a relative path under --out");
    // Normalising first lets the test below look at the first part alone: "a/../b" becomes "b" and
    // passes, "a/../../b" becomes "../b" and is refused, and "a/.." becomes "." and is refused
    // too.
    const std::filesystem::path inside = relative.lexically_normal();
    if (inside.empty() || *inside.begin() == ".." || inside == ".")
        throw ToolError("the output name \"" + std::string(name) + "\" leaves the output folder");
    return root_ / inside;
}

namespace {
std::filesystem::path Open(const std::filesystem::path& path, std::ofstream& out, std::ios::openmode mode) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw ToolError("cannot create the folder \"" + path.parent_path().string() + "\": " + ec.message());
    out.open(path, mode);
    if (!out) throw ToolError("cannot write \"" + path.string() + "\"");
    return path;
}
}  // namespace

std::filesystem::path OutputFolder::Write(std::string_view name, std::string_view text) const {
    std::ofstream out;
    const auto path = Open(Resolve(name), out, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw ToolError("cannot write \"" + path.string() + "\"");
    return path;
}

std::filesystem::path OutputFolder::Append(std::string_view name, std::string_view text) const {
    std::ofstream out;
    const auto path = Open(Resolve(name), out, std::ios::binary | std::ios::app);
    out << text;
    if (!out) throw ToolError("cannot write \"" + path.string() + "\"");
    return path;
}

std::filesystem::path OutputFolder::WriteBytes(std::string_view name, const std::string& bytes) const {
    // Write opens in binary mode and the view carries its length, so line ends and zero bytes go
    // through unchanged.
    return Write(name, bytes);
}

}  // namespace GameTools
