#pragma once

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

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

// One JSON value of an asset, as a field list reads and writes it. A view: the document it lies
// in owns the value (a file being loaded, a save, an AssetDocument), and the JSON library itself
// stays in Resources.cpp. Writing replaces the value; Member and Append make the slot they name.
class AssetNode {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const; // an integer literal (3), not 3.0
    bool IsFloat() const;   // a number with a fraction or exponent (3.0, 0.5)
    bool IsNumber() const;  // either
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    long long AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;

    // Elements of an array; members of an object (Has is false on anything else).
    std::size_t Size() const;
    AssetNode Element(std::size_t index) const;
    bool Has(std::string_view name) const;
    AssetNode Member(std::string_view name) const;

    void SetNull() const;
    void SetBool(bool value) const;
    void SetInteger(long long value) const;
    void SetUnsigned(unsigned long long value) const;
    void SetDouble(double value) const;
    void SetString(std::string_view value) const;
    void MakeArray() const;
    AssetNode Append() const;
    void MakeObject() const;

private:
    friend struct AssetNodeAccess; // Resources.cpp makes views onto its JSON values
    explicit AssetNode(void* value) : value_(value) {}
    void* value_;
};

// A JSON object of our own for a field list to write into and read back (copies of records).
class AssetDocument {
public:
    AssetDocument();
    ~AssetDocument();
    AssetDocument(const AssetDocument&) = delete;
    AssetDocument& operator=(const AssetDocument&) = delete;
    AssetNode root();

private:
    struct Value;
    std::unique_ptr<Value> value_;
};

// Reads or writes the fields of an asset (or of a nested record) against a JSON object.
// A missing field keeps its default; a field of the wrong shape is an error naming the file
// and the field, and the asset then loads nothing.
//
// A type of the engine's own beyond the ones below reads and writes itself through two
// functions found next to it: bool ReadAssetValue(const AssetNode&, T&) (false: not a valid
// value) and void WriteAssetValue(const AssetNode&, const T&).
class AssetFields {
public:
    AssetFields(AssetNode node, bool reading, std::string file, std::string prefix, std::vector<std::string>* errors)
        : node_(node), reading_(reading), file_(std::move(file)), prefix_(std::move(prefix)), errors_(errors) {}

    bool reading() const { return reading_; }
    bool writing() const { return !reading_; }
    const std::string& file() const { return file_; }
    bool Has(std::string_view name) const { return node_.Has(name); }

    template <class T> void Field(std::string_view name, T& value);

    void Error(std::string_view field, std::string_view message);
    bool ok() const { return errors_->empty(); }

private:
    template <class T> bool Read(const AssetNode& j, T& value, const std::string& path);
    template <class T> void Write(const AssetNode& out, const T& value);

    AssetNode node_;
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
    // (engine/core/AssetJson.h writes one back as JSON.)
    static DataAsset* LoadFromText(std::string path, std::string_view json);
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
concept CustomAssetValue = requires(const AssetNode& node, T& v, const T& cv) {
    { ReadAssetValue(node, v) } -> std::same_as<bool>;
    WriteAssetValue(node, cv);
};
} // namespace detail

template <class T> void AssetFields::Field(std::string_view name, T& value) {
    std::string path = prefix_.empty() ? std::string(name) : prefix_ + "." + std::string(name);
    if (reading_) {
        if (!node_.Has(name)) return;
        T tmp = value;
        if (Read(node_.Member(name), tmp, path)) value = std::move(tmp);
    } else {
        Write(node_.Member(name), value);
    }
}

template <class T> bool AssetFields::Read(const AssetNode& j, T& v, const std::string& path) {
    auto fail = [&](const char* expected) {
        Error(path, std::string("expected ") + expected);
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.IsBool()) return fail("true or false");
        v = j.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.IsInteger()) return fail("an integer (enum value)");
        v = static_cast<T>(j.AsInteger());
    } else if constexpr (std::is_integral_v<T>) {
        if (j.IsInteger()) {
            v = static_cast<T>(j.AsInteger());
        } else if (j.IsFloat() && j.AsDouble() == static_cast<double>(static_cast<long long>(j.AsDouble()))) {
            v = static_cast<T>(j.AsDouble());
        } else {
            return fail("an integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.IsNumber()) return fail("a number");
        v = static_cast<T>(j.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.IsString()) return fail("a text");
        v = j.AsString();
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (j.IsNull()) {
            v.name.clear();
            return true;
        }
        if (!j.IsString()) return fail("a template name");
        v.name = j.AsString();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
        constexpr int n = T::length();
        if (!j.IsArray() || static_cast<int>(j.Size()) != n) return fail("an array of numbers");
        for (int i = 0; i < n; ++i) {
            const AssetNode e = j.Element(static_cast<std::size_t>(i));
            if (!e.IsNumber()) return fail("an array of numbers");
            v[i] = e.AsFloat();
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Euler degrees [x, y, z].
        glm::vec3 e(0);
        if (!Read(j, e, path)) return false;
        v = Quat::Euler(e);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        // [[time, value, inTangent, outTangent], ...]
        if (!j.IsArray()) return fail("an array of keys");
        std::vector<Keyframe> keys;
        for (std::size_t n = 0; n < j.Size(); ++n) {
            const AssetNode k = j.Element(n);
            if (!k.IsArray() || k.Size() < 2 || k.Size() > 4) return fail("keys of [time, value, in, out]");
            Keyframe key;
            float* slots[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            for (std::size_t i = 0; i < k.Size(); ++i) {
                if (!k.Element(i).IsNumber()) return fail("keys of numbers");
                *slots[i] = k.Element(i).AsFloat();
            }
            keys.push_back(key);
        }
        v.SetKeys(std::move(keys));
    } else if constexpr (detail::AssetPointer<T>) {
        if (j.IsNull()) {
            v = nullptr;
            return true;
        }
        if (!j.IsString()) return fail("an asset path");
        auto* loaded = AssetDatabase::Load<std::remove_pointer_t<T>>(j.AsString());
        if (!loaded) {
            Error(path, "asset '" + j.AsString() + "' could not be loaded");
            return false;
        }
        v = loaded;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.IsArray()) return fail("an array");
        T out;
        for (std::size_t i = 0; i < j.Size(); ++i) {
            typename T::value_type item{};
            if (!Read(j.Element(i), item, path + "[" + std::to_string(i) + "]")) return false;
            out.push_back(std::move(item));
        }
        v = std::move(out);
    } else if constexpr (detail::HasFields<T>) {
        if (!j.IsObject()) return fail("an object");
        std::size_t before = errors_->size();
        AssetFields nested(j, true, file_, path, errors_);
        v.Fields(nested);
        return errors_->size() == before;
    } else if constexpr (detail::CustomAssetValue<T>) {
        if (!ReadAssetValue(j, v)) return fail("a valid value");
    } else {
        static_assert(sizeof(T) == 0, "no asset field reader for this type");
    }
    return true;
}

template <class T> void AssetFields::Write(const AssetNode& out, const T& v) {
    if constexpr (std::is_enum_v<T>) {
        out.SetInteger(static_cast<long long>(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        out.SetBool(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.SetDouble(static_cast<double>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        out.SetUnsigned(static_cast<unsigned long long>(v));
    } else if constexpr (std::is_integral_v<T>) {
        out.SetInteger(static_cast<long long>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.SetString(v);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (v.name.empty()) out.SetNull();
        else out.SetString(v.name);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
        out.MakeArray();
        for (int i = 0; i < T::length(); ++i) out.Append().SetDouble(v[i]);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        Write(out, Quat::ToEuler(v));
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        out.MakeArray();
        for (auto& k : v.keys()) {
            const AssetNode key = out.Append();
            key.MakeArray();
            for (float f : {k.time, k.value, k.inTangent, k.outTangent}) key.Append().SetDouble(f);
        }
    } else if constexpr (detail::AssetPointer<T>) {
        if (v) out.SetString(v->assetPath());
        else out.SetNull();
    } else if constexpr (detail::IsVector<T>::value) {
        out.MakeArray();
        for (auto& item : v) Write(out.Append(), item);
    } else if constexpr (detail::HasFields<T>) {
        out.MakeObject();
        AssetFields nested(out, false, file_, prefix_, errors_);
        const_cast<T&>(v).Fields(nested);
    } else if constexpr (detail::CustomAssetValue<T>) {
        WriteAssetValue(out, v);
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

