#pragma once

#include "CBaseObject.h"

#include <memory>
#include <vector>

// The template objects of a layer, in order. The list owns them.
class CEntityList
{
public:
    CEntityList() = default;
    CEntityList(const CEntityList&) = delete;
    CEntityList& operator=(const CEntityList&) = delete;
    virtual ~CEntityList() = default;

    int GetCount() const { return static_cast<int>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    // The object at a 0-based position, or none.
    CBaseObject* GetAt(int position) const;

    void AddTail(std::unique_ptr<CBaseObject> object);
    // Unlinks and deletes exactly that object; false when the list does not hold it.
    bool RemoveAndDelete(const CBaseObject* object);

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<std::unique_ptr<CBaseObject>> m_objects;
};

// Made empty with every layer and destroyed with it; nothing ever goes into it.
class CUndoList final : public CEntityList
{
};
