#pragma once

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using AssetJson = nlohmann::ordered_json;
class AssetFields;
class DataAsset;
DataAsset* ParseAsset(std::string path, std::string_view text);

// A data asset: shared tuning authored as a JSON file under assets/, naming its type:
//   { "type": "ItemConfig", "ID": "...", "StackSize": 64, ... }
// One shared object per file for the whole run, compared by identity; its run-time state
// survives scene loads. A type lists its fields once, in Fields(), for reading and writing.
class DataAsset : public Object {
public:
    // Path under assets/ without ".json", e.g. "Resources/ItemConfigs/Coal".
    const std::string& assetPath() const { return assetPath_; }
    const std::string& typeName() const { return typeName_; }

    virtual void Fields(AssetFields& fields) { (void)fields; }
    // Called after loading; report content errors with fields.Error(field, message).
    virtual void Validate(AssetFields& fields) { (void)fields; }
    // After a successful load (and validation).
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    friend DataAsset* ParseAsset(std::string path, std::string_view text);
    std::string assetPath_;
    std::string typeName_;
};

// Reads or writes the fields of an asset (or of a nested record) against a JSON object.
// A missing field keeps its default; a field of the wrong shape is an error naming the file
// and the field, and the asset then loads nothing.
class AssetFields {
public:
    AssetFields(AssetJson& node, bool reading, std::string file, std::string prefix, std::vector<std::string>* errors)
        : node_(node), reading_(reading), file_(std::move(file)), prefix_(std::move(prefix)), errors_(errors) {}

    bool reading() const { return reading_; }
    bool writing() const { return !reading_; }
    const std::string& file() const { return file_; }
    bool Has(std::string_view name) const { return node_.is_object() && node_.contains(name); }

    template <class T> void Field(std::string_view name, T& value);

    void Error(std::string_view field, std::string_view message);
    bool ok() const { return errors_->empty(); }

private:
    template <class T> bool Read(const AssetJson& j, T& value, const std::string& path);
    template <class T> AssetJson Write(const T& value);

    AssetJson& node_;
    bool reading_;
    std::string file_;
    std::string prefix_;
    std::vector<std::string>* errors_;
};

// Loads data assets by path under assets/, once each.
class AssetDatabase {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    template <class T> static void RegisterType(std::string typeName) {
        RegisterFactory(std::move(typeName), [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); });
    }
    static void RegisterFactory(std::string typeName, Factory factory);

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // None (with a log line naming the file and field) when missing, malformed or not a T.
    static DataAsset* Load(std::string_view path);
    template <class T> static T* Load(std::string_view path);
    // Every asset under a folder (and its subfolders) that is a T, in path order.
    template <class T> static std::vector<T*> LoadAll(std::string_view folder);
    // An asset made in code, shared like a loaded one.
    static DataAsset* Add(std::string path, std::unique_ptr<DataAsset> asset);
    template <class T> static T* Create(std::string path) {
        auto a = std::make_unique<T>();
        T* raw = a.get();
        Add(std::move(path), std::move(a));
        return raw;
    }
    // Reads an asset from text (tests, tools). `path` names it in log lines and the cache.
    static DataAsset* LoadFromText(std::string path, std::string_view json);
    static AssetJson Save(DataAsset& asset);
    static std::vector<std::string> ListFolder(std::string_view folder);

    // Forgets every loaded asset (tests only: live pointers to them dangle).
    static void ClearCache();
};

// The game's Resources folder: paths relative to assets/Resources/.
class Resources {
public:
    template <class T> static T* Load(std::string_view path) {
        return AssetDatabase::Load<T>("Resources/" + std::string(path));
    }
    template <class T> static std::vector<T*> LoadAll(std::string_view folder) {
        return AssetDatabase::LoadAll<T>("Resources/" + std::string(folder));
    }
};

// ---- implementation ----

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
concept HasFields = requires(T& t, AssetFields& f) { t.Fields(f); };
template <class T>
concept AssetPointer = std::is_pointer_v<T> && std::is_base_of_v<DataAsset, std::remove_pointer_t<T>>;
template <class T>
concept CustomAssetValue = requires(const AssetJson& j, T& v) {
    { AssetValueFromJson(j, v) } -> std::same_as<bool>;
    { AssetValueToJson(v) } -> std::same_as<AssetJson>;
};
} // namespace detail

template <class T> void AssetFields::Field(std::string_view name, T& value) {
    std::string path = prefix_.empty() ? std::string(name) : prefix_ + "." + std::string(name);
    if (reading_) {
        if (!node_.is_object() || !node_.contains(name)) return;
        T tmp = value;
        if (Read(node_[std::string(name)], tmp, path)) value = std::move(tmp);
    } else {
        node_[std::string(name)] = Write(value);
    }
}

template <class T> bool AssetFields::Read(const AssetJson& j, T& v, const std::string& path) {
    auto fail = [&](const char* expected) {
        Error(path, std::string("expected ") + expected);
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return fail("true or false");
        v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer()) return fail("an integer (enum value)");
        v = static_cast<T>(j.get<long long>());
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) {
            v = static_cast<T>(j.get<long long>());
        } else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
            v = static_cast<T>(j.get<double>());
        } else {
            return fail("an integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return fail("a number");
        v = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return fail("a text");
        v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (j.is_null()) {
            v.name.clear();
            return true;
        }
        if (!j.is_string()) return fail("a template name");
        v.name = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
        constexpr int n = T::length();
        if (!j.is_array() || static_cast<int>(j.size()) != n) return fail("an array of numbers");
        for (int i = 0; i < n; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) return fail("an array of numbers");
            v[i] = j[static_cast<std::size_t>(i)].template get<float>();
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Euler degrees [x, y, z].
        glm::vec3 e(0);
        if (!Read(j, e, path)) return false;
        v = Quat::Euler(e);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        // [[time, value, inTangent, outTangent], ...]
        if (!j.is_array()) return fail("an array of keys");
        std::vector<Keyframe> keys;
        for (auto& k : j) {
            if (!k.is_array() || k.size() < 2 || k.size() > 4) return fail("keys of [time, value, in, out]");
            Keyframe key;
            float* slots[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            for (std::size_t i = 0; i < k.size(); ++i) {
                if (!k[i].is_number()) return fail("keys of numbers");
                *slots[i] = k[i].template get<float>();
            }
            keys.push_back(key);
        }
        v.SetKeys(std::move(keys));
    } else if constexpr (detail::AssetPointer<T>) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return fail("an asset path");
        auto* loaded = AssetDatabase::Load<std::remove_pointer_t<T>>(j.get<std::string>());
        if (!loaded) {
            Error(path, "asset '" + j.get<std::string>() + "' could not be loaded");
            return false;
        }
        v = loaded;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return fail("an array");
        T out;
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (!Read(j[i], item, path + "[" + std::to_string(i) + "]")) return false;
            out.push_back(std::move(item));
        }
        v = std::move(out);
    } else if constexpr (detail::HasFields<T>) {
        if (!j.is_object()) return fail("an object");
        AssetJson copy = j;
        std::size_t before = errors_->size();
        AssetFields nested(copy, true, file_, path, errors_);
        v.Fields(nested);
        return errors_->size() == before;
    } else if constexpr (detail::CustomAssetValue<T>) {
        if (!AssetValueFromJson(j, v)) return fail("a valid value");
    } else {
        static_assert(sizeof(T) == 0, "no asset field reader for this type");
    }
    return true;
}

template <class T> AssetJson AssetFields::Write(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<long long>(v);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        return v.name.empty() ? AssetJson(nullptr) : AssetJson(v.name);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
        AssetJson a = AssetJson::array();
        for (int i = 0; i < T::length(); ++i) a.push_back(v[i]);
        return a;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return Write(Quat::ToEuler(v));
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        AssetJson a = AssetJson::array();
        for (auto& k : v.keys()) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return a;
    } else if constexpr (detail::AssetPointer<T>) {
        return v ? AssetJson(v->assetPath()) : AssetJson(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        AssetJson a = AssetJson::array();
        for (auto& item : v) a.push_back(Write(item));
        return a;
    } else if constexpr (detail::HasFields<T>) {
        AssetJson o = AssetJson::object();
        AssetFields nested(o, false, file_, prefix_, errors_);
        const_cast<T&>(v).Fields(nested);
        return o;
    } else if constexpr (detail::CustomAssetValue<T>) {
        return AssetValueToJson(v);
    } else {
        static_assert(sizeof(T) == 0, "no asset field writer for this type");
    }
}

template <class T> T* AssetDatabase::Load(std::string_view path) {
    DataAsset* a = Load(path);
    if (!a) return nullptr;
    T* t = dynamic_cast<T*>(a);
    if (!t) Log::Error("Asset '" + std::string(path) + "': field 'type': '" + a->typeName() + "' is not the expected type");
    return t;
}

template <class T> std::vector<T*> AssetDatabase::LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (auto& p : ListFolder(folder))
        if (DataAsset* a = Load(p))
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
}

} // namespace engine

