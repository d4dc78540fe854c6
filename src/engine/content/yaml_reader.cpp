/*
 * Parses YAML into `Data` trees whose nodes remember their file and line, so that later faults can
 * point at the source. `Load` fetches the text through `Resources`, hands it to `Parse` and caches
 * the result for the run.
 */
#include <yaml-cpp/yaml.h>

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/data_node.h"
#include "engine/content/resources.h"

/// Turns the YAML library's tree into ours, so that nothing else needs the library.
class YamlReader {
public:
    explicit YamlReader(std::string_view fileName) : file_(std::make_shared<const std::string>(fileName)) {}

    Data Read(const YAML::Node& yaml, int depth = 0) const {
        Data::Node node{.file = file_, .line = std::max(yaml.Mark().line, 0) + 1};
        // An alias inside its own anchor would otherwise recurse without end.
        if (depth > kMaxDepth) Data(node).Fail("nested too deeply; does an alias contain itself?");
        if (yaml.IsScalar()) {
            node.kind = Data::Kind::Scalar;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Data::Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Read(item, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Data::Kind::Map;
            for (const auto& entry : yaml) {
                const Data key = Read(entry.first, depth + 1);
                for (const Data::Entry& earlier : node.entries) {
                    // The library itself accepts repeated keys, so they are caught here, at the
                    // second one's line.
                    if (earlier.key.Is(key.Text())) key.Fail(fmt::format("'{}' is given twice", key.Text()));
                }
                node.entries.push_back({key, Read(entry.second, depth + 1)});
            }
        }
        // A null matches no branch above and keeps the node's default kind.
        return Data(std::move(node));
    }

private:
    static constexpr int kMaxDepth = 64;

    // One copy of the name, shared by the nodes of the file.
    std::shared_ptr<const std::string> file_;
};

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    try {
        return YamlReader(fileName).Read(YAML::Load(std::string(yaml)));
    } catch (const YAML::Exception& fault) {
        // Callers then have one kind of exception to handle for bad content.
        throw ContentError(fmt::format("{}:{}: {}", fileName, fault.mark.line + 1, fault.msg));
    }
}

Data Data::Load(std::string_view file) {
    struct Parsed : std::map<std::string, Data, std::less<>> {};
    Parsed& parsed = PerRun<Parsed>();
    if (const auto found = parsed.find(file); found != parsed.end()) return found->second;

    const std::optional<std::string> text = Resources::Read(file);
    if (!text) throw ContentError(fmt::format("content/{}:1: there is no such file", file));
    // A parse that throws stores nothing.
    return parsed.emplace(file, Parse(*text, fmt::format("content/{}", file))).first->second;
}
