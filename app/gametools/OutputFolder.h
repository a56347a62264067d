#pragma once
// The one folder a tool writes into: every file name is resolved under it, and a name that would leave it
// (absolute, or climbing out with "..") is refused before anything is written.
#include <filesystem>
#include <string>
#include <string_view>

namespace GameTools {

class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The path of a file under the folder; ToolError naming it when it would leave the folder.
    std::filesystem::path Resolve(std::string_view name) const;
    // Writes text (creating the folders on the way), replacing the file.
    std::filesystem::path Write(std::string_view name, std::string_view text) const;
    // Appends text, creating the file when missing.
    std::filesystem::path Append(std::string_view name, std::string_view text) const;
    std::filesystem::path WriteBytes(std::string_view name, const std::string& bytes) const;

private:
    std::filesystem::path root_;
};

}  // namespace GameTools
