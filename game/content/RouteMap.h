#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace topout {

// A map keyed by route identifier that remembers the order in which keys were first added: the
// save file lists routes in that order. Keys are never removed one by one, only all at once.
template <class T> class RouteMap {
public:
    bool Contains(const std::string& key) const { return values.count(key) > 0; }
    // The value, or nullptr without an entry.
    const T* Find(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    T* Find(const std::string& key) {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    T Get(const std::string& key, T fallback) const {
        const T* value = Find(key);
        return value ? *value : fallback;
    }
    // Adds a new entry; false (and nothing changes) when the key is already there.
    bool Add(const std::string& key, T value) {
        if (!values.emplace(key, std::move(value)).second) return false;
        order.push_back(key);
        return true;
    }
    // Creates or overwrites.
    void Set(const std::string& key, T value) {
        if (T* existing = Find(key))
            *existing = std::move(value);
        else
            Add(key, std::move(value));
    }
    void Clear() {
        order.clear();
        values.clear();
    }
    // In the order they were first added.
    const std::vector<std::string>& Keys() const { return order; }
    size_t size() const { return order.size(); }
    bool empty() const { return order.empty(); }

private:
    std::vector<std::string> order;
    std::unordered_map<std::string, T> values;
};

} // namespace topout
