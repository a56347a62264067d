/*
 * Keeps one list of named factories, each with the instance it made, and creates that instance
 * when it is first asked for. Lookups by name and the walk over all assets both go through
 * Instance, which builds, names, stores and then enables the asset. The list owns the instances;
 * callers get plain pointers that end with a reset or a new registration.
 */
#include "engine/core/DataAsset.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

namespace Engine {
namespace {

struct AssetEntry {
    std::string name;
    DataAssets::Factory factory;
    std::unique_ptr<DataAsset> instance;
};

std::vector<AssetEntry>& Entries() {
    // Built on first use, so registrations made during static initialisation work whatever the
    // order of the source files.
    static std::vector<AssetEntry> entries;
    return entries;
}

AssetEntry* FindEntry(std::string_view name) {
    for (AssetEntry& e : Entries()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

DataAsset* Instance(AssetEntry& e) {
    if (e.instance && Object::Resolve(e.instance->id())) return e.instance.get();
    e.instance.reset();
    std::unique_ptr<DataAsset> asset = e.factory ? e.factory() : nullptr;
    // An empty factory and one that returns null both end here.
    if (!asset) throw Error(fmt::format("Data asset '{}' could not be created", e.name));
    // Set after the factory has run, so it replaces a name given there; OnEnable already sees the
    // registered name.
    asset->SetName(e.name);
    DataAsset* raw = asset.get();
    // Stored before OnEnable runs, so an OnEnable that asks for this same name finds the instance
    // instead of creating another.
    e.instance = std::move(asset);
    GuardedCall(raw, "OnEnable", [raw] { raw->OnEnable(); });
    return raw;
}

}  // namespace

namespace Detail {
void ResetDataAssets() {
    for (AssetEntry& e : Entries()) {
        if (!e.instance) continue;
        DataAsset* raw = e.instance.get();
        GuardedCall(raw, "OnDisable", [raw] { raw->OnDisable(); });
        e.instance.reset();
    }
}
}  // namespace Detail

void DataAssets::RegisterFactory(std::string name, Factory factory) {
    if (AssetEntry* e = FindEntry(name)) {
        // A repeated name keeps its place in the order; the next request builds from the new
        // factory.
        e->factory = std::move(factory);
        e->instance.reset();
        return;
    }
    Entries().push_back(AssetEntry{std::move(name), std::move(factory), nullptr});
}

bool DataAssets::Has(std::string_view name) { return FindEntry(name) != nullptr; }

DataAsset* DataAssets::GetAsset(std::string_view name) {
    AssetEntry* e = FindEntry(name);
    if (!e) throw Error(fmt::format("Unknown data asset '{}'", name));
    return Instance(*e);
}

std::vector<DataAsset*> DataAssets::AllAssets() {
    std::vector<DataAsset*> out;
    // Index loop: creating one may register others.
    for (std::size_t i = 0; i < Entries().size(); ++i) out.push_back(Instance(Entries()[i]));
    return out;
}

std::vector<std::string> DataAssets::names() {
    std::vector<std::string> out;
    for (const AssetEntry& e : Entries()) out.push_back(e.name);
    return out;
}

void DataAssets::ThrowWrongType(std::string_view name, const DataAsset* a) {
    throw Error(fmt::format("Data asset '{}' is a {}, not the type asked for", name, a ? a->typeName() : "null"));
}

}  // namespace Engine
