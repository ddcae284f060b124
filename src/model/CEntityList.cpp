/*
 * Keeps a layer's objects in a vector of owning pointers; lookups by position are bounds-checked,
 * and removal finds the object by address and destroys it.
 */
#include "CEntityList.h"

#include <algorithm>

CBaseObject* CEntityList::GetAt(int position) const
{
    if (position < 0 || position >= GetCount())
        return nullptr;
    return m_objects[static_cast<std::size_t>(position)].get();
}

void CEntityList::AddTail(std::unique_ptr<CBaseObject> object)
{
    // A null pointer is dropped, so no slot is ever empty.
    if (object)
        m_objects.push_back(std::move(object));
}

bool CEntityList::RemoveAndDelete(const CBaseObject* object)
{
    const auto found = std::find_if(m_objects.begin(), m_objects.end(),
                                    [object](const auto& held) { return held.get() == object; });
    if (found == m_objects.end())
        return false;
    m_objects.erase(found);
    return true;
}
