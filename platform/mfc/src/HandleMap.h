// The thread's map from a Windows handle to the C++ object that stands for it.
//
// A permanent entry is made by the object itself (Attach) and ends when it lets the handle go
// (Detach); the map does not own it. A temporary object is made for a handle that no object
// holds, so that a call such as FromHandle can answer with a pointer. The map owns temporary
// objects, and deletes them (without touching their handles) when the temporary maps are
// unlocked for the last time, which the message loop does when it is idle.
#pragma once

#include <windows.h>

#include <memory>
#include <unordered_map>

namespace daxmfc {

template <typename Object, typename Handle>
class HandleMap {
public:
    // Makes a temporary object for a handle.
    using Factory = std::unique_ptr<Object> (*)(Handle);
    // Makes an object forget its handle, so that deleting it cannot close the handle.
    using Release = void (*)(Object&);

    HandleMap(Factory factory, Release release) : m_factory(factory), m_release(release) {}
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    ~HandleMap() { DeleteTemps(); }

    Object* LookupPermanent(Handle h) const {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }
    Object* LookupTemporary(Handle h) const {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second.get();
    }
    // The permanent object, else a temporary one (made on first use); null for a null handle.
    Object* FromHandle(Handle h) {
        if (!h) return nullptr;
        if (Object* permanent = LookupPermanent(h)) return permanent;
        auto& temp = m_temporary[h];
        if (!temp) temp = m_factory(h);
        return temp.get();
    }
    // A temporary object for the handle stays valid until the next clean-up, but from now on
    // the permanent one answers. When another object holds the handle already: FALSE, or with
    // replace the new object takes the handle over (shared handles: stock objects, the screen DC).
    bool SetPermanent(Handle h, Object* object, bool replace) {
        auto [it, added] = m_permanent.emplace(h, object);
        if (!added && replace) it->second = object;
        return added || replace;
    }
    void RemovePermanent(Handle h, const Object* object) {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == object) m_permanent.erase(it);
    }
    void DeleteTemps() {
        auto temps = std::move(m_temporary);
        m_temporary.clear();
        for (auto& [handle, object] : temps) m_release(*object);
    }
    size_t TemporaryCount() const { return m_temporary.size(); }

private:
    Factory m_factory;
    Release m_release;
    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, std::unique_ptr<Object>> m_temporary;
};

}  // namespace daxmfc
