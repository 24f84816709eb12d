/*
 * Loads JSON assets from a root directory, builds each through the factory registered for its
 * "type" and keeps it in a cache keyed by normalised path. Load tries the cache, then the failed
 * list, then reads the file and hands its text to ParseAsset; LoadFromText joins at that last
 * step, and Add skips parsing. An asset's Fields method serves both loading and saving, depending
 * on the mode of the AssetFields it is given. Factories must be registered before their types are
 * loaded, and returned pointers are borrowed from the cache.
 */
#include "engine/core/Resources.h"

#include "engine/core/AssetJson.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

struct State {
    std::map<std::string, AssetDatabase::Factory, std::less<>> factories;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> cache;
    std::map<std::string, bool, std::less<>> failed; // reported once
    std::filesystem::path root;
    bool rootSet = false;
};

State& S() {
    static State s;
    return s;
}

std::string Normalize(std::string_view path) {
    std::string p(path);
    // Gives one key per asset: "/units/tank.json" and "units/tank" both become "units/tank".
    if (p.size() > 5 && p.ends_with(".json")) p.resize(p.size() - 5);
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

} // namespace

// ---- JSON values behind the field lists ----

struct AssetNodeAccess {
    static AssetNode Of(AssetJson& value) { return AssetNode(&value); }
    // A node holds only an untyped pointer to a JSON value, so that value must outlive the node.
    static AssetJson& Value(const AssetNode& node) { return *static_cast<AssetJson*>(node.value_); }
};

namespace {
AssetJson& J(const AssetNode& node) { return AssetNodeAccess::Value(node); }
} // namespace

bool AssetNode::IsNull() const { return J(*this).is_null(); }
bool AssetNode::IsBool() const { return J(*this).is_boolean(); }
bool AssetNode::IsInteger() const { return J(*this).is_number_integer(); }
bool AssetNode::IsFloat() const { return J(*this).is_number_float(); }
bool AssetNode::IsNumber() const { return J(*this).is_number(); }
bool AssetNode::IsString() const { return J(*this).is_string(); }
bool AssetNode::IsArray() const { return J(*this).is_array(); }
bool AssetNode::IsObject() const { return J(*this).is_object(); }

// The As getters do not check the kind themselves; test with the matching Is method first.
bool AssetNode::AsBool() const { return J(*this).get<bool>(); }
long long AssetNode::AsInteger() const { return J(*this).get<long long>(); }
float AssetNode::AsFloat() const { return J(*this).get<float>(); }
double AssetNode::AsDouble() const { return J(*this).get<double>(); }
std::string AssetNode::AsString() const { return J(*this).get<std::string>(); }

std::size_t AssetNode::Size() const { return J(*this).size(); }
AssetNode AssetNode::Element(std::size_t index) const { return AssetNodeAccess::Of(J(*this)[index]); }
bool AssetNode::Has(std::string_view name) const { return J(*this).is_object() && J(*this).contains(name); }
// Indexing a missing name inserts it as null. That suits writing, but a reader should ask Has
// first to leave the document unchanged.
AssetNode AssetNode::Member(std::string_view name) const { return AssetNodeAccess::Of(J(*this)[std::string(name)]); }

void AssetNode::SetNull() const { J(*this) = nullptr; }
void AssetNode::SetBool(bool value) const { J(*this) = value; }
void AssetNode::SetInteger(long long value) const { J(*this) = value; }
void AssetNode::SetUnsigned(unsigned long long value) const { J(*this) = value; }
void AssetNode::SetDouble(double value) const { J(*this) = value; }
void AssetNode::SetString(std::string_view value) const { J(*this) = std::string(value); }
void AssetNode::MakeArray() const { J(*this) = AssetJson::array(); }
AssetNode AssetNode::Append() const {
    auto& j = J(*this);
    j.push_back(nullptr);
    // A later Append may move the array's elements, so finish with one returned node before adding
    // the next.
    return AssetNodeAccess::Of(j.back());
}
void AssetNode::MakeObject() const { J(*this) = AssetJson::object(); }

struct AssetDocument::Value {
    AssetJson json = AssetJson::object();
};
AssetDocument::AssetDocument() : value_(std::make_unique<Value>()) {}
// Defined here because the unique_ptr needs the complete Value type to delete it.
AssetDocument::~AssetDocument() = default;
AssetNode AssetDocument::root() { return AssetNodeAccess::Of(value_->json); }

// ---- the database ----

void AssetFields::Error(std::string_view field, std::string_view message) {
    errors_->push_back("Asset '" + file_ + "': field '" + std::string(field) + "': " + std::string(message));
}

void AssetDatabase::RegisterFactory(std::string typeName, Factory factory) {
    S().factories[std::move(typeName)] = std::move(factory);
}

void AssetDatabase::SetRoot(std::filesystem::path root) {
    S().root = std::move(root);
    S().rootSet = true;
}

const std::filesystem::path& AssetDatabase::root() {
    auto& s = S();
    if (!s.rootSet) {
        // A non-empty environment variable wins over the built-in directory. The choice is made
        // once, so later changes to the variable have no effect, and an earlier SetRoot skips it.
        const char* env = std::getenv("STOKER_ASSETS");
        s.root = env && *env ? std::filesystem::path(env) : std::filesystem::path(STOKER_ASSETS_DIR);
        s.rootSet = true;
    }
    return s.root;
}

// Expects a path already normalised, as both callers pass; it serves as the cache key and gets
// ".json" back for messages. Failures are logged and return null.
DataAsset* ParseAsset(std::string path, std::string_view text) {
    auto& s = S();
    std::string file = path + ".json";
    // The final false makes bad text come back as a discarded value instead of an exception.
    AssetJson j = AssetJson::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Asset '" + file + "': not valid JSON");
        return nullptr;
    }
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        Log::Error("Asset '" + file + "': field 'type': missing or not a text");
        return nullptr;
    }
    std::string type = j["type"].get<std::string>();
    auto f = s.factories.find(type);
    if (f == s.factories.end()) {
        Log::Error("Asset '" + file + "': field 'type': unknown asset type '" + type + "'");
        return nullptr;
    }
    auto asset = f->second();
    asset->assetPath_ = path;
    asset->typeName_ = type;
    // "units/tank" is named "tank". Without a slash, npos + 1 wraps to 0 and the whole path is
    // used.
    asset->name = path.substr(path.find_last_of('/') + 1);
    // Stays valid once ownership moves into the cache, where an asset already stored under this
    // path is destroyed by the assignment.
    DataAsset* raw = asset.get();
    // In the cache before its fields are read, so assets may refer to each other.
    s.cache[path] = std::move(asset);

    std::vector<std::string> errors;
    AssetFields reader(AssetNodeAccess::Of(j), true, file, "", &errors);
    raw->Fields(reader);
    // Validate runs only after the fields were read without errors, so it can rely on them. It
    // reports through the same reader, so the next check covers both passes.
    if (errors.empty()) raw->Validate(reader);
    if (!errors.empty()) {
        for (auto& e : errors) Log::Error(e);
        // Erasing destroys the asset, so raw must not be used after this.
        s.cache.erase(path);
        s.failed[path] = true;
        return nullptr;
    }
    raw->OnLoaded();
    return raw;
}

DataAsset* AssetDatabase::Load(std::string_view pathIn) {
    auto& s = S();
    std::string path = Normalize(pathIn);
    if (auto it = s.cache.find(path); it != s.cache.end()) return it->second.get();
    // A path marked as failed is neither read nor logged again. ClearCache and LoadFromText lift
    // the mark, and an asset given to Add is found first in the cache.
    if (s.failed.count(path)) return nullptr;
    auto file = root() / (path + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Asset '" + path + ".json': file not found under " + root().string());
        s.failed[path] = true;
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseAsset(path, ss.str());
}

DataAsset* AssetDatabase::Add(std::string path, std::unique_ptr<DataAsset> asset) {
    path = Normalize(path);
    asset->assetPath_ = path;
    if (asset->name.empty()) asset->name = path.substr(path.find_last_of('/') + 1);
    DataAsset* raw = asset.get();
    // Fields, Validate and OnLoaded are not run here, so the asset must arrive fully set up. One
    // already held under the path is destroyed.
    S().cache[path] = std::move(asset);
    return raw;
}

DataAsset* AssetDatabase::LoadFromText(std::string path, std::string_view json) {
    path = Normalize(path);
    S().failed.erase(path);
    return ParseAsset(path, json);
}

AssetJson SaveAsset(DataAsset& asset) {
    AssetJson j = AssetJson::object();
    // ParseAsset needs this member to choose the factory when the result is loaded again.
    j["type"] = asset.typeName();
    std::vector<std::string> errors;
    // The false selects writing, so Fields fills j from the asset instead of reading it.
    AssetFields writer(AssetNodeAccess::Of(j), false, asset.assetPath() + ".json", "", &errors);
    asset.Fields(writer);
    return j;
}

std::vector<std::string> AssetDatabase::ListFolder(std::string_view folderIn) {
    std::vector<std::string> out;
    std::string folder = Normalize(folderIn);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    auto dir = root() / folder;
    std::error_code ec;
    // With the error code, a missing folder counts as having no files instead of throwing.
    if (std::filesystem::is_directory(dir, ec)) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // generic_string uses forward slashes on every platform, so the names match the cache
            // keys.
            auto rel = std::filesystem::relative(entry.path(), root(), ec).generic_string();
            out.push_back(Normalize(rel));
        }
    }
    // Assets added in code under the folder count too.
    std::string prefix = folder.empty() ? "" : folder + "/";
    // The slash in the prefix keeps "units_old/a" out of folder "units", and an empty prefix
    // matches everything. The search avoids listing a loaded file twice.
    for (auto& [path, asset] : S().cache)
        if (path.starts_with(prefix) && std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Destroys the cached assets, so pointers from earlier loads must not be used afterwards.
// Factories and the root are kept.
void AssetDatabase::ClearCache() {
    S().cache.clear();
    S().failed.clear();
}

} // namespace engine
